#pragma once

#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/DataPaths.h"
#include "game/core/StreamingManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelHint.h"
#include "game/levels/LevelManager.h"
#include "game/levels/mechanics/tap/Tap.h"
#include "sdk/admost/AdmostRemoteConfig.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/support/GameSceneFixture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

/// The test level script of the assets under tests/assets/levels: a level that completes on a
/// tap with `completionDelay` seconds. With its `Tap` bound it wires that tap mechanic in
/// default mode (the tap completes the level); without, `OnTap()` is the injected tap.
/// Registered (with its needs) in the game tests only.
class TestTapLevel : public game::LevelBase {
public:
    void Initialize(const engine::Ref<game::GameManager>& gameManager) override {
        game::LevelBase::Initialize(gameManager);
        if (Tap) {
            Tap->InitializeForDefault(gameManager, completionDelay, nullptr);
            Mechanics.push_back(Tap);
        }
        if (LevelHint) LevelHint->Initialize(gameManager);
        ++initializeCount;
    }
    /// The player's tap: the tap mechanic's click when bound, else the completion itself.
    void OnTap() {
        if (Tap) {
            Tap->CompleteLevel();
        } else {
            CompleteByTime(completionDelay);
        }
    }

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        game::LevelBase::DescribeFields(fields);
        fields.Add("Tap", &TestTapLevel::Tap)
            .Add("completionDelay", &TestTapLevel::completionDelay);
    }

    engine::Ref<game::Tap> Tap;
    /// Seconds from the tap to the next-level panel.
    float completionDelay = 1.f;
    int initializeCount = 0;
};

/// Level clips the test levels' cues can name, listed beside the shipped clips.
inline const nlohmann::json& TestLevelClips() {
    static const nlohmann::json clips = {{"Audios/Levels/Chime", 0.25},
                                         {"Audios/Levels/Door", 1.0}};
    return clips;
}

/// A folder of level assets served ahead of the shipped ones: `name` is its folder in the
/// catalog, `source` where its assets are.
struct LevelFolder {
    std::string name;
    std::filesystem::path source;
};

/// The shipped assets folder with level folders added: a new folder under the temporary
/// directory (named from `prefix`) of links to every shipped entry but the catalog and the clip
/// list, a link per entry of `folders`, a catalog that looks in those in order, then in
/// "levels" (with the shipped catalog's explicit keys), and the shipped clips plus
/// `TestLevelClips()`.
inline std::filesystem::path MakeAssetsDirectoryWith(const char* prefix,
                                                     const std::vector<LevelFolder>& folders) {
    const char* env = std::getenv("QUIMBLY_ASSETS");
    const std::filesystem::path shipped =
        std::filesystem::absolute(env ? std::filesystem::path(env) : "assets");
    const auto made = MakeTemporaryDirectory(prefix);
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        const auto name = entry.path().filename();
        if (name == "addressables.json" || name == "audio") continue;
        std::filesystem::create_symlink(entry.path(), made / name);
    }
    std::filesystem::create_directory(made / "audio");
    for (const auto& entry : std::filesystem::directory_iterator(shipped / "audio")) {
        if (entry.path().filename() == "clips.json") continue;
        std::filesystem::create_symlink(entry.path(), made / "audio" / entry.path().filename());
    }
    auto clips =
        nlohmann::json::parse(std::ifstream(shipped / "audio" / "clips.json"), nullptr, false);
    if (!clips.is_object()) clips = nlohmann::json::object();
    clips.update(TestLevelClips());
    std::ofstream(made / "audio" / "clips.json") << clips.dump(1);
    auto catalogFolders = nlohmann::json::array();
    for (const auto& folder : folders) {
        std::filesystem::create_directory_symlink(folder.source, made / folder.name);
        catalogFolders.push_back(folder.name);
    }
    catalogFolders.push_back("levels");
    // The shipped catalog's explicit keys stay reachable.
    const auto catalog = nlohmann::json::parse(std::ifstream(shipped / "addressables.json"), nullptr, false);
    auto keys = catalog.is_object() && catalog.contains("keys") && catalog["keys"].is_object()
                    ? catalog["keys"]
                    : nlohmann::json::object();
    std::ofstream(made / "addressables.json")
        << nlohmann::json{{"folders", catalogFolders}, {"keys", keys}}.dump();
    return made;
}

