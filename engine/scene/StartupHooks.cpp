#include "engine/scene/StartupHooks.h"

#include "engine/object/ObjectWorld.h"

#include <vector>

namespace engine {

namespace {

struct Hook {
    StartupPhase phase;
    std::string name;
    std::function<void()> action;
};

std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

} // namespace

void StartupHooks::Register(StartupPhase phase, std::string name, std::function<void()> hook) {
    Hooks().push_back({phase, std::move(name), std::move(hook)});
}

void StartupHooks::Run(StartupPhase phase) {
    // Hooks may register others for later phases; walk by index.
    for (std::size_t i = 0; i < Hooks().size(); ++i) {
        if (Hooks()[i].phase != phase) continue;
        auto action = Hooks()[i].action;
        ObjectWorld::Invoke(action);
    }
}

void StartupHooks::Clear() {
    Hooks().clear();
}

} // namespace engine
