#pragma once

#include "engine/util/Event.h"
#include "game/core/ui/UIPanel.h"

#include <string>
#include <vector>

namespace game {

class SubscriptionPage;

/// The subscription paywall: a flow of pages spawned one after the other from their assets.
/// The first opening starts the flow at its first page, the second jumps to the last (purchase)
/// page and later openings close at once; an opening asked to go straight to the last page
/// does so without being counted.
class SubscriptionPanel : public UIPanel {
public:
    void ShowPanel() override;
    /// Hides the panel, ends the first session and tells the subscription manager.
    void HidePanel() override;
    /// Spawns the page asset at `index` under the panel and follows its trigger.
    void SpawnPage(int index);
    /// Destroys the page; a purchase page then closes the paywall, any other spawns the next.
    void OnCurrentPageTriggered(const engine::Ref<SubscriptionPage>& page);
    void OnBannerShow();

    bool DirectlyOpenLastPage() const { return directlyOpenLastPage_; }
    void SetDirectlyOpenLastPage(bool value) { directlyOpenLastPage_ = value; }
    /// The page on screen, or null.
    const engine::Ref<SubscriptionPage>& CurrentPage() const { return currentPage_; }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        UIPanel::DescribeFields(fields);
        fields.Add("pages", &SubscriptionPanel::pages);
    }

    /// The page assets in flow order; the last is the purchase page.
    std::vector<std::string> pages;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool directlyOpenLastPage_ = false;
    int currentPageIndex_ = 0;
    engine::Ref<SubscriptionPage> currentPage_;
    engine::SubscriptionToken triggerToken_ = 0;
};

} // namespace game
