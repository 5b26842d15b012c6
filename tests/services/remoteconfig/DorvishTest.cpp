/*
 * Exercises the start of Dorvish with fake providers: consent, the wait for all registered
 * providers, binding of settings objects, one sync, and the saved cache. NewProcess imitates an
 * application restart, with settings back at their shipped values while the saved cache carries
 * over. Binding seeds defaults and cache from the fields or applies cached values to them; the
 * sync then overwrites fields and cache with what the mapped provider answers. Tests that look at
 * the state between binding and sync hold the provider's answer back by clearing resultAtStart.
 */
#include "tests/services/remoteconfig/RemoteConfigFixture.h"

#include "framework/runtime/InternetConnectionManager.h"

#include <gmock/gmock.h>

namespace testing_remoteconfig {
namespace {

class DorvishTest : public RemoteConfigTest {};

/// Three fields on one key, and one on a blank key.
struct Twins {
    std::string first = "one";
    std::int32_t second = 2;
    std::int32_t third = 3;
    std::string blank = "b";
    static void Describe(services::RemoteSettingFields<Twins>& fields) {
        // The order of these calls matters, since the fields on "same" act on one shared entry one
        // after another. The second field's true makes its own value the default for that key.
        fields.Add("first", &Twins::first, {"same"})
            .Add("second", &Twins::second, {"same", true})
            .Add("third", &Twins::third, {"same"})
            .Add("blank", &Twins::blank, {" "});
    }
};

TEST_F(DorvishTest, WithoutAProviderTheStartFailsWithoutWaitingForConsent) {
    // Nothing is registered after this reset, so the start has no provider to wait for. That check
    // comes before the consent check, which is why the consent line is expected zero times.
    ResetFramework();
    Dorvish::Instance().Initialize();
    EXPECT_EQ(DorvishState(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Dorvish::Instance().FailureReason(), framework::FailureReason::NoService);
    EXPECT_EQ(Count(Dorvish::kLoggerName, "There is no service registered!"), 1u);
    EXPECT_EQ(Count(Dorvish::kLoggerName, "DataUsageConsentManager is required"), 0u);
}

TEST_F(DorvishTest, WaitsForConsentWhateverItAnswers) {
    FakeProvider provider;
    NewProcess(provider);
    Dorvish::Instance().Initialize();
    EXPECT_EQ(DorvishState(), InitializationResult::Initializing);
    // The provider is not even started while consent is pending, so no remote request can precede
    // the consent step.
    EXPECT_EQ(provider.starts, 0);
    EXPECT_EQ(Count(Dorvish::kLoggerName, "DataUsageConsentManager is required for Dorvish. Will "
                                          "continue after DataUsageConsentManager initialization"),
              1u);
    services::DataUsageConsentManager::Instance().Initialize();
    // Consent ends in failure here and the start still goes on: what counts is that the consent
    // manager has reached an end state, not which one.
    ASSERT_EQ(services::DataUsageConsentManager::Instance().State().Value(),
              InitializationResult::FailedToInitialize);
    EXPECT_EQ(provider.starts, 1);
    EXPECT_EQ(DorvishState(), InitializationResult::Initialized);
}

TEST_F(DorvishTest, EveryProviderAnswersOnceBeforeOneSync) {
    FakeProvider provider;
    FakeProvider failing;
    // Without a result at start, this fake stays pending until the test calls Answer.
    failing.resultAtStart.reset();
    NewProcess(provider);
    Dorvish::RegisterService("Failing", failing);
    // The name "Fake" is taken, so this call is logged and dropped. The first registration keeps
    // its place and its provider, as the checks on size and on entry 0 show.
    Dorvish::RegisterService("Fake", failing);
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Fake is already added to Dorvish"), 1u);
    ASSERT_EQ(Dorvish::Services().size(), 2u);
    EXPECT_EQ(Dorvish::Services()[0].second, &provider);
    provider.values["count"] = 11;

    StartDorvish();
    EXPECT_EQ(DorvishState(), InitializationResult::Initializing);
    EXPECT_EQ(settings->count, 3) << "no sync before every provider answered";
    failing.Answer(InitializationResult::FailedToInitialize);
    // A second answer from a provider that has already answered must not be counted again.
    // Otherwise a third "Initialized service" line would appear and the total below would not be
    // 2.
    failing.Answer(InitializationResult::Initialized);
    EXPECT_EQ(DorvishState(), InitializationResult::Initialized);
    // The failed provider does not block the sync: the value 11 from the working one is applied
    // once both have answered.
    EXPECT_EQ(settings->count, 11);
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Initialized service 1/2: Fake; Status: Initialized"), 1u);
    EXPECT_EQ(Count(Dorvish::kLoggerName,
                    "Initialized service 2/2: Failing; Status: FailedToInitialize"),
              1u);
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Initialized service"), 2u);
}

TEST_F(DorvishTest, RegisteringAnAssetTwiceBindsItOnceAndANullOneIsRefused) {
    FakeProvider provider;
    NewProcess(provider);
    // The same settings object is already bound by the fixture, so this registration adds nothing:
    // the list stays at one entry and its configuration starts once.
    Dorvish::RegisterConfig(services::RemoteBoundAsset::Of(settings, &BoundSettings::Describe));
    Dorvish::RegisterConfig(services::RemoteBoundAsset::Of(std::shared_ptr<BoundSettings>(),
                                                           &BoundSettings::Describe));
    EXPECT_EQ(Count(Dorvish::kLoggerName, "You can't register a null object!"), 1u);
    EXPECT_EQ(Dorvish::Config()->ConfigLists.size(), 1u);
    StartDorvish();
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Starting configuration: BoundSettings"), 1u);
}

TEST_F(DorvishTest, TheProviderMapIsTheOnlySourceOfAProvider) {
    // Covers a field's possible mappings: "count" names a registered provider, "label" a blank
    // name, "big" an unregistered one, and "flag" has no entry at all. The defaultProvider setting
    // does not fill the gaps, so only "count" takes a remote value although the provider offers
    // all four.
    WriteDorvishConfig({{"defaultProvider", "Fake"},
                        {"settingProviderMap", {{"count", "Fake"}, {"label", "  "}, {"big", "Gone"}}}});
    FakeProvider provider;
    // Each value offered differs from the shipped one, so a field that was wrongly synced would
    // show it.
    provider.values = {{"count", 5}, {"label", "remote"}, {"big", std::int64_t{8}}, {"flag", true}};
    NewProcess(provider);
    StartDorvish();
    EXPECT_EQ(settings->count, 5);
    EXPECT_EQ(settings->label, "shipped");
    EXPECT_EQ(settings->big, 40);
    EXPECT_FALSE(settings->flag);
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Remote setting field \"label\" doesn't have a provider"),
              1u);
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Remote setting field \"flag\" doesn't have a provider"),
              1u);
    EXPECT_EQ(Count(Dorvish::kLoggerName,
                    "Remote setting field \"big\" has an invalid provider! (provider: Gone)"),
              1u);
    // A skipped field leaves its cache entry alone too, so the cache keeps the false that binding
    // put there and not the provider's true.
    EXPECT_EQ(Cached("flag"), RemoteValue(false)) << "the seeded value stays";
}

