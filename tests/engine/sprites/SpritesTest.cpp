#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprites/LineRenderer.h"
#include "engine/sprites/SortingLayers.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteMask.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/storage/DataPaths.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Sprite;
using engine::SpriteMaskInteraction;
using engine::Vector2;
using engine::Vector3;
using testing::ElementsAre;

/// An engine whose shipped assets hold a sprite catalog.
class Sprites : public testing_support::EngineTest {
protected:
    Sprites() : assets_(testing_support::MakeTemporaryDirectory("quimbly-sprites")) {
        std::filesystem::create_directories(assets_ / "Sprites");
        std::ofstream(assets_ / "Sprites" / "SpriteCatalog.json")
            << R"({"sprites": {"Cover": [512, 256], "Broken": "wide"}})";
        previousAssets_ = engine::DataPaths::AssetsPath();
        engine::DataPaths::Configure(DataDirectory(), assets_);
        engine::Resources::ClearCache();
    }
    ~Sprites() override {
        engine::DataPaths::Configure(DataDirectory(), previousAssets_);
        engine::Resources::ClearCache();
        std::filesystem::remove_all(assets_);
    }

    /// Binds one sprite field from JSON; the errors, if any.
    std::vector<std::string> Bind(const nlohmann::json& value, Sprite& out) {
        engine::BindContext context("test", [](std::string_view) { return nullptr; });
        engine::FieldCodec<Sprite>::Read(value, out, context);
        return context.Errors();
    }

private:
    std::filesystem::path assets_;
    std::filesystem::path previousAssets_;
};

TEST_F(Sprites, SpriteFieldsNameASpriteOrGiveItsSize) {
    const struct {
        const char* name;
        nlohmann::json value;
        Sprite expected;
        bool ok;
    } rows[] = {
        {"a name, sized from the catalog", "Cover", {"Cover", {512, 256}}, true},
        {"a record with its size", {{"name", "Pin"}, {"size", {8, 9}}}, {"Pin", {8, 9}}, true},
        {"a record sized from the catalog", {{"name", "Cover"}}, {"Cover", {512, 256}}, true},
        {"a name the catalog lacks", "Ghost", {"Ghost", {}}, true},
        {"null", nullptr, {}, true},
        {"a number", 3, {"Old", {1, 1}}, false},
        {"an unknown member", {{"name", "Pin"}, {"tint", 1}}, {"Old", {1, 1}}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Sprite sprite{"Old", {1, 1}};
        EXPECT_EQ(Bind(row.value, sprite).empty(), row.ok);
        EXPECT_EQ(sprite, row.expected);
    }
    EXPECT_EQ(Log().Count("'Ghost' is not in the sprite catalog"), 1);
}

TEST_F(Sprites, MalformedCatalogEntryIsLoggedAndUnsized) {
    EXPECT_EQ(Sprite::Named("Broken").size, Vector2{});
    EXPECT_EQ(Log().Count("'Broken' is not a [width, height] pair"), 1);
}

TEST_F(Sprites, SpriteCoversItsRectUnderItsTransform) {
    auto object = SceneObject::Create("Card");
    object->GetTransform()->SetPosition({100, 0, 5});
    object->GetTransform()->SetLocalScale({2, 1, 1});
    Sprite sprite{"Card", {100, 50}};
    auto transform = object->GetTransform();
    EXPECT_TRUE(sprite.Covers(*transform, {199, 24}));
    EXPECT_FALSE(sprite.Covers(*transform, {201, 0}));
    EXPECT_FALSE(sprite.Covers(*transform, {100, 26}));
    EXPECT_FALSE(Sprite{}.Covers(*transform, {100, 0})) << "no sprite";
}

class Masks : public testing_support::EngineTest {
protected:
    Ref<engine::SpriteRenderer> MakeRenderer(SpriteMaskInteraction interaction, int order = 0) {
        auto renderer = SceneObject::Create("Picture")->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite({"Picture", {400, 400}});
        renderer->SetMaskInteraction(interaction);
        renderer->SetSortingOrder(order);
        return renderer;
    }
    /// A 100 x 100 mask centred at x = 100.
    Ref<engine::SpriteMask> MakeMask() {
        auto object = SceneObject::Create("Mask");
        object->GetTransform()->SetPosition({100, 0, 0});
        auto mask = object->AddComponent<engine::SpriteMask>();
        mask->SetSprite({"Hole", {100, 100}});
        return mask;
    }
};

TEST_F(Masks, InteractionDecidesWhereARendererShows) {
    auto mask = MakeMask();
    const struct {
        SpriteMaskInteraction interaction;
        bool insideMask;
        bool outsideMask;
    } rows[] = {
        {SpriteMaskInteraction::None, true, true},
        {SpriteMaskInteraction::VisibleInsideMask, true, false},
        {SpriteMaskInteraction::VisibleOutsideMask, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.interaction));
        auto renderer = MakeRenderer(row.interaction);
        EXPECT_EQ(renderer->IsVisibleAt({100, 0}), row.insideMask);
        EXPECT_EQ(renderer->IsVisibleAt({-100, 0}), row.outsideMask);
        EXPECT_FALSE(renderer->IsVisibleAt({300, 0})) << "beyond its own sprite";
        renderer->SetAlpha(0.f);
        EXPECT_FALSE(renderer->IsVisibleAt({100, 0})) << "transparent";
        engine::Destroy(renderer->GetSceneObject());
    }
    auto inside = MakeRenderer(SpriteMaskInteraction::VisibleInsideMask);
    mask->SetEnabled(false);
    EXPECT_FALSE(inside->IsVisibleAt({100, 0})) << "a disabled mask covers nothing";
}

