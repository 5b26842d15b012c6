#include "engine/extras/scratch/ScratchCard.h"

#include "engine/assets/AssetInstantiator.h"
#include "engine/extras/scratch/EraseProgress.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using engine::EraseProgress;
using engine::Ref;
using engine::SceneObject;
using engine::ScratchCard;
using engine::Vector2;
using engine::Vector3;

/// A 640 x 640 card at the world origin, seen by a main camera there (one world unit per
/// reference pixel), so its grid cells are 10 units wide with centres at -315, -305 ... 315.
class ScratchCardTest : public testing_support::EngineTest {
protected:
    ScratchCardTest() {
        auto camera = SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        NewCard();
    }

    /// Replaces the card with a fresh one.
    void NewCard() {
        if (cardObject) engine::Destroy(cardObject);
        cardObject = SceneObject::Create("Card");
        cardObject->AddComponent<engine::SpriteRenderer>()->SetSprite({"Cover", {640, 640}});
        card = cardObject->AddComponent<ScratchCard>();
        meter = cardObject->AddComponent<EraseProgress>();
    }

    /// One stroke through the world points, each a frame apart, then the release.
    void Stroke(std::initializer_list<Vector2> points, int finger = engine::kPrimaryFinger) {
        auto screen = [](Vector2 world) {
            return engine::Camera::Main()->WorldToScreenPoint(Vector3(world)).XY();
        };
        auto it = points.begin();
        engine::Input::InjectPointerDown(finger, screen(*it));
        Frame();
        for (++it; it != points.end(); ++it) {
            engine::Input::InjectPointerMove(finger, screen(*it));
            Frame();
        }
        engine::Input::InjectPointerUp(finger, screen(*(points.end() - 1)));
        Frame();
    }
    /// A top-to-bottom stroke across the whole card.
    void Column(float x) { Stroke({{x, 400}, {x, -400}}); }
    /// Erases the one cell whose centre is at the point.
    void Cell(Vector2 centre) {
        float radius = card->BrushRadius();
        card->SetBrushRadius(1.f);
        Stroke({centre});
        card->SetBrushRadius(radius);
    }
    /// Arms the card's meter with a completion that counts its runs into `runs`.
    void Arm(int& runs, float threshold = EraseProgress::kDefaultThreshold, bool fake = false) {
        meter->Arm({.onComplete = [&runs] { ++runs; }, .threshold = threshold, .fake = fake});
    }

    Ref<SceneObject> cardObject;
    Ref<ScratchCard> card;
    Ref<EraseProgress> meter;
};

struct ThresholdRow {
    const char* name;
    float threshold;
    /// A column stroke with this brush erases exactly `share` of the card.
    float columnX;
    float radius;
    float share;
    /// Then one more cell, or none.
    bool oneCellMore;
    Vector2 cell;
};

TEST_F(ScratchCardTest, CompletesOnceTheShareIsStrictlyAboveTheThreshold) {
    const ThresholdRow rows[] = {
        {"exactly half does not pass 0.5", 0.5f, -160, 160, 0.5f, false, {}},
        {"one cell more than half passes 0.5", 0.5f, -160, 160, 0.5f, true, {5, 5}},
        {"exactly three quarters does not pass 0.75", 0.75f, -80, 240, 0.75f, false, {}},
        {"one cell more passes 0.75", 0.75f, -80, 240, 0.75f, true, {165, -305}},
    };
    for (const ThresholdRow& row : rows) {
        SCOPED_TRACE(row.name);
        NewCard();
        card->SetBrushRadius(row.radius);
        int runs = 0;
        Arm(runs, row.threshold);
        Column(row.columnX);
        EXPECT_EQ(card->ErasedShare(), row.share);
        EXPECT_EQ(runs, 0);
        if (row.oneCellMore) {
            Cell(row.cell);
            EXPECT_EQ(card->ErasedShare(), row.share + 1.f / 4096.f);
        }
        RunFor(0.1f);
        EXPECT_EQ(runs, row.oneCellMore ? 1 : 0);
        EXPECT_EQ(meter->HasReported(), row.oneCellMore);
        EXPECT_EQ(meter->Progress(), card->ErasedShare());
        card->SetBrushRadius(1000.f);
        Column(0);
        EXPECT_EQ(card->ErasedShare(), 1.f);
        EXPECT_EQ(runs, 1) << "it runs once, the first time the share passes";
    }
}

TEST_F(ScratchCardTest, AFakeCardIsErasedButNeverCompletes) {
    int runs = 0;
    Arm(runs, 0.1f, true);
    card->SetBrushRadius(1000.f);
    Column(0);
    RunFor(0.5f);
    EXPECT_EQ(card->ErasedShare(), 1.f);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(meter->HasReported());
}

