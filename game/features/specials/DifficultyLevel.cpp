/*
 * Maps each difficulty to its upper-case term; a number outside the enum, such as a cast 7, gets
 * empty text.
 */
#include "game/features/specials/DifficultyLevel.h"

namespace game {

const char* DifficultyLevelTerm(DifficultyLevel level) {
    switch (level) {
    case DifficultyLevel::NotHard:
        return "NOTHARD";
    case DifficultyLevel::Hard:
        return "HARD";
    case DifficultyLevel::Harder:
        return "HARDER";
    case DifficultyLevel::Hardest:
        return "HARDEST";
    }
    return "";
}

} // namespace game
