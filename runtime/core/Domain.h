#pragma once
// Code domains. The program is one domain; every loaded content file is another. Anything that
// calls back into code (listeners, timers, delays, tweens, frame actions, sounds) belongs to the
// domain current when it was made and runs inside it. Unloading a domain cancels all of it (the
// callables, whose code lives in the content file, are destroyed) before the file is unmapped.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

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

    // Cancels everything that belongs to this domain; afterwards nothing new can bind to it.
    void unload();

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
    void attach(DomainBound* b);
    void detach(DomainBound* b);

    std::string name_;
    bool unloaded_ = false;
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

protected:
    DomainBound();
    explicit DomainBound(Domain& d);
    virtual ~DomainBound();
    // Drop every callable now; called once, when the domain unloads.
    virtual void cancelForUnload() = 0;

private:
    friend class Domain;
    Domain* domain_;
    bool cancelled_ = false;
};

}  // namespace rt