TEST_F(Masks, CustomRangeAffectsOnlyRenderersWithinIt) {
    engine::SortingLayers::Configure({"Default", "Top"});
    auto mask = MakeMask();
    mask->SetCustomRangeActive(true);
    mask->SetBackBound("Default", 1);
    mask->SetFrontBound("Default", 3);
    for (int order : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(order);
        auto renderer = MakeRenderer(SpriteMaskInteraction::VisibleInsideMask, order);
        EXPECT_EQ(mask->Affects(*renderer), order == 2 || order == 3);
    }
    auto top = MakeRenderer(SpriteMaskInteraction::VisibleInsideMask, -5);
    top->SetSortingLayerName("Top");
    EXPECT_FALSE(mask->Affects(*top)) << "the layer counts before the order";
    mask->SetFrontBound("Top", 0);
    EXPECT_TRUE(mask->Affects(*top));
}

TEST_F(Masks, UnknownSortingLayerSortsAsDefaultWithOneWarning) {
    engine::SortingLayers::Configure({"Back", "Default", "Front"});
    EXPECT_EQ(engine::SortingLayers::IndexOf("Front"), 2);
    EXPECT_EQ(engine::SortingLayers::IndexOf("Missing"), 1);
    EXPECT_EQ(engine::SortingLayers::IndexOf("Missing"), 1);
    EXPECT_EQ(Log().Count("Sorting layer 'Missing'"), 1);
    engine::SortingLayers::Configure({"A", "A"});
    EXPECT_THAT(engine::SortingLayers::Names(), ElementsAre("Back", "Default", "Front"));
}

class Lines : public testing_support::EngineTest {
protected:
    Ref<engine::LineRenderer> line =
        SceneObject::Create("Line")->AddComponent<engine::LineRenderer>();
};

TEST_F(Lines, PointsAreSetAddedAndCleared) {
    line->SetPositionCount(2);
    line->SetPosition(1, {3, 4, 0});
    line->AddPosition({5, 6, 0});
    EXPECT_THAT(line->Positions(), ElementsAre(Vector3{}, Vector3{3, 4, 0}, Vector3{5, 6, 0}));
    line->SetPositionCount(1);
    EXPECT_EQ(line->PositionCount(), 1);
    line->Clear();
    EXPECT_EQ(line->PositionCount(), 0);
    line->SetWidth(0.25f);
    EXPECT_EQ(line->StartWidth(), 0.25f);
    EXPECT_EQ(line->EndWidth(), 0.25f);
}

TEST_F(Lines, OutOfRangeAccessIsLoggedAndIgnored) {
    line->SetPositionCount(1);
    line->SetPosition(1, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(-1), Vector3{});
    line->SetPositionCount(-3);
    EXPECT_EQ(line->PositionCount(), 1);
    EXPECT_EQ(Log().Count(engine::LogSeverity::Error), 3);
}

TEST_F(Lines, AssetsBindTheRenderers) {
    auto tree = nlohmann::json::parse(R"({
        "name": "Level",
        "components": [
            {"type": "LineRenderer", "fields": {"positions": [[0, 0], [1, 2, 3]],
                                                "startWidth": 4, "useWorldSpace": false}},
            {"type": "SpriteRenderer", "fields": {"sprite": {"name": "Pen", "size": [10, 10]},
                                                  "flipX": true, "sortingLayer": "Top",
                                                  "sortingOrder": 4, "maskInteraction": 2}},
            {"type": "SpriteMask", "fields": {"sprite": null, "customRange": true,
                                              "frontSortingOrder": 5}}]
    })");
    auto result = engine::AssetInstantiator::Instantiate(tree, "test/level");
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.errors);
    auto bound = result.root->GetComponent<engine::LineRenderer>();
    EXPECT_THAT(bound->Positions(), ElementsAre(Vector3{0, 0, 0}, Vector3{1, 2, 3}));
    EXPECT_EQ(bound->StartWidth(), 4.f);
    EXPECT_FALSE(bound->UseWorldSpace());
    auto renderer = result.root->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->GetSprite(), (Sprite{"Pen", {10, 10}}));
    EXPECT_TRUE(renderer->FlipX());
    EXPECT_EQ(renderer->SortingLayerName(), "Top");
    EXPECT_EQ(renderer->SortingOrder(), 4);
    EXPECT_EQ(renderer->MaskInteraction(), SpriteMaskInteraction::VisibleOutsideMask);
    EXPECT_TRUE(result.root->GetComponent<engine::SpriteMask>()->IsCustomRangeActive());
}

} // namespace
