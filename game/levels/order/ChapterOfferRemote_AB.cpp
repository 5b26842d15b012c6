/*
 * Fills the settings of the special-chapter offer when the component starts and keeps its object
 * across scene loads. The two intervals come from remote configuration with a default, while the
 * offer type is fixed in code.
 */
#include "game/levels/order/ChapterOfferRemote_AB.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/levels/order/SurvivingObject.h"
#include "sdk/admost/AdmostRemoteConfig.h"

#include <limits>

namespace game {

QUIMBLY_REGISTER_COMPONENT(SpecialRemote_AB);

namespace {

/// A remote long narrowed to int; values outside int's range answer the default.
int RemoteInt(const char* key, int defaultValue) {
    const long long value = sdk::AdmostRemoteConfig::GetLong(key, defaultValue);
    // Checked before the cast, which would otherwise wrap: 4294967301 would turn into 5 instead of
    // giving the default.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(value);
}

} // namespace

void SpecialRemote_AB::OnStart() {
    KeepObjectAcrossSceneLoads(*this);
    popupPanelFirstShowLevelIndex = RemoteInt("popupPanelFirstShowLevelIndex", 20);
    notificationImageShowInterval = RemoteInt("notificationImageShowInterval", 5);
    // Type and number are set as a matching pair, so a later SetSpecialRemoteType call changes
    // nothing: 2 maps to enumerator 1.
    SpecialRemoteType = SpecialRemoteType::PopupIntersBlock;
    specialRemoteValue = 2;
}

void SpecialRemote_AB::SetSpecialRemoteType() {
    if (specialRemoteValue >= 1 && specialRemoteValue <= 4) {
        SpecialRemoteType = static_cast<game::SpecialRemoteType>(specialRemoteValue - 1);
    }
}

} // namespace game
