/*
 * Renders symbols from a small in-memory library and reads pixels back to check the picture's
 * size, colour and margin. The fixture builds the art first and the library from it, and the tests
 * share that setup. One test covers frames and scales that work, the other the requests that must
 * throw.
 */
#include "runtime/content/SymbolPreview.h"

#include <gtest/gtest.h>

#include "TestArt.h"
#include "runtime/content/ContentError.h"

namespace {

const char* const LIBRARY = R"({"symbols": [
  {"name": "Dot", "kind": "clip", "frames": [
    {"label": "small", "children": [{"shape": [{"circle": [0, 0, 5], "fill": "#ff8800"}]}]},
    {"label": "big", "children": [{"shape": [{"rect": [0, 0, 40, 20], "fill": "#0000ff"}], "x": 100}]}]},
  {"name": "Ding", "kind": "sound", "recipe": {"notes": [{"pitch": "A4", "duration": 10}]}}
]})";

class SymbolPreviewTest : public ::testing::Test {
protected:
    TestArt art{LIBRARY};
    rt::SymbolLibrary library{"swfs/T.so", art.art()};
};

TEST_F(SymbolPreviewTest, DrawsTheFrameAskedForAtItsBoundsWithAMargin) {
    struct Case {
        const char* frame;
        double scale;
        int width, height;
        std::uint32_t centre;
    };
    const int m = 2 * rt::PREVIEW_MARGIN;
    // An empty frame gives the same picture as "small", and "2" counts frames from 1. The scale
    // applies to the drawing but not to the margin: "big" at 0.5 is 20 by 10 plus m.
    for (Case c : {Case{"", 1, 10 + m, 10 + m, 0xFFFF8800}, Case{"small", 3, 30 + m, 30 + m, 0xFFFF8800},
                   Case{"2", 1, 40 + m, 20 + m, 0xFF0000FF}, Case{"big", 0.5, 20 + m, 10 + m, 0xFF0000FF}}) {
        SCOPED_TRACE(c.frame);
        auto picture = rt::previewSymbol(library, "Dot", c.frame, c.scale);
        EXPECT_EQ(picture->width(), c.width);
        EXPECT_EQ(picture->height(), c.height);
        EXPECT_EQ(picture->getPixel32(c.width / 2, c.height / 2), c.centre);
        EXPECT_EQ(picture->getPixel32(0, 0) >> 24, 0u);  // the margin stays transparent
    }
}

TEST_F(SymbolPreviewTest, RefusesWhatCannotBeShown) {
    EXPECT_THROW(rt::previewSymbol(library, "Dot", "huge"), rt::ContentError);
    EXPECT_THROW(rt::previewSymbol(library, "Dot", "3"), rt::ContentError);
    EXPECT_THROW(rt::previewSymbol(library, "Ding"), rt::ContentError);
    EXPECT_THROW(rt::previewSymbol(library, "Dott"), rt::ContentError);
    EXPECT_THROW(rt::previewSymbol(library, "Dot", "", 0), std::invalid_argument);
    // At this scale the 40-pixel rectangle would be 40 million pixels wide.
    EXPECT_THROW(rt::previewSymbol(library, "Dot", "big", 1e6), std::invalid_argument);
}

}  // namespace
