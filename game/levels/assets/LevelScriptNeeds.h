#pragma once

#include "engine/assets/ComponentRegistry.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// What a level script names in its asset, declared once beside the script so the level-asset
/// validator can hold every asset built with it to it.
struct LevelScriptNeeds {
    /// Entries the script appends to `Mechanics`: the asset may carry at most this many hints.
    int mechanicCount = 0;
    /// Animation indices of `Skeleton_0` the script switches to or times (the mechanics that
    /// complete a level by themselves use 1). Empty: the script needs no skeleton.
    std::vector<int> animationIndices{};
    /// Positions of `IndexTime` the script plays; `PlayAllLevelAudios` names none.
    std::vector<int> cueIndices{};
    /// Registered fields of the script that an asset may leave out (every other field of the
    /// script, its bases' included, must be bound, if only to null). `ignoreTriggers` and
    /// `currentMechanic` are always optional.
    std::vector<std::string> optionalFields{};
};

/// The needs of every level script by its registered type name. A second declaration under a
/// taken name is a programming error: it is reported on standard error and the process stops.
class LevelScriptRegistry {
public:
    /// Declares the needs that `needs` answers; it runs when they are first asked for, so
    /// hundreds of declarations cost the process start next to nothing.
    static bool Declare(std::string scriptType, LevelScriptNeeds (*needs)());
    /// The declared needs, or null for a script that declared none.
    static const LevelScriptNeeds* Find(std::string_view scriptType);
    static std::vector<std::string> Names();
};

} // namespace game

/// Registers a level script as a component and declares its needs, in one line beside it:
/// `QUIMBLY_REGISTER_LEVEL(Level_1, {.mechanicCount = 1, .animationIndices = {0, 1}});`
#define QUIMBLY_REGISTER_LEVEL(Type, ...)                                                          \
    QUIMBLY_REGISTER_COMPONENT(Type);                                                              \
    static const bool QUIMBLY_REGISTRY_CONCAT(declaredNeeds_, __COUNTER__) =                       \
        ::game::LevelScriptRegistry::Declare(#Type,                                               \
                                             [] { return ::game::LevelScriptNeeds __VA_ARGS__; })
