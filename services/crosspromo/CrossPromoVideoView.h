#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RawImage.h"
#include "engine/util/Event.h"
#include "engine/video/RenderTexture.h"
#include "engine/video/VideoPlayer.h"
#include "services/crosspromo/CrossPromo.h"

#include <memory>
#include <string>

namespace services {

/// Plays a promotion's video in a loop into a render texture that a raw-image widget shows.
/// The view owns the render texture from the first preparation on; a later video of the same
/// size reuses it.
class CrossPromoVideoView : public engine::Component {
public:
    /// Raised when the player has prepared the video, before it plays.
    engine::Event<>& VideoReady() { return videoReady_; }
    /// Raised with the player's message when it cannot play the video.
    engine::Event<const std::string&>& VideoError() { return videoError_; }

    engine::Ref<engine::RawImage> image;
    engine::Ref<engine::VideoPlayer> videoPlayer;

    /// Plays the recorded download, or else the video shipped with the app when the settings
    /// allow it while downloading. False when the video must be downloaded first (the caller
    /// downloads it and asks again); true when playing has been started.
    bool LoadVideo(const CrossPromo& promo);
    /// Cancels a wanted start, or stops playing.
    void Stop();
    /// Waits for the module's download of the video, then plays it unless something plays.
    engine::Routine DownloadPrepareAndPlayRoutine(CrossPromo promo);

    const std::shared_ptr<engine::RenderTexture>& VideoTexture() const { return videoTexture_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("image", &CrossPromoVideoView::image)
            .Add("videoPlayer", &CrossPromoVideoView::videoPlayer);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartPlaying();
    void OnPrepared();

    engine::Event<> videoReady_;
    engine::Event<const std::string&> videoError_;
    bool play_ = false;
    std::string videoPath_;
    std::shared_ptr<engine::RenderTexture> videoTexture_;
    engine::SubscriptionToken prepared_ = 0;
    engine::SubscriptionToken error_ = 0;
};

} // namespace services
