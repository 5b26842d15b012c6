#pragma once

#include "engine/object/Ref.h"

#include <string>

namespace game {

class GameManager;
class SpecialLevelChapter;

/// What the chapter screens show about an unlock.
class SpecialLevelUnlockTerms {
public:
    SpecialLevelUnlockTerms() = delete;

    /// An unlock costs nothing: the special-levels item is owned or a mission unlock bonus is
    /// left.
    static bool IsUnlockFree(const engine::Ref<game::GameManager>& root);
    /// The unlock button's term: "PLAY" when free, else "UNLOCK_NOW".
    static const char* UnlockTerm(bool isFree);
    /// The chapter's title: its prompt translated (the prompt itself for an unknown term).
    static std::string ChapterTitle(const SpecialLevelChapter& chapter);
};

} // namespace game
