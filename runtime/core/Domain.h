#pragma once
// Code domains. The program is one domain; every loaded content file is another. Anything that
// calls back into code (listeners, timers, delays, tweens, frame actions, sounds) belongs to the
// domain current when it was made and runs inside it. Unloading a domain cancels all of it (the
// callables, whose code lives in the content file, are destroyed) before the file is unmapped.
//
// Freezing a domain, for the time between a level's leaving and its unload, keeps its code from
// running on its own account: its timers, delays, tweens, frame actions, timelines and drags stand
// still, its sounds stop, and its listeners hear neither the pointer nor frames. Its listeners still
// hear what the program does to its objects (their addition and removal), so taking them away
// cleans up as always. A domain stays frozen until it unloads.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {

class DomainBound;

class Domain {
public:
    explicit Domain(std::string name);
    ~Domain();
    Domain(const Domain&) = delete;
    Domain& operator=(const Domain&) = delete;

    static Domain& program();
    static Domain& current();

    const std::string& name() const { return name_; }
    bool isProgram() const { return this == &program(); }
    bool unloaded() const { return unloaded_; }
    std::size_t boundCount() const { return bound_.size(); }
    bool frozen() const { return *frozen_; }
    // Shared with what must stand still with the domain but is not bound to it (clips, drags).
    std::shared_ptr<const bool> frozenFlag() const { return frozen_; }
    // Whether listeners of a frozen domain still hear events of this type.
    static bool heardWhenFrozen(const std::string& type);

    // Cancels everything that belongs to this domain; afterwards nothing new can bind to it.
    void unload();
    // Freezes the domain and tells every bound object once; nothing new of it will run.
    void freeze();

    // Makes a domain current for the lifetime of the scope.
    class Scope {
    public:
        explicit Scope(Domain& d);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Domain* previous_;
    };

private:
    friend class DomainBound;
    std::vector<std::pair<std::uint64_t, DomainBound*>> creationOrder() const;
    void attach(DomainBound* b);
    void detach(DomainBound* b);

    std::string name_;
    bool unloaded_ = false;
    std::shared_ptr<bool> frozen_ = std::make_shared<bool>(false);
    std::uint64_t nextSerial_ = 0;
    std::unordered_map<DomainBound*, std::uint64_t> bound_;
};

// Base of anything holding code of a domain. It binds to the current domain when constructed
// (or to the given one) and is told to drop its callables when that domain unloads.
class DomainBound {
public:
    DomainBound(const DomainBound&) = delete;
    DomainBound& operator=(const DomainBound&) = delete;

    Domain& domain() const { return *domain_; }
    // True once the owning domain has unloaded: the callables are gone.
    bool cancelledByUnload() const { return cancelled_; }
    // True while the owning domain is frozen (see Domain::freeze): the callables must not run.
    bool frozen() const { return !cancelled_ && domain_->frozen(); }

protected:
    DomainBound();
    explicit DomainBound(Domain& d);
    virtual ~DomainBound();
    // Drop every callable now; called once, when the domain unloads.
    virtual void cancelForUnload() = 0;
    // Told once when the domain freezes: what goes on without a call into code (a sound, a picture
    // shown outside the domain's own objects) ends here.
    virtual void freezeNow() {}

private:
    friend class Domain;
    Domain* domain_;
    bool cancelled_ = false;
};

}  // namespace rt
