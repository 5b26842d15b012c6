/*
 * Tests how JSON assets become scene objects, how objects are cloned, and how files load as
 * resources or addressables. The small components at the top offer fields of different kinds;
 * Script and Journaled record what happens in their callbacks, which makes the order of binding,
 * creation and enabling visible. AssetTest cases build trees in memory, mostly altered copies of
 * LevelTree, while ResourceTest cases write files into a temporary directory. The journal and the
 * resource cache outlive a single test, so they are cleared before use.
 */
#include "engine/assets/AssetInstantiator.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/storage/DataPaths.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using engine::Ref;
using engine::SceneObject;
using nlohmann::json;
using testing::HasSubstr;

// A plain struct, not a component: it shows that a list field can hold nested objects, each bound
// through its own DescribeFields.
struct Cue {
    int index = 0;
    int frame = 0;
    static void DescribeFields(engine::FieldList<Cue>& fields) {
        fields.Add("index", &Cue::index).Add("frame", &Cue::frame);
    }
};

class Target : public engine::Component {
public:
    std::string label;
    static void DescribeFields(engine::FieldList<Target>& fields) {
        fields.Add("label", &Target::label);
    }
};
QUIMBLY_REGISTER_COMPONENT(Target);

class Script : public engine::Component {
public:
    float speed = 1.f;
    bool loop = false;
    engine::Vector3 offset;
    std::vector<Cue> cues;
    Ref<Target> target;
    Ref<SceneObject> mechanics;
    std::vector<Ref<Target>> targets;
    std::string seenInCreate;

    // Owner is deduced from the list passed in, so FastScript can hand over its own
    // FieldList<FastScript> and get these fields added. Without that call its asset's "speed" or
    // "targets" would be unknown fields.
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        fields.Add("speed", &Script::speed)
            .Add("loop", &Script::loop)
            .Add("offset", &Script::offset)
            .Add("cues", &Script::cues)
            .Add("target", &Script::target)
            .Add("mechanics", &Script::mechanics)
            .Add("targets", &Script::targets);
    }

protected:
    // Reads a field of another object through the reference: "one" proves that both the reference
    // and that object's label were bound before this call.
    void OnCreate() override { seenInCreate = target ? target->label : "unbound"; }
};
QUIMBLY_REGISTER_COMPONENT(Script);

/// A subclass whose list starts with its base's.
class FastScript : public Script {
public:
    int boost = 0;
    static void DescribeFields(engine::FieldList<FastScript>& fields) {
        Script::DescribeFields(fields);
        fields.Add("boost", &FastScript::boost);
    }
};
QUIMBLY_REGISTER_COMPONENT(FastScript);

// The valid asset the tests start from. References are paths below the root and leave out the
// root's own name. Tests alter it by position, so Script has to stay components[0], with
// Skeleton_0 and Art as children 0 and 1.
json LevelTree() {
    return json::parse(R"({
        "name": "Level_LV_1",
        "components": [{"type": "Script", "fields": {
            "speed": 2.5, "loop": true, "offset": [1, 2],
            "cues": [{"index": 0, "frame": 45}],
            "target": {"ref": "Mechanics/PassiveTrigger_1"},
            "mechanics": {"ref": "Mechanics"},
            "targets": [{"ref": "Mechanics/PassiveTrigger_1"}, {"ref": "Mechanics/PassiveTrigger_2"}]
        }}],
        "children": [
            {"name": "Skeleton_0", "position": [0, 100, 0]},
            {"name": "Art", "active": false},
            {"name": "Mechanics", "children": [
                {"name": "PassiveTrigger_1", "tag": "PASSIVE_TRIGGER",
                 "components": [{"type": "Target", "fields": {"label": "one"}}]},
                {"name": "PassiveTrigger_2", "components": [{"type": "Target", "fields": {"label": "two"}}]}
            ]}
        ]
    })");
}

/// Journals its creation and enable into a shared list.
class Journaled : public engine::Component {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    std::string label;
    static void DescribeFields(engine::FieldList<Journaled>& fields) { fields.Add("label", &Journaled::label); }

protected:
    void OnCreate() override { Journal().push_back(label + ".create"); }
    void OnEnable() override { Journal().push_back(label + ".enable"); }
};
QUIMBLY_REGISTER_COMPONENT(Journaled);

class AssetTest : public testing_support::EngineTest {};

