#pragma once
// Calls deferred to the next frame, and a queue that runs one call per frame.
//
//   CallLater::instance().callLater(this, &AppWallButton::init);      // once, next frame
//   CallLater::instance().callLater(&refresh, 2);                     // a free function
//   CallLater::instance().pushCallLater(this, &Intro::showStep, 3);   // one queued call per frame
//
// A function's identity is its (object, member) pair, or its address for a free function: asking
// again for the same function before it ran replaces its arguments, and it runs once. A call to a
// member of a Trackable object that died meanwhile is skipped. Each call runs inside the code
// domain that asked for it and is dropped when that domain unloads.
//
// The object listens to the shared frame source only while work waits. Each entry is taken off
// before it runs, so a call that throws is not repeated; the rest of that frame's work then waits
// for the next frame.
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/core/Domain.h"
#include "runtime/core/Trackable.h"

namespace rt {
class Event;
class Sprite;
}  // namespace rt

namespace kit {

class CallLater : public rt::Trackable {
public:
    explicit CallLater(bool pushIsExecute = false);
    ~CallLater() override;
    CallLater(const CallLater&) = delete;
    CallLater& operator=(const CallLater&) = delete;

    // The shared object, made on first use (queued calls wait for their frame).
    static CallLater& instance();

    // `method` may be a member of a base of the object's class.
    template <class T, class C, class... Params, class... Args>
    void callLater(T* object, void (C::*method)(Params...), Args&&... args) {
        C* target = object;
        defer(memberKey(target, method), lifeOf(object), bindMember(target, method, std::forward<Args>(args)...));
    }
    template <class... Params, class... Args>
    void callLater(void (*fn)(Params...), Args&&... args) {
        defer(freeKey(fn), {}, bindFree(fn, std::forward<Args>(args)...));
    }

    template <class T, class C, class... Params, class... Args>
    void pushCallLater(T* object, void (C::*method)(Params...), Args&&... args) {
        C* target = object;
        push(lifeOf(object), bindMember(target, method, std::forward<Args>(args)...));
    }
    template <class... Params, class... Args>
    void pushCallLater(void (*fn)(Params...), Args&&... args) {
        push({}, bindFree(fn, std::forward<Args>(args)...));
    }

    void clearCallLater();
    void clearCallLaterStack();

    bool pushIsExecute() const { return pushIsExecute_; }
    // Deferred calls and queued calls still waiting, and whether the frame source is heard.
    std::size_t pendingCalls() const { return laterFunMap_.size(); }
    std::size_t queuedCalls() const { return callLaterStack_.size(); }
    bool listening() const;

private:
    struct Key {
        const void* object = nullptr;
        unsigned char function[2 * sizeof(void*)] = {};
        bool operator==(const Key& o) const {
            return object == o.object && std::memcmp(function, o.function, sizeof function) == 0;
        }
    };
    struct Call;
    using Bound = std::function<void()>;

    template <class T, class M>
    static Key memberKey(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Key::function), "member pointer too large");
        Key k;
        k.object = object;
        std::memcpy(k.function, &method, sizeof(M));
        return k;
    }
    template <class F>
    static Key freeKey(F fn) {
        static_assert(sizeof(F) <= sizeof(Key::function), "function pointer too large");
        Key k;
        std::memcpy(k.function, &fn, sizeof(F));
        return k;
    }
    template <class T>
    static std::weak_ptr<void> lifeOf(T* object) {
        if constexpr (std::is_base_of_v<rt::Trackable, T>)
            return static_cast<const rt::Trackable*>(object)->lifeToken();
        else
            return {};
    }
    // The arguments are copied now and handed over on each run.
    template <class T, class M, class... Args>
    static Bound bindMember(T* object, M method, Args&&... args) {
        return [object, method, saved = std::make_tuple(std::decay_t<Args>(std::forward<Args>(args))...)] {
            std::apply([&](const auto&... a) { (object->*method)(a...); }, saved);
        };
    }
    template <class F, class... Args>
    static Bound bindFree(F fn, Args&&... args) {
        return [fn, saved = std::make_tuple(std::decay_t<Args>(std::forward<Args>(args))...)] {
            std::apply([&](const auto&... a) { fn(a...); }, saved);
        };
    }

    void defer(const Key& key, std::weak_ptr<void> life, Bound call);
    void push(std::weak_ptr<void> life, Bound call);
    void listen();
    void onFrame(rt::Event& e);
    void runDeferred();
    void runQueued();
    static void run(std::unique_ptr<Call> call);
    static rt::Sprite& frameSource();

    bool pushIsExecute_;
    // In order of first request, so a frame's deferred calls run in a repeatable order.
    std::vector<std::pair<Key, std::unique_ptr<Call>>> laterFunMap_;
    std::vector<std::unique_ptr<Call>> callLaterStack_;
};

}  // namespace kit
