#include "sdk/Scenario.h"

#include "sdk/NetworkScenario.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace sdk {
namespace {

using ::testing::HasSubstr;

class ScenarioTest : public ::testing::Test {
protected:
    ScenarioTest() : folder_(testing_support::MakeTemporaryDirectory("scenario")) {}
    ~ScenarioTest() override {
        Scenario::Reset();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path Write(const std::string& text) {
        const auto file = folder_ / "scenario.json";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    std::filesystem::path folder_;
};

TEST_F(ScenarioTest, AFileIsLaidOverTheCurrentScenario) {
    Scenario::Set({{"store", {{"connectFails", true}, {"purchaseSeconds", 2}}},
                   {"network", {{"answers", {{"https://a.example/", {{"body", "a"}}}}}}}});
    const auto file = Write(R"({"store": {"connectFails": false},
        "network": {"answers": {"https://a.example/": {"delay": 1},
                                "https://b.example/": {"status": 204}}}})");
    ASSERT_EQ(Scenario::MergeFile(file), std::nullopt);
    EXPECT_FALSE(Scenario::Flag("store", "connectFails", true));
    EXPECT_EQ(Scenario::Number("store", "purchaseSeconds", 0), 2);
    engine::SimulatedNetworkDefinition network;
    ASSERT_EQ(NetworkScenario::Read(Scenario::Section("network"), network), std::nullopt);
    EXPECT_EQ(network.answers["https://a.example/"].body, "a");
    EXPECT_EQ(network.answers["https://a.example/"].delaySeconds, 1.0);
    EXPECT_EQ(network.answers["https://b.example/"].status, 204);
    EXPECT_TRUE(network.online);
}

TEST_F(ScenarioTest, ABadFileIsNamedWithWhatIsWrongAndChangesNothing) {
    struct Row {
        const char* name;
        const char* text;
        const char* error;
    };
    const Row rows[] = {
        {"not JSON", R"({"store": )", "is not JSON"},
        {"not an object", "[1, 2]", "is not a JSON object"},
        {"an unknown section", R"({"usercentric": {}})", "\"usercentric\" is not a section"},
        {"a section that is not an object", R"({"store": true})", "\"store\" must be an object"},
        {"an unknown network member", R"({"network": {"offline": true}})",
         "network.offline is not a member"},
        {"a reachability that is not a flag", R"({"network": {"online": "no"}})",
         "network.online must be true or false"},
        {"a negative offline time", R"({"network": {"goesOfflineAt": -1}})",
         "network.goesOfflineAt must be a number"},
        {"an answer that is not an object", R"({"network": {"answers": {"https://a.example/": 1}}})",
         "network.answers[\"https://a.example/\"] must be an object"},
        {"a status out of range", R"({"network": {"answers": {"https://a.example/": {"status": 700}}}})",
         "network.answers[\"https://a.example/\"].status must be an HTTP status"},
        {"a body that is not a text", R"({"network": {"answers": {"https://a.example/": {"body": 3}}}})",
         ".body must be a text"},
        {"an unknown answer member", R"({"network": {"answers": {"https://a.example/": {"wait": 3}}}})",
         ".wait is not a member of an answer"},
        {"a negative seed", R"({"random": {"seed": -4}})", "random.seed must be a whole number"},
        {"a seed that is not a number", R"({"random": {"seed": "7"}})", "random.seed must be"},
        {"an unknown random member", R"({"random": {"sequence": 2}})",
         "random.sequence is not a member"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Scenario::Set({{"store", {{"connectFails", true}}}});
        const auto file = Write(row.text);
        const auto error = Scenario::MergeFile(file);
        ASSERT_TRUE(error);
        EXPECT_THAT(*error, HasSubstr(file.string()));
        EXPECT_THAT(*error, HasSubstr(row.error));
        EXPECT_TRUE(Scenario::Flag("store", "connectFails", false)) << "the scenario was kept";
    }
    const auto missing = Scenario::MergeFile(folder_ / "absent.json");
    ASSERT_TRUE(missing);
    EXPECT_THAT(*missing, HasSubstr("cannot read the scenario file"));
}

} // namespace
} // namespace sdk
