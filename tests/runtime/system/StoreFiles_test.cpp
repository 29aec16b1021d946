// The files under both stores, as a crash, a careless tool or a hostile hand may leave them.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>

#include "TempFolder.h"
#include "runtime/system/EncryptedLocalStore.h"
#include "runtime/system/SharedObject.h"
#include "runtime/system/StorageError.h"

namespace {

using rt::EncryptedLocalStore;
using rt::SharedObject;
using rt::StorageError;
using rt::StorageFolder;

// The file of the shared object named __lumivo__: its name with .sol added. The two must change
// together.
constexpr const char* SOL_FILE = "__lumivo__.sol";

// Opens a store over the folder and reads from it, as the program's first use does.
struct Store {
    const char* name;
    const char* file;
    // Creates the store and reads a key, so the test does not depend on which of the two steps
    // meets the bad file.
    std::function<void(const StorageFolder&)> open;
};

const Store STORES[] = {
    {"sharedObject", SOL_FILE, [](const StorageFolder& f) { SharedObject(f, "__lumivo__").getData("k"); }},
    {"encrypted", EncryptedLocalStore::DATA_FILE, [](const StorageFolder& f) { EncryptedLocalStore(f).getItem("k"); }},
};

// What stands where the store's file should be.
struct Hostile {
    const char* name;
    // Gets the full path of the store's file and puts the bad thing there.
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
};

// Each of these would harm a reader that simply opened the path: the device never ends, the pipe
// blocks without a writer, and the last file is one byte over the limit.
const Hostile HOSTILE_FILES[] = {
    {"linkToDevZero", [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }, "not a regular file"},
    {"pipe", [](const auto& at) { ::mkfifo(at.c_str(), 0600); }, "not a regular file"},
    {"oversized",
     [](const auto& at) {
         // resize_file() needs an existing file, so an empty one is made first.
         rt::AtomicFile::write(at, {});
         std::filesystem::resize_file(at, StorageFolder::MAX_STORE_BYTES + 1);  // sparse: nothing is written
     },
     "more than the 16777216 allowed"},
};

// The parameter is a pair of store and bad file, and only TEST_P tests may call GetParam(). The
// TEST_F tests below use the same fixture just for its folder.
class StoreFileTest : public TempFolderTest,
                      public testing::WithParamInterface<std::tuple<Store, Hostile>> {};

TEST_P(StoreFileTest, IsRefusedAtOnceWithItsReason) {
    const auto& [store, hostile] = GetParam();
    StorageFolder folder(dir);
    // Making a link or a pipe needs an existing parent folder and nothing here creates one, so
    // storeFile() must have done so.
    hostile.make(folder.storeFile(store.file));
    try {
        store.open(folder);
        FAIL() << "no error";
    } catch (const StorageError& e) {
        EXPECT_NE(std::string(e.what()).find(hostile.reason), std::string::npos) << e.what();
        // The message must also name the file, so that the user can tell which store is affected.
        EXPECT_NE(std::string(e.what()).find(store.file), std::string::npos) << e.what();
    }
}

// Two stores times three bad files give six tests, with names such as sharedObject_pipe.
INSTANTIATE_TEST_SUITE_P(StoreFiles, StoreFileTest, testing::Combine(testing::ValuesIn(STORES), testing::ValuesIn(HOSTILE_FILES)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// A set, because directory order is not fixed. Comparing whole sets catches files that should have
// gone as well as files that should have stayed.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Writes killed half-way leave their temporary files; a store clears its own as it opens, and
// nothing that only looks like one.
TEST_F(StoreFileTest, OpeningAStoreRemovesWhatInterruptedWritesLeft) {
    StorageFolder folder(dir);
    std::filesystem::path stores = folder.storeFile(SOL_FILE).parent_path();
    // A temporary name is a dot, the file's name, a dot and six letters or digits. ".bak" is too
    // short, "Ab12C-" has the length but also a hyphen, and ".other.sol.Ab12Cd" belongs to another
    // object, so these three must survive.
    for (const char* name : {".__lumivo__.sol.Ab12Cd", ".__lumivo__.sol.zzzzzz", ".els.data.Q1w2E3", ".els.key.000000",
                             ".other.sol.Ab12Cd", ".__lumivo__.sol.bak", ".__lumivo__.sol.Ab12C-"})
        rt::AtomicFile::write(stores / name, bytesOf("half"));
    // It has the form of a temporary name but lies in the plain folder, outside the stores' place,
    // so no store may remove it.
    rt::AtomicFile::write(dir / ".photo.png.Ab12Cd", bytesOf("a plain file of the game"));

    SharedObject(folder, "__lumivo__").setData("k", true);
    // Only the two leftovers of this object are gone; those of the encrypted store wait until that
    // store is opened.
    EXPECT_EQ(namesIn(stores), (std::set<std::string>{SOL_FILE, ".els.data.Q1w2E3", ".els.key.000000",
                                                      ".other.sol.Ab12Cd", ".__lumivo__.sol.bak",
                                                      ".__lumivo__.sol.Ab12C-"}));

    EncryptedLocalStore(folder).getItem("k");
    // Opening the encrypted store clears the leftovers of both its data and its key file. No new
    // file appears, so reading a key from an empty store writes nothing.
    EXPECT_EQ(namesIn(stores), (std::set<std::string>{SOL_FILE, ".other.sol.Ab12Cd", ".__lumivo__.sol.bak",
                                                      ".__lumivo__.sol.Ab12C-"}));
    EXPECT_TRUE(std::filesystem::exists(dir / ".photo.png.Ab12Cd"));
}

// A store file that could be written but never read again would lose everything in it.
TEST_F(StoreFileTest, AWriteLargerThanReadsAllowIsRefusedAndChangesNothing) {
    StorageFolder folder(dir);
    SharedObject so(folder, "__lumivo__");
    so.setData("kept", 1);
    EncryptedLocalStore els(folder);
    els.setItem("kept", bytesOf("x"));
    // The value alone is 16777216 bytes, exactly the limit; with its key and the entry already
    // kept, the file would be larger.
    rt::Bytes huge(StorageFolder::MAX_STORE_BYTES, 0);
    EXPECT_THROW(so.setData("huge", huge), StorageError);
    EXPECT_THROW(els.setItem("huge", huge), StorageError);
    EXPECT_EQ(SharedObject(folder, "__lumivo__").data().size(), 1u);
    // Read through new objects, so this is what the files hold after the refusals.
    EXPECT_EQ(EncryptedLocalStore(folder).getItem("huge"), std::nullopt);
    EXPECT_EQ(EncryptedLocalStore(folder).getItem("kept"), bytesOf("x"));
}

}  // namespace
