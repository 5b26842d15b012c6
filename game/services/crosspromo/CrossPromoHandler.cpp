/*
 * Keeps the promotion card's holder pulsing, translated and clickable while it is enabled.
 * Enabling starts the heartbeat, maps the pinned promotion and subscribes to language changes;
 * disabling stops the pulse and drops the subscription. The mapped promotion is kept in
 * `crossPromo_`, which `OnClick` needs. The remaining methods are small controls for an owner that
 * fades the card, finds its frame and refreshes its texts.
 */
#include "game/services/crosspromo/CrossPromoHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PunchScale.h"
#include "game/core/GameManager.h"
#include "game/core/WeakAction.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "services/crosspromo/Brisel.h"

#include <utility>

namespace game {

namespace crosspromo_handler {

// One heartbeat cycle lasts four seconds: this three-second pause, then two punches of half a
// second each.
constexpr float kHeartbeatPause = 3.f;
constexpr float kPunchSeconds = 0.5f;
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 0.f;
const engine::Vector3 kPunch{0.15f, 0.15f, 0.15f};

// A null text is skipped, so a scene may wire only the rich or only the legacy variant of a label.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace crosspromo_handler

QUIMBLY_REGISTER_COMPONENT(CrossPromoHandler);

void CrossPromoHandler::DescribeFields(engine::FieldList<CrossPromoHandler>& fields) {
    fields.Add("cardReferences", &CrossPromoHandler::cardReferences)
        .Add("canvasGroup", &CrossPromoHandler::canvasGroup)
        .Add("videoPlayer", &CrossPromoHandler::videoPlayer)
        .Add("backgroundImage", &CrossPromoHandler::backgroundImage)
        .Add("buttonRichText", &CrossPromoHandler::buttonRichText)
        .Add("cpGameTitleRichText", &CrossPromoHandler::cpGameTitleRichText)
        .Add("cpAdsRichText", &CrossPromoHandler::cpAdsRichText)
        .Add("buttonLegacyText", &CrossPromoHandler::buttonLegacyText)
        .Add("cpGameTitleLegacyText", &CrossPromoHandler::cpGameTitleLegacyText)
        .Add("cpAdsLegacyText", &CrossPromoHandler::cpAdsLegacyText)
        .Add("cpHeadersLegacyText", &CrossPromoHandler::cpHeadersLegacyText)
        .Add("closeButton", &CrossPromoHandler::closeButton)
        .Add("localizedNameKey", &CrossPromoHandler::localizedNameKey)
        .Add("localizedNameKeyCpKey", &CrossPromoHandler::localizedNameKeyCpKey)
        .Add("localizedNameKeyCpAdsKey", &CrossPromoHandler::localizedNameKeyCpAdsKey)
        .Add("localizedNameKeyCpHeaderKey", &CrossPromoHandler::localizedNameKeyCpHeaderKey);
}

// The resting scale is read here, before the first heartbeat can change it, because
// `StopHeartbeat` restores this value. A configuration that is already set is kept.
void CrossPromoHandler::OnCreate() {
    scale_ = GetTransform()->LocalScale();
    gameManager_ = GameManager::Instance;
    if (!briselConfig) briselConfig = services::Brisel::Config();
}

// The promotion is mapped afresh on each enable. The old one is cleared first, so a failed mapping
// leaves `crossPromo_` empty and `OnClick` reports it instead of opening an earlier promotion.
void CrossPromoHandler::OnEnable() {
    StartHeartbeat();
    crossPromo_.reset();
    if (!briselConfig) {
        engine::EngineLog::Error("BriselConfig is null");
    } else if (const auto* data = services::Brisel::GetCrossPromoData(); data && !data->Promos.empty()) {
        // Before the module has promotions there is nothing to map (and nothing to report).
        crossPromo_ = services::Brisel::GetMappedPromo(briselConfig->CrossPromoData.PinnedPromoId);
    }
    // Only the button name is translated on enabling. The title and ads texts are filled by
    // `LocalizeCrossPromoTexts`, which runs on a language change or when the owner calls it.
    LocalizeButtonName();
    if (gameManager_) {
        auto localize = WeakAction(*this, &CrossPromoHandler::LocalizeCrossPromoTexts);
        languageChanged_ =
            engine::ScopedSubscription(gameManager_->OnLanguageChanged, std::move(localize));
    }
}

void CrossPromoHandler::OnDisable() {
    StopHeartbeat();
    languageChanged_.Disconnect();
}

// Repeats the teardown of `OnDisable` before the game manager reference is let go, so neither the
// tween nor the subscription outlives the component.
void CrossPromoHandler::OnDestroy() {
    StopHeartbeat();
    languageChanged_.Disconnect();
    gameManager_ = {};
}

void CrossPromoHandler::StartHeartbeat() {
    // A sequence that is still running is killed first; otherwise two of them would punch the same
    // transform at once.
    heartbeat_.Kill();
    const auto transform = GetTransform();
    heartbeat_ = engine::Sequence::Create();
    heartbeat_.AppendInterval(crosspromo_handler::kHeartbeatPause)
        .Append(engine::PunchScale(transform, crosspromo_handler::kPunch,
                                   crosspromo_handler::kPunchSeconds,
                                   crosspromo_handler::kPunchVibrato,
                                   crosspromo_handler::kPunchElasticity))
        .Append(engine::PunchScale(transform, crosspromo_handler::kPunch,
                                   crosspromo_handler::kPunchSeconds,
                                   crosspromo_handler::kPunchVibrato,
                                   crosspromo_handler::kPunchElasticity));
    // The loop has no end of its own and runs until `StopHeartbeat` kills it.
    heartbeat_.SetEase(engine::EaseType::OutBack).SetLoops(-1);
}

// Killing the sequence in the middle of a punch can leave the holder enlarged, so the scale
// recorded in `OnCreate` is written back. Without this the next heartbeat would start from the
// wrong size.
void CrossPromoHandler::StopHeartbeat() {
    heartbeat_.Kill();
    heartbeat_ = {};
    if (const auto transform = GetTransform()) transform->SetLocalScale(scale_);
}

// There is no promotion when the configuration was null, the module had no promotions yet, or the
// pinned id could not be mapped at the last enable. The click is then only logged.
void CrossPromoHandler::OnClick() {
    if (!crossPromo_) {
        engine::EngineLog::Error("Cross Promo is not mapped");
        return;
    }
    services::Brisel::Click(*crossPromo_);
}

void CrossPromoHandler::ControlCanvasGroup(float alpha) {
    if (!canvasGroup) {
        engine::EngineLog::Error("CanvasGroup is null");
        return;
    }
    canvasGroup->SetAlpha(alpha);
}

// Both flags change together, so a hidden card neither takes input nor blocks taps meant for what
// lies behind it.
void CrossPromoHandler::ControlCanvasGroupInteraction(bool isActive) {
    if (!canvasGroup) {
        engine::EngineLog::Error("CanvasGroup is null");
        return;
    }
    canvasGroup->SetInteractable(isActive);
    canvasGroup->SetBlocksRaycasts(isActive);
}

// The index comes from a rule's card type, so it can be out of range. Negative values are rejected
// before the cast, which would turn them into huge indices. With two frames, 0 and 1 return a
// frame, while -1 and 2 return null.
engine::Ref<engine::RectTransform> CrossPromoHandler::GetCardReference(int index) const {
    if (index < 0 || index >= static_cast<int>(cardReferences.size())) return {};
    return cardReferences[static_cast<std::size_t>(index)];
}

void CrossPromoHandler::LocalizeButtonName() {
    const std::string name = LocalizationManagerFV::GetTranslationByKey(localizedNameKey);
    LocalizationManagerFV::ArrangeRTLTextForUI(buttonRichText);
    LocalizationManagerFV::ArrangeRTLTextForUI(buttonLegacyText);
    crosspromo_handler::SetText(buttonRichText, name);
    crosspromo_handler::SetText(buttonLegacyText, name);
}

void CrossPromoHandler::LocalizeCrossPromoTexts() {
    LocalizeButtonName();
    using Localization = LocalizationManagerFV;
    // The "Quimbly 2 : " prefix is the same in every language; only the part after it is
    // translated.
    crosspromo_handler::SetText(cpGameTitleLegacyText,
                                "Quimbly 2 : " +
                                    Localization::GetTranslationByKey(localizedNameKeyCpKey));
    crosspromo_handler::SetText(cpAdsLegacyText,
                                Localization::GetTranslationByKey(localizedNameKeyCpAdsKey));
}

void CrossPromoHandler::ActivateFade() {
    if (backgroundImage) backgroundImage->SetAlpha(1.f);
}

} // namespace game
