#pragma once
// Named callbacks that are all called together (every tick, every frame). Each callback belongs to
// the code domain that registered it, runs inside it and is dropped when that domain unloads, so a
// level can register here without outliving its own code.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace kit {

class CallbackRegistry {
public:
    using Callback = std::function<void()>;

    // Replaces any callback stored under the name.
    void registerCallback(const std::string& name, Callback callback);
    // Keeps the name but calls nothing for it any more.
    void unRegisterCallback(const std::string& name);
    void clear();

    // Calls every stored callback once, in no defined order. Callbacks registered meanwhile wait for
    // the next round; ones unregistered meanwhile are not called.
    void callAll();

    bool holdsCallback(const std::string& name) const;
    std::size_t size() const { return entries_.size(); }

private:
    class Entry;
    std::unordered_map<std::string, std::shared_ptr<Entry>> entries_;
};

}  // namespace kit
