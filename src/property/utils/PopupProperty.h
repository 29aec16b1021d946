#pragma once
// Shows its object as a modal popup: a 60 % black layer dims the design stage and takes every
// press that misses the popup; the object, lifted into a container of its own on top of the
// stage and centred, is fitted to `scaleNum` of the stage and grown in over 0.6 s. The host's
// banner is hidden while it is open.
//
// It closes when the object dispatches "close" on itself, when the dim layer is clicked (if
// asked for), or when the property is removed: the container shrinks and fades out in 0.3 s and
// then leaves the stage with the object inside, while the property has already left the registry.
// The object's own scale is never touched.
#include <memory>

#include "runtime/display/Sprite.h"
#include "runtime/media/Sound.h"
#include "src/property/inner/PropertyBase.h"

namespace kit {

class PopupProperty : public PropertyBase {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr double DIM_ALPHA = 0.6;
    static constexpr double OPEN_SECONDS = 0.6;
    static constexpr double CLOSE_SECONDS = 0.3;
    static constexpr double CLOSED_SCALE = 0.3;

    explicit PopupProperty(bool removeWhenClickOutside = false, std::shared_ptr<rt::Sound> sound = nullptr,
                           double scaleNum = 0.6);
    ~PopupProperty() override;

    bool removeWhenClickOutside() const { return removeWhenClickOutside_; }
    const std::shared_ptr<rt::Sound>& sound() const { return sound_; }
    double scaleNum() const { return scaleNum_; }
    // While open or closing; none once closing has finished.
    std::shared_ptr<rt::Sprite> mask() const { return mask_.lock(); }
    std::shared_ptr<rt::Sprite> uiContainer() const { return uiContainer_.lock(); }
    bool bannerAdVisible() const { return bannerAdVisible_; }

    void init(property_internal key) override;
    bool weak(property_internal) const override { return false; }
    void dispose(property_internal key) override;

private:
    std::shared_ptr<rt::Sprite> makeDimLayer();
    std::shared_ptr<rt::Sprite> makeContainer(const std::shared_ptr<rt::InteractiveObject>& object);
    void fit(rt::Sprite& container) const;
    void growIn(const std::shared_ptr<rt::Sprite>& container);
    void shrinkOut(const std::shared_ptr<rt::Sprite>& container, const std::shared_ptr<rt::Sprite>& dim);
    void hideBanner();
    void onClose(rt::Event& e);
    void onClickOutside(rt::Event& e);

    bool removeWhenClickOutside_;
    std::shared_ptr<rt::Sound> sound_;
    double scaleNum_;
    // The stage holds both while they are shown; the closing tween holds them to its end.
    std::weak_ptr<rt::Sprite> mask_, uiContainer_;
    bool bannerAdVisible_ = false;
    bool closing_ = false;
};

}  // namespace kit
