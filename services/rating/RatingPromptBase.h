#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/tween/Animator.h"
#include "engine/util/Event.h"

#include <cstdint>
#include <functional>

namespace services {

/// The in-game rating prompt. `AskForRating` keeps the callback; a button stores the answer and
/// plays the "close" trigger, and the closing clip's end event "OnClosed" hands the answer to
/// the callback, once. A second press before the end replaces the stored answer.
class RatingPromptBase : public engine::Component {
public:
    /// The prompt's answer.
    enum class UserResponse : std::int32_t { WillRate = 0, WontRate = 1, DontAskMeAgain = 2 };
    using UserCallback = std::function<void(UserResponse)>;

    /// The animator trigger that plays the closing clip.
    static constexpr const char* close = "close";
    /// The end event of the closing clip.
    static constexpr const char* kClosedEvent = "OnClosed";

    engine::Ref<engine::Animator> animator;

    /// Reports missing references of an edited template.
    virtual void OnValidate();
    virtual void AskForRating(UserCallback userResultCallback);
    virtual void OnWantToRate();
    virtual void OnDontWantToRate();
    virtual void OnDontAskMeAgain();
    /// The end of the closing clip: gives the chosen answer to the callback.
    void OnClosed();

    UserResponse Response() const { return userResponse; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("animator", &RatingPromptBase::animator);
    }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Answer(UserResponse response);

    UserCallback userCallback;
    UserResponse userResponse = UserResponse::WontRate;

private:
    engine::SubscriptionToken animationEvent_ = 0;
};

} // namespace services
