#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"
#include "game/services/crosspromo/CrossPromoSettings.h"

namespace engine {
class Slider;
} // namespace engine

namespace game {

/// The studio's own boot component, the second start-up path: it starts the publisher's modules
/// in a short chain (privacy policy, consent, remote configuration, inventory, then purchases
/// and the rest without waiting), activates the social SDK right after the inventory request,
/// fills the loading bar over 5 s and then loads the game scene "Movie" once. It does not hold
/// the game scene until the modules report.
class Init : public engine::Component {
public:
    static constexpr const char* kGameScene = "Movie";
    static constexpr float kFillSeconds = 5.f;

    /// The first link of the chain; runs at start.
    void InitializeRAVOR();
    /// The second half: the remaining modules started without waiting, a running fill completed
    /// at once, a new 5 s fill begun. Run by the chain and by the consent screen's OK.
    void AfterConsent();
    /// Starts and activates the social SDK; advertiser tracking is on exactly when the stored
    /// consent answer is yes at that moment.
    static void InitializeFacebook();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("crossPromoSettings", &Init::crossPromoSettings)
            .Add("loadingBar", &Init::loadingBar);
    }

    CrossPromoSettings crossPromoSettings;
    engine::Ref<engine::Slider> loadingBar;
    engine::Tween _loadingBarTween;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static void ActivateFacebook();
    void LoadGameScene();

    bool isGameSceneRequested_ = false;
};

} // namespace game
