#pragma once
// The property life cycle (init, weak, dispose) and the attachment fields are the framework's
// own business: the registry and the property kinds reach them, screens and levels do not. A
// member of that scope takes a property_internal key, which only the registry and the property
// base can make; a kind overriding such a member receives the key and hands it on to its base.

namespace kit {

class property_internal {
public:
    // The scope's name, as the framework's other parts know it.
    static constexpr const char* NAME = "lumivao_property";

private:
    friend class PropertyManager;
    friend class PropertyBase;
    property_internal() = default;
};

}  // namespace kit
