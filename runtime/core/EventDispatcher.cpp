/*
 * Keeps a priority-ordered list of shared entries for each event type and runs them synchronously.
 * Subscriptions pass through addEntry, which inserts the entry and registers the dispatcher for
 * frame broadcasts when the type calls for it. A dispatch fixes the bubbling path first, then lets
 * each object on it deliver to a copy of its own list. Removal flags an entry besides unlinking
 * it, because a delivery already running still holds it in its copy. The id counters and the frame
 * registry are shared by all dispatchers without locks, so the code relies on a single thread.
 */
#include "runtime/core/EventDispatcher.h"

#include <algorithm>
#include <map>

#include "runtime/core/Domain.h"
#include "runtime/core/ErrorContainment.h"

namespace rt {

struct EventDispatcher::Entry : DomainBound {
    Entry(Listener f, int p, Key k, std::weak_ptr<void> l, bool tracked)
        : fn(std::move(f)), priority(p), key(k), life(std::move(l)), tracked(tracked) {}
    // The entry stays in its list after this; addEntry sweeps it out at the next subscription to
    // the same type.
    void cancelForUnload() override {
        removed = true;
        fn = nullptr;
    }
    // An entry without an owner token and one whose owner died both have an expired `life`;
    // `tracked` tells them apart, so only the second falls silent.
    bool live() const { return !removed && fn && !(tracked && life.expired()); }

    Listener fn;
    int priority;
    Key key;
    std::weak_ptr<void> life;
    bool tracked;
    bool removed = false;
};

namespace {
ListenerId nextListenerId = 1;
std::uint64_t nextDispatcherSerial = 1;

// Dispatchers with frame listeners, by serial, so a dispatcher destroyed during the broadcast is
// simply not found.
std::map<std::uint64_t, EventDispatcher*>& frameListeners() {
    // Allocated once and not deleted, so a dispatcher destroyed during static destruction can
    // still erase itself.
    static auto* registry = new std::map<std::uint64_t, EventDispatcher*>();
    return *registry;
}
}  // namespace

EventDispatcher::EventDispatcher() : serial_(nextDispatcherSerial++) {}

// Erasing a serial that was never registered does nothing, so no check is needed.
EventDispatcher::~EventDispatcher() { frameListeners().erase(serial_); }

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener fn, int priority) {
    Key key;
    // Ids count up across all dispatchers from 1; member listeners keep 0 here and are told apart
    // by owner and member.
    key.id = nextListenerId++;
    return addEntry(type, std::move(fn), priority, key, {});
}

ListenerId EventDispatcher::addEventListener(const std::string& type, const Trackable* owner, Listener fn,
                                             int priority) {
    Key key;
    key.owner = owner;
    key.id = nextListenerId++;
    return addEntry(type, std::move(fn), priority, key, owner ? owner->lifeToken() : std::weak_ptr<void>());
}

void EventDispatcher::removeEventListener(const std::string& type, ListenerId id) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e)
        if ((*e)->key.id == id) {
            (*e)->removed = true;
            // The erase invalidates `e`, so the loop has to end here.
            list.erase(e);
            return;
        }
}

// Compares the owner's address under every event type, which covers member listeners and owned
// callables alike. Free callables carry a null owner, so without the early return a null argument
// would remove them all.
void EventDispatcher::removeEventListenersOf(const void* owner) {
    if (!owner) return;
    for (auto& [type, list] : listeners_)
        std::erase_if(list, [owner](const std::shared_ptr<Entry>& e) {
            if (e->key.owner != owner) return false;
            e->removed = true;
            return true;
        });
}

ListenerId EventDispatcher::addEntry(const std::string& type, Listener fn, int priority, Key key,
                                     std::weak_ptr<void> life) {
    // Has to be read before `life` is moved into the entry below.
    bool tracked = !life.expired();
    auto entry = std::make_shared<Entry>(std::move(fn), priority, key, std::move(life), tracked);
    if (entry->cancelledByUnload()) return key.id;  // its domain has gone: it never runs
    auto& list = listeners_[type];
    std::erase_if(list, [](const std::shared_ptr<Entry>& e) { return !e->live(); });
    // Stops at the first strictly lower priority. With 5, 0, 0 in the list, a new 5 goes to index
    // 1 and a new 0 to the end, which keeps equal priorities in subscription order.
    auto pos = std::find_if(list.begin(), list.end(),
                            [priority](const std::shared_ptr<Entry>& e) { return e->priority < priority; });
    list.insert(pos, std::move(entry));
    trackFrameListener(type);
    return key.id;
}

