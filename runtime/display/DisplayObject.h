#pragma once
// The base of everything in the display tree.
//
// Ownership: display objects live in std::shared_ptr (make them with std::make_shared or the class's
// create()); a container holds its children strongly, a child knows its parent weakly. Events bubble
// from an object through its parents to the stage (eventParent()).
//
// Space: every object has a local space; x, y, scaleX, scaleY, rotation (degrees), z and rotationY
// (degrees, about the vertical axis) place it in its parent's space. An object with depth or a turn
// is seen through the perspective projection of the nearest ancestor that has one (the stage's
// default otherwise), so its transform is projective, not affine.
//
// Every visual change marks the object dirty and tells its stage (Stage::displayChanged).
#include <memory>
#include <optional>
#include <string>

#include "runtime/core/Animatable.h"
#include "runtime/core/EventDispatcher.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/PerspectiveProjection.h"
#include "runtime/display/ProjectiveMatrix.h"

namespace rt {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public EventDispatcher, public Animatable {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Shares an object of a content file's own class, made with `new`, through the runtime's
    // shared-pointer bookkeeping. The runtime keeps weak references that may outlive the object
    // (the last object under the pointer, drawing caches); made with std::make_shared in the file's
    // code, their bookkeeping would call into the file after it is unmapped.
    template <class T>
    static std::shared_ptr<T> adopt(T* object) {
        return std::static_pointer_cast<T>(adoptObject(object));
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    std::shared_ptr<DisplayObjectContainer> parent() const { return parent_.lock(); }
    // The stage this object is shown on, or nothing when it is not on one.
    std::shared_ptr<Stage> stage() const;
    // The same without sharing it: kept by every link into the tree, so a property set or a
    // renderer's check costs one read instead of a walk up the parents.
    Stage* rawStage() const { return stage_; }
    // The topmost ancestor (the object itself without a parent).
    const DisplayObject& root() const;
    std::shared_ptr<EventDispatcher> eventParent() const override;

    double x() const { return x_; }
    double y() const { return y_; }
    double z() const { return z_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double rotationY() const { return rotationY_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setZ(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    // Kept within -180..180.
    void setRotation(double degrees);
    void setRotationY(double degrees);
    // Kept within 0..1.
    void setAlpha(double v);
    void setVisible(bool v);

    // The bounds in the parent's space. Setting one sets the scale so the bounds get that size;
    // on something of zero size it changes nothing. Objects of a fixed outside size override them.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // Position, scale and rotation as an affine matrix (depth and turn left out); setting one
    // takes position, scale and rotation from it (a skew is lost).
    Matrix matrix() const;
    void setMatrix(const Matrix& m);
    bool is3D() const { return z_ != 0 || rotationY_ != 0; }
    // Local space to the parent's space, projection included.
    ProjectiveMatrix localToParent() const;
    // Local space to the root's space (the stage's when on it).
    ProjectiveMatrix concatenatedMatrix() const;

    // The projection this object applies to its turned or deep children; nothing by default.
    const std::optional<PerspectiveProjection>& perspectiveProjection() const { return projection_; }
    void setPerspectiveProjection(std::optional<PerspectiveProjection> p);

    // Bounds of this object and its descendants in the given object's space (nullptr: the root's,
    // i.e. stage space); getRect leaves out the thickness of strokes. Empty (0,0,0,0) for nothing drawn.
    Rectangle getBounds(const DisplayObject* space) const;
    Rectangle getRect(const DisplayObject* space) const;
    Point localToGlobal(Point p) const;
    // NaN coordinates when the object has zero scale somewhere up its tree.
    Point globalToLocal(Point p) const;
    // The pointer position in local space (origin when not on a stage).
    Point mousePosition() const;

    // Whether a stage point lies in this object's bounds, or with shapeFlag in what it paints.
    bool hitTestPoint(double x, double y, bool shapeFlag = false) const;
    // Whether the stage bounds of the two objects overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // Whether a local point lies in what this object and its visible descendants paint (masks applied).
    virtual bool hitsContent(Point local) const;
    // Whether this object's own painting (not its children's) covers the local point.
    virtual bool contentHitTest(Point local) const;
    // Whether a local point is inside the mask (always, without one).
    bool insideMask(Point local) const;

    // Only what lies inside the mask's painted area is shown and hit. The mask itself is not drawn.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    // Whether this object serves as another object's mask.
    bool isMask() const { return !maskOwner_.expired(); }

    // Drawn as a layer of its own: the renderer paints the object and its descendants once into a
    // picture that the window places over the rest, so that while only the object's position
    // changes (a page sliding as a whole) nothing is painted again, under it or in it. The picture
    // sits on whole screen pixels. Off by default; see LayerSet for when a flag is honoured.
    bool layer() const { return layer_; }
    void setLayer(bool v);

    // Set while a notice of a visual change is on its way to the stage's renderer: later changes in
    // the same frame need no notice of their own. The renderer clears it when it takes the notice.
    bool dirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

    std::optional<double> getNumber(std::string_view name) const override;
    bool setNumber(std::string_view name, double value) override;

    template <class T = DisplayObject>
    std::shared_ptr<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

protected:
    // Marks the object dirty and tells its stage.
    void changed();
    // Local bounds of what this object paints itself (not its children).
    virtual Rectangle contentBounds(bool withStrokes) const;
    // Bounds of this object and its descendants, mapped by `toSpace` from local space.
    virtual Rectangle boundsThrough(const ProjectiveMatrix& toSpace, bool withStrokes) const;
    // Called by a container just before it takes this object in (the object is shared by then).
    virtual void prepareForTree() {}

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    // Gives the object and its descendants their stage (nothing: off every stage).
    void setStageOfTree(Stage* stage);
    static std::shared_ptr<DisplayObject> adoptObject(DisplayObject* object);
    ProjectiveMatrix matrixTo(const DisplayObject* space) const;
    struct View {
        Point center;  // in the parent's space
        double focalLength;
    };
    View parentView() const;
    void fitSize(double size, bool horizontal);

    std::string name_;
    double x_ = 0, y_ = 0, z_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0, rotationY_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool layer_ = false;
    bool dirty_ = false;
    bool stageNotified_ = false;  // addedToStage delivered and removedFromStage not yet
    std::weak_ptr<DisplayObjectContainer> parent_;
    Stage* stage_ = nullptr;
    std::shared_ptr<DisplayObject> mask_;
    std::weak_ptr<DisplayObject> maskOwner_;
    std::optional<PerspectiveProjection> projection_;
};

}  // namespace rt
