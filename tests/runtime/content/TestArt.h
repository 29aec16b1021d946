#pragma once
// Art folders built in memory for library tests: a library document and any other files.
#include <string>
#include <utility>
#include <vector>

#include "runtime/content/EmbeddedArt.h"
#include "runtime/core/Value.h"
#include "runtime/display/ImageCodec.h"

class TestArt {
public:
    explicit TestArt(const std::string& library) { add(rt::EmbeddedArt::LIBRARY, library); }

    TestArt& add(const std::string& name, const std::string& bytes) {
        return add(name, rt::Bytes(bytes.begin(), bytes.end()));
    }
    TestArt& add(const std::string& name, rt::Bytes bytes) {
        files_.emplace_back(name, std::move(bytes));
        return *this;
    }
    // A PNG of the given size, every pixel `argb`.
    TestArt& png(const std::string& name, int width, int height, std::uint32_t argb = 0xFF336699) {
        rt::BitmapData picture(width, height, true, argb);
        return add(name, rt::ImageCodec::encodePng(picture));
    }

    const rt::EmbeddedArt& art() {
        table_.clear();
        for (const auto& [name, bytes] : files_)
            table_.push_back({name.c_str(), bytes.data(), bytes.data() + bytes.size()});
        art_ = {table_.data(), table_.size()};
        return art_;
    }

private:
    std::vector<std::pair<std::string, rt::Bytes>> files_;
    std::vector<rt::EmbeddedFile> table_;
    rt::EmbeddedArt art_;
};