/// The shipped assets folder with tests/assets/levels added as "testlevels". Made once per
/// process; pass it as QUIMBLY_ASSETS to run the app on the test levels.
inline std::filesystem::path TestLevelAssetsDirectory() {
    static const std::filesystem::path directory =
        MakeAssetsDirectoryWith("quimbly-test-assets", {{"testlevels", QUIMBLY_TEST_LEVEL_ASSETS}});
    return directory;
}

/// The game scene on an assets folder of the test's own (the data paths point there from set-up
/// to tear-down); tear-down also clears the remote values the test served.
class AssetsFolderTest : public GameSceneTest {
protected:
    explicit AssetsFolderTest(std::filesystem::path assets) : assets_(std::move(assets)) {}

    void SetUp() override {
        GameSceneTest::SetUp();
        shippedAssets_ = engine::DataPaths::AssetsPath();
        engine::DataPaths::Configure(DataDirectory(), assets_);
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        GameSceneTest::TearDown();
        sdk::RemoteValues::Clear();
        sdk::AdmostRemoteConfig::Reset();
        sdk::FirebaseRemoteConfig::Reset();
        engine::DataPaths::Configure(DataDirectory(), shippedAssets_);
        engine::Resources::ClearCache();
    }

private:
    std::filesystem::path assets_;
    std::filesystem::path shippedAssets_;
};

/// The game scene on the test level assets, with a remote level order.
///
/// `StartWithOrder({"LV_1", "JB_2", "SB_3"}, {"LV_10", "LV_11"})` serves the order as the
/// remote value "LevelOrderText: 1" (read at the end of the first frame), sets the scene's
/// backup list and starts the scene; `TapLevel()` completes the running test level as a
/// player's tap would. Stored progress starts empty in each test.
class LevelTest : public AssetsFolderTest {
protected:
    LevelTest() : AssetsFolderTest(TestLevelAssetsDirectory()) {}

    /// The remote level order value as the remote console would hold it.
    static void ServeOrder(const std::vector<std::string>& names) {
        sdk::RemoteValues::Set({{"LevelOrderText: 1", nlohmann::json{{"NewList", names}}.dump()}});
    }
    /// Serves the order, builds the scene, sets the backup list and runs the first frame.
    void StartWithOrder(const std::vector<std::string>& order,
                        const std::vector<std::string>& backup = {}) {
        ServeOrder(order);
        LoadGameScene();
        Levels().backupLevelsPrefabNames = backup;
        Frame();
    }

    game::LevelManager& Levels() { return *Root().LevelManager; }
    /// The running test level; null while none runs.
    engine::Ref<TestTapLevel> CurrentTestLevel() {
        return Levels().CurrentLevel.As<TestTapLevel>();
    }
    /// The name of the running level's object ("Level_JB_2"); empty while none runs.
    std::string CurrentLevelObjectName() {
        const auto level = Levels().CurrentLevel;
        return level ? level->GetSceneObject()->Name() : std::string();
    }
    /// Taps the running test level; false when no test level runs.
    bool TapLevel() {
        const auto level = CurrentTestLevel();
        if (!level) return false;
        level->OnTap();
        return true;
    }
    /// Runs frames until a test level other than the one running at the call has been
    /// initialised (it plays), at most `limit` seconds.
    bool RunUntilLevelPlays(float limit = 5.f) {
        const auto* previous = Levels().CurrentLevel.Get();
        for (float passed = 0.f; passed < limit; passed += engine::Engine::kDefaultFrameSeconds) {
            const auto level = CurrentTestLevel();
            if (level && level.Get() != previous && level->initializeCount > 0) return true;
            Frame();
        }
        return false;
    }
};

} // namespace testing_support
