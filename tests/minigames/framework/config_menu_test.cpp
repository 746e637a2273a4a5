/*
 * Tests the developer tools and the menu they open. Pressing the config button builds the menu
 * from its template beneath the tools, the menu fills its list on creation, and each option runs
 * the action it was given. Visibility is static state shared by the tools, so it outlives a single
 * menu or test.
 */
#include "engine/ui/text/text.h"
#include "minigames/framework/developer/minigame_config_menu.h"
#include "minigames/framework/developer/minigame_test_hud.h"
#include "support/engine_test.h"

namespace Dudu {

/// A game's developer menu with one group of one level.
class GroupedConfigMenu : public MinigameConfigMenu {
public:
    int chosen = 0;

private:
    // The title goes in before the option, and the test counts on that order when it takes the
    // first text in the list as the heading.
    void OnCreate() override {
        AddTitle("Sunny meadow");
        AddOption("First hill", {this, [this] { ++chosen; }});
    }

    LUM_TYPE(GroupedConfigMenu)
};

namespace {

class ConfigMenuTest : public EngineTest {};

TEST_F(ConfigMenuTest, TheToolsOpenTheListWhoseOptionsPlayTheirChoiceAndTheToggleHidesTheTools) {
    const Ref<SceneObject> tools = Spawn(R"(
name: Tools
rect: fill
components:
  Canvas: {}
  Dudu.MinigameTestHud:
    configButton: ./Config
    ConfigMenuTemplate:
      name: Menu
      rect: fill
      components:
        Dudu.GroupedConfigMenu:
          ConfigOptionTemplate: minigames/framework/parts/button
          ConfigTitleTemplate: {name: Title, rect: {size: [300, 80]}, components: {Text: {}}}
          containerTransform: ./List
      children: [{name: List, rect: fill}]
children: [{name: Config, from: minigames/framework/parts/button}]
)");
    const Ref<MinigameTestHud> hud = tools->GetComponent<MinigameTestHud>();
    // The tools start hidden, so they are switched on before the button is used.
    tools->SetActive(true);
    hud->OnEventConfigPressed();
    const Ref<GroupedConfigMenu> menu = tools->GetComponentInChildren<GroupedConfigMenu>();
    ASSERT_TRUE(menu);

    const std::vector<Ref<Text>> texts = menu->containerTransform->GetComponentsInChildren<Text>();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front()->GetText(), "SUNNY MEADOW") << "a group's heading, in capitals";
    const std::vector<Ref<LabelButton>> options =
        menu->containerTransform->GetComponentsInChildren<LabelButton>();
    // The title template holds only a Text, so the single LabelButton found must be the option.
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options.front()->labelTextField->GetText(), "First hill");
    // Calls the click handler directly, without sending a touch through the input system.
    options.front()->onClicked();
    EXPECT_EQ(menu->chosen, 1);

    // The old value is noted and compared because the static flag may have been left either way by
    // earlier code.
    const bool wasVisible = MinigameTestHud::isVisible;
    menu->OnEventToggleConfigVisiblePressed();
    EXPECT_NE(MinigameTestHud::isVisible, wasVisible) << "every game's tools, not this menu's own";
    menu->OnEventClosePress();
    // The closed menu is checked after a frame, when its reference must test false.
    RunFrames();
    EXPECT_FALSE(menu);
}

}
TEST_F(ConfigMenuTest, TheDevelopersKeyShowsTheHiddenToolsAndHidesThemAgain) {
    const Ref<SceneObject> tools = Spawn(R"(
name: Tools
rect: fill
components:
  Canvas: {}
  Dudu.MinigameTestHud: {configButton: ./Config}
children: [{name: Config, from: minigames/framework/parts/button}]
)");
    EXPECT_FALSE(tools->IsActiveSelf()) << "they start hidden";
    // A static call with no reference to the tools, which must still reach them while their object
    // is inactive.
    MinigameTestHud::ToggleShown();
    EXPECT_TRUE(tools->IsActive());
    MinigameTestHud::ToggleShown();
    EXPECT_FALSE(tools->IsActiveSelf());
}

}

LUM_DESCRIBE(Dudu::GroupedConfigMenu, Dudu::MinigameConfigMenu)
