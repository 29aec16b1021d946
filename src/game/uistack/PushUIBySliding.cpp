#include "src/game/uistack/PushUIBySliding.h"

#include <cmath>
#include <stdexcept>

#include "runtime/core/Domain.h"
#include "src/layout/GameInfo.h"

namespace kit {

namespace {
// Whole pixels of a design length; the design size must be known by then.
int designPixels(double units) {
    if (!(units >= 1)) throw std::logic_error("the design size is unknown: call GameInfo::init before pages slide");
    return static_cast<int>(units);
}
}  // namespace

PushUIBySliding::PushUIBySliding(std::shared_ptr<rt::DisplayObject> content, bool uiToBitmap)
    : PushUIBase(std::move(content)), uiToBitmap(uiToBitmap) {}

double PushUIBySliding::designWidth() { return designPixels(GameInfo::stageOriginalWidth()); }

void PushUIBySliding::pushFromRight(Callback callback) {
    double w = designWidth();
    toRemove = false;
    toUnvisible = false;
    setVisible(true);
    slide(uiToBitmap, w, 0, std::move(callback));
}

void PushUIBySliding::pushFromLeft(Callback callback) {
    double w = designWidth();
    toRemove = false;
    toUnvisible = false;
    setVisible(true);
    slide(true, -w, 0, std::move(callback));
}

void PushUIBySliding::popToRight(Callback callback) {
    double w = designWidth();
    toRemove = true;
    slide(true, 0, w, std::move(callback));
}

void PushUIBySliding::popToLeft(Callback callback) {
    double w = designWidth();
    toRemove = false;
    toUnvisible = true;
    slide(true, 0, -w, std::move(callback));
}

void PushUIBySliding::slide(bool withSnapshot, double fromX, double toX, Callback callback) {
    if (slide_) slide_->kill();  // abandoned: its end step never runs
    if (withSnapshot)
        takeSnapshot();
    else
        showLive();  // the abandoned slide's still picture must not enter in place of the live content
    effectCompleteCallback = callback ? std::make_unique<BoundCallback<Callback>>(
                                            std::make_shared<const Callback>(std::move(callback)), nullptr)
                                      : nullptr;
    setX(fromX);
    rt::Domain::Scope framework(rt::Domain::program());
    std::weak_ptr<PushUIBySliding> page = self<PushUIBySliding>();
    slide_ = rt::Tween::to(self<PushUIBySliding>(), SLIDE_SECONDS, {{"x", toX}}, {.onComplete = [page] {
                               if (auto p = page.lock()) p->endStep();
                           }});
}

void PushUIBySliding::takeSnapshot() {
    freeSnapshot();
    if (!_ui) return;
    auto picture = rt::BitmapData::create(designPixels(GameInfo::stageOriginalWidth()),
                                          designPixels(GameInfo::stageOriginalHeight()), true, 0x00000000);
    _ui->setVisible(true);
    picture->draw(*_ui);
    bm = rt::Bitmap::create(picture, true);
    addChild(bm);
    _ui->setVisible(false);
    // A still picture that only moves: the window composites it instead of repainting the screen.
    setLayer(true);
}

void PushUIBySliding::freeSnapshot() {
    if (!bm) return;
    setLayer(false);
    if (bm->bitmapData()) bm->bitmapData()->dispose();
    if (bm->parent().get() == this) removeChild(bm);
    bm = nullptr;
}

void PushUIBySliding::showLive() {
    freeSnapshot();
    if (_ui) _ui->setVisible(true);
}

// Content on the page (a level) may throw while it is told it leaves the stage. That must not
// keep the callback from running, since the callback is what releases the content; the removal
// cut short is finished after it, when none of that content is left to throw.
void PushUIBySliding::endStep() {
    slide_ = nullptr;
    showLive();
    bool cutShort = false;
    if (toRemove) {
        try {
            leaveContainer();
        } catch (...) {
            cutShort = true;
        }
    }
    setVisible(!toUnvisible);
    if (auto callback = std::move(effectCompleteCallback)) (*callback)();
    if (cutShort) leaveContainer();
}

void PushUIBySliding::leaveContainer() {
    if (auto container = parent()) container->removeChild(self());
}

}  // namespace kit
