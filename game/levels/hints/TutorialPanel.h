#pragma once

#include "engine/object/SceneObject.h"
#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"
#include "game/levels/hints/TutorialBase.h"

#include <vector>

namespace game {

/// Places the tutorial of a level: on the create-level event it copies the matching template
/// into the level in play (normal mode, remote switch on), and removes the copy when the level
/// completes or a rewarded video is shown. Its own show and hide raise no hub event.
class TutorialPanel : public UIPanel {
public:
    /// The base panel set-up; `CreateTutorial` on the hub's create-level event,
    /// `TryToDestroyTutorial` on its level-complete event and on a shown rewarded video; all
    /// three dropped when the panel is destroyed.
    void InitializePanel(const engine::Ref<game::GameManager>& gameManager) override;
    /// `SubMain` active only while the tutorial switch is on.
    void ShowPanel() override;
    /// `SubMain` inactive.
    void HidePanel() override;

    /// The hint panel shown; then, in normal mode with the switch on, the first template whose
    /// `LevelName` is the level manager's current level name is copied under the level in play
    /// (the scene root without one) and started, and the hint panel hidden.
    void CreateTutorial();
    /// Destroys the created copy, if any.
    void TryToDestroyTutorial();
    /// Some template belongs to the current level name.
    bool IsCurrentLevelTutorial() const;

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("Tutorials", &TutorialPanel::Tutorials);
    }

    /// The tutorial templates; kept inactive so that only their copies start.
    std::vector<engine::Ref<TutorialBase>> Tutorials;
    /// The copy created for the running level, or none.
    engine::Ref<engine::SceneObject> CreatedLevel;

protected:
    void OnDestroy() override;

private:
    /// The template for the current level name; null when none.
    engine::Ref<TutorialBase> FindTemplate() const;
    /// The tutorial switch; false while the switch has not been read.
    static bool IsEnabled();

    // Declared before the subscriptions, so the hub they refer to outlives them.
    engine::Ref<game::EventManager> hub_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

} // namespace game