// Each object is created and enabled before its child is reached, so the entries alternate instead
// of listing all creations first. The inactive "Off" object adds nothing.
TEST_F(AssetTest, InstantiatingAndCloningRunCreationThenEnableInsideTheCall) {
    auto tree = json::parse(R"({"name": "T", "components": [{"type": "Journaled", "fields": {"label": "root"}}],
        "children": [{"name": "C", "components": [{"type": "Journaled", "fields": {"label": "child"}}]},
                     {"name": "Off", "active": false,
                      "components": [{"type": "Journaled", "fields": {"label": "off"}}]}]})");
    Journaled::Journal().clear();
    auto original = engine::AssetInstantiator::Instantiate(tree, "T").root;
    EXPECT_THAT(Journaled::Journal(),
                testing::ElementsAre("root.create", "root.enable", "child.create", "child.enable"));
    Journaled::Journal().clear();
    // Journaled does not record disabling, so the journal stays empty here. The copy takes over
    // the inactive state, and its callbacks wait for SetActive(true).
    original->SetActive(false);
    auto copy = engine::Clone(original);
    EXPECT_TRUE(Journaled::Journal().empty());
    copy->SetActive(true);
    EXPECT_THAT(Journaled::Journal(),
                testing::ElementsAre("root.create", "root.enable", "child.create", "child.enable"));
}

TEST_F(AssetTest, BuildsTheTreeInFileOrderAndBindsEveryFieldBeforeCreation) {
    auto result = engine::AssetInstantiator::Instantiate(LevelTree(), "Level_LV_1");
    ASSERT_TRUE(result.Ok()) << (result.errors.empty() ? "" : result.errors.front());
    auto root = result.root;
    // Child indices follow the asset's array, and the inactive "Art" still takes index 1, which
    // leaves "Mechanics" at 2.
    EXPECT_EQ(root->GetTransform()->GetChild(2)->GetSceneObject()->Name(), "Mechanics");
    EXPECT_FALSE(root->GetTransform()->GetChild(1)->GetSceneObject()->ActiveSelf());
    auto script = root->GetComponent<Script>();
    ASSERT_TRUE(script);
    // The target sits two levels below the script's object, so binding must have reached it before
    // the root's OnCreate ran.
    EXPECT_EQ(script->seenInCreate, "one");
    EXPECT_FLOAT_EQ(script->speed, 2.5f);
    EXPECT_TRUE(script->loop);
    // The asset gives only [1, 2]; the part left out becomes 0.
    EXPECT_EQ(script->offset, (engine::Vector3{1, 2, 0}));
    ASSERT_EQ(script->cues.size(), 1u);
    EXPECT_EQ(script->cues[0].frame, 45);
    EXPECT_EQ(script->mechanics->Name(), "Mechanics");
    ASSERT_EQ(script->targets.size(), 2u);
    EXPECT_EQ(script->targets[1]->label, "two");
    EXPECT_TRUE(script->target->GetSceneObject()->CompareTag("PASSIVE_TRIGGER"));
    EXPECT_TRUE(result.unboundFields.empty());
}

