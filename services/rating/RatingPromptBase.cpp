/*
 * Carries the player's answer from a button press through the closing animation to whoever asked.
 * The press only stores the answer and starts the clip; the callback runs from the animator's
 * event, so the requester hears nothing until the prompt has closed.
 */
#include "services/rating/RatingPromptBase.h"

#include "services/rating/Plaudo.h"

#include <stdexcept>
#include <utility>

namespace services {

void RatingPromptBase::OnValidate() {
    if (!animator)
        Plaudo::Instance().Logger().Error("Animator component is missing.",
                                          std::runtime_error("Animator component is missing."));
}

void RatingPromptBase::AskForRating(UserCallback userResultCallback) {
    userCallback = std::move(userResultCallback);
}

void RatingPromptBase::OnWantToRate() {
    Answer(UserResponse::WillRate);
}

void RatingPromptBase::OnDontWantToRate() {
    Answer(UserResponse::WontRate);
}

void RatingPromptBase::OnDontAskMeAgain() {
    Answer(UserResponse::DontAskMeAgain);
}

void RatingPromptBase::Answer(UserResponse response) {
    userResponse = response;
    if (animator) animator->SetTrigger(close);
}

void RatingPromptBase::OnClosed() {
    // The member is emptied before the call, so a repeated event finds no callback and the
    // callback itself may set a new one.
    if (auto callback = std::exchange(userCallback, {})) callback(userResponse);
}

void RatingPromptBase::OnCreate() {
    if (!animator) return;
    // The subscription holds no ownership: an event that comes after the prompt is gone finds
    // nothing to lock.
    const std::weak_ptr<RatingPromptBase> weak = Self<RatingPromptBase>().Shared();
    animationEvent_ = animator->AnimationEvent().Subscribe([weak](const std::string& name) {
        if (auto prompt = weak.lock(); prompt && name == kClosedEvent) prompt->OnClosed();
    });
}

void RatingPromptBase::OnDestroy() {
    if (animator) animator->AnimationEvent().Unsubscribe(animationEvent_);
}

} // namespace services
