/*
 * Drives the ball customisation menu through its press handlers and option callbacks, then checks
 * both what it shows and what it saves for the player. The text blocks supply the data: which
 * options exist, which template each one uses, and how an option button and the whole menu are
 * laid out. The fixture registers them and prepares the player, a test may then Give() options,
 * and Open() spawns a menu that reads the result. Each opening is a new menu, so whatever carries
 * over from one to the next has to pass through the save.
 */
#include "minigames/fennick/ball_customisation.h"
#include "minigames/fennick/balls.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/scene_environment.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Fennick {
namespace {

// Only the three defaults are available from the start; the others stay locked until Give() adds
// them. The id default occurs once per feature type, so an id alone does not identify an option.
// The order matters too, as the menu lists the options of a type in this order.
constexpr char Options[] = R"(
class: Fennick.SuperColliderDataAsset
characterCustomisationOptions:
  - {featureType: EYES, id: default, isAvailableAtStart: true}
  - {featureType: MOUTH, id: default, isAvailableAtStart: true}
  - {featureType: OTHER, id: default, isAvailableAtStart: true}
  - {featureType: EYES, id: sparkle_eyes}
  - {featureType: EYES, id: sleepy_eyes}
  - {featureType: MOUTH, id: big_grin}
)";

// Only sparkle_eyes has a template of its own. Its object is named Sparkle while the shared one is
// named Plain, and that name is how the tests recognise what a ball is wearing.
constexpr char Templates[] = R"(
name: Templates
components:
  Fennick.SuperCollierTemplateManager:
    CharacterCustomisationTemplateItems:
      - {id: default, featureType: EYES, Template: test/feature}
      - {id: default, featureType: MOUTH, Template: test/feature}
      - {id: default, featureType: OTHER, Template: test/feature}
      - {id: sparkle_eyes, featureType: EYES, Template: test/sparkle}
      - {id: sleepy_eyes, featureType: EYES, Template: test/feature}
      - {id: big_grin, featureType: MOUTH, Template: test/feature}
    CharacterCustomisationOptionTemplateItems:
      - {id: default, featureType: EYES, Template: test/feature}
      - {id: default, featureType: MOUTH, Template: test/feature}
      - {id: default, featureType: OTHER, Template: test/feature}
      - {id: sparkle_eyes, featureType: EYES, Template: test/sparkle}
      - {id: sleepy_eyes, featureType: EYES, Template: test/feature}
      - {id: big_grin, featureType: MOUTH, Template: test/feature}
)";

// The locked, available and selected looks are separate children, and LookOf() reads the button's
// state from which of them is active.
constexpr char Option[] = R"(
name: Option
components:
  RectTransform: {}
  CanvasGroup: {}
  Fennick.SuperColliderBallCustomisationOptionButton:
    lockedObject: ./Locked
    availableObject: ./Available
    selectedObject: ./Selected
    canvasGroup: .
    contentTransforms: [./Available/Graphic]
    newMessage: ./New
children:
  - {name: Locked, components: {RectTransform: {}}}
  - name: Available
    components: {RectTransform: {}}
    children: [{name: Graphic, components: {RectTransform: {}}}]
  - {name: Selected, components: {RectTransform: {}}}
  - {name: New, components: {RectTransform: {}, Fennick.SuperColliderBallCustomisationNewMessage: {}}}
)";

// Paths start from the object that holds the component: ./Panel/Red is found from the menu, ./Ball
// from the preview itself. Only the blue preview has a pick-me message, and it starts inactive so
// that a test can see it appear. There are tabs for eyes and mouths but none for OTHER.
constexpr char Menu[] = R"(
name: Customise
components:
  RectTransform: {sizeDelta: [1280, 720]}
  CanvasGroup: {}
  Fennick.SuperColliderBallCustomisationMenu:
    OptionTemplate: test/option
    redBallCharacterPreview: ./Panel/Red
    blueBallCharacterPreview: ./Panel/Blue
    canvasGroup: .
    panelTransform: ./Panel
    optionContentsTransform: ./Panel/Grid
children:
  - name: Panel
    components: {RectTransform: {}}
    children:
      - {name: Grid, components: {RectTransform: {}}}
      - name: Red
        components:
          Fennick.SuperColliderBallCustomisationCharacterPreview:
            {ballType: RED, ballCharacter: ./Ball, selectionObject: ./Ring, characterContainerTransform: ./Ball}
        children:
          - {name: Ball, from: minigames/fennick/balls/red_ball}
          - {name: Ring}
      - name: Blue
        components:
          Fennick.SuperColliderBallCustomisationCharacterPreview:
            ballType: BLUE
            ballCharacter: ./Ball
            selectionObject: ./Ring
            characterContainerTransform: ./Ball
            pickMeMessage: ./Pick Me
        children:
          - {name: Ball, from: minigames/fennick/balls/blue_ball}
          - {name: Ring}
          - {name: Pick Me, active: false, components: {Fennick.SuperColliderBallCustomisationCharacterMessage: {}}}
      - name: Eyes Tab
        components:
          RectTransform: {}
          Fennick.SuperColliderBallCustomisationMenuButton: {featureType: EYES, newMessage: ./New}
        children: [{name: New, components: {Fennick.SuperColliderBallCustomisationNewMessage: {}}}]
      - name: Mouth Tab
        components:
          RectTransform: {}
          Fennick.SuperColliderBallCustomisationMenuButton: {featureType: MOUTH, newMessage: ./New}
        children: [{name: New, components: {Fennick.SuperColliderBallCustomisationNewMessage: {}}}]
)";