TEST_F(AssetTest, BadAssetsAreClearErrorsAndCreateNothing) {
    // Each row breaks one thing in an otherwise valid tree. The expected text is matched as a
    // substring, so a row may leave out the start of the message.
    struct Row {
        const char* name;
        std::function<void(json&)> damage;
        const char* expected;
    };
    const Row rows[] = {
        {"dangling reference",
         [](json& t) {
             t["components"][0]["fields"]["target"] = {{"ref", "Mechanics/Nowhere"}};
         },
         "object '(root)', component Script, field 'target': refers to 'Mechanics/Nowhere', which "
         "is not in the asset"},
        {"unknown field", [](json& t) { t["components"][0]["fields"]["sped"] = 1; },
         "field 'sped': is not a field of Script"},
        {"unknown type",
         [](json& t) {
             t["children"][0]["components"] = json::array({{{"type", "Nope"}}});
         },
         "object 'Skeleton_0', component Nope: is not a registered component type"},
        {"wrong value kind", [](json& t) { t["components"][0]["fields"]["speed"] = "fast"; },
         "field 'speed': expects a number"},
        {"reference to the wrong component",
         [](json& t) {
             // Skeleton_0 exists but has no components, so the path resolves and only the search
             // for a Target on it fails.
             t["components"][0]["fields"]["target"] = {{"ref", "Skeleton_0"}};
         },
         "field 'target': refers to 'Skeleton_0', which has no matching component"},
        {"unknown object member", [](json& t) { t["children"][1]["colour"] = "red"; },
         "object 'Art': has the unknown member 'colour'"},
        {"not an object", [](json& t) { t = json::array(); },
         "object '(root)': is not a JSON object"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh tree keeps one row's damage out of the next, and clearing the log makes the
        // count below belong to this row alone.
        auto tree = LevelTree();
        row.damage(tree);
        Log().Clear();
        auto result = engine::AssetInstantiator::Instantiate(tree, "Level_LV_1");
        EXPECT_FALSE(result.root);
        ASSERT_FALSE(result.errors.empty());
        EXPECT_THAT(result.errors.front(), HasSubstr("Asset 'Level_LV_1'"));
        EXPECT_THAT(result.errors.front(), HasSubstr(row.expected));
        EXPECT_GE(Log().Count(row.expected), 1);
        // Searching the scene by the root's name shows that no half-built object stayed behind,
        // which an empty result.root alone would not prove.
        EXPECT_FALSE(SceneObject::Find("Level_LV_1"));
    }
}

TEST_F(AssetTest, SubclassesBindTheirBaseFieldsToo) {
    auto tree = LevelTree();
    tree["components"][0]["type"] = "FastScript";
    tree["components"][0]["fields"]["boost"] = 3;
    auto result = engine::AssetInstantiator::Instantiate(tree, "Level_LV_1");
    ASSERT_TRUE(result.Ok());
    auto script = result.root->GetComponent<FastScript>();
    EXPECT_EQ(script->boost, 3);
    EXPECT_EQ(script->targets.size(), 2u);
}

TEST_F(AssetTest, FieldsLeftOutAreReportedAsUnbound) {
    auto tree = LevelTree();
    tree["components"][0]["fields"].erase("targets");
    auto result = engine::AssetInstantiator::Instantiate(tree, "Level_LV_1");
    ASSERT_TRUE(result.Ok());
    // A field left out is no error: the asset still builds, and the entry names the object,
    // component type and field.
    EXPECT_THAT(result.unboundFields, testing::ElementsAre("(root): Script.targets"));
}

TEST_F(AssetTest, CloneRemapsReferencesInsideTheSubtree) {
    auto original = engine::AssetInstantiator::Instantiate(LevelTree(), "Level_LV_1").root;
    auto outside = SceneObject::Create("Outside")->AddComponent<Target>();
    // The two entries already there point inside the subtree; this third one points outside it, so
    // the clone has to treat them differently.
    original->GetComponent<Script>()->targets.push_back(outside);
    auto copy = engine::Clone(original);
    ASSERT_TRUE(copy);
    auto script = copy->GetComponent<Script>();
    EXPECT_EQ(script->seenInCreate, "one");
    EXPECT_FLOAT_EQ(script->speed, 2.5f);
    EXPECT_EQ(script->target->GetTransform()->Root(), copy->GetTransform());
    EXPECT_NE(script->target, original->GetComponent<Script>()->target);
    EXPECT_EQ(script->mechanics, copy->GetTransform()->Find("Mechanics")->GetSceneObject());
    // The outside target has no counterpart in the copy, so both scripts go on sharing it.
    EXPECT_EQ(script->targets.back(), outside);
    EXPECT_FALSE(copy->GetTransform()->Find("Art")->GetSceneObject()->ActiveSelf());
}

class ResourceTest : public testing_support::EngineTest {
protected:
    // DataPaths has to point at the new directory before a test loads anything; the cleared cache
    // keeps an earlier test's resource from answering for the same path.
    ResourceTest() : assets_(testing_support::MakeTemporaryDirectory("quimbly-assets")) {
        engine::DataPaths::Configure(DataDirectory(), assets_);
        engine::Resources::ClearCache();
    }
    ~ResourceTest() override {
        engine::Resources::ClearCache();
        std::filesystem::remove_all(assets_);
    }
    // Takes the path as the loader does, without ".json". The temporary stream closes at the end
    // of its statement, so the text is written out before a load follows.
    void Write(const std::string& path, const std::string& text) {
        auto file = assets_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::filesystem::path assets_;
};

TEST_F(ResourceTest, LoadsByPathAndRefusesUnsafeOrBrokenOnes) {
    Write("Config/LoggerConfig", R"({"level": "Info"})");
    Write("Config/Broken", R"({"level": )");
    auto config = engine::Resources::Load("Config/LoggerConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ((*config)["level"], "Info");
    EXPECT_FALSE(engine::Resources::Load("Config/Broken"));
    EXPECT_EQ(Log().Count("'Config/Broken' is not valid JSON"), 1);
    EXPECT_FALSE(engine::Resources::Load("Config/Missing"));
    EXPECT_EQ(Log().Count("'Config/Missing' was not found"), 1);
    // Among these are paths that climb out of the directory, start at the file system's root or
    // hold an empty segment. Load refuses them itself; a caller need not ask IsSafePath first.
    for (const char* unsafe : {"../secret", "/etc/passwd", "Config/../../x", "a//b", ""}) {
        SCOPED_TRACE(unsafe);
        EXPECT_FALSE(engine::Resources::IsSafePath(unsafe));
        EXPECT_FALSE(engine::Resources::Load(unsafe));
    }
}

TEST_F(ResourceTest, AddressableLoadsCompleteInALaterFrame) {
    // Level_JB_2 is found by its file name in a listed folder, Alias through the key table; both
    // lead to the same file.
    Write("addressables", R"({"folders": ["levels"], "keys": {"Alias": "levels/Level_JB_2"}})");
    Write("levels/Level_JB_2", R"({"name": "Level_JB_2", "components": [{"type": "Target"}]})");
    std::vector<std::shared_ptr<engine::AddressableLoad>> done;
    auto load =
        engine::Addressables::LoadAsync("Level_JB_2", [&](const auto& l) { done.push_back(l); });
    auto alias =
        engine::Addressables::LoadAsync("Alias", [&](const auto& l) { done.push_back(l); });
    auto missing =
        engine::Addressables::LoadAsync("Level_JB_99", [&](const auto& l) { done.push_back(l); });
    // No callback may run inside LoadAsync, so a caller can store the handle first. Two frames are
    // enough for all three, and the failed load reports to its callback as well.
    EXPECT_TRUE(done.empty());
    Frame();
    Frame();
    ASSERT_EQ(done.size(), 3u);
    EXPECT_TRUE(load->Succeeded());
    EXPECT_TRUE(alias->Succeeded());
    EXPECT_EQ(missing->GetStatus(), engine::AddressableLoad::Status::Failed);
    EXPECT_THAT(missing->Error(), HasSubstr("Level_JB_99"));
    auto instance = engine::Addressables::Instantiate(*load);
    ASSERT_TRUE(instance.Ok());
    EXPECT_TRUE(instance.root->GetComponent<Target>());
    engine::Addressables::ReleaseInstance(instance.root);
    for (const auto& l : {load, alias, missing}) engine::Addressables::Release(l);
    Frame();
    EXPECT_FALSE(instance.root);
    EXPECT_EQ(engine::Addressables::HeldCount(), 0);
}

TEST_F(ResourceTest, AnAddressableAssetIsReadAfreshAndGoesWithItsLastLoad) {
    Write("addressables", R"({"folders": ["levels"]})");
    Write("levels/Level_JB_2", R"({"name": "Level_JB_2", "components": [{"type": "Target"}]})");
    auto load = engine::Addressables::LoadAsync("Level_JB_2", {});
    Frame();
    ASSERT_TRUE(load->Succeeded());
    // Held weakly, so the test itself does not keep the asset alive and expired() can tell when
    // the last owner let go.
    const std::weak_ptr<const nlohmann::json> asset = load->Asset();
    // A file changed on disk is read as it is now: nothing was kept.
    Write("levels/Level_JB_2", R"({"name": "Changed", "components": [{"type": "Target"}]})");
    // The first load is still held here, yet the second reads the file again instead of sharing
    // its asset.
    auto again = engine::Addressables::LoadAsync("Level_JB_2", {});
    Frame();
    ASSERT_TRUE(again->Succeeded());
    EXPECT_EQ((*again->Asset())["name"], "Changed");
    // The load handle is still in scope, so it is Release, not the end of the handle, that lets
    // the asset go.
    engine::Addressables::Release(load);
    EXPECT_TRUE(asset.expired()) << "the released asset is freed";
    engine::Addressables::Release(again);
    // A resource loaded as such stays cached, and a read hands the cached one back.
    const auto config = engine::Resources::TryLoad("levels/Level_JB_2");
    EXPECT_EQ(engine::Resources::TryRead("levels/Level_JB_2"), config);
}

} // namespace
