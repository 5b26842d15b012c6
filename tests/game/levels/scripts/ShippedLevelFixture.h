#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioDepot.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/ui/UIManager.h"
#include "game/core/ui/panels/EtcPanel.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "sdk/admost/AdmostRemoteConfig.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/support/DrawEraseTapFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

namespace testing_support {

/// A delay as the level tables write it: a constant in seconds plus durations of animations of
/// `Skeleton_0`.
struct TableDelay {
    std::vector<int> durations;
    float constant = 0.f;
};

/// The delay most rows give: the duration of animation 1.
inline const TableDelay kD1{{1}};

/// A switch of `Skeleton_0` some time after the success: to `animation` once `after` has passed.
struct LaterSwitch {
    TableDelay after;
    int animation;
};

/// Which cues a level plays, by position in its cue list; `kAllCues` stands for every cue.
using Cues = std::vector<int>;
inline const Cues kAllCues{-1};

/// A move of a level table: a tap on a mechanic of `Mechanics`, a drag of it along its hint,
/// or a stroke along its hint.
struct Move {
    enum class Kind { Tap, Drag, Trace };
    Kind kind;
    std::size_t mechanic;
};
inline Move T(std::size_t mechanic) {
    return {Move::Kind::Tap, mechanic};
}
inline Move Dr(std::size_t mechanic) {
    return {Move::Kind::Drag, mechanic};
}
inline Move Tr(std::size_t mechanic) {
    return {Move::Kind::Trace, mechanic};
}

/// The game scene playing one shipped (generated) level asset, chosen by its remote-order name
/// ("LV_3", "JB_6"), with its completions recorded from its initialisation on. The pointer
/// helpers take world points of the level's mechanics canvas.
class ShippedLevelTest : public LevelInPlayTest {
protected:
    static constexpr const char* kCueClips[] = {"Cue0", "Cue1", "Cue2", "Cue3"};

    void TearDown() override {
        LevelInPlayTest::TearDown();
        sdk::RemoteValues::Clear();
        sdk::AdmostRemoteConfig::Reset();
        sdk::FirebaseRemoteConfig::Reset();
    }

    /// Serves `name` as the remote level order, starts the scene and runs until the level's
    /// script has initialised (its `Mechanics` filled); false when it does not within `limit`.
    bool Play(const std::string& name, float limit = 5.f) {
        sdk::RemoteValues::Set({{"LevelOrderText: 1", nlohmann::json{{"NewList", {name}}}.dump()}});
        LoadGameScene();
        Frame();
        for (float passed = 0.f; passed < limit; passed += engine::Engine::kDefaultFrameSeconds) {
            if (level = Root().LevelManager->CurrentLevel; level && !level->Mechanics.empty()) {
                RecordCompletions();
                return true;
            }
            Frame();
        }
        return false;
    }

    /// `Play`, with the level clips named after the cue positions (every cue of the shipped
    /// levels plays the clip of its own position), so `CuesRequested` can tell them apart.
    bool PlayNamingCueClips(const std::string& name) {
        if (!Play(name)) return false;
        Root().AudioManager->AudioDepot->LevelAudioNames.assign(std::begin(kCueClips),
                                                                std::end(kCueClips));
        return true;
    }
    /// The cue positions the level has asked the audio manager to play so far. A cue counts
    /// once its clip played, or once the clip was looked up and found missing (the clip
    /// manifest may list no level clips; the look-up then warns once per clip).
    Cues CuesRequested() {
        Cues cues;
        for (int i = 0; i < static_cast<int>(std::size(kCueClips)); ++i) {
            const std::string clip = std::string("Audios/Levels/") + kCueClips[i];
            const bool played = !engine::AudioRecorder::Current().PlaysOf(clip).empty();
            if (played || Log().Count("Audio clip '" + clip + "' was not found") > 0)
                cues.push_back(i);
        }
        return cues;
    }
    /// `cues` with `kAllCues` spelled out as this level's cue positions, joined to `before`.
    Cues Union(const Cues& before, const Cues& cues) const {
        Cues all = before;
        if (cues == kAllCues) {
            for (int i = 0; i < static_cast<int>(level->IndexTime.size()); ++i) all.push_back(i);
        } else {
            all.insert(all.end(), cues.begin(), cues.end());
        }
        std::sort(all.begin(), all.end());
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }

    /// The name the level's script is registered under ("Level_24"); empty when it is not.
    std::string RegisteredName() const {
        const auto* type = engine::ComponentRegistry::Instance().Find(typeid(*level));
        return type ? type->Name() : std::string();
    }

