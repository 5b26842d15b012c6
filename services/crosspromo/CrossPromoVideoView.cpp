/*
 * Chooses a video, hands its path to the player and shows the frames through a render texture.
 * `LoadVideo` and the download routine both end in `StartPlaying`, which plays at once if the
 * player is prepared and otherwise asks it to prepare. In the second case the player's event leads
 * to `OnPrepared`, which sets up the texture and then plays. `play_` carries the wish to play
 * across that wait.
 */
#include "services/crosspromo/CrossPromoVideoView.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/routine/Waits.h"
#include "services/crosspromo/Brisel.h"

namespace services {

QUIMBLY_REGISTER_COMPONENT(CrossPromoVideoView);

void CrossPromoVideoView::OnCreate() {
    if (!videoPlayer) return;
    // The callbacks hold a weak pointer, so the player's events neither keep the view alive nor
    // reach a destroyed one.
    const std::weak_ptr<CrossPromoVideoView> weak = Self<CrossPromoVideoView>().Shared();
    prepared_ = videoPlayer->PrepareCompleted().Subscribe([weak] {
        if (auto view = weak.lock()) view->OnPrepared();
    });
    error_ = videoPlayer->ErrorReceived().Subscribe([weak](const std::string& message) {
        if (auto view = weak.lock()) view->videoError_.Raise(message);
    });
}

void CrossPromoVideoView::OnDestroy() {
    if (!videoPlayer) return;
    videoPlayer->PrepareCompleted().Unsubscribe(prepared_);
    videoPlayer->ErrorReceived().Unsubscribe(error_);
}

bool CrossPromoVideoView::LoadVideo(const CrossPromo& promo) {
    if (Brisel::IsVideoAvailable(promo)) {
        videoPath_ = Brisel::GetVideoPath(promo).value_or("");
        StartPlaying();
        return true;
    }
    const auto config = Brisel::Config();
    if (!config || !config->UseLocalVideoWhileDownloading) {
        // Nothing plays until the download is recorded: the caller downloads it and asks again.
        return false;
    }
    if (Brisel::IsBlank(promo.localVideoPath)) return false;
    videoPath_ = Brisel::GetLocalVideoPath(promo).value_or("");
    StartPlaying();
    return true;
}

void CrossPromoVideoView::StartPlaying() {
    play_ = true;
    videoPlayer->SetLooping(true);
    videoPlayer->SetUrl(videoPath_);
    if (videoPlayer->IsPrepared())
        videoPlayer->Play();
    else
        videoPlayer->Prepare();
}

void CrossPromoVideoView::OnPrepared() {
    videoReady_.Raise();
    const int width = videoPlayer->Width();
    const int height = videoPlayer->Height();
    // A first video of 1280 by 720 creates the texture and a second of that size skips this block.
    // One of 720 by 1280 gets a new texture, which both the widget and the player must receive.
    if (!videoTexture_ || videoTexture_->Width() != width || videoTexture_->Height() != height) {
        videoTexture_ = engine::RenderTexture::Create(
            {.name = "CrossPromoVideo", .width = width, .height = height, .depthBits = 0});
        if (image) image->SetTexture(videoTexture_);
        videoPlayer->SetTargetTexture(videoTexture_);
    }
    // `Stop` clears `play_` during preparation; the texture is then set up, but nothing starts.
    if (play_) videoPlayer->Play();
}

void CrossPromoVideoView::Stop() {
    if (!videoPlayer->IsPrepared())
        play_ = false;
    else if (videoPlayer->IsPlaying())
        videoPlayer->Stop();
}

engine::Routine CrossPromoVideoView::DownloadPrepareAndPlayRoutine(CrossPromo promo) {
    const auto download = Brisel::DownloadVideo(promo);
    if (download) co_await engine::Until([&download] { return download->done; });
    // `LoadVideo` may have started the shipped video during the wait, and that one then plays on
    // undisturbed.
    if (videoPlayer->IsPlaying()) co_return;
    videoPath_ = Brisel::GetVideoPath(promo).value_or("");
    StartPlaying();
}

} // namespace services
