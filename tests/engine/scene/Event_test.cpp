#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Event.h"

namespace {

TEST(Event, AHandlerThatUnsubscribesItselfWhileRaisedStillLetsTheOthersRun) {
    engine::Event<int> event;
    std::vector<int> calls;
    engine::SubscriptionToken self = 0;
    self = event.Subscribe([&](int v) {
        calls.push_back(v);
        event.Unsubscribe(self);
    });
    (void)event.Subscribe([&](int v) { calls.push_back(v * 10); });

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
}

TEST(Event, ASubscriptionMadeWhileRaisedTakesEffectFromTheNextRaise) {
    engine::Event<> event;
    int late = 0;
    (void)event.Subscribe([&] { (void)event.Subscribe([&] { ++late; }); });
    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 1);
}

TEST(Event, RaisingWithNoSubscriberDoesNothing) {
    engine::Event<bool> event;
    EXPECT_FALSE(event.HasSubscribers());
    event.Invoke(true);
    const auto token = event.Subscribe([](bool) {});
    event.Unsubscribe(token);
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