    engine::Ref<engine::Component> Mechanic(std::size_t index = 0) const {
        return level->Mechanics.at(index);
    }
    static engine::Vector2 PositionOf(const engine::Ref<engine::Component>& component) {
        return component->GetTransform()->Position().XY();
    }
    /// The last point of hint `index`'s path.
    engine::Vector2 HintEnd(std::size_t index = 0) const {
        return level->LevelHint->Hints.at(index)->Locations.back()->Position().XY();
    }
    int CurrentAnimation() const {
        return game::SkeletonTools::GetCurrentAnimationIndex(level->Skeleton_0);
    }
    float Duration(int index) const {
        return game::SkeletonTools::Duration(level->Skeleton_0, index);
    }
    /// Seconds of `delay` on this level's skeleton.
    float Evaluate(const TableDelay& delay) const {
        float seconds = delay.constant;
        for (const int index : delay.durations) seconds += Duration(index);
        return seconds;
    }

    /// The level has completed once, with `delay` given to the next-level panel (above 0: the
    /// asset leaves room for the seconds a row takes off).
    void ExpectOneCompletionAfter(const TableDelay& delay) const {
        ASSERT_EQ(completions, 1);
        ASSERT_EQ(delays.size(), 1u);
        EXPECT_NEAR(delays.front(), Evaluate(delay), 1e-4f);
        EXPECT_GT(delays.front(), 0.f) << "the asset leaves room for the seconds the row takes off";
    }

    engine::Vector2 ScreenOf(engine::Vector2 world) const override {
        return engine::Canvas::Of(*Mechanic())->WorldToScreenPoint(engine::Vector3(world));
    }
    /// A press at `from` and moves in `steps` even steps to `to`, the finger kept down.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
    }
    /// The move the level's first hint shows: a tap on a one-point hint, else a drag along
    /// it released at its end.
    void FollowHint() {
        const auto& path = level->LevelHint->Hints.at(0)->Locations;
        if (path.size() == 1) {
            Press(HintEnd());
            Release(HintEnd());
            return;
        }
        Drag(PositionOf(Mechanic()), HintEnd());
        Release(HintEnd());
    }
    /// The level's object at `path` ("Art/vault", "Mechanics/plusTap").
    engine::Ref<engine::Transform> Object(const std::string& path) const {
        return level->GetTransform()->Find(path);
    }
    /// A press and release where the level's object at `path` stands.
    void TapObject(const std::string& path) {
        const auto at = Object(path)->Position().XY();
        Press(at);
        Release(at);
    }
    /// Whether the wrong-answer cross shows.
    bool CrossShown() {
        const auto& cross = Root().UiManager->EtcPanel->Cross;
        return cross && cross->ActiveSelf();
    }
    /// A press and release on mechanic `index` of `Mechanics` where it stands.
    void TapMechanic(std::size_t index) {
        const auto at = PositionOf(Mechanic(index));
        Press(at);
        Release(at);
    }
    /// Mechanic `index`'s item picked where it stands, dragged to the end of hint `index`'s
    /// path and released there.
    void DragAlongHint(std::size_t index) {
        Drag(PositionOf(Mechanic(index)), HintEnd(index));
        Release(HintEnd(index));
    }
    /// `move` made on the level in play.
    void Make(const Move& move) {
        switch (move.kind) {
        case Move::Kind::Tap:
            TapMechanic(move.mechanic);
            break;
        case Move::Kind::Drag:
            DragAlongHint(move.mechanic);
            break;
        case Move::Kind::Trace:
            TraceHint(move.mechanic);
            break;
        }
    }
    /// `moves` made in order, `between` seconds apart, none of them but the last completing the
    /// level; then the simulated clock runs until the level completes or `within` seconds
    /// have passed.
    void SolveWith(const std::vector<Move>& moves, float between, float within) {
        for (std::size_t i = 0; i < moves.size(); ++i) {
            SCOPED_TRACE("move " + std::to_string(i));
            if (i > 0) RunFor(between);
            ASSERT_EQ(completions, 0) << "completed before its last move";
            Make(moves[i]);
        }
        for (float waited = 0.f; completions == 0 && waited < within; waited += 0.05f)
            RunFor(0.05f);
    }
    /// Presses at the first point of hint `index`'s path, moves through the others and lifts:
    /// a scrub or a stroke along it.
    void TraceHint(std::size_t index = 0) {
        const auto& path = level->LevelHint->Hints.at(index)->Locations;
        Press(path.front()->Position().XY());
        for (std::size_t i = 1; i < path.size(); ++i) MoveTo(path[i]->Position().XY());
        Release(path.back()->Position().XY());
    }

    engine::Ref<game::LevelBase> level;
};

} // namespace testing_support
