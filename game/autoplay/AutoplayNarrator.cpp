/*
 * Turns a side mode's actions into timeline lines, kept refusals and finished-level reports, which
 * the owner collects through Holding and TakeCompleted.
 */
#include "game/autoplay/AutoplayNarrator.h"

#include "engine/ui/Selectable.h"
#include "game/autoplay/AutoplayPress.h"

namespace game {

bool AutoplayNarrator::Press(const engine::Ref<engine::Selectable>& control,
                             const std::string& name, const std::string& line) {
    // The refusal is tested before narrating, so the timeline gets no line for an impossible
    // press, and the line stands ahead of whatever the click sets off.
    holding_ = AutoplayPress::Refusal(control, name);
    if (holding_) return false;
    Narrate(line);
    holding_ = AutoplayPress::Press(control, name);
    return !holding_;
}

void AutoplayNarrator::Completed(std::string level, std::string asset, std::string mode,
                                 double seconds) {
    AutoplayLevelReport report;
    report.level = std::move(level);
    report.asset = std::move(asset);
    report.mode = std::move(mode);
    report.completed = true;
    report.completions = 1;
    // Its own panels end it, without the main levels' completion call.
    report.delay = std::nullopt;
    report.simSeconds = seconds;
    completed_.push_back(std::move(report));
}

} // namespace game
