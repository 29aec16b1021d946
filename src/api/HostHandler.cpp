/*
 * Wraps a function value in a shared BoundCallback that the returned function value keeps alive;
 * other values pass through unchanged.
 */
#include "src/api/HostHandler.h"

#include <memory>

#include "src/api/BoundCallback.h"

namespace kit {

rt::Value hostHandler(const rt::Value& function) {
    if (!function.isFunction()) return function;
    auto bound = std::make_shared<BoundCallback<rt::ValueFunction>>(function.asFunction().fn, nullptr);
    return rt::Value::function([bound](const rt::ValueList& args) { return (*bound)(args); });
}

}  // namespace kit
