/*
 * Exercises StorageFolder in a temporary folder: plain files directly under its root, and the
 * place beside them where the stores keep theirs. A plain name must be a single step that stays in
 * the folder and is not reserved, and write, read and delete all apply that rule. A write replaces
 * the whole content or leaves the old one, and a read takes only regular files within the size
 * limit. The default root is worked out from the environment.
 */
#include "runtime/system/StorageFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <utility>

#include "runtime/system/EncryptedLocalStore.h"
#include "runtime/system/SharedObject.h"
#include "runtime/system/StorageError.h"
#include "TempFolder.h"

namespace {

using rt::StorageError;
using rt::StorageFolder;

class StorageFolderTest : public TempFolderTest {};

TEST_F(StorageFolderTest, PlainFilesAreWrittenReplacedReadAndDeleted) {
    StorageFolder folder(dir / "app");
    folder.writeFile("photo.bin", bytesOf("first"));
    folder.writeFile("photo.bin", bytesOf("second"));
    EXPECT_EQ(folder.readFile("photo.bin"), bytesOf("second"));
    // A second object over the same root shows that the content comes from the disk.
    EXPECT_EQ(StorageFolder(dir / "app").readFile("photo.bin"), bytesOf("second"));

    folder.deleteFile("photo.bin");
    EXPECT_THROW(folder.readFile("photo.bin"), StorageError);
    EXPECT_THROW(folder.deleteFile("photo.bin"), StorageError);
}

TEST_F(StorageFolderTest, FolderIsMadeOnFirstUsePrivateToTheUser) {
    // Constructing the object touches nothing; the first write makes the missing folders.
    StorageFolder folder(dir / "deep" / "app");
    EXPECT_FALSE(std::filesystem::exists(folder.root()));
    folder.writeFile("a", bytesOf("x"));
    struct stat info {};
    ASSERT_EQ(::stat(folder.root().c_str(), &info), 0);
    // The mask drops the file type bits of st_mode. What stays is 0700: full access for the owner
    // and none for others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(StorageFolderTest, StoreFilesAreOutOfReachOfPlainNames) {
    StorageFolder folder(dir);
    auto store = folder.storeFile("els.data");
    EXPECT_NE(store.parent_path(), dir);
    // Takes the name of the stores' folder from the path, so the check holds whatever that folder
    // is called.
    EXPECT_THROW(folder.writeFile(store.parent_path().filename().string(), bytesOf("x")), StorageError);
}

// Taken as a plain file before the stores made their place, the name would stop both stores.
TEST_F(StorageFolderTest, TheStoresPlaceIsNoPlainFileName) {
    StorageFolder folder(dir / "app");
    try {
        folder.writeFile(".stores", bytesOf("x"));
        FAIL() << "no error";
    } catch (const StorageError& e) {
        // The text is checked because a StorageError for another cause, such as a failed write,
        // would also land here.
        EXPECT_NE(std::string(e.what()).find("reserved"), std::string::npos) << e.what();
    }
    EXPECT_THROW(folder.readFile(".stores"), StorageError);
    EXPECT_THROW(folder.deleteFile(".stores"), StorageError);
    // Both stores must still find their place free after the refused calls. The later deleteFile()
    // is refused too, now that the folder really exists.
    rt::SharedObject(folder, "__lumivo__").setData("kept", true);
    rt::EncryptedLocalStore(folder).setItem("kept", bytesOf("x"));
    EXPECT_THROW(folder.deleteFile(".stores"), StorageError);
    EXPECT_EQ(rt::SharedObject(folder, "__lumivo__").getData("kept"), rt::Value(true));
    EXPECT_EQ(rt::EncryptedLocalStore(folder).getItem("kept"), bytesOf("x"));
}

// Reads end at once, whatever stands under the name.
TEST_F(StorageFolderTest, OnlyRegularFilesOfAllowedSizeAreRead) {
    StorageFolder folder(dir);
    // A link to an endless device and a pipe without a writer: reading the first would never end,
    // and opening the second would block.
    std::filesystem::create_symlink("/dev/zero", dir / "zero");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    folder.writeFile("big", {});
    // Growing an empty file sets its size to 67108865, one byte over the limit, without writing
    // that much.
    std::filesystem::resize_file(dir / "big", StorageFolder::MAX_FILE_BYTES + 1);
    for (auto [name, reason] : {std::pair{"zero", "not a regular file"}, {"pipe", "not a regular file"},
                                {"big", "more than the 67108864 allowed"}}) {
        try {
            folder.readFile(name);
            ADD_FAILURE() << "no error for " << name;
        } catch (const StorageError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(folder.writeFile("big", rt::Bytes(StorageFolder::MAX_FILE_BYTES + 1)), StorageError);
    // The refused write must not have cut or replaced the file already there.
    EXPECT_EQ(std::filesystem::file_size(dir / "big"), StorageFolder::MAX_FILE_BYTES + 1);
}

class StorageFolderNameTest : public StorageFolderTest, public testing::WithParamInterface<const char*> {};

// The root is dir / "app", so "../escaped" would land at dir / "escaped", where the last check
// looks.
TEST_P(StorageFolderNameTest, NamesLeavingTheFolderAreRefused) {
    StorageFolder folder(dir / "app");
    std::string name = GetParam();
    EXPECT_THROW(folder.writeFile(name, bytesOf("x")), StorageError);
    EXPECT_THROW(folder.readFile(name), StorageError);
    EXPECT_THROW(folder.deleteFile(name), StorageError);
    EXPECT_FALSE(std::filesystem::exists(dir / "escaped"));
}

// "/tmp/escaped" is here because joining an absolute path to a folder drops the folder. The
// backslash is an ordinary character in Linux file names, yet that name is refused as well.
INSTANTIATE_TEST_SUITE_P(StorageFolder, StorageFolderNameTest,
                         testing::Values("", ".", "..", "../escaped", "sub/escaped", "/tmp/escaped", "..\\escaped"));

TEST_F(StorageFolderTest, DefaultRootFollowsXdgDataHomeThenHome) {
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because setenv() may invalidate them. Later the old pointers are only
    // compared with null, which tells a variable that was unset from an empty one.
    std::string savedData = oldData ? oldData : "", savedHome = oldHome ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(StorageFolder::defaultRoot("com.app"), "/data/com.app");
    ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
    ::setenv("HOME", "/home/kid", 1);
    // With the relative XDG_DATA_HOME ignored, the root is built from HOME: /home/kid, then
    // .local/share, then the id.
    EXPECT_EQ(StorageFolder::defaultRoot("com.app"), "/home/kid/.local/share/com.app");
    EXPECT_THROW(StorageFolder::defaultRoot(""), StorageError);
    EXPECT_THROW(StorageFolder::defaultRoot("../x"), StorageError);

    oldData ? ::setenv("XDG_DATA_HOME", savedData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

TEST_F(StorageFolderTest, AWriteCutShortLeavesTheOldContentAndNoLeftovers) {
    StorageFolder folder(dir);
    folder.writeFile("level.bin", bytesOf("old"));
    {
        // 4096 bytes against a limit of 1024, so the write fails part of the way. A count of one
        // file at the end means no temporary file stayed beside level.bin.
        FileSizeLimit limit(1024);
        EXPECT_THROW(folder.writeFile("level.bin", rt::Bytes(4096, 7)), StorageError);
    }
    EXPECT_EQ(folder.readFile("level.bin"), bytesOf("old"));
    EXPECT_EQ(fileCount(dir), 1u);
}

}  // namespace