class BallCustomisationTest : public EngineTest {
protected:
    using Menu_ = SuperColliderBallCustomisationMenu;

    // Members are built before the constructor body runs, so this is in place before the body
    // touches the player.
    OwnSave m_Save{"profile"};

    BallCustomisationTest() {
        AddContent("test/options.asset.yaml", Options);
        AddContent("test/feature.template.yaml", "name: Plain\n");
        AddContent("test/sparkle.template.yaml", "name: Sparkle\n");
        AddContent("test/option.template.yaml", Option);
        m_Manager = Spawn<SuperColliderGameManager>();
        // The manager is spawned without content, so its data is set by hand, and this has to come
        // before the player is invalidated, which reads that data.
        m_Manager->gameData = Assets::Load<SuperColliderDataAsset>("test/options");
        Spawn(Templates);
        SuperColliderUtils::InvalidatePlayer(*m_Manager->gameData);
    }

    static void Give(std::string_view id) {
        // The player is held by value here, so the added item counts only once SavePlayer() has
        // stored it. Tests call this before Open() so that the menu finds the item when it builds
        // its options.
        SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
        player.AddCustomisationInventory(id);
        SuperColliderUtils::SavePlayer(player);
    }

    Ref<Menu_> Open() {
        const Ref<Menu_> menu = Spawn(Menu)->GetComponent<Menu_>();
        // The menu is handed back two frames into its entrance, so later parts of it, such as the
        // pick-me bubble, are still to come.
        menu->AnimateIn(0, {});
        RunFrames(2);
        return menu;
    }

    static Ref<SuperColliderBallCustomisationOptionButton> OptionOf(const Menu_& menu,
                                                                    std::string_view id) {
        // Searches only the tab that is open, since optionItems holds the options of one feature
        // type; that is why default is unambiguous here. An unknown id gives an empty reference,
        // and as callers dereference the result at once, they must ask for an id on the open tab.
        for (const auto& option : menu.optionItems)
            if (option->id == id)
                return option;
        return {};
    }

    static std::string LookOf(const SuperColliderBallCustomisationOptionButton& option) {
        // Selected is tested first, so an option that shows its selected mark over another look
        // still reads as selected.
        if (option.selectedObject->IsActiveSelf())
            return "selected";
        if (option.lockedObject->IsActiveSelf())
            return "locked";
        return option.availableObject->IsActiveSelf() ? "available" : "none";
    }

    static bool TabMarkShown(const Menu_& menu, CharacterFeatureType type) {
        // A type without a tab also gives false, so a false result means something only for EYES
        // and MOUTH in this menu.
        for (const auto& tab : menu.menuItems)
            if (tab->featureType == type)
                return tab->newMessage->GetObject()->IsActiveSelf();
        return false;
    }

    Ref<SuperColliderGameManager> m_Manager;
};

TEST_F(BallCustomisationTest, ANewPlayerDressesTheRedBallsEyesAndIsAskedToPickTheBlueOne) {
    const Ref<Menu_> menu = Open();
    EXPECT_EQ(menu->selectedCharacterPreview, menu->redBallCharacterPreview);
    EXPECT_TRUE(menu->redBallCharacterPreview->selectionObject->IsActiveSelf());
    EXPECT_FALSE(menu->blueBallCharacterPreview->selectionObject->IsActiveSelf());
    ASSERT_TRUE(menu->selectedFeatureItem);
    EXPECT_EQ(menu->selectedFeatureItem->featureType, CharacterFeatureType::EYES);
    ASSERT_EQ(menu->optionItems.size(), 3u) << "the eyes, in the asset's order";
    EXPECT_EQ(LookOf(*OptionOf(*menu, "default")), "selected");
    EXPECT_EQ(LookOf(*OptionOf(*menu, "sparkle_eyes")), "locked");
    EXPECT_FALSE(TabMarkShown(*menu, CharacterFeatureType::EYES));

    const Ref<SceneObject> bubble = menu->blueBallCharacterPreview->pickMeMessage->GetObject();
    RunFor(0.3);
    EXPECT_FALSE(bubble->IsActiveSelf());
    // With the 0.3 s before it this makes 0.7 s, so the two checks fall on either side of the
    // half-second mark.
    RunFor(0.4);
    EXPECT_TRUE(bubble->IsActiveSelf()) << "half a second after the entrance starts";

    // The whole record is compared as text, so a change to any saved field would show, not just
    // one to the eyes.
    const std::string before = ToJson(SuperColliderUtils::GetPlayer());
    OptionOf(*menu, "sparkle_eyes")->onClicked();
    EXPECT_EQ(ToJson(SuperColliderUtils::GetPlayer()), before) << "a locked option does nothing";
    EXPECT_EQ(LookOf(*OptionOf(*menu, "default")), "selected");
}

