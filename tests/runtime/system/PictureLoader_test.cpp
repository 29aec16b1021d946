/*
 * Runs PictureLoader against servers on the loopback address, with the Scheduler's frames driving
 * the downloads. Each test listens, calls load(), advances frames or time, and then checks the
 * recorded events, the bitmap and the error text. A folder server gives whole answers, while
 * LocalServer lets a test decide when the bytes come, if at all. A failure of any kind tested here
 * ends in a single ioError with its cause in errorText().
 */
#include "runtime/system/PictureLoader.h"

#include <sys/stat.h>

#include "LocalServer.h"
#include "TempFolder.h"
#include "support/FolderServer.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/ImageCodec.h"

namespace {

using rt::Event;
using rt::PictureLoader;
using rt::Scheduler;

class PictureLoaderTest : public TempFolderTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the files below are written into its folder.
        TempFolderTest::SetUp();
        auto bitmap = rt::BitmapData::create(5, 4, true, 0xFF00AA00);
        // The encoded bytes are kept as well as written, so the slow server test can send the same
        // picture by hand.
        png = rt::ImageCodec::encodePng(*bitmap);
        rt::AtomicFile::write(dir / "icon.png", png);
        rt::AtomicFile::write(dir / "page.html", bytesOf("<html></html>"));
        served = std::make_unique<FolderServer>(dir);
    }

    void listen(PictureLoader& loader) {
        loader.addEventListener(Event::COMPLETE, [this](Event&) { events.push_back("complete"); });
        loader.addEventListener(Event::IO_ERROR, [this](Event&) { events.push_back("ioError"); });
    }

    // Frames until the loader has finished; loopback transfers need only a few.
    static void settle(PictureLoader& loader) {
        // The cap of 20000 frames turns a download that never ends into failed checks instead of a
        // hanging test. A loader that is not loading gets no frames at all.
        for (int i = 0; i < 20000 && loader.loading(); ++i) Scheduler::instance().advanceFrames(1);
    }

    std::string fileAddress(const char* name) const { return "file://" + (dir / name).string(); }
    std::string servedAddress(const char* name) const { return served->address(name); }

    rt::Bytes png;
    std::unique_ptr<FolderServer> served;
    std::vector<std::string> events;
};

TEST_F(PictureLoaderTest, APictureFromAnHttpAddressArrivesOnALaterFrame) {
    PictureLoader loader(1 << 20, 5000);
    listen(loader);
    loader.load(servedAddress("icon.png"));
    EXPECT_TRUE(events.empty());  // never inside load()
    settle(loader);
    ASSERT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_EQ(loader.bitmapData()->width(), 5);
    EXPECT_EQ(loader.bitmapData()->getPixel32(2, 2), 0xFF00AA00u);
    // The count is shared by all transfers, so 0 shows that the finished one was taken off it.
    EXPECT_EQ(rt::CurlTransfer::running(), 0u);
}

// The server sends its answer a part at a time, only between frames: a frame that waited for
// the network would never return here.
TEST_F(PictureLoaderTest, FramesGoOnWhileASlowServerSendsThePicture) {
    LocalServer server;
    PictureLoader loader(1 << 20, 5000);
    listen(loader);
    loader.load(server.address("/icon.png"));
    // A first frame lets the loader start connecting. begin() blocks this thread in accept() until
    // a connection is pending, so the load has to be under way before it.
    Scheduler::instance().advanceFrames(1);
    int connection = server.begin("200 OK", png.size());
    std::string body(png.begin(), png.end());
    std::uint64_t framesBefore = Scheduler::instance().frameCount();
    // Each part is 8 bytes, followed by 3 frames. A body of 100 bytes would go out in 13 parts,
    // the last one of 4 bytes, over 39 frames.
    for (std::size_t sent = 0; sent < body.size(); sent += 8) {
        LocalServer::send(connection, body.substr(sent, 8));
        Scheduler::instance().advanceFrames(3);
        // Not checked after the last part: the loader then has all the bytes that Content-Length
        // promised and may already be done.
        if (sent + 8 < body.size()) {
            EXPECT_TRUE(loader.loading()) << sent;
        }
    }
    LocalServer::end(connection);
    settle(loader);
    // The division rounds down, so the bound stays at or below the frames really run: for 100
    // bytes it asks for 36 of the 39.
    EXPECT_GE(Scheduler::instance().frameCount() - framesBefore, 3 * (body.size() / 8));
    ASSERT_EQ(events, std::vector<std::string>{"complete"}) << loader.errorText();
    EXPECT_EQ(loader.bitmapData()->width(), 5);
}

// Addresses come from the host: a local file is never read, even one that would block its reader.
TEST_F(PictureLoaderTest, LocalFilesAreRefusedWithoutBeingOpened) {
    // Opening a pipe for reading blocks until someone opens it for writing. Nobody does here, so a
    // loader that opened it would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    // icon.png exists and is a valid picture, so only its address can be the reason for refusing
    // it. The others try the scheme in capitals and plain paths with no scheme.
    for (const std::string& address : {fileAddress("pipe.png"), fileAddress("icon.png"), std::string("file:///dev/stdin"),
                                       std::string("FILE:///dev/stdin"), std::string("/dev/stdin"),
                                       (dir / "icon.png").string()}) {
        SCOPED_TRACE(address);
        // One fixture serves all the addresses, so what the previous round recorded must go first.
        events.clear();
        PictureLoader loader(1 << 20, 5000);
        listen(loader);
        loader.load(address);
        settle(loader);
        EXPECT_EQ(events, std::vector<std::string>{"ioError"});
        EXPECT_EQ(loader.bitmapData(), nullptr);
        EXPECT_NE(loader.errorText().find("only http and https addresses"), std::string::npos) << loader.errorText();
    }
}

