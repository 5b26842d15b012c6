#pragma once

#include "game/core/CustomBehaviour.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {

/// The clip names that sound indices refer to: a level cue's clip index is a position in
/// `LevelAudioNames`, an interface sound's index a position in `UiAudioNames`. Both lists are
/// scene values; the game only reads them.
class AudioDepot : public CustomBehaviour {
public:
    /// Editing-time tool: appends to `LevelAudioNames` the name of every ".mp3" file in
    /// `levelSoundFolder` (each file name up to its first '.'), in file-name order, skipping
    /// names already listed and ".mp3.meta" files. Logs "Load all audios" once and
    /// "file: <path>" for each ".mp3" file. A folder that cannot be read adds nothing.
    void LoadAllAudios(const std::filesystem::path& levelSoundFolder);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("LevelAudioNames", &AudioDepot::LevelAudioNames)
            .Add("UiAudioNames", &AudioDepot::UiAudioNames);
    }

    /// Level clip names, loaded from "Audios/Levels/<name>"; an empty name is a position no
    /// clip is assigned to, which plays nothing as a position past the end does.
    std::vector<std::string> LevelAudioNames;
    /// Interface clip names, loaded from "Audios/UI/<name>".
    std::vector<std::string> UiAudioNames;
};

} // namespace game
