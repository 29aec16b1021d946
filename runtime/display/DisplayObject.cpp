/*
 * Keeps an object's placement as separate numbers and builds matrices from them on demand, so no
 * cached transform can go stale. localToParent covers one step up the tree, concatenatedMatrix
 * chains those steps to the root, and bounds, point conversion and hit tests all rest on that
 * chain. Setters store the value and then call changed(), which passes a notice to the stage if
 * there is one. Containers extend the virtual bounds and hit methods to their children.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <limits>

#include "runtime/display/LiveDisplayObjects.h"
#include "runtime/display/Stage.h"

namespace rt {

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
double radians(double degrees) { return degrees * PI / 180; }
double degrees(double radians) { return radians * 180 / PI; }
// Focal length when an object is not on a stage and no ancestor sets a projection.
constexpr double OFF_STAGE_VIEW_WIDTH = 500;

// The result lies above -180 and up to 180: 270 becomes -90, and -180 becomes 180. fmod keeps the
// sign and stays within one turn, so a single correction is enough.
double normalizedAngle(double deg) {
    double r = std::fmod(deg, 360);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}
}  // namespace

// Registers the object before its derived part is constructed; the destructor unregisters it after
// the derived part is gone. During both, virtual calls reach only this class's versions.
DisplayObject::DisplayObject() { LiveDisplayObjects::add(this); }

// Not a template, so the bookkeeping is created by this function and not in the caller's code. The
// object must not have another owner yet, or it would be deleted twice.
std::shared_ptr<DisplayObject> DisplayObject::adoptObject(DisplayObject* object) {
    return std::shared_ptr<DisplayObject>(object);
}

DisplayObject::~DisplayObject() { LiveDisplayObjects::remove(this); }

std::shared_ptr<Stage> DisplayObject::stage() const {
    // Nothing for a stage that is being destroyed.
    return stage_ ? std::static_pointer_cast<Stage>(stage_->weak_from_this().lock()) : nullptr;
}

const DisplayObject& DisplayObject::root() const {
    const DisplayObject* o = this;
    // Each ancestor is kept alive by its own parent, up to the root, which its owner holds.
    while (auto p = o->parent_.lock()) o = p.get();
    return *o;
}

std::shared_ptr<EventDispatcher> DisplayObject::eventParent() const { return parent_.lock(); }

// Sends nothing while a notice is pending, so ten setters in one frame cost one notice. Off the
// stage there is nobody to tell, and a container reports the object anew when it is added.
void DisplayObject::changed() {
    if (stage_ && !dirty_) stage_->displayChanged(*this);
}

void DisplayObject::setX(double v) {
    if (v == x_) return;
    x_ = v;
    changed();
}
void DisplayObject::setY(double v) {
    if (v == y_) return;
    y_ = v;
    changed();
}
void DisplayObject::setZ(double v) {
    if (v == z_) return;
    z_ = v;
    changed();
}
void DisplayObject::setScaleX(double v) {
    if (v == scaleX_) return;
    scaleX_ = v;
    changed();
}
void DisplayObject::setScaleY(double v) {
    if (v == scaleY_) return;
    scaleY_ = v;
    changed();
}
void DisplayObject::setRotation(double deg) {
    deg = normalizedAngle(deg);
    if (deg == rotation_) return;
    rotation_ = deg;
    changed();
}
void DisplayObject::setRotationY(double deg) {
    deg = normalizedAngle(deg);
    if (deg == rotationY_) return;
    rotationY_ = deg;
    changed();
}
void DisplayObject::setAlpha(double v) {
    // Clamped before the comparison, so setting 5 on a fully opaque object is no change.
    v = std::clamp(v, 0.0, 1.0);
    if (v == alpha_) return;
    alpha_ = v;
    changed();
}
void DisplayObject::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed();
}

void DisplayObject::setLayer(bool v) {
    if (v == layer_) return;
    layer_ = v;
    changed();
}

// Includes the object's own scale and rotation, since it measures in the parent's space. Without a
// parent the pointer is null, which selects the root's space and gives the same meaning.
double DisplayObject::width() const { return getBounds(parent().get()).width; }
double DisplayObject::height() const { return getBounds(parent().get()).height; }

// For a plain object, with W x H its local size, the parent width is |sx| c W + |sy| s H and the
// parent height |sx| s W + |sy| c H (c, s: |cos|, |sin| of the rotation). The scale of the axis
// that contributes most is solved for. A turned or deep object is scaled in proportion instead.
void DisplayObject::setWidth(double w) { fitSize(w, true); }
void DisplayObject::setHeight(double h) { fitSize(h, false); }

void DisplayObject::fitSize(double size, bool horizontal) {
    // Written as a negation so that NaN is turned away along with negative sizes.
    if (!(size >= 0)) return;
    if (is3D()) {
        double current = horizontal ? width() : height();
        if (current == 0) return;
        // Perspective and rotation make size and scale not strictly proportional, so the result
        // can differ from the size asked for. A current size of 40 and a request for 80 simply
        // double the scale.
        return horizontal ? setScaleX(scaleX_ * size / current) : setScaleY(scaleY_ * size / current);
    }
    // Measured on the unscaled content, so an object squashed to zero size (a popup grown from
    // nothing) can be given its size back; only an object with nothing drawn stays as it is.
    Rectangle local = getBounds(this);
    double c = std::abs(std::cos(radians(rotation_))), s = std::abs(std::sin(radians(rotation_)));
    double alongX = (horizontal ? c : s) * local.width, alongY = (horizontal ? s : c) * local.height;
    if (alongX == 0 && alongY == 0) return;
    double partX = std::abs(scaleX_) * alongX, partY = std::abs(scaleY_) * alongY;
    // A 100 x 50 object turned by 90 degrees gets its width almost wholly from its local height,
    // so setWidth(200) sets scaleY to 4. The other axis keeps its scale and its share is
    // subtracted first; if that share alone exceeds the size, the solved scale stops at zero.
    // copysign keeps a mirrored object mirrored, even through zero, as -0.0 still carries the
    // sign.
    if (alongY == 0 || (alongX != 0 && partX >= partY))
        setScaleX(std::copysign(std::max(0.0, (size - partY) / alongX), scaleX_));
    else
        setScaleY(std::copysign(std::max(0.0, (size - partX) / alongY), scaleY_));
}

Matrix DisplayObject::matrix() const {
    double r = radians(rotation_), c = std::cos(r), s = std::sin(r);
    return {scaleX_ * c, scaleX_ * s, -scaleY_ * s, scaleY_ * c, x_, y_};
}

// Both scales come out as lengths, so a mirrored matrix is recognised by its negative determinant
// and the flip is put on scaleY. For a = -1, d = 1 this gives scaleX 1, scaleY -1 and rotation
// 180, from which matrix() builds the same matrix again. Depth and rotationY stay as they were.
void DisplayObject::setMatrix(const Matrix& m) {
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::hypot(m.a, m.b);
    scaleY_ = std::hypot(m.c, m.d);
    if (m.a * m.d - m.b * m.c < 0) scaleY_ = -scaleY_;
    rotation_ = normalizedAngle(degrees(std::atan2(m.b, m.a)));
    changed();
}

ProjectiveMatrix DisplayObject::localToParent() const {
    Matrix m = matrix();
    if (!is3D()) return ProjectiveMatrix(m);
    // Scale, turn about the vertical axis, rotate in the plane, move; then project.
    double t = radians(rotationY_), r = radians(rotation_);
    double ct = std::cos(t), st = std::sin(t), cr = std::cos(r), sr = std::sin(r);
    double xu = scaleX_ * ct * cr, xv = -scaleY_ * sr, yu = scaleX_ * ct * sr, yv = scaleY_ * cr;
    double zu = scaleX_ * st;
    View view = parentView();
    double f = view.focalLength, cx = view.center.x, cy = view.center.y;
    // A local point (u, v) lands at X = x + xu u + xv v and depth Z = z + zu u, and perspective
    // pulls X towards the centre by f / (f + Z). Written over the common divisor 1 + Z / f, that
    // gives these rows. With f = 500, cx = 250, x = 350 and z = 500, the origin maps to (350 +
    // 250) / 2 = 300, half as far from the centre.
    return ProjectiveMatrix(std::array<double, 9>{xu + cx * zu / f, xv, x_ + cx * z_ / f,
                                                  yu + cy * zu / f, yv, y_ + cy * z_ / f,
                                                  zu / f, 0, 1 + z_ / f});
}

// Looks for a projection from the parent upwards, never on the object itself. The conversions
// below call localToParent on ancestors only, so the recursion moves up the tree and ends at the
// root.
DisplayObject::View DisplayObject::parentView() const {
    auto p = parent();
    auto s = stage();
    double viewWidth = s ? s->stageWidth() : OFF_STAGE_VIEW_WIDTH;
    if (!p) return {{0, 0}, PerspectiveProjection{}.focalLength(viewWidth)};
    for (auto o = std::static_pointer_cast<const DisplayObject>(p); o; o = o->parent()) {
        if (!o->projection_) continue;
        // The centre is given in the local space of the ancestor that owns the projection, so it
        // goes through the root's space into the parent's.
        Point c = p->globalToLocal(o->localToGlobal(o->projection_->projectionCenter));
        return {c, o->projection_->focalLength(viewWidth)};
    }
    Point c = s ? p->globalToLocal({s->stageWidth() / 2, s->stageHeight() / 2}) : Point{};
    return {c, PerspectiveProjection{}.focalLength(viewWidth)};
}

ProjectiveMatrix DisplayObject::concatenatedMatrix() const {
    ProjectiveMatrix m = localToParent();
    // Each step includes its own projection, so a deep object is flattened into its parent's plane
    // before the parent's transform applies.
    for (auto p = parent(); p; p = p->parent()) m = m.concat(p->localToParent());
    return m;
}

void DisplayObject::setPerspectiveProjection(std::optional<PerspectiveProjection> p) {
    projection_ = p;
    changed();
}

// Goes up to the root and down again through the inverse. If the two objects are in different
// trees, their root spaces are treated as one.
ProjectiveMatrix DisplayObject::matrixTo(const DisplayObject* space) const {
    // More than a shortcut: it needs no inverse, so an object at zero scale can still be measured
    // in its own space, as fitSize does.
    if (space == this) return {};
    ProjectiveMatrix toRoot = concatenatedMatrix();
    if (!space) return toRoot;
    auto back = space->concatenatedMatrix().inverse();
    if (!back) return ProjectiveMatrix(std::array<double, 9>{NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN, NaN});
    return toRoot.concat(*back);
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const { return boundsThrough(matrixTo(space), true); }
Rectangle DisplayObject::getRect(const DisplayObject* space) const { return boundsThrough(matrixTo(space), false); }

Rectangle DisplayObject::boundsThrough(const ProjectiveMatrix& toSpace, bool withStrokes) const {
    Rectangle local = contentBounds(withStrokes);
    // Returns before mapping, so the position of an object that paints nothing does not enter the
    // result.
    if (local.isEmpty()) return {};
    return toSpace.transformRect(local);
}

Rectangle DisplayObject::contentBounds(bool) const { return {}; }
bool DisplayObject::contentHitTest(Point) const { return false; }

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }

Point DisplayObject::globalToLocal(Point p) const {
    auto inverse = concatenatedMatrix().inverse();
    return inverse ? inverse->apply(p) : Point{NaN, NaN};
}

Point DisplayObject::mousePosition() const {
    auto s = stage();
    return s ? globalToLocal(s->pointerPosition()) : Point{};
}

// The bounds test ignores masks, while the shape test applies them through hitsContent.
bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
    if (!shapeFlag) return getBounds(nullptr).contains(x, y);
    return hitsContent(globalToLocal({x, y}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

// The mask may sit anywhere in the tree, so the point travels through the root's space. The mask
// is asked directly: its visible flag is not checked, but a mask of its own is applied.
bool DisplayObject::insideMask(Point local) const {
    if (!mask_) return true;
    Point global = localToGlobal(local);
    return mask_->hitsContent(mask_->globalToLocal(global));
}

bool DisplayObject::hitsContent(Point local) const { return insideMask(local) && contentHitTest(local); }

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this) throw std::invalid_argument("a display object cannot mask itself");
    // The old mask is released before the new one is marked, so setting the same mask twice leaves
    // it marked. Passing null just removes the mask.
    if (mask_) mask_->maskOwner_.reset();
    mask_ = std::move(m);
    // The link back is weak, so the pair does not keep itself alive, and isMask() turns false once
    // the owner is gone. self() needs an existing shared owner, so a mask cannot be given inside a
    // constructor.
    if (mask_) mask_->maskOwner_ = self();
    changed();
}

std::optional<double> DisplayObject::getNumber(std::string_view n) const {
    if (n == "x") return x_;
    if (n == "y") return y_;
    if (n == "z") return z_;
    if (n == "scaleX") return scaleX_;
    if (n == "scaleY") return scaleY_;
    if (n == "rotation") return rotation_;
    if (n == "rotationY") return rotationY_;
    if (n == "alpha") return alpha_;
    if (n == "width") return width();
    if (n == "height") return height();
    return std::nullopt;
}

// True means the name is known, not that the value was taken as given: rotation 270 reads back as
// -90. Keep the names in step with getNumber, or a property could be set but not read.
bool DisplayObject::setNumber(std::string_view n, double v) {
    if (n == "x") setX(v);
    else if (n == "y") setY(v);
    else if (n == "z") setZ(v);
    else if (n == "scaleX") setScaleX(v);
    else if (n == "scaleY") setScaleY(v);
    else if (n == "rotation") setRotation(v);
    else if (n == "rotationY") setRotationY(v);
    else if (n == "alpha") setAlpha(v);
    else if (n == "width") setWidth(v);
    else if (n == "height") setHeight(v);
    else return false;
    return true;
}

}  // namespace rt
