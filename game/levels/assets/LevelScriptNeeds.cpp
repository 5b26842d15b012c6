#include "game/levels/assets/LevelScriptNeeds.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace game {

namespace {

std::map<std::string, LevelScriptNeeds, std::less<>>& Table() {
    static auto* table = new std::map<std::string, LevelScriptNeeds, std::less<>>();
    return *table;
}

} // namespace

bool LevelScriptRegistry::Declare(std::string scriptType, LevelScriptNeeds needs) {
    if (!Table().emplace(scriptType, std::move(needs)).second) {
        std::fprintf(stderr, "The level script '%s' declares its needs twice.\n",
                     scriptType.c_str());
        std::abort();
    }
    return true;
}

const LevelScriptNeeds* LevelScriptRegistry::Find(std::string_view scriptType) {
    const auto it = Table().find(scriptType);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> LevelScriptRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, needs] : Table()) names.push_back(name);
    return names;
}

} // namespace game
