#pragma once
// The base of every property kind. A kind hooks its behaviour onto `_ui` in init() and undoes it
// in dispose(), ending with the base's dispose, which clears `_ui` and fires "disposed" on the
// property alone (the display object never hears it).
//
// Properties are made with std::make_shared. Once attached, a property lives as long as its
// display object does (or until it is disposed); holding it elsewhere is not needed.
#include <memory>
#include <string>

#include "src/property/inner/IProperty.h"
#include "src/property/inner/property_internal.h"

namespace kit {

class PropertyBase : public IProperty {
public:
    static constexpr const char* DISPOSED = "disposed";

    // Takes the property's entry out of the registry while the code that made it is still there:
    // a property made by a content file's code carries that code in its shared-pointer
    // bookkeeping, which the registry's entry would otherwise call after the file is unloaded.
    ~PropertyBase() override;

    std::shared_ptr<rt::InteractiveObject> ui() const override { return _ui.lock(); }
    // While attached, a clone goes to the display object first; the result is the property's own.
    bool dispatchEvent(rt::Event& event) override;
    using IProperty::dispatchEvent;

    virtual void init(property_internal);
    // Kept for the kinds that tell whether they may be held weakly; the registry treats all alike.
    virtual bool weak(property_internal) const { return true; }
    virtual void dispose(property_internal);

protected:
    // A kind that ends by itself: disposes it and takes it out of the registry. The property stays
    // alive until this returns.
    void disposeSelf();
    bool attached() const { return !_ui.expired(); }

    std::string _id;
    std::weak_ptr<rt::InteractiveObject> _ui;

private:
    friend class PropertyManager;
};

}  // namespace kit