// Dead entries do not count: a new object may get the address of a destroyed one, and its
// subscription must not be taken for a duplicate.
bool EventDispatcher::findKeyed(const std::string& type, const Key& key) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&key](const std::shared_ptr<Entry>& e) { return e->live() && e->key == key; });
}

void EventDispatcher::removeKeyed(const std::string& type, const Key& key) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    std::erase_if(it->second, [&key](const std::shared_ptr<Entry>& e) {
        if (!(e->key == key)) return false;
        e->removed = true;
        return true;
    });
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return listenerCount(type) > 0; }

std::size_t EventDispatcher::listenerCount(const std::string& type) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return 0;
    return std::count_if(it->second.begin(), it->second.end(),
                         [](const std::shared_ptr<Entry>& e) { return e->live(); });
}

// Registering twice changes nothing. The registration ends in the destructor, or in a broadcast
// that finds no live listener left.
void EventDispatcher::trackFrameListener(const std::string& type) {
    if (type == Event::ENTER_FRAME) frameListeners()[serial_] = this;
}

bool EventDispatcher::dispatchEvent(Event& event) { return dispatchEventBelow(event, nullptr); }

bool EventDispatcher::dispatchEventBelow(Event& event, const EventDispatcher* above) {
    event.target_ = this;
    // Cleared so that an event object dispatched a second time does not carry over the outcome of
    // the first.
    event.stopped_ = event.stoppedNow_ = false;
    event.defaultPrevented_ = false;

    // The path is fixed now and kept alive until the dispatch ends.
    std::shared_ptr<EventDispatcher> self = weak_from_this().lock();
    std::vector<std::shared_ptr<EventDispatcher>> path;
    // A null `above` matches no parent, so the walk runs to the root. For a child in a box on a
    // stage, with the stage as `above`, the path holds just the box.
    if (event.bubbles())
        for (auto p = eventParent(); p && p.get() != above; p = p->eventParent()) path.push_back(p);

    deliver(event);
    for (auto& node : path) {
        // Tested between objects only: the remaining listeners of the current object still run,
        // unless stoppedNow_ ends the loop in deliver.
        if (event.stopped_) break;
        node->deliver(event);
    }
    event.currentTarget_ = nullptr;
    return !event.defaultPrevented_;
}

void EventDispatcher::deliver(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end() || it->second.empty()) return;
    // Listeners may subscribe or unsubscribe while they run, which would invalidate iterators into
    // the list itself. The copy shares the entries, so removal flags set meanwhile are seen.
    std::vector<std::shared_ptr<Entry>> snapshot = it->second;
    std::shared_ptr<EventDispatcher> keepAlive = weak_from_this().lock();
    bool treeNotice = Domain::heardWhenFrozen(event.type());
    for (auto& entry : snapshot) {
        // Checked just before each call, since an earlier listener may have ended this one. A
        // frozen entry is passed over unless the type is one heard when frozen.
        if (!entry->live() || (entry->frozen() && !treeNotice)) continue;
        event.currentTarget_ = this;
        Listener fn = entry->fn;  // the listener may remove itself while it runs
        runIn(entry->domain(), [&] { fn(event); });
        if (event.stoppedNow_) break;
    }
}

// Listeners can create or destroy dispatchers and so change the registry; walking a list of
// serials and looking each up again tolerates that. Serials grow with creation, so older
// dispatchers hear the frame first, and those registered meanwhile wait for the next one.
void EventDispatcher::broadcastEnterFrame() {
    auto& registry = frameListeners();
    std::vector<std::uint64_t> serials;
    serials.reserve(registry.size());
    for (auto& [serial, d] : registry) serials.push_back(serial);
    for (auto serial : serials) {
        auto it = registry.find(serial);
        if (it == registry.end()) continue;
        EventDispatcher* d = it->second;
        if (!d->hasEventListener(Event::ENTER_FRAME)) {
            registry.erase(it);
            continue;
        }
        std::shared_ptr<EventDispatcher> keepAlive = d->weak_from_this().lock();
        ErrorContainment::guard([d] { d->dispatchEvent(Event(Event::ENTER_FRAME)); });
    }
}

}  // namespace rt
