/*
 * Configures the one SystemServices instance and checks that its stores, device data, descriptor,
 * album and address opener follow the settings given. configure() comes before any use, and
 * calling it again replaces the earlier setup while files on disk stay. With empty settings it
 * succeeds, and the stores throw only when asked for.
 */
#include "runtime/system/SystemServices.h"

#include "runtime/system/StorageError.h"
#include "TempFolder.h"

namespace {

using rt::SystemServices;
using rt::SystemSettings;

class SystemServicesTest : public TempFolderTest {
protected:
    void TearDown() override {
        // The instance outlives each test, so without this reset the next one would start with
        // these settings and a folder that is no longer its own.
        SystemServices::instance().configure({});
        TempFolderTest::TearDown();
    }
};

TEST_F(SystemServicesTest, StoresLiveInTheConfiguredDataFolder) {
    SystemSettings settings;
    settings.dataDir = dir / "data";
    SystemServices::instance().configure(settings);
    auto& services = SystemServices::instance();
    services.encryptedLocalStore().setItem("k", rt::Bytes{3});
    services.sharedObject("__lumivo__").setData("k", true);
    // The same name must give the same object. Two objects over one file would each hold their own
    // copy of the data.
    EXPECT_EQ(&services.sharedObject("__lumivo__"), &services.sharedObject("__lumivo__"));
    EXPECT_TRUE(std::filesystem::exists(services.storageFolder().storeFile("__lumivo__.sol")));

    // A new configuration over the same folder sees what the old one wrote.
    SystemServices::instance().configure(settings);
    // The reference to the services stays valid, as configure() works on the same instance; the
    // stores are asked for anew after it.
    EXPECT_EQ(services.encryptedLocalStore().getItem("k"), rt::Bytes{3});
    EXPECT_EQ(services.sharedObject("__lumivo__").getData("k"), rt::Value(true));
}

TEST_F(SystemServicesTest, WithoutAFolderOrAnIdTheStoresFailClearly) {
    // Each store is tried on its own, as each must find out by itself that there is no folder.
    SystemServices::instance().configure({});
    EXPECT_THROW(SystemServices::instance().storageFolder(), rt::StorageError);
    EXPECT_THROW(SystemServices::instance().encryptedLocalStore(), rt::StorageError);
    EXPECT_THROW(SystemServices::instance().sharedObject("__lumivo__"), rt::StorageError);
}

TEST_F(SystemServicesTest, DeviceAndDescriptorComeFromTheSettings) {
    rt::AtomicFile::write(dir / "app.xml", bytesOf("<id>x</id>"));
    SystemSettings settings;
    settings.descriptorFile = dir / "app.xml";
    settings.device.dpi = 480;
    SystemServices::instance().configure(settings);
    EXPECT_EQ(SystemServices::instance().appDescriptor(), "<id>x</id>");
    EXPECT_EQ(SystemServices::instance().capabilities().screenDPI, 480);
}

TEST_F(SystemServicesTest, LinksAndAlbumFollowTheSettings) {
    SystemSettings settings;
    settings.appName = "Care Kit";
    settings.picturesDir = dir / "shots";
    settings.openableSchemes = {"https"};
    SystemServices::instance().configure(settings);
    EXPECT_EQ(SystemServices::instance().photoAlbum().folder(), dir / "shots" / "Care Kit");
    EXPECT_EQ(SystemServices::instance().addressOpener().schemeOf("https://example.com"), "https");
    // A scheme that is not in openableSchemes gives an empty string, even though the address is
    // well formed.
    EXPECT_EQ(SystemServices::instance().addressOpener().schemeOf("market://details?id=x"), "");
}

}  // namespace
