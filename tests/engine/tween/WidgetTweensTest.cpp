#include "engine/tween/WidgetTweens.h"

#include "engine/log/EngineLog.h"
#include "engine/object/SceneObject.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using engine::Color;
using engine::EaseType;
using engine::LogSeverity;
using engine::Ref;
using engine::SceneObject;
using engine::Tween;

class WidgetTweensTest : public testing_support::EngineTest {
protected:
    Ref<SceneObject> widget = SceneObject::Create("Widget");
};

/// One widget tween: what it drives, read back as one number, from its start to its end.
struct WidgetRow {
    const char* name;
    /// Adds the widget, starts the tween and answers a reader of the driven value.
    std::function<std::function<float()>(const Ref<SceneObject>&)> start;
    float from;
    float to;
};

void PrintTo(const WidgetRow& row, std::ostream* out) {
    *out << row.name;
}

class EachWidgetTween : public WidgetTweensTest, public testing::WithParamInterface<WidgetRow> {};

TEST_P(EachWidgetTween, GoesFromItsStartToItsEndValue) {
    auto read = GetParam().start(widget);
    EXPECT_EQ(read(), GetParam().from);
    RunFor(0.25f);
    EXPECT_NEAR(read(), (GetParam().from + GetParam().to) / 2.f, 0.02f);
    RunFor(0.3f);
    EXPECT_EQ(read(), GetParam().to);
    EXPECT_EQ(Log().Count(LogSeverity::Error), 0);
}

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

const WidgetRow kWidgetRows[] = {
    {"ImageFade",
     [](const Ref<SceneObject>& object) -> std::function<float()> {
         auto image = object->AddComponent<engine::Image>();
         image->SetColor(kGrey);
         engine::FadeTo(image, 0.f, 0.5f).SetEase(EaseType::Linear);
         // The fade keeps the other channels.
         return [image] { return image->GetColor().a + (image->GetColor().r - 0.5f); };
     },
     1.f, 0.f},
    {"TextFade",
     [](const Ref<SceneObject>& object) -> std::function<float()> {
         auto text = object->AddComponent<engine::Text>();
         text->SetAlpha(0.f);
         engine::FadeTo(text, 1.f, 0.5f).SetEase(EaseType::Linear);
         return [text] { return text->GetColor().a; };
     },
     0.f, 1.f},
    {"SpriteFade",
     [](const Ref<SceneObject>& object) -> std::function<float()> {
         auto sprite = object->AddComponent<engine::SpriteRenderer>();
         sprite->SetColor(kGrey);
         engine::FadeTo(sprite, 0.f, 0.5f).SetEase(EaseType::Linear);
         return [sprite] { return sprite->GetColor().a + (sprite->GetColor().g - 0.5f); };
     },
     1.f, 0.f},
    {"CanvasGroupFade",
     [](const Ref<SceneObject>& object) -> std::function<float()> {
         auto group = object->AddComponent<engine::CanvasGroup>();
         engine::FadeTo(group, 0.f, 0.5f).SetEase(EaseType::Linear);
         return [group] { return group->Alpha(); };
     },
     1.f, 0.f},
    {"ImageColour",
     [](const Ref<SceneObject>& object) -> std::function<float()> {
         auto image = object->AddComponent<engine::Image>();
         engine::ColorTo(image, Color{0, 1, 0, 0.5f}, 0.5f).SetEase(EaseType::Linear);
         return [image] { return image->GetColor().r + image->GetColor().a; };
     },
     2.f, 0.5f},
    {"SpriteColour",
     [](const Ref<SceneObject>& object) -> std::function<float()> {
         auto sprite = object->AddComponent<engine::SpriteRenderer>();
         engine::ColorTo(sprite, Color{1, 0, 1, 1}, 0.5f).SetEase(EaseType::Linear);
         return [sprite] { return sprite->GetColor().g; };
     },
     1.f, 0.f},
    {"SliderValue",
     [](const Ref<SceneObject>& object) -> std::function<float()> {
         auto slider = object->AddComponent<engine::Slider>();
         slider->SetMaxValue(10.f);
         engine::ValueTo(slider, 8.f, 0.5f).SetEase(EaseType::Linear);
         return [slider] { return slider->Value(); };
     },
     0.f, 8.f},
};

INSTANTIATE_TEST_SUITE_P(WidgetTweens, EachWidgetTween, testing::ValuesIn(kWidgetRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WidgetTweensTest, ASliderTweenRaisesItsListeners) {
    auto slider = widget->AddComponent<engine::Slider>();
    float heard = -1.f;
    slider->ValueChanged().Subscribe([&](float value) { heard = value; });
    engine::ValueTo(slider, 1.f, 0.2f);
    RunFor(0.3f);
    EXPECT_EQ(heard, 1.f);
}

TEST_F(WidgetTweensTest, AFadeWhoseTargetWasDestroyedStopsSilently) {
    auto image = widget->AddComponent<engine::Image>();
    auto group = widget->AddComponent<engine::CanvasGroup>();
    int completions = 0;
    auto imageFade = engine::FadeTo(image, 0.f, 1.f).OnComplete([&] { ++completions; });
    auto groupFade = engine::FadeTo(group, 0.f, 1.f).OnComplete([&] { ++completions; });
    RunFor(0.5f);
    engine::Destroy(widget);
    Frame();
    float imageAlpha = image->GetColor().a;
    float groupAlpha = group->Alpha();
    RunFor(1.f);
    EXPECT_FALSE(imageFade.IsActive());
    EXPECT_FALSE(groupFade.IsActive());
    EXPECT_EQ(image->GetColor().a, imageAlpha);
    EXPECT_EQ(group->Alpha(), groupAlpha);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Log().Count(LogSeverity::Error), 0);
    EXPECT_EQ(Log().Count(LogSeverity::Exception), 0);

    EXPECT_FALSE(engine::FadeTo(image, 1.f, 1.f).IsActive())
        << "a fade of a destroyed widget gives an empty handle";
    EXPECT_EQ(Log().Count(LogSeverity::Error), 1);
}

} // namespace
