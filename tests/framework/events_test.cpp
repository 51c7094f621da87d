/*
 * Checks how events are delivered when handlers change the bindings they are being called from,
 * and that a shared instance is made once. A Listener appends a line to its heard list for each
 * call, so order and count are checked by comparing vectors of strings. Some of its handlers reach
 * back into the dispatcher, or into the global system, while a firing is still running. Global
 * bindings are not tied to a test body, so the global test unbinds its local listeners before they
 * go out of scope.
 */
#include <gtest/gtest.h>

#include "framework/events/event_object.h"
#include "framework/events/global_event_system.h"
#include "framework/singleton.h"

namespace {

struct Listener {
    std::vector<std::string> heard;
    EventObject* dispatcher = nullptr;
    Listener* other = nullptr;
    // Starts as an address that is neither null nor a dispatcher's, so a null sender can be told
    // from a handler that never ran. It is only compared, never dereferenced.
    const EventObject* lastSender = reinterpret_cast<const EventObject*>(1);

    void Hear(const BaseEvent& evt) {
        heard.push_back("hear " + evt.EventName());
        lastSender = evt.sender;
    }
    void HearOnce(const BaseEvent& evt) {
        heard.push_back("once " + evt.EventName());
        // Swaps its own binding for Hear while the firing still runs; the first firing logs "once
        // test.open" and only the second logs "hear test.open".
        dispatcher->UnBind(evt.EventName(), EventObjectHandler::Of<&Listener::HearOnce>(this));
        dispatcher->Bind(evt.EventName(), EventObjectHandler::Of<&Listener::Hear>(this));
    }
    /// Stands for a listener that takes another one down: the other is unbound and may be freed at once.
    void DropOther(const BaseEvent& evt) {
        heard.push_back("drop " + evt.EventName());
        dispatcher->UnBind(evt.EventName(), EventObjectHandler::Of<&Listener::Hear>(other));
    }
    void Relay(const BaseEvent& evt) {
        heard.push_back("relay " + evt.EventName());
        // Fires from inside a firing, so the handlers of test.second finish before the next
        // handler of test.first gets its turn.
        GlobalEventSystem::Fire(BaseEvent("test.second"));
    }
};

TEST(Events, HandlersRunInBindingOrderAndChangesDuringAFiringCountFromTheNext) {
    EventObject dispatcher("door");
    Listener a, b;
    a.dispatcher = &dispatcher;
    EXPECT_FALSE(dispatcher.Fire(BaseEvent("test.open")));
    EXPECT_TRUE(dispatcher.Bind("test.open", EventObjectHandler::Of<&Listener::HearOnce>(&a)));
    EXPECT_TRUE(dispatcher.Bind("test.open", EventObjectHandler::Of<&Listener::Hear>(&b)));
    // The same method on the same object under the same name is a duplicate: Bind refuses it, and
    // b hears the firing below once, not twice.
    EXPECT_FALSE(dispatcher.Bind("test.open", EventObjectHandler::Of<&Listener::Hear>(&b)));

    EXPECT_TRUE(dispatcher.Fire(BaseEvent("test.open", 3)));
    EXPECT_EQ(a.heard, std::vector<std::string>{"once test.open"});  // its new binding waits for the next firing
    EXPECT_EQ(b.heard, std::vector<std::string>{"hear test.open"});
    EXPECT_EQ(b.lastSender, &dispatcher);

    dispatcher.Fire(BaseEvent("test.open"));
    EXPECT_EQ(a.heard.back(), "hear test.open");
    EXPECT_EQ(a.heard.size(), 2u);

    EXPECT_TRUE(dispatcher.UnBind("test.open", EventObjectHandler::Of<&Listener::Hear>(&a)));
    EXPECT_TRUE(dispatcher.UnBind("test.open", EventObjectHandler::Of<&Listener::Hear>(&b)));
    EXPECT_FALSE(dispatcher.UnBind("test.open", EventObjectHandler::Of<&Listener::Hear>(&b)));
    // A dispatcher keeps a name after its last handler is gone, so Fire still returns true with
    // nobody listening. Before the first Bind it returned false.
    EXPECT_TRUE(dispatcher.HasEvent("test.open"));
    EXPECT_TRUE(dispatcher.Fire(BaseEvent("test.open")));
}

TEST(Events, AHandlerUnboundByAnEarlierOneDuringAFiringIsNotCalled) {
    EventObject dispatcher("ward");
    Listener dropper, dropped, last;
    dropper.dispatcher = &dispatcher;
    dropper.other = &dropped;
    dispatcher.Bind("test.close", EventObjectHandler::Of<&Listener::DropOther>(&dropper));
    dispatcher.Bind("test.close", EventObjectHandler::Of<&Listener::Hear>(&dropped));
    dispatcher.Bind("test.close", EventObjectHandler::Of<&Listener::Hear>(&last));

    // The dropper is bound first and removes the second handler before its turn; the firing skips
    // that one and still reaches the third.
    EXPECT_TRUE(dispatcher.Fire(BaseEvent("test.close")));
    EXPECT_TRUE(dropped.heard.empty());
    EXPECT_EQ(last.heard, std::vector<std::string>{"hear test.close"});

    // Bound again after being dropped: it waits for the next firing, like any new binding.
    dispatcher.UnBind("test.close", EventObjectHandler::Of<&Listener::DropOther>(&dropper));
    // The dropper had to be unbound first: its binding is the oldest, so it would run first and
    // take this one down again.
    dispatcher.Bind("test.close", EventObjectHandler::Of<&Listener::Hear>(&dropped));
    dispatcher.Fire(BaseEvent("test.close"));
    EXPECT_EQ(dropped.heard, std::vector<std::string>{"hear test.close"});
}

TEST(Events, GlobalFiringsNestCarryNoSenderAndANameGoesWithItsLastHandler) {
    Listener relay, end;
    GlobalEventSystem::Bind("test.first", EventObjectHandler::Of<&Listener::Relay>(&relay));
    GlobalEventSystem::Bind("test.first", EventObjectHandler::Of<&Listener::Hear>(&end));
    GlobalEventSystem::Bind("test.second", EventObjectHandler::Of<&Listener::Hear>(&end));

    EXPECT_TRUE(GlobalEventSystem::Fire(BaseEvent("test.first", std::vector<EventValue>{1u, true, 0.5f})));
    // The relay runs first and fires test.second, which end hears at once; only then does the
    // outer firing reach end with test.first.
    EXPECT_EQ(end.heard, (std::vector<std::string>{"hear test.second", "hear test.first"}));
    EXPECT_EQ(end.lastSender, nullptr);

    GlobalEventSystem::UnBind("test.second", EventObjectHandler::Of<&Listener::Hear>(&end));
    EXPECT_FALSE(GlobalEventSystem::HasEvent("test.second"));
    GlobalEventSystem::UnBind("test.first", EventObjectHandler::Of<&Listener::Relay>(&relay));
    GlobalEventSystem::UnBind("test.first", EventObjectHandler::Of<&Listener::Hear>(&end));
    EXPECT_FALSE(GlobalEventSystem::Fire(BaseEvent("test.first")));
}

struct CountedManager : Singleton<CountedManager> {
    static inline int constructions = 0;
    CountedManager() { ++constructions; }
};

TEST(Singletons, TheFirstUseConstructsAndLaterUsesShareIt) {
    CountedManager& first = CountedManager::Instance();
    EXPECT_EQ(&CountedManager::Instance(), &first);
    EXPECT_EQ(CountedManager::constructions, 1);
    // The constructor passes no name on, and Name() then gives "EventObject" rather than the name
    // of the derived class.
    EXPECT_EQ(first.Name(), "EventObject");
}

}  // namespace
