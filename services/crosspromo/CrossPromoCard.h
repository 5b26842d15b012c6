#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/module/InitializationResult.h"
#include "services/crosspromo/CrossPromo.h"
#include "services/crosspromo/CrossPromoImageView.h"
#include "services/crosspromo/CrossPromoVideoView.h"
#include "services/crosspromo/Resolution.h"

#include <optional>
#include <string>

namespace services {

/// A card that shows one promotion of the cross-promotion module: its title with an image or a
/// looping video, one impression per load, and its store link on a tap.
///
/// The card follows the module's state while enabled (unless it loads manually) and loads once
/// the module is ready; `content` stays hidden until an image is shown or the video is prepared.
/// Disabling the card empties it; enabling it again loads anew.
class CrossPromoCard : public engine::Component {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<CrossPromoImageView> image;
    engine::Ref<CrossPromoVideoView> video;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> button;

    /// Set in the scene: the card loads only when `Load` is called.
    bool LoadManually() const { return loadManually_; }
    /// For code that builds a card, before the card is first enabled.
    void SetLoadManually(bool manual) { loadManually_ = manual; }
    services::Resolution Resolution() const { return resolution_; }
    void SetResolution(services::Resolution resolution) { resolution_ = resolution; }
    bool ShowPinnedPromo() const { return showPinnedPromo_; }
    void SetShowPinnedPromo(bool show) { showPinnedPromo_ = show; }
    /// The key of the promotion to show; blank shows one at random.
    const std::string& PromoMap() const { return promoMap_; }
    void SetPromoMap(std::string map) { promoMap_ = std::move(map); }
    bool PlayVideo() const { return playVideo_; }
    void SetPlayVideo(bool play) { playVideo_ = play; }

    /// The promotion on display; none before the first load.
    const std::optional<CrossPromo>& CurrentPromo() const { return crossPromo_; }

    /// Empties the card and loads it again: at once when the module is ready, else once it is.
    void Load();
    void HideContent();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("content", &CrossPromoCard::content)
            .Add("image", &CrossPromoCard::image)
            .Add("video", &CrossPromoCard::video)
            .Add("titleText", &CrossPromoCard::titleText)
            .Add("button", &CrossPromoCard::button)
            .Add("resolution", &CrossPromoCard::resolution_)
            .Add("loadManually", &CrossPromoCard::loadManually_)
            .Add("showPinnedPromo", &CrossPromoCard::showPinnedPromo_)
            .Add("playVideo", &CrossPromoCard::playVideo_)
            .Add("promoMap", &CrossPromoCard::promoMap_);
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Whether the card loads at this module state: when the module is initialised and may
    /// show cross-promotion.
    virtual bool ShouldLoad(framework::InitializationResult state) const;
    /// Whether the card requests an impression when it shows a promotion.
    virtual bool SendsImpressions() const { return true; }

private:
    void ResetCard();
    void SubscribeToModuleState();
    void OnModuleState(framework::InitializationResult state);
    void LoadImage(const CrossPromo& promo);
    void LoadVideo(const CrossPromo& promo);
    engine::Routine DownloadAndPlayVideo(CrossPromo promo);
    void SendImpressionOnce();
    void ShowContent();
    void OnVideoReady();
    void OnVideoError(const std::string& message);
    void OnClick();

    services::Resolution resolution_ = services::Resolution::HighResolution;
    bool loadManually_ = false;
    bool showPinnedPromo_ = false;
    bool playVideo_ = false;
    std::string promoMap_;

    std::optional<CrossPromo> crossPromo_;
    bool loaded_ = false;
    bool showVideo_ = false;
    bool sentImpression_ = false;
    engine::RoutineHandle downloadAndPlayVideoRoutine_;
    engine::SubscriptionToken stateSubscription_ = 0;
    engine::SubscriptionToken videoReady_ = 0;
    engine::SubscriptionToken videoError_ = 0;
    engine::SubscriptionToken click_ = 0;
};

} // namespace services
