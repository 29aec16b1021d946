#pragma once
// Hides the object while the stage snapshot is drawn, so it never shows in a saved picture; on
// screen nothing changes, because the snapshot draws between its two notices in one step. It
// ends for good the first time the object leaves the stage.
#include "src/property/inner/PropertyBase.h"

namespace kit {

class ExcludeSnapshotProperty : public PropertyBase {
public:
    // The object's visibility at the start of the last snapshot.
    bool visibleValue() const { return visibleValue_; }

    void init(property_internal key) override;
    void dispose(property_internal key) override;

private:
    void onSnapshotStart(rt::Event& e);
    void onSnapshotEnd(rt::Event& e);
    void onRemovedFromStage(rt::Event& e);

    bool visibleValue_ = true;
};

}  // namespace kit
