#pragma once
// The fallback store: a named local shared object. It never fails its caller: when the object
// cannot be opened, every operation does nothing and reads answer none; a failing change is
// dropped, and the log says what was lost and why. Every change is on the disk before the call
// returns.
#include <functional>
#include <string>

#include "runtime/core/Value.h"

namespace rt {
class SharedObject;
}

namespace kit {

class SOL {
public:
    explicit SOL(std::string name);

    void setData(const std::string& key, const rt::Value& value);
    rt::Value getData(const std::string& key);
    // Without a key, every value goes.
    void clear();
    void clear(const std::string& key);

    bool opened() const { return opened_; }

private:
    // Looked up at each use, so a reconfigured platform never leaves a stale object behind.
    rt::SharedObject& object();
    void change(const std::string& what, const std::function<void()>& apply);

    std::string name_;
    bool opened_ = false;
    std::string openError_;
};

}  // namespace kit
