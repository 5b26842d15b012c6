#include "game/core/localization/FontSwapper.h"

#include "engine/log/EngineLog.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Text.h"

namespace game {

void FontSwapper::FindMatchTexts() {
    for (const auto& label : texts) {
        if (label && label->FontName().empty()) matchedTexts.push_back(label);
    }
}

engine::Routine FontSwapper::Swap() {
    for (std::size_t i = 0; i < matchedTexts.size(); ++i) {
        co_await engine::NextFrame();
        const auto& label = matchedTexts[i];
        if (!label) continue;
        label->SetFontName(swapFont);
        engine::EngineLog::Log(label->DisplayName() + " is swapped");
    }
    engine::EngineLog::Log("Swapped completed");
    texts.clear();
    matchedTexts.clear();
}

} // namespace game