TEST_F(DorvishTest, FieldsAreVisitedInDeclarationOrderAndUseAsDefaultReplacesADefault) {
    FakeProvider provider;
    // Holding the provider back keeps the sync from running, so the checks below see the result of
    // binding alone.
    provider.resultAtStart.reset();
    NewProcess(provider);
    const auto twins = std::make_shared<Twins>();
    Dorvish::RegisterConfig(services::RemoteBoundAsset::Of(twins, &Twins::Describe));
    StartDorvish();
    // "first" seeds the shared entry; "second" cannot take a text, re-seeds it with its own
    // value and, using it as default, replaces the default; "third" takes the re-seeded value.
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Re-adding same to cache"), 1u);
    // "first" would have left the text "one" as the default; the 2 shows that "second" replaced
    // it. Had the fields been visited in another order, "third" could have kept its own 3.
    EXPECT_EQ(Dorvish::DefaultRemoteVariables().at("same"), RemoteValue(2));
    EXPECT_EQ(twins->third, 2);
    // A blank key is replaced by the type name and the field name joined with an underscore.
    EXPECT_EQ(Dorvish::DefaultRemoteVariables().at("Twins_blank"), RemoteValue("b"));
    EXPECT_EQ(Dorvish::DefaultRemoteVariables().at("shared"), RemoteValue(9));
    // Twins has four fields but adds two keys: "same", shared by three of them, and "Twins_blank".
    EXPECT_EQ(Dorvish::DefaultRemoteVariables().size(), kBoundKeys.size() + 2);
}

