#include "runtime/system/PictureLoader.h"

#include "LocalServer.h"
#include "TempFolder.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/ImageCodec.h"

namespace {

using rt::Event;
using rt::PictureLoader;
using rt::Scheduler;

class PictureLoaderTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        auto bitmap = rt::BitmapData::create(5, 4, true, 0xFF00AA00);
        png = rt::ImageCodec::encodePng(*bitmap);
        rt::AtomicFile::write(dir / "icon.png", png);
        rt::AtomicFile::write(dir / "page.html", bytesOf("<html></html>"));
    }

    void listen(PictureLoader& loader) {
        loader.addEventListener(Event::COMPLETE, [this](Event&) { events.push_back("complete"); });
        loader.addEventListener(Event::IO_ERROR, [this](Event&) { events.push_back("ioError"); });
    }

    // Frames until the loader has finished; loopback and file transfers need only a few.
    static void settle(PictureLoader& loader) {
        for (int i = 0; i < 20000 && loader.loading(); ++i) Scheduler::instance().advanceFrames(1);
    }

    std::string fileAddress(const char* name) const { return "file://" + (dir / name).string(); }

    rt::Bytes png;
    std::vector<std::string> events;
};

TEST_F(PictureLoaderTest, APictureFromAFileAddressArrivesOnALaterFrame) {
    PictureLoader loader(1 << 20, 5000);
    listen(loader);
    loader.load(fileAddress("icon.png"));
    EXPECT_TRUE(events.empty());  // never inside load()
    settle(loader);
    ASSERT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_EQ(loader.bitmapData()->width(), 5);
    EXPECT_EQ(loader.bitmapData()->getPixel32(2, 2), 0xFF00AA00u);
    EXPECT_EQ(rt::CurlTransfer::running(), 0u);
}

TEST_F(PictureLoaderTest, APictureFromAnHttpAddressArrives) {
    LocalServer server;
    PictureLoader loader(1 << 20, 5000);
    listen(loader);
    loader.load(server.address("/icon.png"));
    Scheduler::instance().advanceFrames(1);
    server.answer("200 OK", std::string(png.begin(), png.end()));
    settle(loader);
    ASSERT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_EQ(loader.bitmapData()->height(), 4);
}

struct Failure {
    const char* name;
    std::string address;  // relative names are files of the test folder
    std::size_t maxBytes;
    const char* reason;
};

class PictureLoaderFailureTest : public PictureLoaderTest, public testing::WithParamInterface<Failure> {};

TEST_P(PictureLoaderFailureTest, IsReportedAsAnIoError) {
    const Failure& f = GetParam();
    PictureLoader loader(f.maxBytes, 5000);
    listen(loader);
    loader.load(f.address.find(':') == std::string::npos ? fileAddress(f.address.c_str()) : f.address);
    settle(loader);
    ASSERT_EQ(events, std::vector<std::string>{"ioError"});
    EXPECT_EQ(loader.bitmapData(), nullptr);
    EXPECT_NE(loader.errorText().find(f.reason), std::string::npos) << loader.errorText();
}

INSTANTIATE_TEST_SUITE_P(
    PictureLoader, PictureLoaderFailureTest,
    testing::Values(Failure{"missingFile", "missing.png", 1 << 20, "missing.png"},
                    Failure{"notAPicture", "page.html", 1 << 20, "not a PNG or JPEG"},
                    Failure{"tooLarge", "icon.png", 16, "larger than 16 bytes"},
                    Failure{"otherScheme", "ftp://127.0.0.1/icon.png", 1 << 20, "ftp"},
                    Failure{"scriptAddress", "javascript:alert(1)", 1 << 20, "javascript"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureLoaderTest, AnHttpErrorIsAnIoError) {
    LocalServer server;
    PictureLoader loader(1 << 20, 5000);
    listen(loader);
    loader.load(server.address("/gone.png"));
    Scheduler::instance().advanceFrames(1);
    server.answer("404 Not Found", "no");
    settle(loader);
    EXPECT_EQ(events, std::vector<std::string>{"ioError"});
    EXPECT_NE(loader.errorText().find("404"), std::string::npos) << loader.errorText();
}

TEST_F(PictureLoaderTest, AServerThatNeverAnswersTimesOutOnTheProgramClock) {
    LocalServer server;
    PictureLoader loader(1 << 20, 3000);
    listen(loader);
    loader.load(server.address("/slow.png"));
    Scheduler::instance().advance(2900);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(loader.loading());
    Scheduler::instance().advance(200);
    EXPECT_EQ(events, std::vector<std::string>{"ioError"});
    EXPECT_NE(loader.errorText().find("timed out"), std::string::npos);
}

TEST_F(PictureLoaderTest, DroppingTheLoaderEndsItsDownloadSilently) {
    LocalServer server;
    {
        PictureLoader loader(1 << 20, 3000);
        listen(loader);
        loader.load(server.address("/slow.png"));
        Scheduler::instance().advanceFrames(2);
        EXPECT_EQ(rt::CurlTransfer::running(), 1u);
    }
    EXPECT_EQ(rt::CurlTransfer::running(), 0u);
    Scheduler::instance().advance(5000);
    EXPECT_TRUE(events.empty());
}

TEST_F(PictureLoaderTest, AListenerMayDropTheLoaderOrLoadAgain) {
    auto first = std::make_unique<PictureLoader>(1 << 20, 5000);
    PictureLoader second(1 << 20, 5000);
    listen(second);
    // The first loader's own listener destroys it; the second one restarts from its listener.
    first->addEventListener(Event::COMPLETE, [&](Event&) { first.reset(); });
    bool reloaded = false;
    second.addEventListener(Event::COMPLETE, [&](Event&) {
        if (!reloaded) second.load(fileAddress("icon.png"));
        reloaded = true;
    });
    first->load(fileAddress("icon.png"));
    second.load(fileAddress("icon.png"));
    settle(second);
    for (int i = 0; i < 100 && first; ++i) Scheduler::instance().advanceFrames(1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "complete"}));
}

}  // namespace
