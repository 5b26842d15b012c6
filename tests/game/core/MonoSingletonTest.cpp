#include "game/core/MonoSingleton.h"

#include "engine/object/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/StaticState.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class Reader : public game::MonoSingleton<Reader> {
public:
    bool isFetched = false;
};

class SceneSingleton : public testing_support::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        framework::StaticState::ResetForTests();
    }
};

TEST_F(SceneSingleton, FindsTheComponentTheSceneHoldsAndCreatesNothing) {
    auto held = engine::SceneObject::Create("Holder")->AddComponent<Reader>();
    EXPECT_FALSE(Reader::IsCreated());
    EXPECT_EQ(Reader::Instance(), held);
    EXPECT_TRUE(Reader::IsCreated());
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<Reader>().size(), 1u);
    EXPECT_FALSE(engine::SceneObject::Find("Reader"));
}

TEST_F(SceneSingleton, CreatesAnObjectNamedAfterTheTypeThatSurvivesSceneLoads) {
    if (!engine::SceneManager::IsRegistered("Other"))
        engine::SceneManager::Register("Other", 7, [](engine::Scene&) {});
    auto made = Reader::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetSceneObject()->Name(), "Reader");
    engine::SceneManager::Current().LoadScene("Other");
    EXPECT_TRUE(made);
    EXPECT_EQ(Reader::Instance(), made);
}

TEST_F(SceneSingleton, AfterTheInstanceIsDestroyedTheNextAccessCreatesAFreshObject) {
    auto first = Reader::Instance();
    auto firstObject = first->GetSceneObject();
    engine::Destroy(first);
    Frame();
    EXPECT_FALSE(firstObject) << "the instance's object goes with it";
    EXPECT_FALSE(Reader::IsCreated());
    auto second = Reader::Instance();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetSceneObject()->Name(), "Reader");
}

TEST_F(SceneSingleton, DestroyingADuplicateLeavesTheLiveInstanceAndItsState) {
    // A duplicate, such as the one a reloaded scene brings, takes nothing with it when it goes.
    auto stored = Reader::Instance();
    stored->isFetched = true;
    auto storedObject = stored->GetSceneObject();
    auto duplicate = engine::SceneObject::Create("Duplicate")->AddComponent<Reader>();
    engine::Destroy(duplicate->GetSceneObject());
    Frame();
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(stored);
    EXPECT_TRUE(storedObject) << "the live instance's object stays";
    EXPECT_TRUE(Reader::IsCreated());
    EXPECT_EQ(Reader::Instance(), stored);
    EXPECT_TRUE(Reader::Instance()->isFetched) << "and so does what it holds";
}

} // namespace
