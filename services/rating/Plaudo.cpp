// Stands in for the rating prompt's facade with the least its callers need for now.
#include "services/rating/Plaudo.h"

#include "engine/log/EngineLog.h"
#include "engine/storage/StoredPreferences.h"

namespace services {

void Plaudo::RequestJudgement(const std::function<void()>& onDismiss) {
    if (engine::StoredPreferences::GetInt("DontAskAgain", 0) != 0) {
        if (onDismiss) onDismiss();
        return;
    }
    engine::EngineLog::Warning("Plaudo: the review flow could not be requested");
}

} // namespace services
