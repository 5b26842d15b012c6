/*
 * Checks the debug console page for purchases against the shipped store service instead of a fake.
 * The test brings up the service, the inventory and the module in that order, opens the page,
 * compares its rows with the service and the configured products, then presses restore and looks
 * for the call in the store.
 */
#include "services/purchases/TradwinDebugger.h"

#include "engine/extras/console/DebugConsole.h"
#include "engine/object/TypeNames.h"
#include "sdk/store/StoreBilling.h"
#include "services/purchases/StorePurchasingService.h"
#include "services/purchases/Tradwin.h"
#include "tests/services/purchases/PurchasesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace services::testing_purchases {
namespace {

/// The page over the shipped store service, registered by its own start-up hook.
class TradwinDebuggerTest : public PurchasesTest {
protected:
    // StoreBilling keeps its recorded calls in static state, so it is cleared before and after the
    // test; a leftover "Restore" would satisfy the last check by itself.
    TradwinDebuggerTest() { sdk::StoreBilling::Reset(); }
    ~TradwinDebuggerTest() override { sdk::StoreBilling::Reset(); }
};

TEST_F(TradwinDebuggerTest, TheDebugPageShowsTheServiceRestoreAndEachProduct) {
    StorePurchasingService::RunStartupHook();
    framework::Holdra::Instance().Initialize();
    Tradwin::Instance().Initialize();
    const auto& service = Tradwin::Service();
    ASSERT_TRUE(service);
    auto& console = engine::DebugConsole::Current();
    console.SetUp();
    Tradwin::RunStartupHook();
    RunFor(5.2f);
    ASSERT_TRUE(console.PressButton("ExpandOptions", "Tradwin"));

    constexpr int kMin = std::numeric_limits<int>::min();
    std::vector<std::pair<std::string, int>> rows;
    for (const auto& option : console.Rows())
        if (option.category == "Tradwin") rows.emplace_back(option.name, option.sortPriority);
    // The row is labelled with the type behind the interface pointer, not with the interface.
    const auto serviceName = engine::ReadableTypeName(typeid(*service));
    using ::testing::Contains;
    using ::testing::Pair;
    EXPECT_THAT(rows, Contains(Pair(serviceName, kMin + 5)));
    EXPECT_THAT(rows, Contains(Pair("TryRestore", kMin + 6)));
    EXPECT_THAT(rows, Contains(Pair("RefreshOptionalContainer", 0)));
    for (const auto& product : Tradwin::Config()->Products()) {
        SCOPED_TRACE(product.id);
        // Both rows carry the product's id and priority 0, so they can be counted here but not
        // told apart.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), std::pair<std::string, int>(product.id, 0)),
                  2)
            << "an ownership row and a buy button";
    }
    EXPECT_EQ(console.ReadValue(serviceName, "Tradwin"), "True");

    ASSERT_TRUE(console.PressButton("TryRestore", "Tradwin"));
    EXPECT_THAT(sdk::StoreBilling::Calls(), Contains("Restore"));
}

} // namespace
} // namespace services::testing_purchases
