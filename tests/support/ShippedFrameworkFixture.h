#pragma once

#include "framework/core/StaticState.h"
#include "tests/support/DefaultScenarioNetwork.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

/// An engine on the shipped assets (see EngineTest) with the framework's process-wide state
/// fresh before and after, for tests of the modules as the game ships them; the network answers
/// as the default scenario says.
class ShippedFrameworkTest : public EngineTest {
protected:
    ShippedFrameworkTest() {
        framework::StaticState::ResetForTests();
        InstallDefaultScenarioNetwork();
    }
    void TearDown() override {
        EngineTest::TearDown();
        framework::StaticState::ResetForTests();
    }
};

} // namespace testing_support
