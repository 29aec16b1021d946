#include "src/property/PropertyManager.h"

#include <algorithm>
#include <charconv>
#include <random>
#include <stdexcept>
#include <vector>

namespace kit {

namespace {
// The display object holds each of its properties through a listener of this type, which
// nothing dispatches: the listener's callable owns the property, so the property lives exactly as
// long as the object does (or until it leaves the registry).
constexpr const char* HOLD = "lumivao_property.hold";
}  // namespace

struct PropertyManager::Entry {
    std::weak_ptr<PropertyBase> property;
    std::weak_ptr<rt::InteractiveObject> ui;
    rt::ListenerId hold = 0;

    void release() const {
        if (auto object = ui.lock()) object->removeEventListener(HOLD, hold);
    }
};

struct PropertyManager::State {
    // In the order of registration.
    std::vector<Entry> entries;
    std::mt19937_64 random{std::random_device{}()};

    // The live properties now registered; a walk over them survives any change of the registry.
    void dropDead() {
        std::erase_if(entries, [](const Entry& e) { return e.property.expired(); });
    }
    std::vector<std::shared_ptr<PropertyBase>> live() {
        dropDead();
        std::vector<std::shared_ptr<PropertyBase>> out;
        for (const Entry& e : entries)
            if (auto p = e.property.lock()) out.push_back(std::move(p));
        return out;
    }
    std::vector<Entry>::iterator find(const PropertyBase* property) {
        return std::find_if(entries.begin(), entries.end(),
                            [property](const Entry& e) { return e.property.lock().get() == property; });
    }
};

PropertyManager::State& PropertyManager::state() {
    // Never destroyed: properties that die at the program's exit still leave it.
    static State& s = *new State;
    return s;
}

std::string PropertyManager::randomId() {
    double r = std::uniform_real_distribution<double>(0, 1)(state().random);
    char digits[32];
    auto end = std::to_chars(digits, digits + sizeof digits, r).ptr;
    return "lumivo_" + std::string(digits, end);
}

void PropertyManager::addProperty(std::shared_ptr<rt::InteractiveObject> ui, std::shared_ptr<PropertyBase> property,
                                  const std::string& id, bool) {
    if (!ui) throw std::invalid_argument("The target ui should not be null!");
    if (!property) throw std::invalid_argument("The property should not be null!");
    if (!id.empty()) removeProperty(id);
    enter(ui, property);
    property->_id = id.empty() ? randomId() : id;
    property->_ui = ui;
    property->init(property_internal{});
}

void PropertyManager::enter(const std::shared_ptr<rt::InteractiveObject>& ui,
                            const std::shared_ptr<PropertyBase>& property) {
    State& s = state();
    auto it = s.find(property.get());
    if (it != s.entries.end() && it->ui.lock() == ui) return;
    Entry held{property, ui, ui->addEventListener(HOLD, [property](rt::Event&) {})};
    if (it == s.entries.end()) {
        s.entries.push_back(held);
        return;
    }
    it->release();  // a re-attachment to another object moves the hold there
    *it = held;
}

std::shared_ptr<PropertyBase> PropertyManager::getProperty(const std::string& id) {
    for (auto& p : state().live())
        if (p->_id == id) return p;
    return nullptr;
}

void PropertyManager::removeProperty(const std::string& id) {
    if (id.empty()) return;
    if (auto p = getProperty(id)) disposeAndDrop(p);
}

void PropertyManager::removeProperty(const std::shared_ptr<rt::InteractiveObject>& ui) {
    if (!ui) return;
    for (auto& p : state().live())
        if (p->_ui.lock() == ui) disposeAndDrop(p);
}

void PropertyManager::removeProperty(const std::shared_ptr<IProperty>& property) {
    if (auto p = std::dynamic_pointer_cast<PropertyBase>(property)) disposeAndDrop(p);
}

void PropertyManager::disposeAndDrop(const std::shared_ptr<PropertyBase>& property) {
    try {
        property->dispose(property_internal{});
    } catch (...) {
        // A kind failing to undo its hooks must not keep it registered.
    }
    forget(*property);
}

void PropertyManager::forget(const PropertyBase& property) {
    State& s = state();
    auto it = s.find(&property);
    if (it == s.entries.end()) return;
    Entry gone = *it;
    s.entries.erase(it);
    gone.release();
}

void PropertyManager::dispose() {
    for (auto& p : state().live()) p->dispose(property_internal{});
    std::vector<Entry> left = std::move(state().entries);
    state().entries.clear();
    for (const Entry& e : left) e.release();
}

void PropertyManager::forgetDead() { state().dropDead(); }

std::size_t PropertyManager::size() { return state().live().size(); }

}  // namespace kit
