#pragma once

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Skeleton;
class Text;
} // namespace engine

namespace game {

class LeftOrRightLevel;
class SnapshotPage;
class SocialPageReactionPool;

/// The mock live broadcast once the curtains open: the dressed character, a view and a heart
/// counter that run up on their own and faster for a moment after each tap, and, after
/// `socialPageLifeTimeValue` seconds, the snapshot page. The counts reached are stored, so the
/// next broadcast starts where this one stopped.
class LeftOrRightSocialPage : public CustomBehaviour {
public:
    static constexpr const char* LayerName = "MOVIE_1";
    static constexpr const char* NewRecordKey = "newRecordValue";
    static constexpr const char* NewHeartKey = "newHeartValue";
    static constexpr int kCounterEnd = 100000000;
    static constexpr int kMinEmissionRate = 2;
    static constexpr int kMaxEmissionRate = 10;

    /// The level's character wears the chosen outfit and the page's lifetime starts.
    void Init(const engine::Ref<LeftOrRightLevel>& level);
    /// The tap handler: a burst of speed for both counters and the emoji fountain.
    void IncreaseClick();
    /// Takes the counts for the snapshot and stores them.
    void Save();
    void SetViewText();
    void SetHeartText();
    int GetNewRecord() const;
    int GetNewHeart() const;
    void SetNewRecord() const;
    /// The translated "LIVE" label.
    static std::string LiveName();
    void LocalizeLiveName();
    /// Puts the tap hint's own canvases on `LayerName`.
    void ArrangeSortingLayers();
    void Kill();
    void ToggleEvents(bool isToggled);

    int LastViewAmount() const { return lastViewAmount_; }
    int LastHeartAmount() const { return lastHeartAmount_; }
    int CurrentViewAmount() const { return _currentViewAmount; }
    int CurrentHeartAmount() const { return _currentHeartAmount; }
    int TapCount() const { return _tapCount; }
    /// The emoji fountain's emission rate, 2 to 10.
    int EmissionRate() const { return emissionRate_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("characterSkeleton", &LeftOrRightSocialPage::characterSkeleton)
            .Add("socialPageLifeTimeValue", &LeftOrRightSocialPage::socialPageLifeTimeValue)
            .Add("snapshotPage", &LeftOrRightSocialPage::snapshotPage)
            .Add("viewText", &LeftOrRightSocialPage::viewText)
            .Add("liveText", &LeftOrRightSocialPage::liveText)
            .Add("heartText", &LeftOrRightSocialPage::heartText)
            .Add("cursor", &LeftOrRightSocialPage::cursor)
            .Add("tap", &LeftOrRightSocialPage::tap)
            .Add("tapBg", &LeftOrRightSocialPage::tapBg)
            .Add("tapButton", &LeftOrRightSocialPage::tapButton)
            .Add("viewStartSpeed", &LeftOrRightSocialPage::viewStartSpeed)
            .Add("viewBoostMultiplier", &LeftOrRightSocialPage::viewBoostMultiplier)
            .Add("cooldownTimer", &LeftOrRightSocialPage::cooldownTimer)
            .Add("heartStartSpeed", &LeftOrRightSocialPage::heartStartSpeed)
            .Add("heartBoostMultiplier", &LeftOrRightSocialPage::heartBoostMultiplier)
            .Add("emojiFountainParticle", &LeftOrRightSocialPage::emojiFountainParticle)
            .Add("arrows", &LeftOrRightSocialPage::arrows)
            .Add("reactionPool", &LeftOrRightSocialPage::reactionPool);
    }

    engine::Ref<engine::Skeleton> characterSkeleton;
    /// Seconds before the snapshot.
    float socialPageLifeTimeValue = 5.f;
    engine::Ref<game::SnapshotPage> snapshotPage;
    engine::Ref<engine::Text> viewText;
    engine::Ref<engine::Text> liveText;
    engine::Ref<engine::Text> heartText;
    /// The tap hint, drawn on `LayerName`.
    engine::Ref<engine::Image> cursor;
    engine::Ref<engine::Image> tap;
    engine::Ref<engine::Image> tapBg;
    engine::Ref<engine::Button> tapButton;
    /// Counts per second, plus the boost per tap of the running burst.
    float viewStartSpeed = 5.f;
    float viewBoostMultiplier = 0.f;
    /// Milliseconds without a tap that end a burst.
    float cooldownTimer = 1.f;
    float heartStartSpeed = 5.f;
    float heartBoostMultiplier = 0.f;
    /// Shown while the fountain plays.
    engine::Ref<engine::SceneObject> emojiFountainParticle;
    /// Shown while taps come in.
    std::vector<engine::Ref<engine::Image>> arrows;
    /// Each tap sends up one floating reaction from it; may be absent.
    engine::Ref<SocialPageReactionPool> reactionPool;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LifeTime(engine::Ref<LeftOrRightLevel> level);
    /// Ends a burst once `cooldownTimer` ms pass without a tap.
    engine::Routine WatchBurst();
    /// Restarts a counter from `amount` at `speed` counts per second, showing it in `text`.
    engine::Tween StartCounter(int& amount, float speed, const engine::Ref<engine::Text>& text);
    void ShowArrows(bool isShown);
    void StopFountain();
    /// Both counters, the cursor's pulse and the fountain stop.
    void StopAnimations();

    int lastViewAmount_ = 0;
    int lastHeartAmount_ = 0;
    int _newHeartValue = 0;
    int _newRecordValue = 0;
    int _tapCount = 0;
    engine::Tween viewTween_;
    engine::Tween heartTween_;
    engine::Tween cursorTween_;
    /// Unscaled seconds of the last tap; none before the first.
    std::optional<float> lastTapAt_;
    bool _isTapped = false;
    bool _isParticlePlayed = false;
    int emissionRate_ = kMinEmissionRate;
    int _currentViewAmount = 0;
    int _currentHeartAmount = 0;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
