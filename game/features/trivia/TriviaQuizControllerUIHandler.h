#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"

#include <string>

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace game {

class TextHandler;

/// Fills one text of a trivia card or page; its kinds below say which.
class TriviaQuizControllerUIHandler : public engine::Component {
public:
    virtual void SetText(int /*i*/) {}
    virtual void SetText(const std::string& /*text*/) {}

    /// The field, else the first text handler among the children (kept).
    engine::Ref<game::TextHandler> TextHandler();
    /// The field, else the image on this object (kept).
    engine::Ref<engine::Image> LogoImage();

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("prefix", &TriviaQuizControllerUIHandler::prefix)
            .Add("suffix", &TriviaQuizControllerUIHandler::suffix)
            .Add("_textHandler", &TriviaQuizControllerUIHandler::_textHandler);
    }

    /// A localization term.
    std::string prefix;
    std::string suffix;

protected:
    /// "{translated prefix} {number}".
    void ShowPrefixed(int number);

    engine::Ref<game::TextHandler> _textHandler;
    engine::Ref<engine::Image> _logoImage;
};

/// The card's unlock level: "{prefix} {level}", faded in or out at once.
class TriviaQuizControllerInfoHandler : public TriviaQuizControllerUIHandler {
public:
    using TriviaQuizControllerUIHandler::SetText;
    void SetText(int i) override { ShowPrefixed(i); }
    void ControlCanvasGroup(float alpha);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TriviaQuizControllerUIHandler::DescribeFields(fields);
        fields.Add("canvasGroup", &TriviaQuizControllerInfoHandler::canvasGroup);
    }

    engine::Ref<engine::CanvasGroup> canvasGroup;
};

/// "{prefix} {chapter + 1}".
class TriviaQuizControllerChapterHandler : public TriviaQuizControllerUIHandler {
public:
    using TriviaQuizControllerUIHandler::SetText;
    void SetText(int i) override { ShowPrefixed(i + 1); }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TriviaQuizControllerUIHandler::DescribeFields(fields);
    }
};

/// The page heading: the text, a blank and the suffix.
class TriviaQuizPageChapterHandler : public TriviaQuizControllerUIHandler {
public:
    using TriviaQuizControllerUIHandler::SetText;
    void SetText(const std::string& text) override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TriviaQuizControllerUIHandler::DescribeFields(fields);
    }
};

/// The page number, shown as it is given.
class TriviaQuizPageIndicatorHandler : public TriviaQuizControllerUIHandler {
public:
    using TriviaQuizControllerUIHandler::SetText;
    void SetText(const std::string& text) override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        TriviaQuizControllerUIHandler::DescribeFields(fields);
    }
};

} // namespace game