TEST_F(ScratchCardTest, ArmingAgainReplacesTheCompletion) {
    int first = 0;
    int second = 0;
    Arm(first);
    Arm(second, 0.1f);
    card->SetBrushRadius(100.f);
    Column(0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    int decoy = 0;
    auto other = SceneObject::Create("Other");
    other->AddComponent<engine::SpriteRenderer>()->SetSprite({"Cover", {640, 640}});
    auto fake = other->AddComponent<ScratchCard>();
    auto fakeMeter = other->AddComponent<EraseProgress>();
    card->SetEnabled(false);
    fakeMeter->Arm({.onComplete = [&decoy] { ++decoy; }, .threshold = 0.1f});
    fakeMeter->Arm({.onComplete = [&decoy] { ++decoy; }, .threshold = 0.1f, .fake = true});
    fake->SetBrushRadius(100.f);
    Column(0);
    EXPECT_GT(fake->ErasedShare(), 0.1f);
    EXPECT_EQ(decoy, 0) << "arming as fake replaces a real arming";
}

TEST_F(ScratchCardTest, AResetRedrawsTheSurfaceAndKeepsTheReportSpent) {
    int runs = 0;
    Arm(runs, 0.2f);
    card->SetBrushRadius(100.f);
    Column(0);
    ASSERT_EQ(runs, 1);
    EXPECT_TRUE(card->IsErasedAt({0, 0}));

    card->ResetProgress();
    EXPECT_EQ(card->ErasedShare(), 0.f);
    EXPECT_FALSE(card->IsErasedAt({0, 0}));
    Column(0);
    Arm(runs, 0.2f);
    RunFor(0.2f);
    EXPECT_GT(card->ErasedShare(), 0.2f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(meter->HasReported());
}

TEST_F(ScratchCardTest, TheMeterMeasuresTheCardItNamesOrTheOneOnItsObject) {
    auto elsewhere = SceneObject::Create("Meter")->AddComponent<EraseProgress>();
    EXPECT_FALSE(elsewhere->Card()) << "no card on its object";
    EXPECT_EQ(elsewhere->Progress(), 0.f);
    int runs = 0;
    elsewhere->Arm({.onComplete = [&runs] { ++runs; }, .threshold = 0.1f});
    RunFor(0.1f);
    EXPECT_EQ(runs, 0) << "nothing to measure";

    elsewhere->SetCard(card);
    EXPECT_EQ(elsewhere->Card(), card);
    card->SetBrushRadius(100.f);
    Column(0);
    EXPECT_EQ(elsewhere->Progress(), card->ErasedShare());
    EXPECT_EQ(runs, 1);

    // A meter measures only while it is live.
    NewCard();
    meter->SetEnabled(false);
    int silent = 0;
    Arm(silent, 0.1f);
    card->SetBrushRadius(100.f);
    Column(0);
    EXPECT_EQ(silent, 0);
    meter->SetEnabled(true);
    Frame();
    EXPECT_EQ(silent, 1);
}

TEST_F(ScratchCardTest, AFastStrokeErasesAlongItsWholePath) {
    card->SetBrushRadius(20.f);
    Stroke({{-300, 0}, {300, 0}});
    for (float x = -300; x <= 300; x += 10) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(card->IsErasedAt({x, 0}));
    }
    EXPECT_FALSE(card->IsErasedAt({0, 40}));
    EXPECT_FALSE(card->IsErasedAt({0, -40}));
}

TEST_F(ScratchCardTest, OnlyStrokesOverTheCardErase) {
    Stroke({{-600, 500}, {600, 500}});
    Stroke({{500, 600}, {500, -600}});
    EXPECT_EQ(card->ErasedShare(), 0.f) << "strokes that pass beside the card";
    Stroke({{-600, 0}, {600, 0}});
    EXPECT_TRUE(card->IsErasedAt({0, 0})) << "a stroke from beside the card across it";

    card->ResetProgress();
    card->SetEnabled(false);
    Column(0);
    EXPECT_EQ(card->ErasedShare(), 0.f) << "a disabled card";
}

TEST_F(ScratchCardTest, TheGridFollowsTheCardsPlacement) {
    // Turned a quarter and halved, the card spans x 120..280 and y -60..260.
    cardObject->GetTransform()->SetPosition({200, 100, 0});
    cardObject->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    cardObject->GetTransform()->SetLocalScale({0.5f, 0.25f, 1});
    card->SetBrushRadius(10.f);
    Stroke({{200, 250}});
    EXPECT_TRUE(card->IsErasedAt({200, 250}));
    EXPECT_FALSE(card->IsErasedAt({200, 100}));
    Stroke({{320, 100}});
    Stroke({{200, 300}});
    EXPECT_FALSE(card->IsErasedAt({130, 100}));
    float share = card->ErasedShare();
    EXPECT_GT(share, 0.f);
    EXPECT_LT(share, 0.05f);
}

TEST_F(ScratchCardTest, ALevelAssetDeclaresItsSurfaceCameraAndBrush) {
    auto tree = nlohmann::json::parse(R"({
        "name": "Eraser",
        "children": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "Cover", "components": [
                {"type": "SpriteRenderer", "fields": {"sprite": {"name": "C", "size": [64, 64]}}}]},
            {"name": "Card", "components": [{"type": "ScratchCard", "fields": {
                "camera": {"ref": "Camera"}, "surface": {"ref": "Cover"}, "brushRadius": 8}}]},
            {"name": "Bad", "components": [{"type": "ScratchCard",
                "fields": {"brushRadius": -2}}]},
            {"name": "Meter", "components": [{"type": "EraseProgress",
                "fields": {"card": {"ref": "Card"}}}]}
        ]
    })");
    auto result = engine::AssetInstantiator::Instantiate(tree, "test/eraser");
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.errors);
    auto bound = result.root->GetTransform()->Find("Card")->GetComponent<ScratchCard>();
    EXPECT_EQ(bound->BrushRadius(), 8.f);
    EXPECT_EQ(bound->Surface()->GetSceneObject()->Name(), "Cover");
    EXPECT_EQ(bound->GetCamera()->GetSceneObject()->Name(), "Camera");
    auto bad = result.root->GetTransform()->Find("Bad")->GetComponent<ScratchCard>();
    EXPECT_EQ(bad->BrushRadius(), ScratchCard::kDefaultBrushRadius);
    EXPECT_EQ(Log().Count("brush radius"), 1);
    auto boundMeter = result.root->GetTransform()->Find("Meter")->GetComponent<EraseProgress>();
    EXPECT_EQ(boundMeter->Card(), bound);
}

} // namespace
