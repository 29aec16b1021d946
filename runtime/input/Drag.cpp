/*
 * Holds a sprite's origin at a fixed offset from the pointer, measured in its parent's space.
 * start() records the offset, limits and frozen flag, then it and later follow() calls position
 * the sprite through place().
 */
#include "runtime/input/Drag.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Domain.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace rt {

Drag& Drag::instance() {
    static Drag* drag = new Drag();  // lives as long as the process
    return *drag;
}

namespace {
Point inParent(const Sprite& target, Point stagePoint) {
    auto parent = target.parent();
    return parent ? parent->globalToLocal(stagePoint) : stagePoint;
}
Point pointerOf(const Sprite& target) {
    auto stage = target.stage();
    return stage ? stage->pointerPosition() : Point{};
}
}  // namespace

std::shared_ptr<Sprite> Drag::target() const { return target_.lock(); }

void Drag::start(const std::shared_ptr<Sprite>& target, bool lockCenter, std::optional<Rectangle> bounds) {
    target_ = target;
    bounds_ = bounds;
    frozen_ = Domain::current().frozenFlag();
    offset_ = {};
    // The old drag is already replaced, so a null target simply ends it.
    if (!target) return;
    Point pointer = pointerOf(*target);
    if (!lockCenter) {
        Point p = inParent(*target, pointer);
        // With the origin at x 100 and the pointer at 130 the offset is -30; a pointer at 150 then
        // puts the origin at 120.
        offset_ = {target->x() - p.x, target->y() - p.y};
    }
    // Applies the jump and the limits at once, before the pointer moves.
    place(*target, pointer);
}

void Drag::stop(const Sprite* target) {
    if (target && target_.lock().get() != target) return;
    target_.reset();
}

void Drag::follow(const Stage& stage, Point stagePoint) {
    auto target = target_.lock();
    // The target is tested first because frozen_ is null until the first start().
    if (target && target->stage().get() == &stage && !*frozen_) place(*target, stagePoint);
}

void Drag::place(Sprite& target, Point stagePoint) {
    Point p = inParent(target, stagePoint);
    // The point has no usable place in the parent's space, so the sprite stays put.
    if (std::isnan(p.x) || std::isnan(p.y)) return;
    double x = p.x + offset_.x, y = p.y + offset_.y;
    if (bounds_) {
        // std::clamp needs its lower limit first: left 50 and right 30 must give 30..50.
        x = std::clamp(x, std::min(bounds_->left(), bounds_->right()), std::max(bounds_->left(), bounds_->right()));
        y = std::clamp(y, std::min(bounds_->top(), bounds_->bottom()), std::max(bounds_->top(), bounds_->bottom()));
    }
    target.setX(x);
    target.setY(y);
}

}  // namespace rt
