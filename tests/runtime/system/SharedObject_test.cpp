/*
 * Checks that a SharedObject and its file stay in step. Changes are made through one object and
 * read back through a new one over the same folder and name, because the writer itself could
 * answer from memory. When a change cannot be stored, both sides must still hold what they held
 * before.
 */
#include "runtime/system/SharedObject.h"

#include "runtime/system/AtomicFile.h"
#include "runtime/system/StorageError.h"
#include "TempFolder.h"

namespace {

using rt::SharedObject;
using rt::StorageError;
using rt::StorageFolder;
using rt::Value;

class SharedObjectTest : public TempFolderTest {
protected:
    std::filesystem::path file() const { return StorageFolder(dir).storeFile("__lumivo__.sol"); }
};

TEST_F(SharedObjectTest, EveryChangeIsOnTheDiskAtOnce) {
    SharedObject so(StorageFolder(dir), "__lumivo__");
    so.setData("__lumivo__level1_completed", true);
    so.setData("__lumivo__tips", rt::record({{"seen", 2}}));
    EXPECT_EQ(SharedObject(StorageFolder(dir), "__lumivo__").getData("__lumivo__tips"), rt::record({{"seen", 2}}));

    // With a key, clear() removes that entry alone; without one, as further down, it empties the
    // object.
    so.clear("__lumivo__tips");
    SharedObject afterClearKey(StorageFolder(dir), "__lumivo__");
    EXPECT_TRUE(afterClearKey.getData("__lumivo__tips").isNone());
    EXPECT_EQ(afterClearKey.getData("__lumivo__level1_completed"), Value(true));

    so.clear();
    EXPECT_TRUE(SharedObject(StorageFolder(dir), "__lumivo__").data().empty());
}

TEST_F(SharedObjectTest, NamesKeepObjectsApart) {
    SharedObject(StorageFolder(dir), "a").setData("k", 1);
    EXPECT_TRUE(SharedObject(StorageFolder(dir), "b").getData("k").isNone());
    // The name becomes part of a file name, so one with a path step is refused in the constructor.
    EXPECT_THROW(SharedObject(StorageFolder(dir), "../a"), StorageError);
}

TEST_F(SharedObjectTest, AValueThatCannotBeStoredChangesNothing) {
    SharedObject so(StorageFolder(dir), "__lumivo__");
    so.setData("kept", 1);
    // A function has no form that could be stored. The sizes below are checked in memory and on
    // disk, as the refused value must enter neither.
    Value fn = Value::function([](const rt::ValueList&) { return Value(); });
    EXPECT_THROW(so.setData("callback", fn), StorageError);
    EXPECT_THROW(so.setData("", 1), StorageError);
    EXPECT_EQ(so.data().size(), 1u);
    EXPECT_EQ(SharedObject(StorageFolder(dir), "__lumivo__").data().size(), 1u);
}

TEST_F(SharedObjectTest, AFailedFlushKeepsMemoryAndDiskAsTheyWere) {
    SharedObject so(StorageFolder(dir), "__lumivo__");
    so.setData("kept", 1);
    {
        // The limit of 64 bytes cannot hold the 1024 bytes of the value, so the write fails. The
        // scope ends the limit before the checks.
        FileSizeLimit limit(64);
        EXPECT_THROW(so.setData("big", rt::Bytes(1024, 0)), StorageError);
    }
    EXPECT_TRUE(so.getData("big").isNone());
    EXPECT_EQ(SharedObject(StorageFolder(dir), "__lumivo__").getData("kept"), Value(1));
}

TEST_F(SharedObjectTest, ADamagedFileIsReportedAndLeftAlone) {
    SharedObject(StorageFolder(dir), "__lumivo__").setData("k", 1);
    rt::Bytes damaged = {0x0A, 0x0B};
    rt::AtomicFile::write(file(), damaged);
    EXPECT_THROW(SharedObject(StorageFolder(dir), "__lumivo__"), StorageError);
    // The failed open must not replace the file with an empty store: these bytes are all that is
    // left of it.
    EXPECT_EQ(rt::AtomicFile::read(file(), 1u << 24), damaged);
}

}  // namespace
