#pragma once
// A page that slides across the design width W in 0.4 s (quadratic ease-out):
//
//   transition      ends hidden  leaves its container  shows a snapshot     x from -> to
//   pushFromRight   no           no                    only if uiToBitmap   W  -> 0
//   pushFromLeft    no           no                    yes                  -W -> 0
//   popToRight      as before    yes                   yes                  0  -> W
//   popToLeft       yes          no                    yes                  0  -> -W
//
// While it slides with a snapshot, the page shows a still picture of its content (design size,
// transparent where the content paints nothing) and the live content is hidden, so a busy screen
// costs one bitmap per frame, and the page is a layer (DisplayObject::setLayer) that the window
// moves without repainting anything. The picture's pixels are freed at the end of every slide, before
// every new snapshot, and when the page starts to enter live. At the end of a slide the content is live again, the page leaves its
// container or hides as the table says, and then the transition's callback runs once.
//
// A transition started while a slide still runs replaces it: the earlier slide never finishes and
// its callback is dropped. The slide is the framework's own work and runs to its end even when the
// code that asked for it unloads; the callback belongs to that code and is dropped with it.
#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/tween/Tween.h"
#include "src/api/BoundCallback.h"
#include "src/game/uistack/PushUIBase.h"

namespace kit {

class PushUIBySliding : public PushUIBase {
public:
    static constexpr double SLIDE_SECONDS = 0.4;

    explicit PushUIBySliding(std::shared_ptr<rt::DisplayObject> content = nullptr, bool uiToBitmap = true);
    static std::shared_ptr<PushUIBySliding> create(std::shared_ptr<rt::DisplayObject> content = nullptr,
                                                   bool uiToBitmap = true) {
        return make<PushUIBySliding>(std::move(content), uiToBitmap);
    }

    void pushFromRight(Callback callback = nullptr) override;
    void pushFromLeft(Callback callback = nullptr) override;
    void popToRight(Callback callback = nullptr) override;
    void popToLeft(Callback callback = nullptr) override;

    // Whether a slide runs now.
    bool sliding() const { return slide_ && slide_->active(); }

protected:
    bool uiToBitmap;
    std::shared_ptr<rt::Bitmap> bm;
    bool toRemove = false;
    bool toUnvisible = false;
    std::unique_ptr<BoundCallback<Callback>> effectCompleteCallback;

private:
    void slide(bool withSnapshot, double fromX, double toX, Callback callback);
    void takeSnapshot();
    void freeSnapshot();
    void showLive();
    void endStep();
    void leaveContainer();
    static double designWidth();

    std::shared_ptr<rt::Tween> slide_;
};

}  // namespace kit
