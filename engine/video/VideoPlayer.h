#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/util/Event.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RenderTexture;

/// Plays a video file or URL into a render texture.
///
/// Headless, a video is what the video manifest ("<assets>/video/videos.json") says of it: an
/// object mapping videos to `{"length": seconds, "width": pixels, "height": pixels}`. A URL
/// (http or https) is listed under the URL itself; there is no network. A file is a path, with
/// or without "file://", relative paths being taken from the streaming-assets folder; it must
/// exist and is listed under its path relative to the streaming-assets folder or else under its
/// file name.
///
/// Preparing takes one frame: in the next frame's per-frame callbacks the player raises
/// `PrepareCompleted`, or `ErrorReceived` for an empty source, a missing file or an unlisted
/// video (with a warning line). Playing runs on real time (the sum of the frames' unscaled
/// deltas on the simulated clock), draws one frame into the target texture per engine frame,
/// and on reaching the end raises `LoopPointReached`, then starts over when looping or stops
/// and raises `Finished`. Disabling the player or its object stops it.
///
/// Asset fields: "url", "isLooping" and "playOnAwake".
class VideoPlayer final : public Component {
public:
    /// Resource path of the video manifest.
    static constexpr std::string_view kManifestPath = "video/videos";
    /// Direct audio tracks a player can address.
    static constexpr int kMaxAudioTracks = 64;

    /// What the manifest says of a video: seconds and pixels.
    struct VideoInfo {
        double length = 0;
        int width = 0;
        int height = 0;
    };

    static void DescribeFields(FieldList<VideoPlayer>& fields);

    const std::string& Url() const { return url_; }
    /// A new source stops the player and drops its preparation.
    void SetUrl(std::string url);
    bool IsLooping() const { return looping_; }
    void SetLooping(bool looping);
    /// Plays the source each time the player is enabled, when it has one; default true.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake);

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return texture_; }
    /// Null draws nowhere.
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);

    /// Volume of a direct audio track, 0..1; default 1. `track` is 0..kMaxAudioTracks-1.
    float DirectAudioVolume(int track) const;
    /// Clamped to 0..1.
    void SetDirectAudioVolume(int track, float volume);

    /// Starts preparing the source unless it is prepared or being prepared. A disabled player,
    /// or one on an inactive object, warns and does nothing.
    void Prepare();
    /// Plays from the start; an unprepared player is prepared first and plays once prepared.
    /// Does nothing while playing.
    void Play();
    /// Stops playing or preparing and drops the preparation.
    void Stop();

    bool IsPrepared() const { return state_ == State::Prepared || state_ == State::Playing; }
    bool IsPlaying() const { return state_ == State::Playing; }
    /// Seconds into the video; 0 when it does not play.
    double Time() const;
    /// Seconds, and pixels; 0 until prepared.
    double Length() const { return IsPrepared() ? info_.length : 0; }
    int Width() const { return IsPrepared() ? info_.width : 0; }
    int Height() const { return IsPrepared() ? info_.height : 0; }

    Event<>& PrepareCompleted() { return prepareCompleted_; }
    /// The argument is the error's message.
    Event<const std::string&>& ErrorReceived() { return errorReceived_; }
    Event<>& LoopPointReached() { return loopPointReached_; }
    /// Raised when a video that does not loop stops at its end.
    Event<>& Finished() { return finished_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    enum class State { Idle, Preparing, Prepared, Playing };

    bool CanRun() const;
    void BeginPreparing();
    void CompletePreparing();
    void StartPlaying();
    void Advance();
    void Reset();

    std::string url_;
    bool looping_ = false;
    bool playOnAwake_ = true;
    std::shared_ptr<RenderTexture> texture_;
    std::vector<float> trackVolumes_;

    State state_ = State::Idle;
    bool playWhenPrepared_ = false;
    std::uint64_t preparedFrom_ = 0;
    VideoInfo info_;
    /// When the current pass started, in real seconds.
    double origin_ = 0;

    Event<> prepareCompleted_;
    Event<const std::string&> errorReceived_;
    Event<> loopPointReached_;
    Event<> finished_;
};

} // namespace engine
