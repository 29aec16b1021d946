#pragma once
// The shell's test device with a test host and pictures served over loopback from files: icon k
// is a PNG of k + 1 pixels across, so a loaded icon shows which address it came from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Scheduler.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/ImageCodec.h"
#include "runtime/system/AtomicFile.h"
#include "runtime/system/CurlTransfer.h"
#include "support/FolderServer.h"
#include "tests/src/api/RecordingHost.h"
#include "tests/src/game/t/ShellScene.h"

namespace adtest {

constexpr const char* GET_DATA = "LUMIVO_GET_APP_STORE_DATA";
constexpr const char* OPEN = "LUMIVO_OPEN_APP_STORE";
constexpr const char* TRACK = "LUMIVO_GOOGLE_ANALYTICS";

class AdScene : public shelltest::ShellScene {
protected:
    void SetUp() override {
        ShellScene::SetUp();
        testing_host::freshRun();
        host.install();
        for (int k = 0; k < 8; ++k) {
            auto picture = rt::BitmapData::create(k + 1, 3, true, 0xFF2288EE);
            rt::AtomicFile::write(dir / iconFile(k), rt::ImageCodec::encodePng(*picture));
        }
        server = std::make_unique<FolderServer>(dir);
    }
    void TearDown() override {
        server.reset();
        testing_host::freshRun();
        ShellScene::TearDown();
    }

    static std::string iconFile(int k) { return "icon" + std::to_string(k) + ".png"; }
    std::string iconAddress(int k) const { return server->address(iconFile(k)); }
    // An app-wall list of `count` apps with icons 0, 1, ...
    rt::Value appList(int count) const {
        rt::ValueList apps;
        for (int k = 0; k < count; ++k) apps.push_back(rt::Record().set("icon", iconAddress(k)).set("name", "app"));
        return apps;
    }
    // Frames until every download has ended.
    void settleLoads() {
        for (int i = 0; i < 20000 && rt::CurlTransfer::running() > 0; ++i) clock.advanceFrames(1);
    }
    int sent(const std::string& name) const {
        int n = 0;
        for (const auto& m : host.received) n += m.name == name;
        return n;
    }
    // The tracking keys sent, each with its flag for the host kit.
    std::vector<std::pair<std::string, bool>> tracked() const {
        std::vector<std::pair<std::string, bool>> keys;
        for (const auto& m : host.received)
            if (m.name == TRACK) keys.emplace_back(m.argument["key"].toText(), m.argument["toHXKit"].toBool());
        return keys;
    }
    void tapCentre() {
        pointer.press(256, 187);
        pointer.release(256, 187);
    }

    testing_host::RecordingHost host;
    std::unique_ptr<FolderServer> server;
};

}  // namespace adtest
