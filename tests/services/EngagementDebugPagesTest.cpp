#include "engine/extras/console/DebugConsole.h"
#include "services/crosspromo/Brisel.h"
#include "services/haptics/Vibrator.h"
#include "services/rating/Plaudo.h"
#include "services/update/Requor.h"
#include "tests/framework/FrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services {
namespace {

class EngagementDebugPagesTest : public framework_testing::FrameworkTest {};

TEST_F(EngagementDebugPagesTest, EachPageHasTheFrameworkRows) {
    struct Row {
        const char* module;
        void (*hook)();
    };
    for (const Row& row :
         {Row{"Plaudo", &Plaudo::RunStartupHook}, Row{"Requor", &Requor::RunStartupHook},
          Row{"Vibrator", &Vibrator::RunStartupHook}, Row{"Brisel", &Brisel::RunStartupHook}}) {
        SCOPED_TRACE(row.module);
        ResetFramework();
        WriteResource(std::string("Config/") + row.module + "Config", nlohmann::json::object());
        auto& console = engine::DebugConsole::Current();
        console.SetUp();
        row.hook();
        RunFor(5.2f);

        ASSERT_TRUE(console.PressButton("ExpandOptions", row.module));
        std::vector<std::string> names;
        for (const auto& option : console.Rows())
            if (option.category == row.module) names.push_back(option.name);
        EXPECT_THAT(names, ::testing::IsSupersetOf({"Enabled", "Ready", "State", "FailureReason",
                                                    "Initialize", "InitializationDuration",
                                                    "CollapseOptions"}));
    }
}

} // namespace
} // namespace services
