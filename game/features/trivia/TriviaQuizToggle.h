#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/ui/Toggle.h"
#include "engine/util/Event.h"

#include <string>

namespace game {

class TextHandler;
class TriviaQuizPage;

/// One answer of a trivia page. Its first value change answers the page: every toggle of the
/// page locks, and the page learns whether the answer was right.
class TriviaQuizToggle : public engine::Toggle {
public:
    void OnValueChanged(bool isOn);
    void SetTriviaQuizPage(const engine::Ref<TriviaQuizPage>& page) { _triviaQuizPage = page; }
    void SetCorrectToggle(bool isCorrect) { correctToggle_ = isCorrect; }
    bool CorrectToggle() const { return correctToggle_; }
    engine::Ref<game::TextHandler> TextHandler();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        engine::Toggle::DescribeFields(fields);
        fields.Add("eventId", &TriviaQuizToggle::eventId);
    }

    std::string eventId;
    /// The value change with the toggle's event id.
    engine::Event<bool, const std::string&> onValueChangedWithEventId;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool correctToggle_ = false;
    engine::Ref<TriviaQuizPage> _triviaQuizPage;
    engine::Ref<game::TextHandler> _textHandler;
    engine::ScopedSubscription valueChanged_;
};

} // namespace game
