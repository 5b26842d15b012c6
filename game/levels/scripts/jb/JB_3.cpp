// Custom-tap level JB_3: a dance told on eight skeletons. The first press swaps the speaker in,
// the second completes after animation 7 of the background and plays the finale; later
// presses only count. The skeletons are left as the asset starts them.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/CustomTapLevel.h"

namespace game {

// Routes each press of one tap into Complete, where the press count picks the step. A step acts
// partly at once and partly 1 s later through Later, so the button answers before the scene
// changes. The looping cue is shared by the whole level: Setup starts it, the first press replaces
// it and the second stops it after a delay.
class JB_3 final : public CustomTapLevel {
public:
    // The base fields are added first. The string keys are separate from the member names, as with
    // _02_KIRIS_TAB_1 for entranceTab1_, so renaming a member must leave its key alone.
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add("Tap", &JB_3::Tap)
            .Add("_01_BACKGROUND", &JB_3::background_)
            .Add("_01_DANCE", &JB_3::dance_)
            .Add("_02_KIRIS_TAB_1", &JB_3::entranceTab1_)
            .Add("_02_SPEAKER_TAB_1", &JB_3::speakerTab1_)
            .Add("_03_KIRIS_CYCLE", &JB_3::entranceCycle_)
            .Add("_04_TAB_2", &JB_3::tab2_)
            .Add("_BUTTON_TAB_1", &JB_3::buttonTab1_)
            .Add("_BUTTON_TAB_2", &JB_3::buttonTab2_);
    }

    /// The animation of `_01_BACKGROUND` whose length is the completion delay.
    static constexpr int kBackgroundFinale = 7;

    engine::Ref<game::Tap> Tap;

    // Empty on purpose of the override: the opening comes from InitializeMechanics and Setup
    // instead.
    void PlayScreen() override {}

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(Tap, gameManager, Bind(&JB_3::Complete));
        Show(background_);
        Show(dance_);
        Hide(entranceTab1_);
        Hide(speakerTab1_);
        Hide(entranceCycle_);
        Hide(tab2_);
        Show(buttonTab1_);
        Hide(buttonTab2_);
        Mechanics.push_back(Tap);
    }
    void Setup() override { LoopCue(0, 10); }

private:
    void Complete() {
        switch (CountPress()) {
        case 1:
            // Cue 0 is stopped before cue 1 starts; in the other order the stop would follow the
            // new loop.
            StopLoop();
            LoopCue(1, 10);
            SkeletonTools::Play(buttonTab1_);
            Later(kit::Sec(1), [this] {
                Hide(background_);
                Show(entranceCycle_);
                Show(speakerTab1_);
            });
            break;
        case 2:
            Show(buttonTab2_);
            SkeletonTools::Play(buttonTab2_);
            Hide(buttonTab1_);
            // Called at the press itself, so the delay also covers the 1 s wait below. The first
            // press may already have hidden background_; only its animation length is read here.
            CompleteByTime(SkeletonTools::Duration(background_, kBackgroundFinale));
            Later(kit::Sec(1), [this] {
                Hide(dance_);
                Hide(entranceCycle_);
                Hide(speakerTab1_);
                SkeletonTools::Play(buttonTab2_);
                Show(tab2_);
                SkeletonTools::Play(tab2_);
                Cue(2);
                Cue(3);
                // Nested in the 1 s wait, so looping stops 5 s after the second press.
                Later(kit::Sec(4), [this] { StopLevelAudioLooping(); });
            });
            break;
        default:
            break;
        }
    }

    engine::Ref<engine::Skeleton> background_;
    engine::Ref<engine::Skeleton> dance_;
    engine::Ref<engine::Skeleton> entranceTab1_;
    engine::Ref<engine::Skeleton> speakerTab1_;
    engine::Ref<engine::Skeleton> entranceCycle_;
    engine::Ref<engine::Skeleton> tab2_;
    engine::Ref<engine::Skeleton> buttonTab1_;
    engine::Ref<engine::Skeleton> buttonTab2_;
};

// The one mechanic is the Tap pushed in InitializeMechanics, and the cue list covers cues 0 to 3
// played by Setup and Complete.
QUIMBLY_REGISTER_LEVEL(JB_3,
                       {.mechanicCount = 1, .animationIndices = {}, .cueIndices = {0, 1, 2, 3}});

} // namespace game
