#pragma once

#include "engine/assets/FieldCodec.h"

namespace game {

/// One level sound cue as authored in the level asset.
struct IndexTimeForAudio {
    /// Index of the clip in the audio manager's list of level clip names.
    int Index = 0;
    /// Delay in frames at 30 per second; for repeating cues also the period.
    int Frame = 0;
    /// Loop flag used by `LevelBase::PlayAllLevelAudios`.
    bool IsLooped = false;

    static void DescribeFields(engine::FieldList<IndexTimeForAudio>& fields) {
        fields.Add("Index", &IndexTimeForAudio::Index)
            .Add("Frame", &IndexTimeForAudio::Frame)
            .Add("IsLooped", &IndexTimeForAudio::IsLooped);
    }
};

} // namespace game
