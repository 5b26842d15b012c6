#pragma once

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/services/crosspromo/CrossPromoHandler.h"
#include "game/services/crosspromo/CrossPromoSettings.h"
#include "game/services/crosspromo/CrossPromoViewData.h"
#include "services/crosspromo/CrossPromoCard.h"

#include <memory>
#include <vector>

namespace game {

class FernvaleConfig;

/// Shows the cross-promotion card over the level at the transitions the rules name, in the
/// handler's frame for the rule's card type, and closes it on a background tap, its close button
/// or (with automatic next level) after the configured time.
class CrossPromoManager : public CustomBehaviour {
public:
    static constexpr float kScaleInSeconds = 0.35f;
    static constexpr float kScaleInDelay = 0.35f;
    static constexpr float kMiniCardScale = 0.5f;

    engine::Ref<game::CrossPromoHandler> crossPromoHandler;
    engine::Ref<services::CrossPromoCard> crossPromoCard;
    engine::Ref<engine::Image> crossPromoBg;
    /// Covers the screen behind the card.
    engine::Ref<engine::Button> crossPromoClickableBackground;
    /// "Config/CrossPromoSettings" unless set before `Initialize`.
    std::shared_ptr<game::CrossPromoSettings> crossPromoSettings;
    /// The root's studio settings, taken at `Initialize`.
    std::shared_ptr<game::FernvaleConfig> FernvaleConfig;
    /// The root's gameplay canvas, taken at `Initialize`.
    engine::Ref<engine::Canvas> gameplayCanvas;

    /// Hides the card, loads it with the pinned promotion and, with automatic next level,
    /// follows the hub's level transitions and the close button.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;
    /// Shows the card of the first rule for the current level (`displayIndex` − 1 equals the
    /// current level index); nothing in special mode or without such a rule.
    void PopulateView();
    /// Background, handler fade, interaction and raycast blocking on or off.
    void ActivateCrossPromoCard(bool isActive);
    /// The card object's scale to one or zero.
    void EnableCrossPromoCard(bool isEnabled);
    void LoadCrossPromo();
    /// The background image fully opaque.
    void ActivateCrossPromoFade();

    /// The rules shown in this run.
    const std::vector<CrossPromoViewData>& ShownList() const { return shownList_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("crossPromoHandler", &CrossPromoManager::crossPromoHandler)
            .Add("crossPromoCard", &CrossPromoManager::crossPromoCard)
            .Add("crossPromoBg", &CrossPromoManager::crossPromoBg)
            .Add("crossPromoClickableBackground", &CrossPromoManager::crossPromoClickableBackground);
    }

protected:
    void OnDestroy() override;

private:
    bool AutoNextLevel() const;
    /// Hides and deactivates the card and gives the level its interaction back.
    void CloseCard();
    /// The handler's close button object on or off, when there is one.
    void SetCloseButtonActive(bool isActive);
    void PlaceCard(const LiveOps::CrossPromoData& rule);
    void ApplyCloseBehaviour(int cardType);
    void SetVideo(const LiveOps::CrossPromoData& rule);
    void SetLevelInteraction(bool isActive);

    std::vector<CrossPromoViewData> shownList_;
    engine::Tween scaleIn_;
    engine::SubscriptionToken levelTransition_ = 0;
    engine::SubscriptionToken closeClick_ = 0;
    engine::SubscriptionToken backgroundClick_ = 0;
};

} // namespace game
