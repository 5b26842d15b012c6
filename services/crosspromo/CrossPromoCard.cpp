/*
 * Drives a promotion card from the module's state to visible content. Enabling the card or calling
 * Load subscribes to that state; once the module is ready, a promotion is chosen and handed to the
 * image or video view. An image shows its content at once, whereas a video shows it from the ready
 * event, after a download if needed. Resetting drops the subscription and the pending routine, so
 * a later load starts afresh.
 */
#include "services/crosspromo/CrossPromoCard.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/routine/Waits.h"
#include "engine/ui/ButtonClickBinding.h"
#include "framework/log/Extensions.h"
#include "services/crosspromo/Brisel.h"

namespace services {

QUIMBLY_REGISTER_COMPONENT(CrossPromoCard);

void CrossPromoCard::OnCreate() {
    // The callbacks hold only a weak reference, so a subscription neither keeps the card alive nor
    // calls into a destroyed one.
    const std::weak_ptr<CrossPromoCard> weak = Self<CrossPromoCard>().Shared();
    if (video) {
        videoReady_ = video->VideoReady().Subscribe([weak] {
            if (auto card = weak.lock()) card->OnVideoReady();
        });
        videoError_ = video->VideoError().Subscribe([weak](const std::string& message) {
            if (auto card = weak.lock()) card->OnVideoError(message);
        });
    }
    engine::BindButtonClick(button, click_, *this, &CrossPromoCard::OnClick, true);
}

void CrossPromoCard::OnEnable() {
    // Disabling clears this flag, so it is set here only after a Load on a disabled card, whose
    // content is then kept.
    if (loaded_) return;
    if (loadManually_) {
        HideContent();
        return;
    }
    SubscribeToModuleState();
}

void CrossPromoCard::OnDisable() {
    ResetCard();
}

void CrossPromoCard::OnDestroy() {
    if (video) {
        video->VideoReady().Unsubscribe(videoReady_);
        video->VideoError().Unsubscribe(videoError_);
    }
    engine::BindButtonClick(button, click_, *this, &CrossPromoCard::OnClick, false);
}

void CrossPromoCard::Load() {
    ResetCard();
    SubscribeToModuleState();
}

void CrossPromoCard::HideContent() {
    if (content) content->SetActive(false);
}

void CrossPromoCard::ShowContent() {
    if (content) content->SetActive(true);
}

void CrossPromoCard::ResetCard() {
    // The flag tells which view was in use, so it is read before it is cleared below.
    if (showVideo_) {
        if (video) video->Stop();
    } else if (image) {
        image->Unload();
    }
    loaded_ = false;
    showVideo_ = false;
    // Otherwise a download that finishes later would start the video on an emptied card.
    downloadAndPlayVideoRoutine_.Stop();
    // Zero means no subscription, which makes a repeated reset harmless.
    if (stateSubscription_ != 0) {
        Brisel::Instance().State().Unsubscribe(stateSubscription_);
        stateSubscription_ = 0;
    }
}

void CrossPromoCard::SubscribeToModuleState() {
    const std::weak_ptr<CrossPromoCard> weak = Self<CrossPromoCard>().Shared();
    stateSubscription_ = Brisel::Instance().State().Subscribe(
        [weak](bool, const framework::InitializationResult& state) {
            if (auto card = weak.lock()) card->OnModuleState(state);
        });
}

void CrossPromoCard::OnModuleState(framework::InitializationResult state) {
    if (!ShouldLoad(state)) {
        HideContent();
        return;
    }
    // Pinned wins over the map key, and a blank key falls back to a random promotion.
    auto promo = showPinnedPromo_              ? Brisel::GetPinnedPromo()
                 : Brisel::IsBlank(promoMap_) ? Brisel::GetRandomPromo()
                                              : Brisel::GetMappedPromo(promoMap_);
    if (!promo) return;
    crossPromo_ = std::move(promo);
    // Cleared before loading, because an image load can send the impression immediately.
    sentImpression_ = false;
    if (playVideo_)
        LoadVideo(*crossPromo_);
    else
        LoadImage(*crossPromo_);
}

bool CrossPromoCard::ShouldLoad(framework::InitializationResult state) const {
    return state == framework::InitializationResult::Initialized && Brisel::CanShowCrossPromo();
}

void CrossPromoCard::LoadImage(const CrossPromo& promo) {
    loaded_ = true;
    showVideo_ = false;
    if (titleText) titleText->SetText(promo.title);
    if (image && image->LoadImage(promo, resolution_)) {
        SendImpressionOnce();
        ShowContent();
    }
}

void CrossPromoCard::LoadVideo(const CrossPromo& promo) {
    loaded_ = true;
    showVideo_ = true;
    if (titleText) titleText->SetText(promo.title);
    // True means the view took the video, and the ready event does the rest. Otherwise the file is
    // fetched first.
    if (!video || video->LoadVideo(promo)) return;
    downloadAndPlayVideoRoutine_.Stop();
    downloadAndPlayVideoRoutine_ = StartRoutine(DownloadAndPlayVideo(promo));
}

// Takes the promotion by value, since the routine outlives the call and crossPromo_ may change
// while it waits.
engine::Routine CrossPromoCard::DownloadAndPlayVideo(CrossPromo promo) {
    const auto download = Brisel::DownloadVideo(promo);
    // No download is returned when the video is already recorded or there is none, so there is
    // nothing to wait for.
    if (download)
        co_await engine::Until([&download] { return download->done; });
    else
        co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (video) video->LoadVideo(promo);
}

void CrossPromoCard::SendImpressionOnce() {
    // The flag stops a second ready event for the same promotion from requesting another
    // impression.
    if (!SendsImpressions() || sentImpression_ || !crossPromo_) return;
    sentImpression_ = true;
    Brisel::SendImpression(*crossPromo_);
}

void CrossPromoCard::OnVideoReady() {
    SendImpressionOnce();
    ShowContent();
}

void CrossPromoCard::OnVideoError(const std::string& message) {
    framework::Utilities::Extensions::Error(GetSceneObject(), GetSceneObject(), message);
}

void CrossPromoCard::OnClick() {
    if (crossPromo_) Brisel::Click(*crossPromo_);
}

} // namespace services
