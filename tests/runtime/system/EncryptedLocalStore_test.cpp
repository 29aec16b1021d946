/*
 * Checks that a key-value store kept in an encrypted file survives restarts and fails loudly when
 * its data or key cannot be used. Most tests fill a store through one object, let it go, change
 * the files directly, and then open a second object on the same folder, so the results come from
 * disk and not from memory. A damaged file or a lost key has to raise StorageError and leave the
 * data file as it was. An explicit reset is the way back to an empty, working store.
 */
#include "runtime/system/EncryptedLocalStore.h"

#include <sys/stat.h>

#include <algorithm>

#include "runtime/system/AtomicFile.h"
#include "runtime/system/StorageError.h"
#include "TempFolder.h"

namespace {

using rt::AtomicFile;
using rt::Bytes;
using rt::EncryptedLocalStore;
using rt::StorageError;
using rt::StorageFolder;

class EncryptedLocalStoreTest : public TempFolderTest {
protected:
    std::filesystem::path dataFile() const { return StorageFolder(dir).storeFile(EncryptedLocalStore::DATA_FILE); }
    std::filesystem::path keyFile() const { return StorageFolder(dir).storeFile(EncryptedLocalStore::KEY_FILE); }
    // A store with two entries, written by an object that is gone again.
    void writeTwo() {
        // The object ends with this function, so later objects in a test must load the entries
        // from the files.
        EncryptedLocalStore store{StorageFolder(dir)};
        store.setItem("__lumivo__level1_completed", Bytes{0x03});
        store.setItem("__lumivo__secret", bytesOf("plain words"));
    }
};

TEST_F(EncryptedLocalStoreTest, EntriesSurviveARestart) {
    writeTwo();
    EncryptedLocalStore again{StorageFolder(dir)};
    EXPECT_EQ(again.getItem("__lumivo__level1_completed"), Bytes{0x03});
    EXPECT_EQ(again.getItem("__lumivo__secret"), bytesOf("plain words"));
    EXPECT_EQ(again.getItem("never written"), std::nullopt);

    again.removeItem("__lumivo__secret");
    EncryptedLocalStore third{StorageFolder(dir)};
    EXPECT_EQ(third.getItem("__lumivo__secret"), std::nullopt);
    EXPECT_EQ(third.getItem("__lumivo__level1_completed"), Bytes{0x03});
}

TEST_F(EncryptedLocalStoreTest, KeyIsPrivateAndTheFileHoldsNoPlainText) {
    writeTwo();
    struct stat info {};
    ASSERT_EQ(::stat(keyFile().c_str(), &info), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also holds; 0600
    // lets the owner alone read and write the key.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    Bytes file = AtomicFile::read(dataFile(), 1u << 24);
    Bytes words = bytesOf("plain words");
    // std::search returns the end iterator when the sequence does not occur.
    EXPECT_EQ(std::search(file.begin(), file.end(), words.begin(), words.end()), file.end());
}

TEST_F(EncryptedLocalStoreTest, ResetDropsEveryEntryAndKeepsWorking) {
    writeTwo();
    EncryptedLocalStore store{StorageFolder(dir)};
    store.reset();
    EXPECT_EQ(store.getItem("__lumivo__secret"), std::nullopt);
    store.setItem("other", Bytes{1});
    EncryptedLocalStore again{StorageFolder(dir)};
    EXPECT_EQ(again.getItem("__lumivo__secret"), std::nullopt);
    EXPECT_EQ(again.getItem("other"), Bytes{1});
}

// Flipping any byte, in the header, the nonce, the tag or the sealed entries, must be caught.
class EncryptedLocalStoreDamageTest : public EncryptedLocalStoreTest, public testing::WithParamInterface<int> {};

TEST_P(EncryptedLocalStoreDamageTest, AFlippedByteIsAFailureAndTheFileIsKept) {
    writeTwo();
    Bytes file = AtomicFile::read(dataFile(), 1u << 24);
    // A parameter of -1 picks the last byte, whose position depends on the length of the sealed
    // entries.
    std::size_t at = GetParam() >= 0 ? std::size_t(GetParam()) : file.size() - 1;
    // XOR with 1 flips the lowest bit, so the byte is certain to differ.
    file[at] ^= 0x01;
    AtomicFile::write(dataFile(), file);

    EncryptedLocalStore store{StorageFolder(dir)};
    EXPECT_THROW(store.getItem("__lumivo__secret"), StorageError);
    // Writing and removing must fail as well, since saving over a file that could not be read
    // would destroy entries that might still be recovered.
    EXPECT_THROW(store.setItem("new", Bytes{1}), StorageError);
    EXPECT_THROW(store.removeItem("__lumivo__secret"), StorageError);
    EXPECT_EQ(AtomicFile::read(dataFile(), 1u << 24), file);
}

INSTANTIATE_TEST_SUITE_P(EncryptedLocalStore, EncryptedLocalStoreDamageTest, testing::Values(0, 5, 30, 40, -1));

TEST_F(EncryptedLocalStoreTest, AStoreWithoutItsKeyIsAFailureNotANewStore) {
    writeTwo();
    Bytes before = AtomicFile::read(dataFile(), 1u << 24);
    std::filesystem::remove(keyFile());
    EncryptedLocalStore store{StorageFolder(dir)};
    EXPECT_THROW(store.getItem("__lumivo__secret"), StorageError);
    EXPECT_THROW(store.setItem("x", Bytes{}), StorageError);
    // A failed call must not leave a fresh key behind, as that key could not open the existing
    // data.
    EXPECT_FALSE(std::filesystem::exists(keyFile()));
    EXPECT_EQ(AtomicFile::read(dataFile(), 1u << 24), before);

    // Only an explicit reset starts afresh.
    store.reset();
    store.setItem("x", Bytes{2});
    EXPECT_EQ(EncryptedLocalStore{StorageFolder(dir)}.getItem("x"), Bytes{2});
}

TEST_F(EncryptedLocalStoreTest, AnInterruptedWriteLeavesTheOldStore) {
    writeTwo();
    {
        EncryptedLocalStore store{StorageFolder(dir)};
        // The 4096-byte value cannot fit under a limit of 256, so the save fails. The limit ends
        // with this block, before the store is opened again.
        FileSizeLimit limit(256);
        EXPECT_THROW(store.setItem("big", Bytes(4096, 1)), StorageError);
        // The same object must forget the entry too, or memory and disk would disagree.
        EXPECT_EQ(store.getItem("big"), std::nullopt);
    }
    EncryptedLocalStore again{StorageFolder(dir)};
    EXPECT_EQ(again.getItem("__lumivo__secret"), bytesOf("plain words"));
    EXPECT_EQ(again.getItem("big"), std::nullopt);
}

TEST_F(EncryptedLocalStoreTest, AnotherStoresFileDoesNotOpenWithThisKey) {
    writeTwo();
    std::filesystem::path other = dir / "other";
    {
        EncryptedLocalStore store{StorageFolder(other)};
        store.setItem("x", Bytes{1});
    }
    // Just the data file is copied, so an intact file meets this folder's own key. The entry x
    // does exist in it, and the answer must be an error, not a missing item.
    std::filesystem::copy_file(StorageFolder(other).storeFile(EncryptedLocalStore::DATA_FILE), dataFile(),
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_THROW(EncryptedLocalStore{StorageFolder(dir)}.getItem("x"), StorageError);
}

}  // namespace
