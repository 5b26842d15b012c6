#pragma once

#include "engine/assets/FieldCodec.h"

#include <cassert>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A sound the game ships, known by its resource path and its length. Headless, a clip is only
/// its length: the clip manifest lists every shipped clip.
class AudioClip {
public:
    /// Resource path of the clip manifest ("<assets>/audio/clips.json"): a JSON object mapping
    /// clip paths such as "Audios/Levels/door_open" to their lengths in seconds.
    static constexpr std::string_view kManifestPath = "audio/clips";

    /// `length` in seconds, above 0.
    AudioClip(std::string path, double length) : path_(std::move(path)), length_(length) {
        assert(length > 0 && "a clip has a positive length");
    }

    /// The clip at a resource path, or null when the manifest does not list it; a missing clip
    /// writes one warning per path for the engine's lifetime. The manifest is read on the first
    /// load of each engine; loading the same path again answers the same clip.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    const std::string& Path() const { return path_; }
    /// Seconds.
    double Length() const { return length_; }

private:
    std::string path_;
    double length_;
};

/// A clip field of an asset: the clip's resource path, or null for none. A path the manifest
/// does not list binds a null clip (with the missing clip's warning), not an asset error.
template <> struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static bool Read(const nlohmann::json& json, std::shared_ptr<const AudioClip>& out,
                     BindContext& context);
    static void Copy(const std::shared_ptr<const AudioClip>& from,
                     std::shared_ptr<const AudioClip>& to, const CloneContext&) {
        to = from;
    }
};

} // namespace engine
