/*
 * Writes a bitmap to disk and decodes it again to compare pixels, then checks that a failed write
 * throws an error containing the path.
 */
#include "runtime/render/PngFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "runtime/display/ImageCodec.h"

namespace rt {
namespace {

TEST(PngFile, WritesWhatTheCodecReadsBack) {
    BitmapData b(3, 2, true, 0);
    b.setPixel32(0, 0, 0xFFFF0000);
    b.setPixel32(2, 1, 0x800000FF);
    const std::string path = std::string(TEST_OUT_DIR) + "/pngfile_roundtrip.png";
    PngFile::write(b, path);
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto back = ImageCodec::decode(bytes);
    EXPECT_EQ(back->getPixel32(0, 0), 0xFFFF0000u);
    // A pixel that was never set must come back fully transparent.
    EXPECT_EQ(back->getPixel32(1, 0), 0u);
    EXPECT_NEAR(double(back->getPixel32(2, 1) >> 24), 0x80, 1);
}

TEST(PngFile, UnwritablePathNamesThePath) {
    BitmapData b(1, 1);
    try {
        PngFile::write(b, "/no/such/folder/x.png");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/folder/x.png"), std::string::npos);
    }
}

}  // namespace
}  // namespace rt
