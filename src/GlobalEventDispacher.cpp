#include "src/GlobalEventDispacher.h"

namespace kit {

GlobalEventDispacher& GlobalEventDispacher::instance() {
    // Held by a shared_ptr because listeners may ask a dispatcher for shared_from_this().
    static const auto dispatcher = std::make_shared<GlobalEventDispacher>(Singleton{});
    return *dispatcher;
}

}  // namespace kit
