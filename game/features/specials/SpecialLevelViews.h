#pragma once

#include "engine/object/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Component;
class Image;
class Text;
} // namespace engine

namespace game {

class GameManager;
class SpecialLevelChapter;

/// What the chapter screens show about an unlock.
class SpecialLevelViews {
public:
    SpecialLevelViews() = delete;

    /// The special-levels item is owned.
    static bool IsSpecialLevelsItemOwned(const engine::Ref<game::GameManager>& root);
    /// An unlock costs nothing: the special-levels item is owned or a mission unlock bonus is
    /// left.
    static bool IsUnlockFree(const engine::Ref<game::GameManager>& root);
    /// The unlock button's term: "PLAY" when free, else "UNLOCK_NOW".
    static const char* UnlockTerm(bool isFree);
    /// The chapter's title: its prompt translated (the prompt itself for an unknown term).
    static std::string ChapterTitle(const SpecialLevelChapter& chapter);
    /// A chapter card: the translated title, the picture and the difficulty label; each part
    /// may be absent.
    static void ShowChapter(const engine::Ref<game::GameManager>& root,
                            const SpecialLevelChapter& chapter,
                            const engine::Ref<engine::Text>& title,
                            const engine::Ref<engine::Image>& picture,
                            const engine::Ref<engine::Image>& difficultyLabel,
                            const engine::Ref<engine::Text>& difficultyText);
    /// A chapter's offer: the chapter card (skipped without a chapter), the chapter as the
    /// manager's current one and the unlock button for the current price.
    static void ShowChapterOffer(const engine::Ref<game::GameManager>& root,
                                 const std::shared_ptr<SpecialLevelChapter>& chapter,
                                 const engine::Ref<engine::Text>& title,
                                 const engine::Ref<engine::Image>& picture,
                                 const engine::Ref<engine::Image>& difficultyLabel,
                                 const engine::Ref<engine::Text>& difficultyText,
                                 const engine::Ref<engine::Text>& unlockLabel,
                                 const engine::Ref<engine::Image>& unlockBadge);
    /// The unlock button: "PLAY" without the rewarded badge when free, else "UNLOCK_NOW" with it.
    static void ShowUnlockButton(const engine::Ref<engine::Text>& label,
                                 const engine::Ref<engine::Image>& badge, bool isFree);
    /// Reports a click name through the root's click tracker when it has a listener.
    static void ReportClick(const engine::Ref<game::GameManager>& root, const std::string& name);
    /// Shows or hides the object of `part`; nothing without one.
    static void SetShown(const engine::Ref<engine::Component>& part, bool isShown);
};

} // namespace game
