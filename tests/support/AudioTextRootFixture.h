#pragma once

#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/localization/LocalizationManagerFV.h"
#include "game/core/ui/UIManager.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

/// A game root reduced to what the audio manager and the game's texts stand on: the hub, the
/// localization manager, and a UI root that is never initialised (the component base only
/// reads its message panel). The root's own creation, which initialises every manager, does
/// not run: tests initialise what they use. Assets come from a private folder that tests
/// fill with `WriteAsset`.
class AudioTextRootTest : public EngineTest {
protected:
    AudioTextRootTest() : assets_(MakeTemporaryDirectory("quimbly-game-root")) {
        engine::DataPaths::Configure(DataDirectory(), assets_);
        engine::Resources::ClearCache();
        root = AddDormant<game::GameManager>("GameManager");
        root->UiManager = AddDormant<game::UIManager>("UIManager");
        root->EventManager =
            engine::SceneObject::Create("EventManager")->AddComponent<game::EventManager>();
        root->LocalizationManagerFV = engine::SceneObject::Create("LocalizationManager")
                                          ->AddComponent<game::LocalizationManagerFV>();
        game::GameManager::Instance = root;
        root->EventManager->Initialize(root);
        root->LocalizationManagerFV->Initialize(root);
    }
    ~AudioTextRootTest() override {
        engine::Resources::ClearCache();
        std::filesystem::remove_all(assets_);
    }
    void TearDown() override {
        game::GameManager::Instance = {};
        EngineTest::TearDown();
    }

    /// Writes a shipped file, "audio/clips.json" for instance.
    void WriteAsset(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((assets_ / path).parent_path());
        std::ofstream(assets_ / path) << text;
        engine::Resources::ClearCache();
    }

    /// A component on an inactive object, so that its creation callbacks do not run.
    template <class T> static engine::Ref<T> AddDormant(const char* name) {
        auto object = engine::SceneObject::Create(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    engine::Ref<game::GameManager> root;

private:
    std::filesystem::path assets_;
};

} // namespace testing_support
