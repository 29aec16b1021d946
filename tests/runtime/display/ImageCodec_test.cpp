/*
 * Encodes small bitmaps to PNG, decodes them again and compares pixels, then feeds decode() a
 * range of broken inputs. The refusal cases are either literal bytes or damaged copies of the PNG
 * made from sample(). Bad input, like a disposed bitmap, must end in an ImageCodecError and never
 * in a picture.
 */
#include "runtime/display/ImageCodec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using rt::BitmapData;
using rt::Bytes;
using rt::ImageCodec;
using rt::ImageCodecError;

std::shared_ptr<BitmapData> sample() {
    auto b = BitmapData::create(3, 2, true, 0);
    b->setPixel32(0, 0, 0xFFFF0000);
    b->setPixel32(1, 0, 0xFF00FF00);
    b->setPixel32(2, 0, 0xFF0000FF);
    b->setPixel32(0, 1, 0x80FFFFFF);
    b->setPixel32(1, 1, 0x00000000);
    b->setPixel32(2, 1, 0xFF123456);
    return b;
}

// Compares the four 8-bit channels one by one, because a tolerance on the whole number would be
// meaningless: one step of red alone is 65536.
void expectNear(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8)
        EXPECT_NEAR(int(actual >> shift & 0xFF), int(expected >> shift & 0xFF), tolerance)
            << std::hex << actual << " vs " << expected;
}

TEST(ImageCodecTest, PngRoundTripKeepsThePixels) {
    auto original = sample();
    auto back = ImageCodec::decode(ImageCodec::encodePng(*original));
    ASSERT_EQ(back->width(), 3);
    ASSERT_EQ(back->height(), 2);
    // Half transparent colours are stored multiplied by alpha, where rounding can shift a channel
    // slightly, hence the tolerance of 2.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) expectNear(back->getPixel32(x, y), original->getPixel32(x, y), 2);
}

TEST(ImageCodecTest, DecodesJpeg) {
    std::ifstream in(TEST_FIXTURES_DIR "/pictures/red-8x8.jpg", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    Bytes jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A fixture that cannot be opened gives an empty buffer, so this tells a missing file from a
    // decoder failure.
    ASSERT_FALSE(jpeg.empty());
    auto b = ImageCodec::decode(jpeg);
    EXPECT_EQ(b->width(), 8);
    EXPECT_EQ(b->height(), 8);
    // JPEG is lossy, so the colour is only expected to be close.
    expectNear(b->getPixel32(4, 4), 0xFFC82828, 6);
}

TEST(ImageCodecTest, OpaqueBitmapsEncodeWithoutAlpha) {
    auto opaque = BitmapData::create(2, 2, false, 0xFF336699);
    expectNear(ImageCodec::decode(ImageCodec::encodePng(*opaque))->getPixel32(1, 1), 0xFF336699, 0);
}

struct BadPicture {
    const char* name;
    Bytes bytes;
};

class ImageCodecRefusalTest : public testing::TestWithParam<BadPicture> {};

TEST_P(ImageCodecRefusalTest, IsAnErrorNotAPicture) { EXPECT_THROW(ImageCodec::decode(GetParam().bytes), ImageCodecError); }

Bytes withPngSize(std::uint32_t w, std::uint32_t h) {
    Bytes png = ImageCodec::encodePng(*sample());
    // Overwrites the header's width and height, which are big-endian and follow the 8-byte
    // signature, the chunk length and the chunk type: 8 + 4 + 4 = 16. A width of 100000 is written
    // as 00 01 86 A0.
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = std::uint8_t(w >> (24 - 8 * i));
        png[20 + i] = std::uint8_t(h >> (24 - 8 * i));
    }
    return png;
}

Bytes truncatedPng() {
    Bytes png = ImageCodec::encodePng(*sample());
    // Half the file still opens with a valid signature but has lost its end.
    png.resize(png.size() / 2);
    return png;
}

// The name of each case becomes part of the test name, so it has to be unique and purely
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    ImageCodec, ImageCodecRefusalTest,
    testing::Values(BadPicture{"empty", {}},
                    BadPicture{"text", {'<', 'h', 't', 'm', 'l', '>'}},
                    BadPicture{"gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
                    BadPicture{"truncatedPng", truncatedPng()},
                    BadPicture{"pngClaimingBillionsOfPixels", withPngSize(100000, 100000)},
                    BadPicture{"pngOfZeroWidth", withPngSize(0, 2)},
                    BadPicture{"jpegWithoutFrame", {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xD9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCodecTest, DisposedBitmapCannotBeEncoded) {
    auto b = sample();
    b->dispose();
    EXPECT_THROW(ImageCodec::encodePng(*b), ImageCodecError);
}

}  // namespace
