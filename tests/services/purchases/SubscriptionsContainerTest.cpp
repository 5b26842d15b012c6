/*
 * Checks how the subscription list is persisted as JSON text under one preference key and how it
 * is held in memory between calls. The tests compare the raw stored text with what the static
 * container returns, so the stored order and the reversed reading order are pinned separately.
 * Overwriting the stored text behind the container's back shows whether a call wrote to storage or
 * read from it.
 */
#include "services/purchases/SubscriptionsContainer.h"

#include "engine/storage/StoredPreferences.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services {
namespace {

using engine::StoredPreferences;
using testing::ElementsAre;
using testing::IsEmpty;

class SubscriptionsContainerTest : public framework_testing::FrameworkTest {
protected:
    static std::string Stored() {
        // The fallback keeps a key that was never written distinct from an empty list, which is
        // stored as text.
        return StoredPreferences::GetString(SubscriptionsContainer::kPreferenceKey, "<none>");
    }
};

TEST_F(SubscriptionsContainerTest, WithNothingStoredTheFirstAddStoresAListOfOne) {
    EXPECT_THAT(SubscriptionsContainer::ActiveSubscriptions(), IsEmpty());
    EXPECT_EQ(Stored(), "<none>");

    EXPECT_TRUE(SubscriptionsContainer::AddSubscription("com.q.vip"));

    EXPECT_EQ(Stored(), R"({"activeSubscriptions":["com.q.vip"]})");
}

TEST_F(SubscriptionsContainerTest, KeepsTheOrderAddedAndYieldsTheLastAddedFirst) {
    for (const char* id : {"a", "b", "c"}) SubscriptionsContainer::AddSubscription(id);

    EXPECT_EQ(Stored(), R"({"activeSubscriptions":["a","b","c"]})");
    EXPECT_THAT(SubscriptionsContainer::ActiveSubscriptions(), ElementsAre("c", "b", "a"));
}

TEST_F(SubscriptionsContainerTest, AddingAListedIdWritesNothingButRemovingAnUnlistedOneWrites) {
    SubscriptionsContainer::AddSubscription("a");
    // The container still holds "a" in memory, so a call that writes replaces this marker and one
    // that doesn't leaves it.
    StoredPreferences::SetString(SubscriptionsContainer::kPreferenceKey, "untouched");

    EXPECT_FALSE(SubscriptionsContainer::AddSubscription("a"));
    EXPECT_EQ(Stored(), "untouched");

    // False means nothing was removed, yet the list in memory is still written out over the
    // marker.
    EXPECT_FALSE(SubscriptionsContainer::RemoveSubscription("b"));
    EXPECT_EQ(Stored(), R"({"activeSubscriptions":["a"]})");

    EXPECT_TRUE(SubscriptionsContainer::RemoveSubscription("a"));
    EXPECT_EQ(Stored(), R"({"activeSubscriptions":[]})");
}

TEST_F(SubscriptionsContainerTest, ReadsTheStoredListOncePerProcess) {
    struct Row {
        const char* name;
        const char* stored;
        std::vector<std::string> active;
    };
    const Row rows[] = {
        {"a stored list", R"({"activeSubscriptions":["a","b"]})", {"b", "a"}},
        {"an object without the list", "{}", {}},
        {"unreadable text", "not json", {}},
        {"entries that are not text", R"({"activeSubscriptions":["a",3]})", {"a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a container that hasn't read storage yet, or it would keep the previous
        // row's list.
        ResetFramework();
        StoredPreferences::SetString(SubscriptionsContainer::kPreferenceKey, row.stored);

        EXPECT_EQ(SubscriptionsContainer::ActiveSubscriptions(), row.active);
        StoredPreferences::SetString(SubscriptionsContainer::kPreferenceKey,
                                     R"({"activeSubscriptions":["later"]})");
        EXPECT_EQ(SubscriptionsContainer::ActiveSubscriptions(), row.active);
    }
}

} // namespace
} // namespace services
