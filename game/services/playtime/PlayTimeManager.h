#pragma once

#include "game/core/CustomBehaviour.h"
#include "game/services/playtime/PlayTimeData.h"

namespace game {

/// Keeps the install time and the play time and opens the super-no-ads offer once after enough
/// hours since installation and once after enough play. Play time counts the scaled game time of
/// every frame from initialisation on, stored each frame, until the play-time offer has fired.
class PlayTimeManager : public CustomBehaviour {
public:
    /// The base caching; reads the play time; stores the install time on the first start, or
    /// else checks the hours since installation; then arms the counting.
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
        fields.Add("_playTimeData", &PlayTimeManager::_playTimeData);
    }

    PlayTimeData _playTimeData;
    /// Seconds of play.
    float _currentPlayTimeValue = 0.f;
    /// Counting is armed.
    bool _isInitialized = false;

protected:
    void OnFrame() override;

private:
    /// Opens the super-no-ads sub-panel of the UI root's offer panel.
    void OpenSuperNoAdsOffer();
    /// The hours since installation reached the threshold: the offer, once.
    void CheckInstallTime();
};

} // namespace game
