/*
 * Builds the paywall's small widgets on bare objects and checks what they do to toggles, colours,
 * texts and opened pages. Each widget gets its fields while its object is inactive, because
 * activation is when it subscribes or rewrites its text. Input then comes from SetIsOn or from
 * raising a link event, and the result is read from the neighbouring components or from the
 * parent's children.
 */
#include "game/services/subscription/CurrencyReplacer.h"
#include "game/services/subscription/LinkOpener.h"
#include "game/services/subscription/StoreTextReplacer.h"
#include "game/services/subscription/SubscriptionToggle.h"
#include "game/services/subscription/ToggleColorChanger.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

/// The paywall's widgets on objects built inactive, configured, then switched on.
class SubscriptionWidgets : public testing_support::EngineTest {
protected:
    // Switched off before a component is added, so that none of them starts up with unset fields.
    // The caller has to activate the object.
    static engine::Ref<engine::SceneObject> Inactive(const std::string& name) {
        auto object = engine::SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }
};

TEST_F(SubscriptionWidgets, AToggleReportsItsChangesWithItsEventIdOnlyWhileEnabled) {
    auto object = Inactive("Weekly");
    auto toggle = object->AddComponent<game::SubscriptionToggle>();
    std::vector<std::pair<bool, std::string>> reports;
    toggle->onValueChangedWithEventId.Subscribe(
        [&](bool isOn, const std::string& id) { reports.emplace_back(isOn, id); });
    object->SetActive(true);
    toggle->SetIsOn(true);
    object->SetActive(false);
    // The toggle changes while its object is off, and the count must stay at the one report made
    // while it was on.
    toggle->SetIsOn(false);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].first);
}

TEST_F(SubscriptionWidgets, AColorChangerFollowsItsToggle) {
    auto object = Inactive("Plan");
    auto toggle = object->AddComponent<engine::Toggle>();
    // No field ties the changer to the toggle, so it has to find the toggle on its own object.
    auto changer = object->AddComponent<game::ToggleColorChanger>();
    changer->background = object->AddComponent<engine::Image>();
    changer->legacyText = engine::SceneObject::Create("Label", object->GetTransform())
                              ->AddComponent<engine::Text>();
    // The on background is pure green and the off one pure red, so the red and green channels tell
    // the two states apart.
    changer->onBgColor = {0, 1, 0, 1};
    changer->offBgColor = {1, 0, 0, 1};
    changer->onTextColor = {0, 0, 1, 1};
    changer->offTextColor = {1, 1, 1, 1};
    object->SetActive(true);
    toggle->SetIsOn(true);
    EXPECT_EQ(changer->background->GetColor().g, 1.f);
    EXPECT_EQ(changer->legacyText->GetColor().b, 1.f);
    toggle->SetIsOn(false);
    EXPECT_EQ(changer->background->GetColor().r, 1.f);
    EXPECT_EQ(changer->background->GetColor().g, 0.f);
}

TEST_F(SubscriptionWidgets, TheReplacersPutThePriceAndTheStoreIntoTheirTexts) {
    auto priced = Inactive("Price");
    // The placeholder appears twice because each occurrence has to be replaced, not just the
    // first.
    priced->AddComponent<engine::Text>()->SetText("Only PRICE a week, PRICE after");
    auto currency = priced->AddComponent<game::CurrencyReplacer>();
    currency->replaceText = "PRICE";
    // The text receives the last argument, the ready-made price string with its decimal comma, and
    // not a string built from 4.99 and "EUR".
    currency->iapProduct.metadata = services::Metadata("VIP", "", 4.99f, "EUR", "4,99 €");
    priced->SetActive(true);
    EXPECT_EQ(priced->GetComponent<engine::Text>()->GetText(), "Only 4,99 € a week, 4,99 € after");

    auto store = Inactive("Store");
    store->AddComponent<engine::Text>()->SetText("Cancel any time in {0}.");
    store->AddComponent<game::StoreTextReplacer>();
    store->SetActive(true);
    EXPECT_EQ(store->GetComponent<engine::Text>()->GetText(), "Cancel any time in Google play store.");
}

TEST_F(SubscriptionWidgets, ALinkOpensItsObjectOnceAndShowsItAgainAfter) {
    auto object = Inactive("Legal");
    object->AddComponent<engine::Text>()->SetText("<link=\"pp\">Privacy Policy</link>");
    auto handler = object->AddComponent<game::TextLinkHandler>();
    auto opener = object->AddComponent<game::LinkOpener>();
    opener->linkHandler = handler;
    opener->parent = engine::SceneObject::Create("Pages")->GetTransform();
    // Maps a link id to the page to create. The same "pp" stands in the text's link tag and is
    // what the handler reports on a click.
    opener->linkObjects = {{"pp", "Subscription/SubscriptionIntroPage"}};
    object->SetActive(true);

    // An id that is not in linkObjects must be ignored and create nothing.
    handler->OnLinkClicked.Raise("unknown");
    EXPECT_EQ(opener->parent->ChildCount(), 0);
    handler->OnLinkClicked.Raise("pp");
    ASSERT_EQ(opener->parent->ChildCount(), 1);
    auto opened = opener->parent->GetChild(0)->GetSceneObject();
    // Hides the page as if it had been closed. The next click must show this same object again, so
    // the opener has to remember what it made.
    opened->SetActive(false);
    handler->OnLinkClicked.Raise("pp");
    EXPECT_EQ(opener->parent->ChildCount(), 1) << "made once";
    EXPECT_TRUE(opened->ActiveSelf());
}

} // namespace
