/*
 * Checks that an event stays consistent while its subscriber list changes, including changes made
 * by a handler during a raise. Plain subscriptions stay with the event, while owned ones end
 * through Reset or when their handle goes out of scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/Event.h"

namespace {

TEST(Event, AHandlerThatUnsubscribesItselfWhileRaisedStillLetsTheOthersRun) {
    engine::Event<int> event;
    std::vector<int> calls;
    engine::Subscription self;
    // The handler captures self by reference because self is assigned only after SubscribeOwned
    // returns, which is still before the first raise.
    self = event.SubscribeOwned([&](int v) {
        calls.push_back(v);
        self.Reset();
    });
    event.Subscribe([&](int v) { calls.push_back(v * 10); });

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
}

TEST(Event, ASubscriptionMadeWhileRaisedTakesEffectFromTheNextRaise) {
    engine::Event<> event;
    int late = 0;
    // Each raise adds one more inner handler. After the second raise two exist, but only the first
    // has run, so late is 1.
    event.Subscribe([&] { event.Subscribe([&] { ++late; }); });
    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Event, RaisingWithNoSubscriberDoesNothing) {
    engine::Event<bool> event;
    EXPECT_FALSE(event.HasSubscribers());
    event.Invoke(true);
    engine::Subscription owned = event.SubscribeOwned([](bool) {});
    owned.Reset();
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, AnOwnedSubscriptionEndsWithItsOwnerAndMayOutliveTheEvent) {
    int calls = 0;
    auto event = std::make_unique<engine::Event<>>();
    {
        engine::Subscription owned = event->SubscribeOwned([&] { ++calls; });
        event->Invoke();
    }
    event->Invoke();
    EXPECT_EQ(calls, 1);

    engine::Subscription outliving = event->SubscribeOwned([&] { ++calls; });
    event.reset();
    EXPECT_FALSE(outliving.active());
    outliving.Reset();  // the event is gone: nothing to remove, no crash
}

}  // namespace
