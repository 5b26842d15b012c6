#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/Event.h"
#include "engine/video/VideoPlayer.h"
#include "services/crosspromo/BriselConfig.h"
#include "services/crosspromo/CrossPromo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameManager;

/// The holder of the cross-promotion card: the card's two frames, its fade and texts, and a
/// heartbeat that punches the holder's scale while it is enabled.
class CrossPromoHandler : public engine::Component {
public:
    /// The card's frames; the index is the rule's `cardType`.
    std::vector<engine::Ref<engine::RectTransform>> cardReferences;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Image> backgroundImage;
    /// The module's configuration; the module's own when the scene sets none.
    std::shared_ptr<services::BriselConfig> briselConfig;
    engine::Ref<engine::Text> buttonRichText;
    engine::Ref<engine::Text> cpGameTitleRichText;
    engine::Ref<engine::Text> cpAdsRichText;
    engine::Ref<engine::Text> buttonLegacyText;
    engine::Ref<engine::Text> cpGameTitleLegacyText;
    engine::Ref<engine::Text> cpAdsLegacyText;
    engine::Ref<engine::Text> cpHeadersLegacyText;
    engine::Ref<engine::Button> closeButton;
    std::string localizedNameKey = "LETS_PLAY";
    std::string localizedNameKeyCpKey = "CP_GAME_TITLE";
    std::string localizedNameKeyCpAdsKey = "CP_ADS";
    std::string localizedNameKeyCpHeaderKey = "CP_HEADER";

    const engine::Ref<engine::Button>& CloseButton() const { return closeButton; }
    const engine::Ref<engine::VideoPlayer>& VideoPlayer() const { return videoPlayer; }

    /// Opens the mapped promotion's link through the module.
    void OnClick();
    void ControlCanvasGroup(float alpha);
    /// Interactable and raycast blocking together.
    void ControlCanvasGroupInteraction(bool isActive);
    /// The frame at `index`; null outside the list.
    engine::Ref<engine::RectTransform> GetCardReference(int index) const;
    /// The button name, then the title ("Quimbly 2 : " and the translated game title) and the
    /// ads text.
    void LocalizeCrossPromoTexts();
    /// The background image fully opaque.
    void ActivateFade();

    /// The promotion the handler mapped when last enabled.
    const std::optional<services::CrossPromo>& MappedPromo() const { return crossPromo_; }

    static void DescribeFields(engine::FieldList<CrossPromoHandler>& fields);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartHeartbeat();
    void StopHeartbeat();
    void LocalizeButtonName();

    engine::Sequence heartbeat_;
    std::optional<services::CrossPromo> crossPromo_;
    engine::Vector3 scale_ = engine::Vector3::One();
    engine::Ref<game::GameManager> gameManager_;
    engine::ScopedSubscription languageChanged_;
};

} // namespace game
