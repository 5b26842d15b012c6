/*
 * Draws one of several promoted games by weight when the panel is shown and opens its link when
 * the button is pressed. `ShowPanel` picks a slot and `ShowSlot` turns it into a sprite plus the
 * two addresses kept in `link` and `impression`. `ClickButton` later reads those two fields, so it
 * depends on a slot having been mapped first.
 */
#include "game/services/crosspromo/CrossPromoBigPanel.h"

#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/ui/Image.h"
#include "engine/web/WebRequests.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationPinned.h"
#include "game/core/tools/RandomSource.h"
#include "game/core/ui/CustomButton.h"
#include "game/levels/LevelManager.h"
#include "services/crosspromo/Brisel.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(CrossPromoBigPanel);

void CrossPromoBigPanel::InitializePanel(const engine::Ref<game::GameManager>& gameManager) {
    UIPanel::InitializePanel(gameManager);
    if (letsPlayBtn)
        letsPlayBtn->Initialize(gameManager, WeakAction(*this, &CrossPromoBigPanel::ClickButton));
    if (OurOtherGamesLcl)
        OurOtherGamesLcl->InitializeForLocalization(gameManager, "OUR_OTHER_GAMES");
    if (LetsPlayLcl) LetsPlayLcl->InitializeForLocalization(gameManager, "LETS_PLAY");
}

void CrossPromoBigPanel::ShowPanel() {
    UIPanel::ShowPanel();
    // Has to come before `ShowSlot`, which looks the slot's promotion id up in this list and maps
    // nothing while it is empty.
    AppArraySelected = AppArrayAnd;
    ShowSlot(SlotForRoll(RandomSource::Range(0, 100), Ratios));
}

// With ratios 0, 70, 80, 90, 100 a roll of 75 lies between 70 and 80 and gives slot 1. A roll of
// 100 matches no pair and falls back to 5 - 2 = 3.
int CrossPromoBigPanel::SlotForRoll(int roll, const std::vector<int>& ratios) {
    for (std::size_t k = 0; k + 1 < ratios.size(); ++k)
        if (ratios[k] <= roll && ratios[k + 1] > roll) return static_cast<int>(k);
    return ratios.size() >= 2 ? static_cast<int>(ratios.size()) - 2 : 0;
}

void CrossPromoBigPanel::ShowSlot(int slot) {
    const auto index = static_cast<std::size_t>(slot);
    if (!thumbnails.empty() && thumbnails[0] && index < thumbSprs.size())
        thumbnails[0]->SetSprite(thumbSprs[index]);
    if (index >= AppArraySelected.size()) return;
    const auto promo = services::Brisel::GetMappedPromo(AppArraySelected[index]);
    if (!promo || promo->impressionUrl.empty() || promo->clickUrl.empty()) return;
    link = promo->clickUrl;
    impression = promo->impressionUrl;
}

bool CrossPromoBigPanel::IsOpenableLink(std::string_view url) {
    return services::Brisel::IsOpenableLink(url);
}

void CrossPromoBigPanel::ClickButton() {
    // The link comes from downloaded promotion data: only web and store addresses are opened.
    if (!IsOpenableLink(link)) {
        engine::EngineLog::Error("CrossPromoBigPanel: not opening '" + link + "'");
        return;
    }
    engine::Application::OpenUrl(link);
    if (!impression.empty()) engine::WebRequests::Send({.url = impression}, [](const auto&) {});
}

void CrossPromoBigPanel::ClickNoThanksBtn() {
    HidePanel();
}

bool CrossPromoBigPanel::IsAvailable() const {
    // The size is cast to int before the subtraction, so an empty list gives -1 instead of
    // wrapping round. Ten names need an index of at least 9.
    const auto levels = GameManager::LevelsOf();
    return levels &&
           levels->LastPlayedLevelIndex() >= static_cast<int>(levels->LevelPrefabNames.size()) - 1;
}

} // namespace game
