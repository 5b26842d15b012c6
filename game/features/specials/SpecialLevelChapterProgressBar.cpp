/*
 * Shows a chapter's character between two animated halos and animates the width of a progress
 * fill. The endless halo tweens are kept in `haloTweens_` and the fill in `fillTween_`, and each
 * is killed before a replacement starts. Disabling the component stops only the halos, and nothing
 * here restarts them on enabling: that takes another call to `SetActiveCharacterImage`.
 */
#include "game/features/specials/SpecialLevelChapterProgressBar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/features/specials/SpecialLevelViews.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialLevelChapterProgressBar);

namespace special_level_chapter_progress_bar {
/// Degrees a second about z.
constexpr float kFrontTurn = -3.f;
constexpr float kBackTurn = -4.f;
constexpr float kBackBreathScale = 0.6f;
// One way only: with the yoyo loop, a full breath from 1 to 0.6 and back takes 4 s.
constexpr float kBackBreathSeconds = 2.f;
constexpr float kFillSeconds = 0.2f;

/// An endless turn of `degreesPerSecond` about z, from no rotation, adding up every second.
engine::Tween Turn(const engine::Ref<engine::Image>& halo, float degreesPerSecond) {
    const auto transform = halo->GetTransform();
    // A killed turn leaves the halo at whatever angle it had reached, so each new turn starts
    // again from zero.
    transform->SetLocalEulerAngles(engine::Vector3(0.f, 0.f, 0.f));
    // Each loop lasts 1 s and adds its angle to the end of the previous one. At −3 the halo stands
    // at −30° after 10 s and needs 120 s for a full circle; at −4 it needs 90 s.
    return engine::Tween::RotateLocal(transform, engine::Vector3(0.f, 0.f, degreesPerSecond), 1.f,
                                      engine::RotationMode::Full)
        .SetEase(engine::EaseType::Linear)
        .SetRelative()
        .SetLoops(-1, engine::LoopType::Incremental);
}
} // namespace special_level_chapter_progress_bar

namespace slcpb = special_level_chapter_progress_bar;

void SpecialLevelChapterProgressBar::SetSpecialLevelChapter(
    const std::shared_ptr<SpecialLevelChapter>& chapter) {
    specialLevelChapter = chapter;
    // With a null chapter the stored pointer is cleared, but the picture and halos stay as they
    // were.
    if (chapter) SetActiveCharacterImage(chapter->index, true);
}

void SpecialLevelChapterProgressBar::SetActiveCharacterImage(int index, bool isActive) {
    StopHalos();
    // Chapter indices start at 1, so index 1 takes entry 0. An index of 0, or one past the last
    // picture, keeps the current sprite while the halos still restart.
    const int entry = index - 1;
    if (chapterImage && entry >= 0 && entry < static_cast<int>(chapterImages.size())) {
        chapterImage->SetSprite(chapterImages[static_cast<std::size_t>(entry)]);
    }
    if (haloImageFront) {
        SpecialLevelViews::SetShown(haloImageFront, isActive);
        haloTweens_.push_back(slcpb::Turn(haloImageFront, slcpb::kFrontTurn));
    }
    if (haloImageBack) {
        SpecialLevelViews::SetShown(haloImageBack, isActive);
        haloTweens_.push_back(slcpb::Turn(haloImageBack, slcpb::kBackTurn));
        const auto transform = haloImageBack->GetTransform();
        // The breath may have been killed anywhere between 1 and 0.6. Without this reset the next
        // one would swing between that leftover scale and 0.6.
        transform->SetLocalScale(engine::Vector3(1.f, 1.f, 1.f));
        haloTweens_.push_back(engine::Tween::Scale(transform,
                                                   engine::Vector3(slcpb::kBackBreathScale,
                                                                   slcpb::kBackBreathScale, 1.f),
                                                   slcpb::kBackBreathSeconds)
                                  .SetLoops(-1, engine::LoopType::Yoyo));
    }
    SpecialLevelViews::SetShown(chapterImage, isActive);
}

void SpecialLevelChapterProgressBar::SetProgressBar(int count) {
    currentValue = count;
    SetFillImage(count);
}

void SpecialLevelChapterProgressBar::SetFillImage(int count) {
    if (fillArea) {
        const auto area = fillArea;
        const float height = area->SizeDelta().y;
        // Two running fills would both write the width. The new one reads the current width as its
        // start, so a quick second call continues from where the bar stands.
        fillTween_.Kill();
        // Only the width moves; the height is the one captured above. With the default unit of
        // 120, a count of 3 ends at 360 and a count of 5 at 600.
        fillTween_ =
            engine::Tween::To([area] { return area ? area->SizeDelta().x : 0.f; },
                              [area, height](float width) {
                                  if (area) area->SetSizeDelta({width, height});
                              },
                              fillUnitWidth * static_cast<float>(count), slcpb::kFillSeconds)
                .SetTarget(fillArea);
    }
    // Switched at once, without waiting for the fill to arrive, and even when there is no
    // `fillArea`.
    SetActiveCircleImage(count == maxValue);
}

void SpecialLevelChapterProgressBar::SetActiveCircleImage(bool isActive) {
    if (circle) circle->SetActive(isActive);
}

void SpecialLevelChapterProgressBar::StopHalos() {
    for (const auto& tween : haloTweens_) tween.Kill();
    haloTweens_.clear();
}

void SpecialLevelChapterProgressBar::OnDisable() {
    StopHalos();
}

void SpecialLevelChapterProgressBar::OnDestroy() {
    StopHalos();
    fillTween_.Kill();
}

} // namespace game
