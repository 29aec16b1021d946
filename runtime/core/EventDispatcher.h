#pragma once
// Event subscription and dispatch.
//
// How to subscribe:
//  - A member of an object: `d.addEventListener(type, this, &Me::onThing)`. The identity of the
//    listener is the pair (object, member): subscribing it twice keeps one subscription, and
//    `d.removeEventListener(type, this, &Me::onThing)` ends it. When the object derives from
//    Trackable (every EventDispatcher and display object does), the subscription ends by itself
//    when the object dies, so a dead owner is never called.
//  - A callable owned by an object: `d.addEventListener(type, owner, fn)`; it ends with the owner
//    or with `d.removeEventListenersOf(owner)`.
//  - A free callable: `auto id = d.addEventListener(type, fn)`; the returned id is its identity,
//    `d.removeEventListener(type, id)` ends it.
// Listeners run by descending priority, equal priorities in subscription order. Dispatch is
// synchronous and re-entrant; the set of listeners of each object and the propagation path are
// fixed when the dispatch reaches them: listeners removed meanwhile are skipped, added ones wait
// for the next dispatch. Each listener runs inside the code domain that made it.
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Trackable.h"

namespace rt {

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;

class EventDispatcher : public Trackable, public std::enable_shared_from_this<EventDispatcher> {
public:
    static constexpr int MAX_PRIORITY = INT_MAX;

    EventDispatcher();
    ~EventDispatcher() override;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    ListenerId addEventListener(const std::string& type, Listener fn, int priority = 0);
    void removeEventListener(const std::string& type, ListenerId id);

    ListenerId addEventListener(const std::string& type, const Trackable* owner, Listener fn, int priority = 0);
    void removeEventListenersOf(const void* owner);

    template <class T, class E>
    void addEventListener(const std::string& type, T* object, void (T::*method)(E&), int priority = 0) {
        static_assert(std::is_base_of_v<Event, E>, "listeners take an Event or a subclass");
        Key key = memberKey(object, method);
        if (findKeyed(type, key)) return;
        Listener fn = [object, method](Event& e) {
            if constexpr (std::is_same_v<E, Event>) {
                (object->*method)(e);
            } else {
                E* typed = dynamic_cast<E*>(&e);
                if (!typed) throw std::logic_error("listener of '" + e.type() + "' expects " + typeid(E).name());
                (object->*method)(*typed);
            }
        };
        addEntry(type, std::move(fn), priority, key, lifeOf(object));
    }

    template <class T, class E>
    void removeEventListener(const std::string& type, T* object, void (T::*method)(E&)) {
        removeKeyed(type, memberKey(object, method));
    }

    template <class T, class E>
    bool hasEventListener(const std::string& type, T* object, void (T::*method)(E&)) const {
        return findKeyed(type, memberKey(object, method));
    }

    bool hasEventListener(const std::string& type) const;
    std::size_t listenerCount(const std::string& type) const;

    // Delivers the event to this object and, when it bubbles, to every parent up to the stage.
    // Returns false when a listener prevented its default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    // As dispatchEvent, but a bubbling event stops short of `above` (one of this object's parents)
    // and of everything above it.
    bool dispatchEventBelow(Event& event, const EventDispatcher* above);

    // The next object on the bubbling path (the display tree's parent).
    virtual std::shared_ptr<EventDispatcher> eventParent() const { return nullptr; }

    // Sends one "enterFrame" event to every dispatcher that listens to it, on or off the stage.
    static void broadcastEnterFrame();

private:
    struct Key {
        const void* owner = nullptr;
        unsigned char member[2 * sizeof(void*)] = {};
        ListenerId id = 0;  // free callables
        bool operator==(const Key& o) const {
            return owner == o.owner && id == o.id && std::memcmp(member, o.member, sizeof member) == 0;
        }
    };
    struct Entry;

    template <class T, class M>
    static Key memberKey(T* object, M method) {
        static_assert(sizeof(M) <= sizeof(Key::member), "member pointer too large");
        Key k;
        k.owner = object;
        std::memcpy(k.member, &method, sizeof(M));
        return k;
    }
    template <class T>
    static std::weak_ptr<void> lifeOf(T* object) {
        if constexpr (std::is_base_of_v<Trackable, T>)
            return static_cast<const Trackable*>(object)->lifeToken();
        else
            return {};
    }

    ListenerId addEntry(const std::string& type, Listener fn, int priority, Key key, std::weak_ptr<void> life);
    bool findKeyed(const std::string& type, const Key& key) const;
    void removeKeyed(const std::string& type, const Key& key);
    void deliver(Event& event);
    void trackFrameListener(const std::string& type);

    std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
    std::uint64_t serial_;
};

}  // namespace rt
