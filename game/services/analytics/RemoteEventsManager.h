#pragma once

#include "engine/routine/Routine.h"
#include "engine/util/Event.h"
#include "game/core/CustomBehaviour.h"
#include "game/services/analytics/RemoteEventType.h"
#include "sdk/firebase/FirebaseAnalytics.h"

#include <string>
#include <vector>

namespace game {

/// Level analytics: a start, complete and hint event once per installation for each level
/// (normal and special-chapter levels), and the playing time at each level end.
///
/// Each level event keeps a stored flag named exactly like the event, written before the send,
/// so an event the analytics service drops is not sent again.
class RemoteEventsManager : public CustomBehaviour {
public:
    /// Subscribes the hub: level created (start event, playing-time reset), level completed
    /// (complete event), next-level panel shown (playing time).
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override;

    /// The hint event of the level in play; the hint manager calls it after a hint is shown.
    void DoOnClickHintButton();

    /// A Firebase SDK event straight through the SDK.
    void SendLogToFirebase(const std::string& name);
    void SendLogToFirebase(const std::string& name,
                           const std::vector<sdk::FirebaseAnalytics::Parameter>& parameters);

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CustomBehaviour::DescribeFields(fields);
    }

    /// The last normal level number sent.
    int CurrentLevelIndexPO = 0;
    int currentSpecialChapterIndex = 0;
    /// 1-based level within the chapter.
    int currentSpecialLevelIndex = 0;
    /// The last event name.
    std::string TokenName;
    /// The last analytics token; only logged.
    std::string Token;
    /// Seconds of the scaled game clock when the level was created.
    float LevelStartTime = 0.f;

protected:
    void OnDestroy() override;

private:
    void OnCreateLevel();
    /// The start event once the level manager has picked the level being started.
    engine::Routine SendStartOnceTheLevelIsPicked();
    void SendLevelEvent(RemoteEventType type);
    void SendNormalLevelEvent(RemoteEventType type);
    void SendSpecialLevelEvent(RemoteEventType type);
    /// False when the event was sent before; else stores its flag and answers true.
    static bool ClaimOnce(const std::string& eventName);
    void SendAdjustEvent(const std::string& eventName);
    void SendPlayingDuration();

    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
