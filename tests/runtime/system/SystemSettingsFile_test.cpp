/*
 * Writes small JSON files and applies them to a SystemSettings object. Fields named in the file
 * replace those in the object, others keep their values, and relative folders are taken from where
 * the file lies. Any problem throws std::invalid_argument and leaves the object as it was, so a
 * caller never sees settings half applied.
 */
#include "runtime/system/SystemSettingsFile.h"

#include "TempFolder.h"

namespace {

using rt::SystemSettings;
using rt::SystemSettingsFile;

class SystemSettingsFileTest : public TempFolderTest {
protected:
    // Returns the path so that it can go straight into apply(). The file lies in dir, which is
    // therefore the base for relative paths.
    std::filesystem::path write(const std::string& json) {
        rt::AtomicFile::write(dir / "settings.json", bytesOf(json));
        return dir / "settings.json";
    }
};

TEST_F(SystemSettingsFileTest, NamedFieldsReplaceTheirsAndPathsAreTakenFromTheFilesFolder) {
    SystemSettings s;
    s.appId = "kept";
    s.device.windowWidth = 800;
    SystemSettingsFile::apply(write(R"({"appName": "Care Kit", "dataDir": "data", "picturesDir": "/shots",
        "device": {"os": "iPhone OS 9.3 iPad4,1", "dpi": 264, "screenWidth": 2048, "screenHeight": 1536,
                   "language": "zh-CN"},
        "maxPictureBytes": 1000, "pictureTimeoutMs": 500.5, "opener": "open", "openableSchemes": ["https"]})"),
                              s);
    // appId and windowWidth are not in the file. The second shows that naming the device replaces
    // only the fields listed in it, not the whole device.
    EXPECT_EQ(s.appId, "kept");
    EXPECT_EQ(s.appName, "Care Kit");
    // "data" is relative and becomes dir / "data"; "/shots" is absolute and stays as it is.
    EXPECT_EQ(s.dataDir, dir / "data");
    EXPECT_EQ(s.picturesDir, "/shots");
    EXPECT_EQ(s.device.os, "iPhone OS 9.3 iPad4,1");
    EXPECT_EQ(s.device.dpi, 264);
    EXPECT_EQ(s.device.screenWidth, 2048);
    EXPECT_EQ(s.device.screenHeight, 1536);
    EXPECT_EQ(s.device.language, "zh-CN");
    EXPECT_EQ(s.device.windowWidth, 800);
    EXPECT_EQ(s.maxPictureBytes, 1000u);
    // The timeout may have a fraction, unlike the screen sizes, which must be whole numbers.
    EXPECT_EQ(s.pictureTimeoutMs, 500.5);
    EXPECT_EQ(s.opener, "open");
    EXPECT_EQ(s.openableSchemes, std::vector<std::string>{"https"});
}

// One file that must be refused, with the piece of text its error must contain.
struct BadFile {
    const char* name;
    const char* json;
    const char* message;
};

class SystemSettingsFileErrorTest : public SystemSettingsFileTest, public testing::WithParamInterface<BadFile> {};

TEST_P(SystemSettingsFileErrorTest, NamesTheProblemAndChangesNothing) {
    SystemSettings s;
    s.appName = "before";
    try {
        SystemSettingsFile::apply(write(GetParam().json), s);
        FAIL() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        // The message must name the file as well as the problem.
        EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
    }
    // Several of the files set appName to "x" before the faulty field, so storing field by field
    // would show here.
    EXPECT_EQ(s.appName, "before");
    // Guards the device in the same way: fractionalSize gives a valid dpi of 1 and only then a
    // screenWidth of 10.5.
    EXPECT_FALSE(s.device.dpi);
}

// Unknown fields are errors, not ignored, so a misspelt name is noticed. "dpi" is known only
// inside device, which is why it is unknown at the top level. "[1]" is valid JSON and is refused
// only for not being an object.
INSTANTIATE_TEST_SUITE_P(
    SystemSettingsFile, SystemSettingsFileErrorTest,
    testing::Values(BadFile{"notJson", R"({"appName": "x", )", "not JSON"},
                    BadFile{"unknownField", R"({"appName": "x", "dpi": 3})", "unknown field 'dpi'"},
                    BadFile{"unknownDeviceField", R"({"device": {"density": 3}})", "unknown field 'density' in device"},
                    BadFile{"wrongType", R"({"appName": "x", "device": {"dpi": "high"}})", "field 'dpi'"},
                    BadFile{"fractionalSize", R"({"device": {"dpi": 1, "screenWidth": 10.5}})", "whole number"},
                    BadFile{"negativeLimit", R"({"maxPictureBytes": -1})", "at least 0"},
                    BadFile{"notAnObject", "[1]", "must be an object"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be found throws the same type as a faulty one, so callers need a single
// handler.
TEST_F(SystemSettingsFileTest, AMissingFileIsAnError) {
    SystemSettings s;
    EXPECT_THROW(SystemSettingsFile::apply(dir / "none.json", s), std::invalid_argument);
}

}  // namespace
