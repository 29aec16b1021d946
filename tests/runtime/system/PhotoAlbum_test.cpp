/*
 * Queues pictures with a PhotoAlbum over a temporary folder and checks what reaches the disk and
 * which events are heard. save() only accepts the work; the outcome comes when the Scheduler is
 * advanced, so the tests register listeners, save, advance by 0 and then look at the events and
 * files. What is checked before the advance shows the queued state. The parameterised part at the
 * end checks how the album's default folder is put together from settings and environment
 * variables, without saving anything.
 */
#include "runtime/system/PhotoAlbum.h"

#include <cstdlib>

#include "TempFolder.h"
#include "runtime/display/ImageCodec.h"

namespace {

using rt::BitmapData;
using rt::Event;
using rt::PhotoAlbum;
using rt::Scheduler;

class PhotoAlbumTest : public TempFolderTest {
protected:
    // The listeners hold the fixture's this pointer; the albums are locals of the test bodies, so
    // they are gone before the fixture is. Without this call, events stays empty whatever the
    // album does.
    void listen(PhotoAlbum& album) {
        album.addEventListener(Event::COMPLETE, [this](Event&) { events.push_back("complete"); });
        album.addEventListener(Event::IO_ERROR, [this](Event&) { events.push_back("ioError"); });
    }
    // Returns each entry of the folder, hidden or temporary files too, in no fixed order. A
    // missing folder throws, so it suits only tests that expect a saved picture.
    std::vector<std::filesystem::path> pictures(const std::filesystem::path& folder) const {
        std::vector<std::filesystem::path> found;
        for (auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path());
        return found;
    }
    std::vector<std::string> events;
};

TEST_F(PhotoAlbumTest, SavesCompleteLaterWithThePictureAsItWasHandedOver) {
    PhotoAlbum album(dir / "Pictures" / "Care Kit");
    listen(album);
    auto picture = BitmapData::create(4, 3, true, 0xFFFF8800);
    ASSERT_TRUE(album.save(*picture));
    // Without a copy taken in save(), the pixel checked at the end would be 0xFF000000.
    picture->fillRect(picture->rect(), 0xFF000000);  // drawing on after the hand-over changes nothing
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(album.pendingSaves(), 1u);

    Scheduler::instance().advance(0);
    ASSERT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_EQ(album.lastSaved().parent_path(), dir / "Pictures" / "Care Kit");
    EXPECT_EQ(album.lastSaved().extension(), ".png");
    // 1u << 24 caps the read at 16777216 bytes, far above what a 4 by 3 picture needs.
    auto saved = rt::ImageCodec::decode(rt::AtomicFile::read(album.lastSaved(), 1u << 24));
    // (3, 2) is the last pixel of a 4 by 3 picture, so a file cut short or with its sides swapped
    // would not pass.
    EXPECT_EQ(saved->getPixel32(3, 2), 0xFFFF8800u);
}

TEST_F(PhotoAlbumTest, EverySaveIsANewFile) {
    PhotoAlbum album(dir / "album");
    listen(album);
    auto picture = BitmapData::create(2, 2, true, 0xFF00FF00);
    // The three saves are queued with no advance between them, so their names must differ even
    // within one moment of the scheduler.
    for (int i = 0; i < 3; ++i) album.save(*picture);
    Scheduler::instance().advance(0);
    EXPECT_EQ(events.size(), 3u);
    // Three files for three saves shows two things: no save replaced another, and nothing but
    // finished pictures is in the folder.
    EXPECT_EQ(pictures(dir / "album").size(), 3u);  // no temporary file left either
}

TEST_F(PhotoAlbumTest, WithoutAnAlbumNothingIsSaved) {
    // The braces matter: with round ones this line would declare a function. An empty path stands
    // for having no album, and then the false from save() is the only answer, as no event follows.
    PhotoAlbum album{std::filesystem::path()};
    listen(album);
    EXPECT_FALSE(album.supported());
    EXPECT_FALSE(album.save(*BitmapData::create(2, 2)));
    Scheduler::instance().advance(0);
    EXPECT_TRUE(events.empty());
}

TEST_F(PhotoAlbumTest, AFolderThatCannotBeMadeIsReported) {
    // A regular file stands where the album needs a parent folder, so making the folder fails for
    // every user, whatever their rights. save() still returns true, because the failure comes up
    // only at the later write.
    rt::AtomicFile::write(dir / "file", bytesOf("x"));
    PhotoAlbum album(dir / "file" / "album");
    listen(album);
    EXPECT_TRUE(album.save(*BitmapData::create(2, 2)));
    Scheduler::instance().advance(0);
    EXPECT_EQ(events, std::vector<std::string>{"ioError"});
    EXPECT_NE(album.errorText().find("album"), std::string::npos);
}

TEST_F(PhotoAlbumTest, ADisposedPictureIsReportedNotSaved) {
    PhotoAlbum album(dir / "album");
    listen(album);
    auto picture = BitmapData::create(2, 2);
    // Disposed before the hand-over, so there are no pixels to take. This goes the way of a failed
    // write, true from save() and ioError later, and the album's folder is not even made.
    picture->dispose();
    EXPECT_TRUE(album.save(*picture));
    Scheduler::instance().advance(0);
    EXPECT_EQ(events, std::vector<std::string>{"ioError"});
    EXPECT_FALSE(std::filesystem::exists(dir / "album"));
}

TEST_F(PhotoAlbumTest, AnAlbumDroppedBeforeTheWriteWritesNothing) {
    {
        // The inner scope destroys the album while its save is still queued. The advance that
        // follows would run any work left behind, and the missing folder shows that none was.
        PhotoAlbum album(dir / "album");
        album.save(*BitmapData::create(2, 2));
    }
    Scheduler::instance().advance(0);
    EXPECT_FALSE(std::filesystem::exists(dir / "album"));
}

// One row of inputs and the folder they should give. An empty picturesDir means the setting is not
// given, and an empty expected means there is no usable folder.
struct FolderCase {
    const char* name;
    const char* picturesDir;
    const char* xdgPictures;  // nullptr: unset
    const char* home;
    const char* appName;
    const char* expected;
};

class PhotoAlbumFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(PhotoAlbumFolderTest, FolderComesFromSettingsThenEnvironment) {
    const FolderCase& c = GetParam();
    // Copied into strings before any change, because setenv() and unsetenv() may invalidate the
    // pointers getenv() returned.
    std::string oldXdg = std::getenv("XDG_PICTURES_DIR") ? std::getenv("XDG_PICTURES_DIR") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    c.xdgPictures ? ::setenv("XDG_PICTURES_DIR", c.xdgPictures, 1) : ::unsetenv("XDG_PICTURES_DIR");
    ::setenv("HOME", c.home, 1);
    rt::SystemSettings settings;
    settings.picturesDir = c.picturesDir;
    settings.appName = c.appName;
    EXPECT_EQ(PhotoAlbum::defaultFolder(settings), std::filesystem::path(c.expected));
    oldXdg.empty() ? ::unsetenv("XDG_PICTURES_DIR") : ::setenv("XDG_PICTURES_DIR", oldXdg.c_str(), 1);
    ::setenv("HOME", oldHome.c_str(), 1);
}

// The first three rows go down the order of choice: the setting wins over XDG_PICTURES_DIR, which
// wins over HOME. Only the HOME row gains a "Pictures" step: /home/kid, Pictures, Care. In the
// last two the folder is fine but the application name is empty or climbs out with "../x", and the
// result is an empty path rather than /shots itself.
INSTANTIATE_TEST_SUITE_P(
    PhotoAlbum, PhotoAlbumFolderTest,
    testing::Values(FolderCase{"settings", "/shots", "/xdg", "/home/kid", "Care", "/shots/Care"},
                    FolderCase{"xdg", "", "/xdg", "/home/kid", "Care", "/xdg/Care"},
                    FolderCase{"home", "", nullptr, "/home/kid", "Care", "/home/kid/Pictures/Care"},
                    FolderCase{"noAppName", "/shots", nullptr, "/home/kid", "", ""},
                    FolderCase{"appNameLeavingTheFolder", "/shots", nullptr, "/home/kid", "../x", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
