/*
 * Checks whether a promotion card loads when the promotion module has failed to start. The fixture
 * puts one promotion into the module's configuration, and the test then sets the module state,
 * builds a card and reads its promotion and title. The state has to be in place before the card is
 * activated.
 */
#include "game/services/crosspromo/CustomCrossPromoCard.h"

#include "engine/object/SceneObject.h"
#include "services/crosspromo/Brisel.h"
#include "tests/support/GameSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using framework::InitializationResult;

/// A card of the game's own kind over the module's shipped settings, given one promotion.
class CustomCrossPromoCardTest : public testing_support::GameSceneTest {
protected:
    void SetUp() override {
        const auto config = services::Brisel::Config();
        ASSERT_TRUE(config);
        services::CrossPromo promo;
        promo.title = "Quimbly 2";
        promo.clickUrl = "https://store.example/quimbly2";
        // MakeCard hands the card this same key, so the two must stay equal for the title to be
        // found.
        config->CrossPromoData.Promos["Quimbly2"] = promo;
    }

    engine::Ref<game::CustomCrossPromoCard> MakeCard(bool showWhenNoInternet) {
        const auto object = engine::SceneObject::Create("CustomCard");
        // Kept inactive until the title, promotion key and flag are set, so that activation finds
        // them all in place.
        object->SetActive(false);
        title_ = object->AddComponent<engine::Text>();
        const auto card = object->AddComponent<game::CustomCrossPromoCard>();
        card->titleText = title_;
        card->SetPromoMap("Quimbly2");
        card->showWhenNoInternet = showWhenNoInternet;
        object->SetActive(true);
        return card;
    }

    engine::Ref<engine::Text> title_;
};

TEST_F(CustomCrossPromoCardTest, LoadsWithoutTheModuleOnlyWhenSetToShowWithoutInternet) {
    struct Row {
        InitializationResult state;
        bool showWhenNoInternet;
        bool loads;
    };
    for (const auto& row : {Row{InitializationResult::FailedToInitialize, true, true},
                            Row{InitializationResult::FailedToInitialize, false, false}}) {
        SCOPED_TRACE(row.showWhenNoInternet);
        services::Brisel::Instance().State().SetValue(row.state);
        const auto card = MakeCard(row.showWhenNoInternet);
        EXPECT_EQ(card->CurrentPromo().has_value(), row.loads);
        EXPECT_EQ(title_->GetText(), row.loads ? "Quimbly 2" : "");
        // Switches this row's card off before the next row sets the module state again.
        card->GetSceneObject()->SetActive(false);
    }
}

} // namespace
