#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sprites/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/features/specials/SpecialLevelChapter.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {

/// The bar shown while a chapter is played: the chapter's character between two turning halos,
/// and a fill of one unit per level with a circle once full.
class SpecialLevelChapterProgressBar : public engine::Component {
public:
    /// Keeps the chapter and shows its character.
    void SetSpecialLevelChapter(const std::shared_ptr<SpecialLevelChapter>& chapter);
    /// Character picture `index` − 1 and the halos: the front one turning −3° a second, the
    /// back one −4° a second while breathing to 0.6 over 2 s and back, endlessly.
    void SetActiveCharacterImage(int index, bool isActive);
    void SetProgressBar(int count);
    /// The fill to `count` units wide over 0.2 s; the circle exactly when the bar is full.
    void SetFillImage(int count);
    void SetActiveCircleImage(bool isActive);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("fillArea", &SpecialLevelChapterProgressBar::fillArea)
            .Add("circle", &SpecialLevelChapterProgressBar::circle)
            .Add("chapterImage", &SpecialLevelChapterProgressBar::chapterImage)
            .Add("haloImageFront", &SpecialLevelChapterProgressBar::haloImageFront)
            .Add("haloImageBack", &SpecialLevelChapterProgressBar::haloImageBack)
            .Add("chapterImages", &SpecialLevelChapterProgressBar::chapterImages)
            .Add("maxValue", &SpecialLevelChapterProgressBar::maxValue)
            .Add("fillUnitWidth", &SpecialLevelChapterProgressBar::fillUnitWidth);
    }

    engine::Ref<engine::RectTransform> fillArea;
    engine::Ref<engine::SceneObject> circle;
    engine::Ref<engine::Image> chapterImage;
    engine::Ref<engine::Image> haloImageFront;
    engine::Ref<engine::Image> haloImageBack;
    /// Entry = chapter `index` − 1.
    std::vector<engine::Sprite> chapterImages;
    std::shared_ptr<SpecialLevelChapter> specialLevelChapter;
    int maxValue = 5;
    int currentValue = 0;
    float fillUnitWidth = 120.f;

protected:
    /// Stops the halos.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopHalos();

    std::vector<engine::Tween> haloTweens_;
    engine::Tween fillTween_;
};

} // namespace game
