/*
 * Switches the object's visibility off at the start notice of a snapshot and restores it at the
 * end notice. Those notices come from a global dispatcher rather than from the object, so dispose
 * has to unhook from both. Leaving the stage triggers that dispose.
 */
#include "src/property/effect/ExcludeSnapshotProperty.h"

#include "src/GlobalEventDispacher.h"

namespace kit {

void ExcludeSnapshotProperty::init(property_internal) {
    auto& snapshots = GlobalEventDispacher::instance();
    snapshots.addEventListener(GlobalEventDispacher::START_STAGE_SNAPSHOT, this, &ExcludeSnapshotProperty::onSnapshotStart);
    snapshots.addEventListener(GlobalEventDispacher::END_STAGE_SNAPSHOT, this, &ExcludeSnapshotProperty::onSnapshotEnd);
    ui()->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &ExcludeSnapshotProperty::onRemovedFromStage);
}

void ExcludeSnapshotProperty::dispose(property_internal key) {
    auto object = ui();
    if (!object) return;
    auto& snapshots = GlobalEventDispacher::instance();
    snapshots.removeEventListener(GlobalEventDispacher::START_STAGE_SNAPSHOT, this, &ExcludeSnapshotProperty::onSnapshotStart);
    snapshots.removeEventListener(GlobalEventDispacher::END_STAGE_SNAPSHOT, this, &ExcludeSnapshotProperty::onSnapshotEnd);
    object->removeEventListener(rt::Event::REMOVED_FROM_STAGE, this, &ExcludeSnapshotProperty::onRemovedFromStage);
    PropertyBase::dispose(key);
}

void ExcludeSnapshotProperty::onSnapshotStart(rt::Event&) {
    auto object = ui();
    if (!object) return;
    // Saved rather than assumed true: an object that was already hidden stays hidden after the
    // snapshot.
    visibleValue_ = object->visible();
    object->setVisible(false);
}

void ExcludeSnapshotProperty::onSnapshotEnd(rt::Event&) {
    // Overwrites whatever visibility was set between the two notices with the saved one.
    if (auto object = ui()) object->setVisible(visibleValue_);
}

void ExcludeSnapshotProperty::onRemovedFromStage(rt::Event&) { disposeSelf(); }

}  // namespace kit
