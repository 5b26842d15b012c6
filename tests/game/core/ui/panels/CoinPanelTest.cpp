#include "game/core/ui/panels/CoinPanel.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/support/GameSceneFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

class CoinCounter : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        StartGameScene();
        engine::AudioRecorder::Current().Clear();
    }
    game::CoinPanel& Coins() { return *Ui().CoinPanel; }
    std::string Display() { return Coins().amountDisplay->Text()->GetText(); }
    int ActiveCoins() {
        int active = 0;
        for (const auto& coin : Coins().goingCoins) active += coin->ActiveSelf() ? 1 : 0;
        return active;
    }
    int UiCoinSounds() {
        int count = 0;
        for (const auto& play : engine::AudioRecorder::Current().Plays()) {
            if (play.kind == engine::AudioPlay::Kind::OneShot && play.clip == "Audios/UI/Coin")
                ++count;
        }
        return count;
    }
};

TEST_F(CoinCounter, AFreshInstallShowsOneHundredFiftyAndEnoughStartsAtSeventyFive) {
    EXPECT_EQ(game::CoinPanel::CoinAmount(), 150);
    EXPECT_EQ(Display(), "150") << "published when the panel starts";
    EXPECT_FALSE(Coins().addingText->GetSceneObject()->ActiveSelf());
    for (auto [amount, enough] : std::vector<std::pair<int, bool>>{{75, true}, {74, false}}) {
        SCOPED_TRACE(amount);
        game::CoinPanel::SetCoinAmount(amount);
        EXPECT_EQ(game::CoinPanel::IsAmountEnough(), enough);
    }
}

TEST_F(CoinCounter, MinusTwentyIsGreyMovesDownAndIsStoredWhenTheDisplayEnds) {
    Coins().AddAmount(-20, true, true, {300.f, 300.f, 0.f});
    auto& text = *Coins().addingText;
    EXPECT_EQ(text.GetText(), "-20");
    EXPECT_TRUE(text.GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(text.GetColor().r, 75.f / 255.f, 1e-4f);
    EXPECT_NEAR(text.GetColor().a, 100.f / 255.f, 1e-4f);
    EXPECT_FALSE(text.GetComponent<engine::Shadow>()->Enabled());
    EXPECT_EQ(ActiveCoins(), 0) << "no flying coins for a loss";
    EXPECT_EQ(UiCoinSounds(), 0);
    RunFor(0.6f);
    EXPECT_LT(text.GetTransform()->LocalPosition().y, 0.f);
    int shown = std::stoi(Display());
    EXPECT_LT(shown, 150);
    EXPECT_GT(shown, 130) << "the counter runs down over 1.25 s";
    RunFor(0.55f);
    EXPECT_EQ(game::CoinPanel::CoinAmount(), 150) << "stored only when the display ends";
    EXPECT_FALSE(text.GetSceneObject()->ActiveSelf()) << "hidden after its second";
    EXPECT_FLOAT_EQ(text.GetTransform()->LocalPosition().y, -150.f);
    RunFor(0.15f);
    EXPECT_EQ(game::CoinPanel::CoinAmount(), 130);
    EXPECT_EQ(Display(), "130");
}

TEST_F(CoinCounter, PlusThirtyIsYellowRisesAndFlyFiveCoinsWithTheCoinSound) {
    engine::Vector3 start{200.f, -400.f, 0.f};
    Coins().AddAmount(30, true, true, start);
    auto& text = *Coins().addingText;
    EXPECT_EQ(text.GetText(), "+30");
    EXPECT_NEAR(text.GetColor().g, 200.f / 255.f, 1e-4f);
    EXPECT_FLOAT_EQ(text.GetColor().a, 1.f);
    EXPECT_TRUE(text.GetComponent<engine::Shadow>()->Enabled());
    EXPECT_FLOAT_EQ(text.GetTransform()->LocalPosition().y, -150.f);
    EXPECT_EQ(UiCoinSounds(), 1) << "interface sound 0 at once";
    EXPECT_EQ(ActiveCoins(), 1);
    EXPECT_EQ(Coins().goingCoins[0]->GetTransform()->Position(), start);
    EXPECT_EQ(Coins().goingCoins[0]->GetTransform()->Parent(), Coins().Icon->Parent());
    RunFor(0.45f);
    EXPECT_EQ(ActiveCoins(), 5) << "one coin every 0.1 s";
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(text.GetTransform()->LocalPosition().y, 0.f);
    EXPECT_EQ(ActiveCoins(), 0) << "each coin goes once it reaches the icon";
    EXPECT_EQ(game::CoinPanel::CoinAmount(), 180);
    EXPECT_EQ(Display(), "180");
}

TEST_F(CoinCounter, AddDirectlyStoresAndPublishesAtOnce) {
    std::vector<int> published;
    Coins().OnPublishAmount.Subscribe([&](int amount) { published.push_back(amount); });
    Coins().AddDirectly(5);
    EXPECT_EQ(game::CoinPanel::CoinAmount(), 155);
    EXPECT_THAT(published, testing::ElementsAre(155));
    EXPECT_EQ(Display(), "155");
}

} // namespace
