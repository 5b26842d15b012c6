#include "engine/assets/AssetInstantiator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace ui_testing;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// A menu whose operations journal the calls they get.
class BoundMenu : public engine::Component {
public:
    virtual void CloseMenu() { Calls().push_back(GetSceneObject()->Name() + ".CloseMenu"); }
    void Refresh() { Calls().push_back(GetSceneObject()->Name() + ".Refresh"); }
    void Hidden() { Calls().push_back("hidden"); }

    template <class Owner> static void DescribeOperations(engine::OperationList<Owner>& list) {
        list.Add("CloseMenu", &BoundMenu::CloseMenu).Add("Refresh", &BoundMenu::Refresh);
    }
};
QUIMBLY_REGISTER_COMPONENT(BoundMenu);

/// Adds an operation to its base's and overrides one.
class WideMenu : public BoundMenu {
public:
    void CloseMenu() override { Calls().push_back(GetSceneObject()->Name() + ".WideClose"); }
    void Widen() { Calls().push_back(GetSceneObject()->Name() + ".Widen"); }

    template <class Owner> static void DescribeOperations(engine::OperationList<Owner>& list) {
        BoundMenu::DescribeOperations(list);
        list.Add("Widen", &WideMenu::Widen);
    }
};
QUIMBLY_REGISTER_COMPONENT(WideMenu);

json MenuAsset() {
    return json::parse(R"({
        "name": "Menu",
        "components": [{"type": "Canvas"}],
        "children": [
            {"name": "Panel", "components": [{"type": "BoundMenu"}, {"type": "BoundMenu"}]},
            {"name": "Wide", "components": [{"type": "WideMenu"}]},
            {"name": "Close",
             "components": [
                {"type": "RectTransform", "fields": {"size": [100, 100]}},
                {"type": "Image"},
                {"type": "Button", "fields": {"onClick": [
                    {"ref": "Panel", "component": "BoundMenu", "operation": "Refresh", "index": 1},
                    {"ref": "Wide", "component": "WideMenu", "operation": "CloseMenu"},
                    {"ref": "Wide", "component": "BoundMenu", "operation": "Refresh"},
                    {"ref": "Wide", "component": "WideMenu", "operation": "Widen"}]}}]}]
    })");
}

class ButtonBindings : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Calls().clear();
    }
};

TEST_F(ButtonBindings, ABoundClickCallsTheNamedOperationsInOrderBeforeCodeListeners) {
    auto result = engine::AssetInstantiator::Instantiate(MenuAsset(), "ui/menu");
    ASSERT_TRUE(result.Ok()) << testing::PrintToString(result.errors);
    auto button = result.root->GetTransform()->Find("Close")->GetComponent<engine::Button>();
    button->Clicked().Subscribe([] { Calls().push_back("code"); });
    Tap({});
    EXPECT_THAT(Calls(),
                ElementsAre("Panel.Refresh", "Wide.WideClose", "Wide.Refresh", "Wide.Widen", "code"));

    Calls().clear();
    button->SetInteractable(false);
    Tap({});
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ButtonBindings, ACallToAGoneTargetDoesNothingAndACloneCallsItsOwnCopy) {
    auto original = engine::AssetInstantiator::Instantiate(MenuAsset(), "ui/menu").root;
    auto copy = engine::Clone(original);
    const auto calls =
        copy->GetTransform()->Find("Close")->GetComponent<engine::Button>()->PersistentClickListeners();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].target->GetTransform()->Root(), copy->GetTransform());
    EXPECT_EQ(calls[1].operation, "CloseMenu");

    engine::Destroy(original);
    Frame();
    for (const auto& call : calls) call.Invoke();
    EXPECT_EQ(Calls().size(), 4u);
    engine::Destroy(copy);
    Frame();
    for (const auto& call : calls) call.Invoke();
    EXPECT_EQ(Calls().size(), 4u);
}

TEST_F(ButtonBindings, ABadCallIsAClearErrorNamingThePath) {
    const struct {
        const char* name;
        json call;
        const char* expected;
    } rows[] = {
        {"missing target object",
         {{"ref", "Nowhere"}, {"component", "BoundMenu"}, {"operation", "CloseMenu"}},
         "refers to 'Nowhere', which is not in the asset"},
        {"object without the component",
         {{"ref", "Close"}, {"component", "BoundMenu"}, {"operation", "CloseMenu"}},
         "calls 'BoundMenu.CloseMenu' on 'Close', which has no BoundMenu"},
        {"component index past the last",
         {{"ref", "Panel"}, {"component", "BoundMenu"}, {"operation", "CloseMenu"}, {"index", 2}},
         "calls 'BoundMenu.CloseMenu' on 'Panel', which has no BoundMenu number 2"},
        {"a base type's component for a derived operation",
         {{"ref", "Panel"}, {"component", "WideMenu"}, {"operation", "Widen"}},
         "which has no WideMenu"},
        {"unknown operation",
         {{"ref", "Panel"}, {"component", "BoundMenu"}, {"operation", "Hidden"}},
         "calls 'BoundMenu.Hidden', but BoundMenu has no operation 'Hidden'"},
        {"unregistered type",
         {{"ref", "Panel"}, {"component", "Menu"}, {"operation", "CloseMenu"}},
         "calls a component of type 'Menu', which is not a registered component type"},
        {"no operation named", {{"ref", "Panel"}, {"component", "BoundMenu"}},
         "expects a call such as"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto tree = MenuAsset();
        tree["children"][2]["components"][2]["fields"]["onClick"][0] = row.call;
        Log().Clear();
        auto result = engine::AssetInstantiator::Instantiate(tree, "ui/menu");
        EXPECT_FALSE(result.root);
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_THAT(result.errors[0],
                    HasSubstr("Asset 'ui/menu', object 'Close', component Button, field 'onClick'"));
        EXPECT_THAT(result.errors[0], HasSubstr(row.expected));
        EXPECT_EQ(Log().Count(row.expected), 1);
        EXPECT_FALSE(SceneObject::Find("Menu"));
    }
}

} // namespace
