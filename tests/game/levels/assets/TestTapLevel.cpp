// The one registration of the test level script that tests/support/LevelFixture.h declares.
#include "game/levels/assets/LevelScriptNeeds.h"
#include "tests/support/LevelFixture.h"

namespace testing_support {

QUIMBLY_REGISTER_LEVEL(TestTapLevel, {.mechanicCount = 1,
                                      .animationIndices = {0, 1},
                                      .cueIndices = {0},
                                      .optionalFields = {"Tap"}});

} // namespace testing_support
