#include "game/core/tools/Constants_FV.h"

#include "engine/storage/StoredPreferences.h"

namespace game {
namespace {

constexpr const char* kIsFirstSessionKey = "IsFirstSession";

} // namespace

int Constants_FV::IsFirstSession() {
    return engine::StoredPreferences::GetInt(kIsFirstSessionKey, 1);
}

void Constants_FV::SetIsFirstSession(int value) {
    engine::StoredPreferences::SetInt(kIsFirstSessionKey, value);
}

} // namespace game
