#pragma once

#include "game/levels/scripts/common/CustomTapLevel.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

/// One step of a multi-press level: what the press that brings the step counter to this step
/// does.
struct PressStep {
    /// The animation it switches `Skeleton_0` to; 0 marks the end of the row's steps.
    int animation = 0;
    kit::Loop loop = kit::Loop::No;
    /// StopAll before its sound.
    bool stopsAudio = false;
    kit::Sound sound{};
    /// Above 0: once `animation` has played, while the counter still stands at this step,
    /// `Skeleton_0` loops this animation and `soundLater` plays.
    int loopsTo = 0;
    kit::Sound soundLater{};
};

/// A row of the multi-press table: the steps in press order; the last one completes.
struct PressSequenceRow {
    /// Deb2 before every press.
    bool debounced = false;
    std::array<PressStep, 3> steps{};
    /// The completion delay at the last step, evaluated at that press.
    kit::DelayExpr delay{};

    constexpr int StepCount() const {
        int count = 0;
        while (count < static_cast<int>(steps.size()) && steps[count].animation > 0) ++count;
        return count;
    }
};

/// The multi-press family: one custom tap in no slot whose presses the step counter counts;
/// press n runs step n of the row (a press past the steps only counts), and the last step
/// switches the tap off and completes. `Self` declares `static constexpr PressSequenceRow
/// kRow`, may rename the tap's field (`kTapField`) and adds to the last press in
/// `AfterLastPress()`.
template <class Self> class PressSequenceLevel : public CustomTapLevel {
public:
    static constexpr std::string_view kTapField = "Tap";

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomTapLevel::DescribeFields(fields);
        fields.Add(std::string(Self::kTapField), &PressSequenceLevel::Tap);
    }
    static LevelScriptNeeds Needs(LevelScriptNeeds extra = {}) {
        constexpr const PressSequenceRow& row = Self::kRow;
        for (int i = 0; i < row.StepCount(); ++i) {
            const PressStep& step = row.steps[i];
            extra.animationIndices.push_back(step.animation);
            if (step.loopsTo > 0) extra.animationIndices.push_back(step.loopsTo);
            for (const auto& sound : {step.sound, step.soundLater}) {
                const auto cues = sound.Positions();
                extra.cueIndices.insert(extra.cueIndices.end(), cues.begin(), cues.end());
            }
        }
        return kit::SingleMechanicNeeds(row.delay, {Self::kOpening}, std::move(extra));
    }
    /// The sound at the opening.
    static constexpr kit::Sound kOpening = kit::Sound::None();

    engine::Ref<game::Tap> Tap;

protected:
    virtual void AfterLastPress() {}

    kit::Sound Opening() const override { return Self::kOpening; }
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Wire(Tap, gameManager, Bind(&PressSequenceLevel::Click));
        Mechanics.push_back(Tap);
    }

private:
    void Click() {
        constexpr const PressSequenceRow& row = Self::kRow;
        if (row.debounced && !Debounced()) return;
        const int n = CountPress();
        if (n < 1 || n > row.StepCount()) return;
        const PressStep& step = row.steps[n - 1];
        const bool last = n == row.StepCount();
        if (last) Tap->Disable();
        Sw(step.animation, step.loop);
        if (last) Done(row.delay);
        if (step.stopsAudio) StopAllLevelAudio();
        Play(step.sound);
        if (step.loopsTo > 0) {
            Later(kit::D(step.animation), [this, n, &step] {
                if (CounterCurrentLevel != n) return;
                Sw(step.loopsTo, kit::Loop::Yes);
                Play(step.soundLater);
            });
        }
        if (last) AfterLastPress();
    }
};

} // namespace game
