#include "game/core/EventManager.h"

#include "engine/object/SceneObject.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

class Hub : public testing_support::EngineTest {
protected:
    engine::Ref<game::EventManager> hub =
        engine::SceneObject::Create("EventManager")->AddComponent<game::EventManager>();
    std::vector<std::string> calls;
};

TEST_F(Hub, ListenersRunInSubscriptionOrder) {
    for (const char* name : {"level manager", "audio", "ui root"}) {
        hub->OnShowNextLevelPanel.Subscribe([this, name] { calls.emplace_back(name); });
    }
    hub->ShowNextLevelPanel();
    EXPECT_THAT(calls, ElementsAre("level manager", "audio", "ui root"));
}

TEST_F(Hub, AListenerRemovedDuringARaiseIsNotCalledAfterwards) {
    engine::SubscriptionToken second = 0;
    engine::SubscriptionToken first = hub->OnResetScreen.Subscribe([&] {
        calls.emplace_back("first");
        hub->OnResetScreen.Unsubscribe(first);
        hub->OnResetScreen.Unsubscribe(second);
    });
    second = hub->OnResetScreen.Subscribe([&] { calls.emplace_back("second"); });
    hub->OnResetScreen.Subscribe([&] { calls.emplace_back("third"); });
    hub->ResetScreen();
    hub->ResetScreen();
    EXPECT_THAT(calls, ElementsAre("first", "third", "third"));
}

TEST_F(Hub, LoadLevelAssetRaisesLoadThenCreateThenLoadedWithType) {
    hub->OnLoadLevelAsset.Subscribe([&] { calls.emplace_back("load"); });
    hub->OnCreateLevel.Subscribe([&] { calls.emplace_back("create"); });
    hub->OnLevelLoadedWithType.Subscribe([&](game::CurrentLevelType type) {
        calls.emplace_back(type == game::CurrentLevelType::Special ? "special" : "normal");
    });
    hub->LoadLevelAsset(game::CurrentLevelType::Special);
    hub->LoadLevelAsset(game::CurrentLevelType::Normal);
    EXPECT_THAT(calls, ElementsAre("load", "create", "special", "load", "create", "normal"));
}

TEST_F(Hub, RaiseOperationsCarryTheirPayloadToTheirOwnEventOnly) {
    auto chapter = std::make_shared<game::SpecialLevelChapter>();
    chapter->chapterPrompt = "CHAPTER_1";
    hub->OnShowOfferPopupPanel.Subscribe([&](const auto& c) { calls.push_back(c->chapterPrompt); });
    hub->OnSetActivePrivacyPanel.Subscribe([&](bool on) { calls.emplace_back(on ? "on" : "off"); });
    hub->OnPublishMechanicType.Subscribe([&](int type) { calls.push_back(std::to_string(type)); });
    hub->OnShowPopup.Subscribe([&](game::PopupType type) {
        calls.push_back("show " + std::to_string(static_cast<int>(type)));
    });
    hub->OnHidePopup.Subscribe([&](game::PopupType type) {
        calls.push_back("hide " + std::to_string(static_cast<int>(type)));
    });
    hub->OnPanelShown.Subscribe([&] { calls.emplace_back("panel shown"); });
    hub->OnPanelHidden.Subscribe([&] { calls.emplace_back("panel hidden"); });

    hub->ShowOfferPopupPanel(chapter);
    hub->ShowPopupPanel(chapter);
    hub->SetActivePrivacyPolicyPanel(false);
    hub->PublishMechanicType(4);
    hub->ShowPopup(game::PopupType::RateUs);
    hub->HidePopup(game::PopupType::SpecialLevelsOffer);
    hub->OnPanelShow();
    hub->OnPanelHide();
    hub->ReviveMechanics(true);
    hub->CreateSandboxLevel();
    EXPECT_THAT(calls, ElementsAre("CHAPTER_1", "off", "4", "show 11", "hide 13", "panel shown",
                                   "panel hidden"));
}

TEST_F(Hub, ThePointerIconFlagIsOffUntilSetAndTheActionIsNeverRaised) {
    EXPECT_FALSE(hub->IsPointerIconEnabled());
    hub->SetStatePointerIcon(true);
    EXPECT_TRUE(hub->IsPointerIconEnabled());
    EXPECT_FALSE(hub->onPopupAppeared);
}

TEST_F(Hub, DestroyingTheHubDropsItsListeners) {
    auto probe = std::make_shared<int>(0);
    hub->OnCompleteLevel.Subscribe([probe] { ++*probe; });
    engine::Destroy(hub->GetSceneObject());
    Frame();
    EXPECT_EQ(probe.use_count(), 1);
}

} // namespace
