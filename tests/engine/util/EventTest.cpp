#include "engine/util/Event.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ScopedSubscriptionTest, DisconnectsFromItsEventAndOutlivesAnEventDestroyedFirst) {
    engine::Event<> event;
    int calls = 0;
    {
        engine::ScopedSubscription subscription(event, [&] { ++calls; });
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);

    auto shortLived = std::make_unique<engine::Event<>>();
    auto subscription =
        std::make_unique<engine::ScopedSubscription>(*shortLived, [&] { ++calls; });
    const engine::Event<> copy = *shortLived;
    shortLived.reset();
    subscription.reset(); // must not reach the destroyed event
    copy.Raise();         // the copy keeps the handler; the subscription belonged to the original
    EXPECT_EQ(calls, 2);
}

} // namespace
