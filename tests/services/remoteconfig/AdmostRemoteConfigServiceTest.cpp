/*
 * Runs the Admost-backed provider through Dorvish against a scripted bridge, once for each row of
 * a shared case table. Whatever a row's bridge answers, the bound fields are expected to take the
 * SDK's values and Dorvish to end Initialized; the row decides just the provider's own state and
 * failure reason. A second test reads the provider directly and covers keys it cannot answer.
 */
#include "services/remoteconfig/AdmostRemoteConfigService.h"
#include "tests/services/remoteconfig/RemoteConfigFixture.h"

#include <gmock/gmock.h>

namespace testing_remoteconfig {
namespace {

using services::AdmostRemoteConfigService;

class AdmostRemoteConfigServiceTest : public RemoteConfigTest {
protected:
    static AdmostRemoteConfigService& Provider() { return AdmostRemoteConfigService::Instance(); }
    TestBridge bridge;
};

TEST_F(AdmostRemoteConfigServiceTest, TheSdkAnswersByTheFieldsTypeWhateverTheStartGave) {
    for (const auto& row : kBridgeCases) {
        SCOPED_TRACE(row.name);
        // Set before the start, so the values are in place for the sync that follows the
        // provider's answer. Several are in a form that differs from their field: a number for the
        // text field, a JSON text for the list.
        sdk::RemoteValues::Set({{"count", 3000000000LL},
                                {"ratio", 0.1},
                                {"weight", 0.1},
                                {"mode", 7},
                                {"flag", true},
                                {"names", R"(["q"])"},
                                {"label", 12}});
        TestBridge rowBridge;
        NewProcessWith<AdmostRemoteConfigService>(rowBridge);
        StartDorvish();
        RunFor(2.f);
        EXPECT_EQ(DorvishState(), InitializationResult::Initializing);
        if (row.bridgeAnswer) rowBridge.Answer(*row.bridgeAnswer);
        RunFor(9.f);
        EXPECT_EQ(Provider().State().Value(), row.provider);
        EXPECT_EQ(Provider().FailureReason(), row.reason);
        EXPECT_EQ(DorvishState(), InitializationResult::Initialized);
        // There is no range check on this path: 3000000000 - 4294967296 leaves -1294967296 in the
        // 32-bit field.
        EXPECT_EQ(settings->count, static_cast<std::int32_t>(3000000000LL)) << "narrowed";
        EXPECT_EQ(settings->ratio, static_cast<float>(0.1));
        EXPECT_EQ(settings->weight, 0.1);
        EXPECT_EQ(settings->mode, Mode::High);
        EXPECT_TRUE(settings->flag);
        EXPECT_EQ(settings->names, (std::vector<std::string>{"q"}));
        EXPECT_EQ(settings->label, "12");
        EXPECT_EQ(SavedEntry("mode"), RemoteValue(services::RemoteEnumValue{7}));
    }
}

TEST_F(AdmostRemoteConfigServiceTest, AMissingDefaultOrANonBoolDefaultOfABoolFieldAnswersNothing) {
    bridge.Answer(InitializationResult::Initialized);
    NewProcessWith<AdmostRemoteConfigService>(bridge);
    StartDorvish();
    EXPECT_TRUE(Provider().GetValue(RemoteValueType::Int32, "missing").IsNull());
    EXPECT_EQ(Count(AdmostRemoteConfigService::kLoggerName,
                    "missing isn't in defaultValues dictionary. Returning\"default\"..."),
              1u);
    // The default of "count" is an integer, so asking for it as a Boolean throws instead of
    // converting.
    EXPECT_THROW(Provider().GetValue(RemoteValueType::Boolean, "count"), std::invalid_argument);
    EXPECT_EQ(Provider().GetValue(RemoteValueType::Boolean, "flag"), RemoteValue(false));
}

} // namespace
} // namespace testing_remoteconfig