TEST_F(BallCustomisationTest, WearingAWonOptionSavesItCountsEachUseAndClearsItsNewMarks) {
    // sleepy_eyes is left out on purpose: with sparkle_eyes as the only new option for the eyes,
    // wearing it must clear the tab's mark as well as its own.
    Give("sparkle_eyes");
    Give("big_grin");
    const Ref<Menu_> menu = Open();
    EXPECT_TRUE(TabMarkShown(*menu, CharacterFeatureType::EYES));
    EXPECT_TRUE(TabMarkShown(*menu, CharacterFeatureType::MOUTH));
    const Ref<SuperColliderBallCustomisationOptionButton> sparkle = OptionOf(*menu, "sparkle_eyes");
    EXPECT_EQ(LookOf(*sparkle), "available");
    EXPECT_TRUE(sparkle->newMessage->GetObject()->IsActiveSelf());

    sparkle->onClicked();
    EXPECT_EQ(LookOf(*sparkle), "selected");
    EXPECT_EQ(LookOf(*OptionOf(*menu, "default")), "available");
    EXPECT_FALSE(sparkle->newMessage->GetObject()->IsActiveSelf());
    EXPECT_FALSE(TabMarkShown(*menu, CharacterFeatureType::EYES)) << "its last new option";
    EXPECT_TRUE(TabMarkShown(*menu, CharacterFeatureType::MOUTH));
    const Ref<Character> red = menu->redBallCharacterPreview->ballCharacter;
    RunFrames(1);
    // Exactly one child means that the new eyes replaced the default ones instead of being added
    // beside them.
    ASSERT_EQ(red->eyesFeatureTransform->GetChildren().size(), 1u);
    EXPECT_EQ(red->eyesFeatureTransform->GetChildren()[0]->GetName(), "Sparkle");

    sparkle->onClicked();
    EXPECT_EQ(LookOf(*sparkle), "selected") << "wearing it again keeps it worn";
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    // Both clicks count, even though the second changed nothing that can be seen.
    EXPECT_EQ(player.GetCustomisationUsedCount("sparkle_eyes"), 2);
    EXPECT_EQ(player.GetCharacterCustomisationSettings(CharacterBallType::RED).eyes,
              "sparkle_eyes");
    // Options are worn per ball, so dressing the red one must leave the blue one's setting alone.
    EXPECT_EQ(player.GetCharacterCustomisationSettings(CharacterBallType::BLUE).eyes, "default");
}

TEST_F(BallCustomisationTest, TheBallAndTabChosenLastAreWhereTheNextOpeningStarts) {
    Give("sparkle_eyes");
    const Ref<Menu_> menu = Open();
    menu->OnEventBlueCharacterPress();
    EXPECT_EQ(menu->selectedCharacterPreview, menu->blueBallCharacterPreview);
    EXPECT_FALSE(menu->blueBallCharacterPreview->pickMeMessage) << "asked only until pressed";
    // The blue ball was chosen just before, so this click dresses that one; the saved settings are
    // checked after the menu has closed.
    OptionOf(*menu, "sparkle_eyes")->onClicked();
    menu->OnEventMouthsOptionPress();
    // Changing tabs replaces the option list, so the eye options can no longer be found through
    // OptionOf(); what remains is the default mouth and big_grin, which was never given.
    ASSERT_EQ(menu->optionItems.size(), 2u);
    EXPECT_EQ(LookOf(*OptionOf(*menu, "big_grin")), "locked");
    menu->OnEventClosePress();
    RunFor(1);
    // A reference tests as false once its object has been destroyed, so this shows that the menu
    // is gone and not merely hidden.
    EXPECT_FALSE(menu) << "the menu is gone once it has closed";

    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    EXPECT_EQ(player.selectedCharacterType, CharacterBallType::BLUE);
    EXPECT_EQ(player.selectedFeatureType, CharacterFeatureType::MOUTH);
    EXPECT_TRUE(player.HasMessageShown(PlayerMessageNames::SELECT_BALL_CUSTOMISE_MESSAGE));
    EXPECT_EQ(player.GetCharacterCustomisationSettings(CharacterBallType::BLUE).eyes,
              "sparkle_eyes");

    // The new menu shares nothing with the closed one, so its ball, tab and eyes can only come
    // from the saved player.
    const Ref<Menu_> again = Open();
    EXPECT_EQ(again->selectedCharacterPreview, again->blueBallCharacterPreview);
    EXPECT_EQ(again->selectedFeatureItem->featureType, CharacterFeatureType::MOUTH);
    EXPECT_EQ(again->blueBallCharacterPreview->ballCharacter->eyesFeatureTransform->GetChildren()[0]
                  ->GetName(),
              "Sparkle")
        << "the blue ball is dressed as saved";
    RunFor(1);
    // A full second is well past the half second at which the bubble appeared for a new player. It
    // stays hidden because the message is recorded as shown; the object itself still exists here,
    // unlike after the press above.
    EXPECT_FALSE(again->blueBallCharacterPreview->pickMeMessage->GetObject()->IsActiveSelf());
}

}
}
