/*
 * Checks the registry that attaches properties to display objects under an id. Attaching runs
 * init, removal runs dispose and then raises disposed, and the probes write these steps into one
 * shared log so that their order can be compared. The display object owns its properties while the
 * registry merely finds them, so an entry disappears once its property is gone. Errors are treated
 * differently by path: a failing init and a failing dispose of the whole registry reach the
 * caller, while a failing dispose during a single removal is swallowed.
 */
#include "src/property/PropertyManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ProbeProperty.h"
#include "runtime/core/Domain.h"
#include "runtime/display/Sprite.h"

namespace {

using kit::PropertyManager;
using propertytest::ProbeProperty;

// The life-cycle methods init and dispose take this key as a parameter, so outside code cannot
// call them by simply writing kit::property_internal().
static_assert(!std::is_default_constructible_v<kit::property_internal>,
              "only the framework may reach the property life cycle");

class Registry : public ::testing::Test {
protected:
    // The registry is static, so entries left by one test would otherwise be seen by the next.
    void TearDown() override { PropertyManager::dispose(); }

    // ProbeProperty logs init and dispose itself; the listener adds the disposed event, which
    // tells a dispose that completed from one that threw halfway.
    std::shared_ptr<ProbeProperty> probe(const std::string& name) {
        auto p = std::make_shared<ProbeProperty>(log, name);
        p->addEventListener(kit::PropertyBase::DISPOSED, [this, name](rt::Event&) { log.push_back(name + ":disposed"); });
        return p;
    }

    // Declared before the sprites and so destroyed after them: the probes they hold keep a
    // reference to this log.
    std::vector<std::string> log;
    std::shared_ptr<rt::Sprite> a = rt::Sprite::create(), b = rt::Sprite::create();
};

TEST_F(Registry, IdsGivenOrMade) {
    auto given = probe("given"), none = probe("none"), empty = probe("empty");
    PropertyManager::addProperty(a, given, "t_wellDone");
    PropertyManager::addProperty(a, none);
    PropertyManager::addProperty(a, empty, "");
    EXPECT_EQ(given->id(), "t_wellDone");
    // An empty id is treated like a missing one. A made id is a seven-character prefix followed by
    // a number from 0 up to but not including 1.
    for (const auto& p : {none, empty}) {
        ASSERT_EQ(p->id().rfind("lumivo_", 0), 0u) << p->id();
        double r = std::stod(p->id().substr(7));
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1);
        EXPECT_EQ(PropertyManager::getProperty(p->id()), p);
        EXPECT_EQ(p->ui(), a);
    }
    EXPECT_NE(none->id(), empty->id());
    EXPECT_EQ(PropertyManager::getProperty("t_wellDone"), given);
    EXPECT_EQ(PropertyManager::getProperty("nobody"), nullptr);
}

