/*
 * Checks that a descriptor file is returned as its exact text, that an unreadable path gives an
 * empty string instead of an exception, and that the default path lies in the running program's
 * folder.
 */
#include "runtime/system/AppDescriptor.h"

#include "runtime/system/AtomicFile.h"
#include "TempFolder.h"

namespace {

class AppDescriptorTest : public TempFolderTest {};

TEST_F(AppDescriptorTest, ReadsTheWholeTextOrNothing) {
    std::string xml = "<application>\n<id>com.lumivo.care</id>\n<versionNumber>1.2.0</versionNumber>\n</application>\n";
    rt::AtomicFile::write(dir / "application.xml", bytesOf(xml));
    EXPECT_EQ(rt::AppDescriptor::read(dir / "application.xml"), xml);
    EXPECT_EQ(rt::AppDescriptor::read(dir / "missing.xml"), "");
    EXPECT_EQ(rt::AppDescriptor::read(dir), "");  // a folder cannot be read as text
}

TEST_F(AppDescriptorTest, DefaultPlaceIsBesideTheExecutable) {
    auto file = rt::AppDescriptor::besideExecutable();
    EXPECT_EQ(file.filename(), rt::AppDescriptor::DEFAULT_FILE);
    // The test binary itself is the landmark that proves the folder is right.
    EXPECT_TRUE(std::filesystem::exists(file.parent_path() / "test_runtime_system"));
}

}  // namespace
