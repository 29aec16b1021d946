#pragma once
// The one registry of attached properties, shared by the main program and every level.
//
//   PropertyManager::addProperty(homeButton, std::make_shared<ButtonProperty>());
//   PropertyManager::addProperty(panel, std::make_shared<PopupProperty>(), "t_wellDone");
//   PropertyManager::removeProperty("t_wellDone");
//
// The registry keeps neither a property nor its display object alive. The display object holds
// its properties instead, so when the game drops it, its properties and their entries go with it,
// without dispose and without "disposed".
//
// Ids: a given id names at most one attachment (attaching under an id in use first disposes the
// property holding it); without one the registry makes "lumivo_" + a random real in [0, 1).
#include <cstddef>
#include <memory>
#include <string>

#include "runtime/display/InteractiveObject.h"
#include "src/property/inner/PropertyBase.h"

namespace kit {

class PropertyManager {
public:
    PropertyManager() = delete;

    // Throws std::invalid_argument "The target ui should not be null!" without a display object,
    // "The property should not be null!" without a property; nothing is registered then. An error of the property's
    // init reaches the caller, and the property stays registered. The last argument is accepted
    // for the callers that pass it; it changes nothing.
    static void addProperty(std::shared_ptr<rt::InteractiveObject> ui, std::shared_ptr<PropertyBase> property,
                            const std::string& id = "", bool useWeakReference = true);
    // The first registered property holding the id, or none.
    static std::shared_ptr<PropertyBase> getProperty(const std::string& id);

    // Dispose and drop: the first property holding the id; every property on the display object,
    // in the order they were registered; the property itself, registered or not. Errors thrown
    // by a dispose are swallowed. An empty id or none does nothing.
    static void removeProperty(const std::string& id);
    static void removeProperty(const std::shared_ptr<rt::InteractiveObject>& ui);
    static void removeProperty(const std::shared_ptr<IProperty>& property);
    static void removeProperty(std::nullptr_t) {}

    // Disposes every registered property, letting errors through (the registry is then left as it
    // is), and starts an empty registry.
    static void dispose();

    static std::size_t size();

private:
    friend class PropertyBase;
    struct Entry;
    struct State;
    static State& state();

    static std::string randomId();
    static void enter(const std::shared_ptr<rt::InteractiveObject>& ui, const std::shared_ptr<PropertyBase>& property);
    static void disposeAndDrop(const std::shared_ptr<PropertyBase>& property);
    // Drops the entry of a property that has disposed itself.
    static void forget(const PropertyBase& property);
    // Drops the entries of properties that have died.
    static void forgetDead();
};

}  // namespace kit
