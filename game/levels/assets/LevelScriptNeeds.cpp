/*
 * Keeps one table from script type name to needs, filled by `Declare` during static initialisation
 * and evaluated entry by entry in `Find`.
 */
#include "game/levels/assets/LevelScriptNeeds.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

namespace game {

namespace {

struct Declared {
    LevelScriptNeeds (*declare)() = nullptr;
    std::optional<LevelScriptNeeds> needs;
};

std::map<std::string, Declared, std::less<>>& Table() {
    // Created on first use, so declarations from other source files work in whatever order they
    // initialise, and never deleted.
    static auto* table = new std::map<std::string, Declared, std::less<>>();
    return *table;
}

} // namespace

bool LevelScriptRegistry::Declare(std::string scriptType, LevelScriptNeeds (*needs)()) {
    if (!Table().emplace(scriptType, Declared{needs, std::nullopt}).second) {
        std::fprintf(stderr, "The level script '%s' declares its needs twice.\n",
                     scriptType.c_str());
        std::abort();
    }
    return true;
}

const LevelScriptNeeds* LevelScriptRegistry::Find(std::string_view scriptType) {
    const auto it = Table().find(scriptType);
    if (it == Table().end()) return nullptr;
    auto& declared = it->second;
    // The first lookup stores the answer; map nodes don't move, so returned pointers stay valid.
    if (!declared.needs) declared.needs = declared.declare();
    return &*declared.needs;
}

std::vector<std::string> LevelScriptRegistry::Names() {
    std::vector<std::string> names;
    // Map order is by character: "Level_10" precedes "Level_2".
    for (const auto& [name, declared] : Table()) names.push_back(name);
    return names;
}

} // namespace game