TEST_F(DorvishTest, TheCacheCarriesValuesToTheNextStartAndANewVersionClearsIt) {
    FakeProvider provider;
    provider.values = {{"count", 21}, {"label", "remote"}, {"weight", 2.5}};
    NewProcess(provider);
    StartDorvish();
    EXPECT_EQ(settings->count, 21);
    // The version is saved beside the values; a later start compares it with the running
    // application's to decide whether the cache still applies.
    EXPECT_EQ(SavedEntry(Dorvish::kVersionKey), RemoteValue(engine::Application::Version()));
    EXPECT_EQ(SavedEntry("count"), RemoteValue(21));

    // Next start: the cached values are in the fields from binding on and are the defaults.
    FakeProvider later;
    later.resultAtStart.reset();
    NewProcess(later);
    StartDorvish();
    // The provider has not answered yet, so 21 can come only from the cache. The shipped value is
    // 3.
    EXPECT_EQ(settings->count, 21);
    EXPECT_EQ(settings->label, "remote");
    // Cached values take over as defaults, so a key without a remote answer falls back to the last
    // known 21 and not to the shipped 3.
    EXPECT_EQ(Dorvish::DefaultRemoteVariables().at("count"), RemoteValue(21));
    later.values = {{"count", 22}};
    later.Answer(InitializationResult::Initialized);
    EXPECT_EQ(settings->count, 22);

    // A new application version starts from the shipped values.
    auto facts = engine::Application::Facts();
    facts.version = "9.9.9";
    // Replaced before the next process begins, so that its start finds the saved version out of
    // date and drops the cached 22 and "remote".
    engine::Application::Reset(facts);
    FakeProvider fresh;
    fresh.resultAtStart.reset();
    NewProcess(fresh);
    StartDorvish();
    EXPECT_EQ(settings->count, 3);
    EXPECT_EQ(Dorvish::DefaultRemoteVariables().at("label"), RemoteValue("shipped"));
    EXPECT_EQ(Cached(Dorvish::kVersionKey), RemoteValue("9.9.9"));
}

TEST_F(DorvishTest, AnEnumerationsCachedProviderValueGivesWayToTheShippedMember) {
    FakeProvider provider;
    provider.values = {{"mode", std::int64_t{7}}};
    NewProcess(provider);
    StartDorvish();
    EXPECT_EQ(settings->mode, Mode::High);
    // The entry is saved in the 64-bit form the provider answered with, and that width is what
    // decides the outcome at the next start.
    EXPECT_EQ(SavedEntry("mode"), RemoteValue(std::int64_t{7}));

    FakeProvider later;
    later.resultAtStart.reset();
    NewProcess(later);
    StartDorvish();
    EXPECT_EQ(settings->mode, Mode::Low) << "a cached 64-bit value is not applied";
    // The unusable entry is overwritten with the shipped member's number in 32-bit form, so the
    // cache and the default both hold 1 and no longer 7.
    EXPECT_EQ(Cached("mode"), RemoteValue(1));
    EXPECT_EQ(Dorvish::DefaultRemoteVariables().at("mode"), RemoteValue(1));
    // An enumeration value from the provider is accepted by the sync, so the same number 7 that
    // was refused from the cache now sets the member.
    later.values = {{"mode", services::RemoteEnumValue{7}}};
    later.Answer(InitializationResult::Initialized);
    EXPECT_EQ(settings->mode, Mode::High);

    // A 32-bit value in the cache is applied as the member.
    Dorvish::Cache().storedValues.entries["mode"] = RemoteValue(0).ToStored();
    Dorvish::Cache().Save();
    FakeProvider third;
    third.resultAtStart.reset();
    NewProcess(third);
    StartDorvish();
    EXPECT_EQ(settings->mode, Mode::Off);
}

TEST_F(DorvishTest, ALateStartAppliesTheCacheAndWritesOnlyTheCache) {
    FakeProvider provider;
    provider.values = {{"count", 30}};
    NewProcess(provider);
    StartDorvish();

    FakeProvider later;
    later.values = {{"count", 31}};
    NewProcess(later);
    // Set before the start, so the first attempt ends with NoInternet and leaves the field at its
    // shipped 3.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(framework::InternetConnectionManager::Instance());
    StartDorvish();
    EXPECT_EQ(DorvishState(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Dorvish::Instance().FailureReason(), framework::FailureReason::NoInternet);
    EXPECT_EQ(settings->count, 3) << "nothing is bound offline";

    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Leaves time for the restored connection to be noticed and for the start to be repeated
    // without another call from the test.
    RunFor(2.5f);
    EXPECT_EQ(DorvishState(), InitializationResult::Initialized);
    // A late start keeps the values steady for the running session: the field gets the cached 30,
    // while the provider's 31 goes to the cache and can take effect at the next start.
    EXPECT_EQ(settings->count, 30) << "the cached value, not the provider's";
    EXPECT_EQ(SavedEntry("count"), RemoteValue(31));
    EXPECT_EQ(Count(Dorvish::kLoggerName, "LateInitialized service 1/1: Fake; Status: Initialized"),
              1u);
}

} // namespace
} // namespace testing_remoteconfig
