/*
 * Checks how an event dispatched on a property also reaches the display object it is attached to.
 * While attached, the object gets a clone first, which may bubble to its parent, and then the
 * property's own listeners get the original. Before attachment and from disposal on, the property
 * alone hears its events. The fixture listens on parent, object and property and writes the
 * deliveries into one list, so a test can compare their order as well as their receivers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProbeProperty.h"
#include "runtime/display/Sprite.h"
#include "src/property/PropertyEvent.h"
#include "src/property/PropertyManager.h"

namespace {

using kit::PropertyEvent;
using kit::PropertyManager;

// Who heard what: "ui" or "property", and whether it was the very event dispatched.
class Delivery : public ::testing::Test {
protected:
    // The listeners are in place before any attachment, so an object that stays silent in a test
    // was really not sent the event.
    void SetUp() override {
        for (const char* type : {"change", PropertyEvent::DRAG_START, kit::PropertyBase::DISPOSED}) {
            parent->addEventListener(type, [this](rt::Event& e) { heard.push_back("parent:" + e.type()); });
            ui->addEventListener(type, [this](rt::Event& e) { note("ui", e); });
            property->addEventListener(type, [this](rt::Event& e) { note("property", e); });
        }
        parent->addChild(ui);
    }
    // The registry is static and shared between tests, so it is emptied after each one.
    void TearDown() override { PropertyManager::dispose(); }

    void note(const std::string& who, rt::Event& e) {
        // Compares addresses, as a clone has the same type and content as the original. With sent
        // still null, as for an event the property raises itself, nothing is marked.
        heard.push_back(who + ":" + e.type() + (sent && &e != sent ? " (clone)" : ""));
        if (auto* p = dynamic_cast<PropertyEvent*>(&e); p && p->data().has_value())
            payloads.push_back(std::any_cast<int>(p->data()));
    }
    bool send(rt::Event& e) {
        sent = &e;
        return property->dispatchEvent(e);
    }

    std::vector<std::string> log, heard;
    std::vector<int> payloads;
    rt::Event* sent = nullptr;
    std::shared_ptr<rt::Sprite> parent = rt::Sprite::create(), ui = rt::Sprite::create();
    std::shared_ptr<propertytest::ProbeProperty> property = std::make_shared<propertytest::ProbeProperty>(log, "p");
};

TEST_F(Delivery, TheObjectHearsACloneFirstWhileAttached) {
    PropertyManager::addProperty(ui, property);
    PropertyEvent drag(PropertyEvent::DRAG_START, 7);
    send(drag);
    EXPECT_EQ(heard, (std::vector<std::string>{"ui:dragStart (clone)", "property:dragStart"}));
    // Two sevens: the clone carries the payload too.
    EXPECT_EQ(payloads, (std::vector<int>{7, 7}));
}

TEST_F(Delivery, ABubblingEventBubblesFromTheObject) {
    PropertyManager::addProperty(ui, property);
    rt::Event change("change", true);
    send(change);
    // The clone's whole journey, parent included, ends before the property's own listeners run.
    EXPECT_EQ(heard, (std::vector<std::string>{"ui:change (clone)", "parent:change", "property:change"}));
}

TEST_F(Delivery, TheResultIsThePropertysOwn) {
    PropertyManager::addProperty(ui, property);
    ui->addEventListener("change", [](rt::Event& e) { e.preventDefault(); });
    // The third argument makes the event cancelable; otherwise preventDefault would have no effect
    // and the test would prove nothing.
    rt::Event onUi("change", false, true);
    EXPECT_TRUE(send(onUi));
    property->addEventListener("change", [](rt::Event& e) { e.preventDefault(); });
    // A fresh event keeps the two results apart. The object's listener is still there, but just
    // the property's own changes the result to false.
    rt::Event onProperty("change", false, true);
    EXPECT_FALSE(send(onProperty));
}

TEST_F(Delivery, DisposedAndLaterEventsReachOnlyTheProperty) {
    PropertyManager::addProperty(ui, property);
    PropertyManager::removeProperty(property);
    rt::Event change("change");
    send(change);
    // The object has a listener for disposed as well, yet hears nothing: the link is already cut
    // when that event goes out.
    EXPECT_EQ(heard, (std::vector<std::string>{"property:disposed", "property:change"}));
}

TEST_F(Delivery, BeforeAttachEventsReachOnlyTheProperty) {
    rt::Event change("change");
    send(change);
    EXPECT_EQ(heard, std::vector<std::string>{"property:change"});
}

TEST(PropertyEventTest, CloneKeepsTypePayloadAndFlags) {
    struct Case {
        PropertyEvent event;
        bool bubbles, cancelable;
    };
    // The first two take the default flags and carry no payload, so the clone must not invent
    // either.
    std::vector<Case> cases = {
        {PropertyEvent(PropertyEvent::DRAG_START), false, false},
        {PropertyEvent(PropertyEvent::DRAG_RELEASE), false, false},
        {PropertyEvent("custom", std::string("payload"), true, true), true, true},
    };
    for (const auto& c : cases) {
        auto copy = c.event.clone();
        auto* typed = dynamic_cast<PropertyEvent*>(copy.get());
        ASSERT_NE(typed, nullptr) << c.event.type();
        EXPECT_EQ(typed->type(), c.event.type());
        EXPECT_EQ(typed->bubbles(), c.bubbles);
        EXPECT_EQ(typed->cancelable(), c.cancelable);
        EXPECT_EQ(typed->data().has_value(), c.event.data().has_value());
    }
    // The temporary original is gone after this statement, so the payload read below has to belong
    // to the clone.
    auto copy = PropertyEvent("custom", std::string("payload")).clone();
    EXPECT_EQ(std::any_cast<std::string>(static_cast<PropertyEvent&>(*copy).data()), "payload");
}

}  // namespace
