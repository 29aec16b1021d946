/*
 * Wraps the box clip in a sprite and keeps the number of the frame it shows.
 */
#include "levels/qk002/MCBox.h"

#include "runtime/content/ContentEntry.h"
#include "runtime/content/SymbolLibrary.h"
#include "src/layout/LayoutUtils.h"

namespace lv {

std::shared_ptr<MCBox> MCBox::create() {
    auto box = std::make_shared<MCBox>();
    box->boxCoral = rt::contentLibrary().createMovieClip("WJ_coral_005");
    box->addChild(box->boxCoral);
    // Relative to the clip's present height: 300 becomes 240.
    kit::LayoutUtils::adjustHeightTo(*box->boxCoral, 0.8 * box->boxCoral->height());
    box->_current_box = box->boxCoral->currentFrame();
    return box;
}

void MCBox::setCurrent_box(int frame) {
    boxCoral->gotoAndStop(frame);
    // Read back from the clip, so it is the frame really shown.
    _current_box = boxCoral->currentFrame();
}

}  // namespace lv
