/*
 * Draws a text once with cairo at RESOLUTION times its size, then hands out sprites whose bitmaps
 * share those pixels, scaled back down. The constructor measures, allocates and draws; create()
 * just wraps the result, with the alignment offset already computed.
 */
#include "runtime/content/TextPicture.h"

#include <cairo.h>

#include <cmath>

#include "runtime/display/Bitmap.h"

namespace rt {

namespace {

void setFont(cairo_t* cr, const TextDefinition& t) {
    cairo_select_font_face(cr, t.font.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           t.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, t.size * TextPicture::RESOLUTION);
}

struct Measure {
    double width, height, ascent;
};

// Text extents need a cairo context, so a 1 x 1 scratch surface serves before the real size is
// known.
Measure measure(const TextDefinition& t) {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    setFont(cr, t);
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_text_extents(cr, t.text.c_str(), &te);
    cairo_font_extents(cr, &fe);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    // Takes the larger of advance and ink edge, so that a last glyph reaching past its advance is
    // not cut off.
    return {std::max(te.x_advance, te.x_bearing + te.width), fe.ascent + fe.descent, fe.ascent};
}

}  // namespace

TextPicture::TextPicture(const TextDefinition& t) {
    Measure m = measure(t);
    // At least one pixel, as an empty text measures zero wide.
    int w = std::max(1, static_cast<int>(std::ceil(m.width)));
    int h = std::max(1, static_cast<int>(std::ceil(m.height)));
    pixels_ = BitmapData::create(w, h, true, 0);
    // Cairo writes straight into the bitmap's memory, so pixels_ must outlive the surface.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels_->data(), CAIRO_FORMAT_ARGB32, w, h, pixels_->stride());
    cairo_t* cr = cairo_create(surface);
    setFont(cr, t);
    cairo_set_source_rgb(cr, ((t.color >> 16) & 0xFF) / 255.0, ((t.color >> 8) & 0xFF) / 255.0, (t.color & 0xFF) / 255.0);
    // Cairo places text by its baseline, which lies one ascent below the top.
    cairo_move_to(cr, 0, m.ascent);
    cairo_show_text(cr, t.text.c_str());
    cairo_surface_flush(surface);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    pixels_->touch();
    double shown = w / RESOLUTION;
    // A text 30 units wide is shifted by -15 when centred and by -30 when right-aligned; other
    // values of align leave it at 0.
    offsetX_ = t.align == "center" ? -shown / 2 : t.align == "right" ? -shown : 0;
}

std::shared_ptr<Sprite> TextPicture::create() const {
    auto holder = Sprite::create();
    auto picture = Bitmap::create(pixels_, true);
    picture->setScaleX(1 / RESOLUTION);
    picture->setScaleY(1 / RESOLUTION);
    picture->setX(offsetX_);
    holder->addChild(picture);
    return holder;
}

}  // namespace rt
