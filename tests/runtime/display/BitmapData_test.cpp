/*
 * Checks the pixel store on its own and then as the content of a Bitmap inside a Sprite. Colours
 * go in and come out as plain ARGB, while the buffer behind data() holds them multiplied by alpha.
 * The last test reaches the same BitmapData through the display tree, so disposing it changes the
 * holder's hits and width at once.
 */
#include "runtime/display/BitmapData.h"

#include <gtest/gtest.h>

#include <cstring>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace {

using rt::BitmapData;

TEST(BitmapData, PixelsArePremultipliedInMemoryAndPlainOutside) {
    BitmapData b(4, 2, true, 0x00000000);
    b.setPixel32(1, 1, 0x80FF0000);
    std::uint32_t raw;
    // With 4 bytes a pixel, (1, 1) starts at byte 1 * 16 + 1 * 4 = 20.
    std::memcpy(&raw, b.data() + 1 * b.stride() + 1 * 4, 4);
    EXPECT_EQ(raw, 0x80800000u);  // red halved by its alpha
    EXPECT_EQ(b.getPixel32(1, 1), 0x80FF0000u);
    EXPECT_EQ(b.stride(), 16);
}

TEST(BitmapData, OpaquePicturesIgnoreAlpha) {
    BitmapData b(2, 2, false, 0x00123456);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF123456u);
    b.setPixel32(0, 0, 0x10ABCDEF);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFFABCDEFu);
}

TEST(BitmapData, OutsideReadsZeroAndWritesNothing) {
    BitmapData b(2, 2);
    auto before = b.version();
    b.setPixel32(-1, 0, 0);
    b.setPixel32(2, 0, 0);
    EXPECT_EQ(b.getPixel32(5, 5), 0u);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFFFFFFFFu);
    // Writes outside the picture must not count as changes either, so the version stays the same.
    EXPECT_EQ(b.version(), before);
}

TEST(BitmapData, DisposeFreesThePixels) {
    BitmapData b(8, 8);
    b.dispose();
    EXPECT_TRUE(b.disposed());
    EXPECT_EQ(b.data(), nullptr);
    EXPECT_EQ(b.width(), 0);
    EXPECT_EQ(b.getPixel32(0, 0), 0u);
}

TEST(BitmapData, SizeMustBePositive) {
    EXPECT_THROW(BitmapData(0, 5), std::invalid_argument);
    EXPECT_THROW(BitmapData(5, -1), std::invalid_argument);
}

TEST(Bitmap, OnlyOpaquePixelsAreHit) {
    auto data = BitmapData::create(10, 10, true, 0);
    // Only columns 0 to 4 are painted; the rest stays transparent but still counts towards the
    // width of 10.
    data->fillRect({0, 0, 5, 10}, 0xFF00FF00);
    auto holder = rt::Sprite::create();
    holder->addChild(rt::Bitmap::create(data));
    EXPECT_TRUE(holder->hitsContent({2, 2}));
    EXPECT_FALSE(holder->hitsContent({7, 2}));
    EXPECT_EQ(holder->width(), 10);
    data->dispose();
    EXPECT_FALSE(holder->hitsContent({2, 2}));
    EXPECT_EQ(holder->width(), 0);
}

}  // namespace