TEST_F(Registry, MissingPartsAreRefusedAndNothingIsRegistered) {
    struct Case {
        std::shared_ptr<rt::Sprite> ui;
        std::shared_ptr<ProbeProperty> property;
        const char* message;
    };
    auto p = probe("p");
    for (const auto& c : {Case{nullptr, p, "The target ui should not be null!"},
                          Case{a, nullptr, "The property should not be null!"}}) {
        try {
            PropertyManager::addProperty(c.ui, c.property, "x");
            // Without this line a call that throws nothing would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The refusal comes before any step is taken: no init ran, the id is free and the property has
    // no object.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(PropertyManager::getProperty("x"), nullptr);
    EXPECT_EQ(p->ui(), nullptr);
}

TEST_F(Registry, AnIdInUseIsTakenFromItsHolderFirst) {
    auto first = probe("first"), second = probe("second");
    PropertyManager::addProperty(a, first, "level_3_getFree");
    PropertyManager::addProperty(b, second, "level_3_getFree");
    // The old holder is fully disposed before the new one starts, so the two never share the id.
    EXPECT_EQ(log, (std::vector<std::string>{"first:init", "first:dispose", "first:disposed", "second:init"}));
    EXPECT_EQ(first->ui(), nullptr);
    EXPECT_EQ(PropertyManager::getProperty("level_3_getFree"), second);
    EXPECT_EQ(PropertyManager::size(), 1u);
}

TEST_F(Registry, ReattachingUnderItsOwnIdStartsItAfresh) {
    auto p = probe("p");
    PropertyManager::addProperty(a, p, "same");
    PropertyManager::addProperty(b, p, "same");
    // Here the holder of the id is the property itself, so the same rule disposes it before it
    // starts again on the other object.
    EXPECT_EQ(log, (std::vector<std::string>{"p:init", "p:dispose", "p:disposed", "p:init"}));
    EXPECT_EQ(PropertyManager::getProperty("same"), p);
    EXPECT_EQ(p->ui(), b);
}

TEST_F(Registry, ReattachingUnderAnotherIdKeepsItAttached) {
    auto p = probe("p");
    PropertyManager::addProperty(a, p, "one");
    // With no id given a new one is made. Nobody holds it, so no dispose runs and init is simply
    // called a second time, while the old entry is dropped.
    PropertyManager::addProperty(b, p);
    EXPECT_EQ(log, (std::vector<std::string>{"p:init", "p:init"}));
    EXPECT_EQ(PropertyManager::getProperty("one"), nullptr);
    EXPECT_EQ(PropertyManager::getProperty(p->id()), p);
    EXPECT_EQ(PropertyManager::size(), 1u);
    p.reset();
    // If the first object were still the owner, the property would die with it and the size would
    // fall to 0.
    a.reset();
    EXPECT_EQ(PropertyManager::size(), 1u) << "the new object holds it now";
}

TEST_F(Registry, RemovalThatFindsNothingDoesNothing) {
    auto p = probe("p");
    PropertyManager::addProperty(a, p, "kept");
    PropertyManager::removeProperty("nobody");
    PropertyManager::removeProperty("");
    PropertyManager::removeProperty(nullptr);
    // A live object that has no properties of its own, unlike the unknown id, the empty id and the
    // null above.
    PropertyManager::removeProperty(std::shared_ptr<rt::InteractiveObject>(b));
    EXPECT_EQ(log, std::vector<std::string>{"p:init"});
    EXPECT_EQ(PropertyManager::getProperty("kept"), p);
}

TEST_F(Registry, RemovalByEachKindOfArgument) {
    auto onA1 = probe("a1"), onB = probe("b"), onA2 = probe("a2");
    PropertyManager::addProperty(a, onA1, "x");
    PropertyManager::addProperty(b, onB, "y");
    // Attached after the property on b and under a made id, so removal by object has to pick out
    // both of a's entries from among others.
    PropertyManager::addProperty(a, onA2);
    log.clear();

    PropertyManager::removeProperty(a);
    // The properties go in the order they were attached, each one finished before the next begins.
    EXPECT_EQ(log, (std::vector<std::string>{"a1:dispose", "a1:disposed", "a2:dispose", "a2:disposed"}));
    EXPECT_EQ(PropertyManager::getProperty("x"), nullptr);
    EXPECT_EQ(onB->ui(), b);

    log.clear();
    PropertyManager::removeProperty("y");
    EXPECT_EQ(log, (std::vector<std::string>{"b:dispose", "b:disposed"}));

    auto loose = probe("loose");
    PropertyManager::addProperty(a, loose);
    log.clear();
    PropertyManager::removeProperty(loose);
    EXPECT_EQ(log, (std::vector<std::string>{"loose:dispose", "loose:disposed"}));
    EXPECT_EQ(PropertyManager::size(), 0u);
}

TEST_F(Registry, DisposingOnePropertyMayRemoveAnotherDuringTheWalk) {
    auto first = probe("first"), second = probe("second");
    PropertyManager::addProperty(a, first);
    PropertyManager::addProperty(a, second);
    // Runs while the removal of a's properties is still under way, so that walk must cope with an
    // entry vanishing ahead of it.
    first->addEventListener(kit::PropertyBase::DISPOSED, [&](rt::Event&) { PropertyManager::removeProperty(second); });
    log.clear();
    PropertyManager::removeProperty(a);
    // The second property is disposed once, by the listener, and not again when the walk comes to
    // it.
    EXPECT_EQ(log, (std::vector<std::string>{"first:dispose", "first:disposed", "second:dispose", "second:disposed"}));
    EXPECT_EQ(PropertyManager::size(), 0u);
}

TEST_F(Registry, AFailingDisposeIsSwallowedAndTheEntryDropped) {
    auto p = probe("p");
    // The probe throws before it calls the base class's dispose, so the property never completes
    // its own clean-up.
    p->failDispose = true;
    PropertyManager::addProperty(a, p, "x");
    EXPECT_NO_THROW(PropertyManager::removeProperty("x"));
    EXPECT_EQ(PropertyManager::getProperty("x"), nullptr);

    auto q = probe("q");
    q->failDispose = true;
    PropertyManager::addProperty(a, q, "y");
    // Taking over an id also disposes its holder. That failure must not keep the new property from
    // being attached.
    EXPECT_NO_THROW(PropertyManager::addProperty(b, probe("r"), "y"));
    EXPECT_EQ(PropertyManager::getProperty("y")->ui(), b);
}

TEST_F(Registry, AFailingInitReachesTheCallerAndStaysRegistered) {
    auto p = probe("p");
    p->failInit = true;
    EXPECT_THROW(PropertyManager::addProperty(a, p, "x"), std::runtime_error);
    // The entry and the object are set before init runs and are not rolled back when it throws, so
    // a caller that catches the error still has to remove the property.
    EXPECT_EQ(PropertyManager::getProperty("x"), p);
    EXPECT_EQ(p->ui(), a);
}

TEST_F(Registry, APropertyEndingItselfLeavesTheRegistry) {
    std::weak_ptr<ProbeProperty> watch;
    {
        auto p = probe("p");
        watch = p;
        PropertyManager::addProperty(a, p, "x");
    }
    // Only the display object holds it now: ending itself releases it, after "disposed".
    watch.lock()->end();
    EXPECT_EQ(log, (std::vector<std::string>{"p:init", "p:dispose", "p:disposed"}));
    // The pointer from lock() kept the property alive during the call and went at the end of that
    // statement. Nothing else holds it, so it is gone now.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(PropertyManager::getProperty("x"), nullptr);
}

TEST_F(Registry, DisposeOfTheRegistry) {
    PropertyManager::addProperty(a, probe("p"));
    PropertyManager::addProperty(b, probe("q"));
    PropertyManager::dispose();
    // Properties are disposed in the order they were attached, across different objects.
    EXPECT_EQ(log, (std::vector<std::string>{"p:init", "q:init", "p:dispose", "p:disposed", "q:dispose", "q:disposed"}));
    EXPECT_EQ(PropertyManager::size(), 0u);
}

TEST_F(Registry, AFailingDisposeStopsTheRegistrysDispose) {
    auto bad = probe("bad"), after = probe("after");
    bad->failDispose = true;
    PropertyManager::addProperty(a, bad, "x");
    PropertyManager::addProperty(b, after, "y");
    EXPECT_THROW(PropertyManager::dispose(), std::runtime_error);
    // The error breaks off the walk at the first entry, so the later property stays registered and
    // attached.
    EXPECT_EQ(PropertyManager::getProperty("y"), after);
    EXPECT_EQ(after->ui(), b);
    // TearDown disposes the registry again and would throw once more if it reached this probe.
    bad->failDispose = false;
}

// Lifetimes: the display object holds its properties; the registry holds nothing.
class Lifetime : public Registry {};

TEST_F(Lifetime, AnAttachedPropertyLivesWithItsObject) {
    std::weak_ptr<ProbeProperty> watch;
    {
        auto p = probe("p");
        watch = p;
        // The test's own pointer ends with this block, so from there on the object is the sole
        // owner.
        PropertyManager::addProperty(a, p, "x");
    }
    EXPECT_EQ(PropertyManager::getProperty("x"), watch.lock());
}

TEST_F(Lifetime, DroppingTheObjectTakesItsPropertiesWithoutDispose) {
    std::weak_ptr<ProbeProperty> watch;
    std::weak_ptr<rt::Sprite> object = a;
    {
        auto p = probe("p");
        watch = p;
        PropertyManager::addProperty(a, p, "x");
    }
    a.reset();
    EXPECT_TRUE(object.expired()) << "the registry must not keep the object";
    EXPECT_TRUE(watch.expired());
    // No dispose entry: destroying the object frees the property without running its life cycle,
    // so clean-up that must happen needs an explicit removal.
    EXPECT_EQ(log, std::vector<std::string>{"p:init"});
    EXPECT_EQ(PropertyManager::getProperty("x"), nullptr);
    // Entries whose property has died do not count towards the size.
    EXPECT_EQ(PropertyManager::size(), 0u);
}

TEST_F(Lifetime, UnloadingTheCodeThatAttachedItReleasesIt) {
    std::weak_ptr<ProbeProperty> watch;
    {
        rt::Domain level("level");
        {
            // What is attached while this scope is open belongs to the level domain, which is how
            // unloading finds it.
            rt::Domain::Scope inside(level);
            auto p = probe("p");
            watch = p;
            PropertyManager::addProperty(a, p, "x");
        }
        // The object is still alive here, so the release comes from the unloading alone.
        level.unload();
        EXPECT_TRUE(watch.expired()) << "a property of unloaded code must not outlive it";
    }
    // As when the object is dropped, the property goes without dispose.
    EXPECT_EQ(log, std::vector<std::string>{"p:init"});
    EXPECT_EQ(PropertyManager::getProperty("x"), nullptr);
}

TEST_F(Lifetime, RemovalLetsGoOfTheProperty) {
    std::weak_ptr<ProbeProperty> watch;
    {
        auto p = probe("p");
        watch = p;
        PropertyManager::addProperty(a, p, "x");
    }
    PropertyManager::removeProperty("x");
    // Removal has to clear the object's hold as well as the entry, since the object itself lives
    // on.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
