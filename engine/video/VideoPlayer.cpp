#include "engine/video/VideoPlayer.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/MediaManifest.h"
#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "engine/time/Time.h"
#include "engine/video/RenderTexture.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <variant>

namespace engine {

QUIMBLY_REGISTER_COMPONENT(VideoPlayer);

namespace {

/// Frames advance time in float steps: an end reached within this many seconds is reached.
constexpr double kVideoEndTolerance = 1e-6;

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

/// What the manifest lists, read once per engine.
class VideoLibrary {
public:
    VideoLibrary() {
        auto manifest = LoadMediaManifest(VideoPlayer::kManifestPath, "video manifest");
        if (!manifest) return;
        for (const auto& [key, entry] : manifest->items()) {
            auto length = NumberOf(entry, "length");
            auto width = NumberOf(entry, "width");
            auto height = NumberOf(entry, "height");
            if (!length || !width || !height || *length <= 0 || *width < 1 || *height < 1 ||
                *width != std::floor(*width) || *height != std::floor(*height)) {
                EngineLog::Error("The video manifest gives '" + key +
                                 "' no positive length, width and height; it is left out.");
                continue;
            }
            entries_.emplace(key, VideoPlayer::VideoInfo{*length, static_cast<int>(*width),
                                                         static_cast<int>(*height)});
        }
    }

    const VideoPlayer::VideoInfo* Find(std::string_view key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }

private:
    static std::optional<double> NumberOf(const nlohmann::json& entry, const char* member) {
        if (!entry.is_object() || !entry.contains(member) || !entry[member].is_number())
            return std::nullopt;
        return entry[member].get<double>();
    }

    std::map<std::string, VideoPlayer::VideoInfo, std::less<>> entries_;
};

/// The manifest's entry for a source, or the error message that preparing it gives.
std::variant<VideoPlayer::VideoInfo, std::string> Resolve(const std::string& url) {
    if (url.empty()) return std::string("No video source is set.");
    const auto& library = Engine::Current().GetSystem<VideoLibrary>();
    if (StartsWith(url, "http://") || StartsWith(url, "https://")) {
        if (const auto* entry = library.Find(url)) return *entry;
        return "Cannot open the URL '" + url + "': there is no network and the video manifest " +
               "does not list it.";
    }
    std::string_view path = url;
    if (StartsWith(path, "file://")) path.remove_prefix(7);
    auto streaming = DataPaths::StreamingAssetsPath();
    std::filesystem::path file(path);
    if (file.is_relative()) file = streaming / file;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return "Cannot read the video file '" + file.string() + "'.";
    auto relative = file.lexically_normal().lexically_relative(streaming.lexically_normal());
    if (!relative.empty() && !StartsWith(relative.generic_string(), "..")) {
        if (const auto* entry = library.Find(relative.generic_string())) return *entry;
    }
    if (const auto* entry = library.Find(file.filename().string())) return *entry;
    return "The video '" + url + "' is not listed in the video manifest.";
}

} // namespace

void VideoPlayer::DescribeFields(FieldList<VideoPlayer>& fields) {
    fields.Add("url", &VideoPlayer::url_)
        .Add("isLooping", &VideoPlayer::looping_)
        .Add("playOnAwake", &VideoPlayer::playOnAwake_);
}

void VideoPlayer::SetUrl(std::string url) {
    if (!CheckAlive("SetUrl") || url == url_) return;
    Reset();
    url_ = std::move(url);
}

void VideoPlayer::SetLooping(bool looping) {
    if (CheckAlive("SetLooping")) looping_ = looping;
}

void VideoPlayer::SetPlayOnAwake(bool playOnAwake) {
    if (CheckAlive("SetPlayOnAwake")) playOnAwake_ = playOnAwake;
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
    if (CheckAlive("SetTargetTexture")) texture_ = std::move(texture);
}

float VideoPlayer::DirectAudioVolume(int track) const {
    assert(track >= 0 && track < kMaxAudioTracks);
    auto index = static_cast<std::size_t>(track);
    return index < trackVolumes_.size() ? trackVolumes_[index] : 1.f;
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    assert(track >= 0 && track < kMaxAudioTracks);
    if (!CheckAlive("SetDirectAudioVolume")) return;
    auto index = static_cast<std::size_t>(track);
    if (index >= trackVolumes_.size()) trackVolumes_.resize(index + 1, 1.f);
    trackVolumes_[index] = std::clamp(volume, 0.f, 1.f);
}

void VideoPlayer::Prepare() {
    if (CheckAlive("Prepare") && CanRun() && state_ == State::Idle) BeginPreparing();
}

void VideoPlayer::Play() {
    if (!CheckAlive("Play") || !CanRun()) return;
    playWhenPrepared_ = true;
    if (state_ == State::Idle)
        BeginPreparing();
    else if (state_ == State::Prepared)
        StartPlaying();
}

void VideoPlayer::Stop() {
    if (CheckAlive("Stop")) Reset();
}

double VideoPlayer::Time() const {
    if (!IsPlaying()) return 0;
    return std::min(Time::RealtimeSinceStartupPrecise() - origin_, info_.length);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake_ && !url_.empty()) Play();
}

void VideoPlayer::OnDisable() {
    Reset();
}

void VideoPlayer::OnFrame() {
    if (state_ == State::Preparing && Time::FrameCount() > preparedFrom_)
        CompletePreparing();
    else if (state_ == State::Playing)
        Advance();
}

bool VideoPlayer::CanRun() const {
    auto object = GetSceneObject();
    if (Enabled() && object && object->ActiveInHierarchy()) return true;
    EngineLog::Warning("Cannot play the disabled video player on '" + DisplayName() + "'.");
    return false;
}

void VideoPlayer::BeginPreparing() {
    state_ = State::Preparing;
    preparedFrom_ = Time::FrameCount();
}

void VideoPlayer::CompletePreparing() {
    auto resolved = Resolve(url_);
    if (auto* message = std::get_if<std::string>(&resolved)) {
        Reset();
        EngineLog::Warning("Video player on '" + DisplayName() + "': " + *message);
        errorReceived_.Raise(*message);
        return;
    }
    info_ = std::get<VideoInfo>(resolved);
    state_ = State::Prepared;
    prepareCompleted_.Raise();
    // A handler may have started, stopped or re-pointed the player.
    if (state_ == State::Prepared && playWhenPrepared_) StartPlaying();
}

void VideoPlayer::StartPlaying() {
    state_ = State::Playing;
    origin_ = Time::RealtimeSinceStartupPrecise();
}

void VideoPlayer::Advance() {
    double elapsed = Time::RealtimeSinceStartupPrecise() - origin_;
    if (elapsed + kVideoEndTolerance >= info_.length) {
        loopPointReached_.Raise();
        if (state_ != State::Playing) return;
        if (!looping_) {
            state_ = State::Prepared;
            playWhenPrepared_ = false;
            finished_.Raise();
            return;
        }
        origin_ += std::floor((elapsed + kVideoEndTolerance) / info_.length) * info_.length;
    }
    if (texture_) texture_->Draw(url_);
}

void VideoPlayer::Reset() {
    state_ = State::Idle;
    playWhenPrepared_ = false;
    info_ = {};
}

} // namespace engine