// One load that must fail: the address, the loader's size limit and a piece of text that
// errorText() must contain.
struct Failure {
    const char* name;
    std::string address;  // relative names are files the test serves
    std::size_t maxBytes;
    const char* reason;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class PictureLoaderFailureTest : public PictureLoaderTest, public testing::WithParamInterface<Failure> {};

TEST_P(PictureLoaderFailureTest, IsReportedAsAnIoError) {
    const Failure& f = GetParam();
    PictureLoader loader(f.maxBytes, 5000);
    listen(loader);
    // A colon marks a full address, and anything else is a file name. The name is turned into an
    // address only here, because the parameters are made before SetUp() has started the server.
    loader.load(f.address.find(':') == std::string::npos ? servedAddress(f.address.c_str()) : f.address);
    settle(loader);
    ASSERT_EQ(events, std::vector<std::string>{"ioError"});
    EXPECT_EQ(loader.bitmapData(), nullptr);
    EXPECT_NE(loader.errorText().find(f.reason), std::string::npos) << loader.errorText();
}

// Each row fails for a different reason. In tooLarge the picture is valid but the limit is 16
// bytes, less than the signature and header chunk of any PNG. In the last three rows the address
// itself is at fault.
INSTANTIATE_TEST_SUITE_P(
    PictureLoader, PictureLoaderFailureTest,
    testing::Values(Failure{"missingFile", "missing.png", 1 << 20, "404"},
                    Failure{"notAPicture", "page.html", 1 << 20, "not a PNG or JPEG"},
                    Failure{"tooLarge", "icon.png", 16, "larger than 16 bytes"},
                    Failure{"otherScheme", "ftp://127.0.0.1/icon.png", 1 << 20, "ftp"},
                    Failure{"scriptAddress", "javascript:alert(1)", 1 << 20, "javascript"},
                    Failure{"noHost", "http:///icon.png", 1 << 20, "http:///icon.png"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureLoaderTest, AnHttpErrorIsAnIoError) {
    LocalServer server;
    PictureLoader loader(1 << 20, 5000);
    listen(loader);
    loader.load(server.address("/gone.png"));
    Scheduler::instance().advanceFrames(1);
    // The body "no" is no picture either, so finding 404 in the text shows that the status was
    // judged and not the body.
    server.answer("404 Not Found", "no");
    settle(loader);
    EXPECT_EQ(events, std::vector<std::string>{"ioError"});
    EXPECT_NE(loader.errorText().find("404"), std::string::npos) << loader.errorText();
}

// The server never calls accept(), but the kernel completes the connection all the same, so the
// loader is left waiting for an answer and not refused.
TEST_F(PictureLoaderTest, AServerThatNeverAnswersTimesOutOnTheProgramClock) {
    LocalServer server;
    PictureLoader loader(1 << 20, 3000);
    listen(loader);
    loader.load(server.address("/slow.png"));
    // 2900 is still under the limit of 3000; the 200 added below make 3100 and pass it.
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
        // Checked so that the 0 after the scope means a transfer was ended, not that none had
        // begun.
        EXPECT_EQ(rt::CurlTransfer::running(), 1u);
    }
    EXPECT_EQ(rt::CurlTransfer::running(), 0u);
    // Goes well past the 3000 limit, so a timeout left behind by the destroyed loader would show
    // up as an ioError.
    Scheduler::instance().advance(5000);
    EXPECT_TRUE(events.empty());
}

TEST_F(PictureLoaderTest, AListenerMayDropTheLoaderOrLoadAgain) {
    // Held by a pointer so that its listener can destroy it while the COMPLETE event is still
    // being dispatched. It has no recording listener, so events holds only what the second loader
    // reports.
    auto first = std::make_unique<PictureLoader>(1 << 20, 5000);
    PictureLoader second(1 << 20, 5000);
    listen(second);
    // The first loader's own listener destroys it; the second one restarts from its listener.
    first->addEventListener(Event::COMPLETE, [&](Event&) { first.reset(); });
    bool reloaded = false;
    // Runs for both completions, but the flag lets only the first start another load. That makes
    // two "complete" entries in all.
    second.addEventListener(Event::COMPLETE, [&](Event&) {
        if (!reloaded) second.load(servedAddress("icon.png"));
        reloaded = true;
    });
    first->load(servedAddress("icon.png"));
    second.load(servedAddress("icon.png"));
    // settle() stops once loading() is false, so a load started inside the listener must already
    // count as loading when the frame ends.
    settle(second);
    // The first loader may still be busy when the second is done; it gets up to 100 more frames.
    for (int i = 0; i < 100 && first; ++i) Scheduler::instance().advanceFrames(1);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "complete"}));
}

}  // namespace
