#include "framework/singleton/Subject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using framework::Subject;
using testing::ElementsAre;

TEST(Subject, SubscribingCallsBackAtOnceAndChangesCallEachSubscriberOnceInOrder) {
    Subject<int> subject(1);
    std::vector<std::string> calls;
    subject.Subscribe([&](bool init, const int& v) {
        calls.push_back("a " + std::to_string(init) + " " + std::to_string(v));
    });
    subject.Subscribe([&](bool init, const int& v) {
        calls.push_back("b " + std::to_string(init) + " " + std::to_string(v));
    });
    subject.SetValue(1);
    subject.SetValue(2);
    EXPECT_THAT(calls, ElementsAre("a 1 1", "b 1 1", "a 0 2", "b 0 2"));
    EXPECT_EQ(static_cast<const int&>(subject), 2);
    EXPECT_EQ(subject.Subscribe(nullptr), 0u);
}

TEST(Subject, TextWithTheSameCharactersIsNoChange) {
    Subject<std::string> subject(std::string("ready"));
    int calls = 0;
    subject.Subscribe([&](bool init, const std::string&) { calls += init ? 0 : 1; });
    std::string same = "rea";
    same += "dy";
    subject.SetValue(same);
    EXPECT_EQ(calls, 0);
    subject.SetValue("other");
    EXPECT_EQ(calls, 1);
}

TEST(Subject, ObjectsAreEqualWhenAbsentTogetherTheSameOrEqualByTheirOwnComparison) {
    auto held = std::make_shared<std::string>("x");
    Subject<std::shared_ptr<std::string>> subject(held);
    int calls = 0;
    subject.Subscribe([&](bool init, const auto&) { calls += init ? 0 : 1; });
    subject.SetValue(held);
    subject.SetValue(std::make_shared<std::string>("x"));
    EXPECT_EQ(calls, 0);
    subject.SetValue(nullptr);
    subject.SetValue(nullptr);
    EXPECT_EQ(calls, 1);
    subject.SetValue(std::make_shared<std::string>("y"));
    EXPECT_EQ(calls, 2);
}

TEST(Subject, UnsubscribedCallbacksAreNotCalledAndMayLeaveWhileNotified) {
    Subject<int> subject(0);
    std::vector<std::string> calls;
    framework::SubscriptionToken self = 0;
    self = subject.Subscribe([&](bool init, const int&) {
        if (init) return;
        calls.push_back("once");
        subject.Unsubscribe(self);
    });
    auto other = subject.Subscribe([&](bool init, const int&) {
        if (!init) calls.push_back("other");
    });
    subject.SetValue(1);
    EXPECT_TRUE(subject.Unsubscribe(other));
    EXPECT_FALSE(subject.Unsubscribe(other));
    subject.SetValue(2);
    EXPECT_THAT(calls, ElementsAre("once", "other"));
}

} // namespace
