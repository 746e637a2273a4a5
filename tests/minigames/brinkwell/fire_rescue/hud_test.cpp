/*
 * Calls the fire rescue HUD and its widgets directly and then reads back the manager, the saved
 * player record and the objects on the canvas. The fixture joins a HUD to the manager and fills
 * its template slots; the Show and Add calls make their objects from those slots, and a test runs
 * engine time until slides, waits and removals have played out. A Ref turns false once its object
 * is destroyed, so several checks simply test an old Ref. The portrait test alone needs neither
 * manager nor HUD.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/fire_rescue/character_info.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/hud.h"
#include "minigames/brinkwell/fire_rescue/hud_fixtures.h"
#include "minigames/brinkwell/fire_rescue/manager_fixture.h"
#include "minigames/brinkwell/fire_rescue/markers.h"
#include "minigames/brinkwell/fire_rescue/messages.h"
#include "minigames/brinkwell/fire_rescue/status_widgets.h"
#include "minigames/framework/effects/pulses.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/messages/game_start_message.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "support/brand_hud_fixture.h"

namespace Brinkwell::FireRescue {
namespace {

using enum DifficultyOption;

const std::string HudFixture = BrandHudFixture("Brinkwell.FireRescue.FireRescueHud", R"(
    DifficultySelectMenuTemplate: minigames/framework/menus/difficulty
    ObjectivesInfoMessageTemplate: minigames/framework/messages/objectives_requirement_card
    GameStartMessageTemplate: minigames/framework/messages/game_start)");

// One small banner serves both warning slots, so the tests can count warnings but not tell the two
// kinds apart. Its content rests at (0, 100): a finished slide in must end exactly there, and x =
// 0 is the line between coming in from the left and leaving to the right.
constexpr char HudBanner[] = R"(
name: Banner
rect: fill
components:
  CanvasGroup: {}
  Brinkwell.FireRescue.FireRescueStatusMessage:
    {canvasGroup: ., contentCanvasGroup: ./Content, contentTransform: ./Content}
children:
  - {name: Content, rect: {at: [0, 100], size: [500, 80]}, components: {CanvasGroup: {}}}
)";

/// The manager and a HUD of plain groups on a canvas.
class HudTest : public ManagerTest {
protected:
    // The manager knows the HUD and the template slots are filled before the single frame at the
    // end, so the first frame already finds them in place.
    HudTest() {
        canvas = Spawn("{name: Canvas, rect: fill, components: {Canvas: {}}}");
        hud = Spawn(HudFixture, canvas)->GetComponent<FireRescueHud>();
        manager->hud = hud;
        // The framework's level menu with only its option template replaced: the level menu test
        // casts its buttons to LevelSelectMedalMenuButton and reads tickObject, which needs
        // buttons made from the tick template.
        hud->LevelSelectMenuTemplate = Template::Parse(
            "{name: Ticked Level Menu, from: minigames/framework/menus/levels, set: "
            "{Dudu.LevelSelectMenu.LevelSelectOptionTemplate: "
            "minigames/framework/parts/tick_level_button}}");
        hud->ExitRoomInfoMessageTemplate = Template::Parse(HudBanner);
        hud->DangerStatusWarningMessageTemplate = Template::Parse(HudBanner);
        hud->LevelFailedMessageTemplate = Template::Parse(FailedFixture);
        hud->CharacterProfileStatusTemplate = Template::Parse(
            "{name: Profile, components: {Brinkwell.FireRescue.CharacterHudStatusProfile: {}}}");
        hud->FireTargetLocationManagerTemplate =
            Template::Parse("{name: Markers, rect: fill, components: "
                            "{Brinkwell.FireRescue.FireRescueTargetLocationMarkerManager: {}}}");
        RunFrames(1);
    }

    size_t Messages() const { return hud->messagesTransform->GetChildren().size(); }

    Ref<SceneObject> canvas;
    Ref<FireRescueHud> hud;
};

TEST_F(HudTest, TheDifficultyMenuStartsAtEasyCountsPassesAndSavesTheChoiceOnNext) {
    FireRescuePlayerData record = FireRescueUtils::GetPlayer();
    // Medium gets every level passed and Easy only level 0, so the two buttons must read N/N and
    // 1/N. The Easy check needs more than one playable level, as 1/1 would count as complete too.
    const int total = manager->gameData->GetPlayableLevelsCount();
    for (int level = 0; level < total; ++level)
        record.GetOrAddLevelResult(0, level, MEDIUM).hasPassed = true;
    record.GetOrAddLevelResult(0, 0, EASY).hasPassed = true;
    FireRescueUtils::SavePlayer(record);

    const Ref<Dudu::DifficultySelectMenu> menu = hud->ShowDifficultySelectMenu(0, {}, {});
    // Passes alone choose nothing: a full Medium does not draw the start away from Easy, and level
    // 0 passed at Easy does not move it on to level 1.
    EXPECT_EQ(manager->currentDifficulty, EASY) << "nothing was chosen yet";
    EXPECT_EQ(manager->currentLevel, 0);
    EXPECT_EQ(manager->levelData.id, 0);
    const auto option = [&](DifficultyOption difficulty) {
        for (const auto& button : menu->GetComponentsInChildren<Dudu::DifficultyMenuButton>())
            if (button->difficulty == difficulty)
                return button;
        return Ref<Dudu::DifficultyMenuButton>();
    };
    EXPECT_EQ(option(EASY)->progressTextField->GetText(), fmt::format("1/{} PASSED", total));
    EXPECT_EQ(option(MEDIUM)->progressTextField->GetText(), fmt::format("{0}/{0} PASSED", total));
    EXPECT_TRUE(option(MEDIUM)->completeInfoObject->IsActiveSelf()) << "every level passed";
    EXPECT_FALSE(option(EASY)->completeInfoObject->IsActiveSelf());

    const auto objectives =
        hud->contentsTransform->GetComponentInChildren<Dudu::ObjectivesRequirementInfoMessage>();
    ASSERT_TRUE(objectives);
    EXPECT_EQ(objectives->difficultyTextField->GetText(), "DIFFICULTY: EASY");
    EXPECT_EQ(objectives->resultTextField->GetText(), "BRONZE");
    EXPECT_EQ(objectives->prizeImage->GetSprite(), Assets::Load<Sprite>("emoji:🥉"))
        << "beside BRONZE, the bronze medal";

    // Level 3 is a marker. Choosing Easy again must leave it standing, which shows that a repeated
    // choice is ignored; choosing Hard must work the level out anew and so put it back to 0. The
    // objectives card has to follow in the same call, as no frame runs before it is read.
    manager->currentLevel = 3;
    menu->onSelected(EASY);
    EXPECT_EQ(manager->currentLevel, 3) << "the difficulty already chosen changes nothing";
    menu->onSelected(HARD);
    EXPECT_EQ(manager->currentDifficulty, HARD);
    EXPECT_EQ(manager->currentLevel, 0) << "nothing passed at Hard";
    EXPECT_EQ(objectives->difficultyTextField->GetText(), "DIFFICULTY: HARD");
    EXPECT_EQ(objectives->resultTextField->GetText(), "GOLD");
    EXPECT_EQ(objectives->prizeImage->GetSprite(), Assets::Load<Sprite>("emoji:🥇"))
        << "beside GOLD, the gold medal";

    menu->onNext();
    record = FireRescueUtils::GetPlayer();
    EXPECT_EQ(record.selectedDifficulty, HARD);
    EXPECT_EQ(record.selectedLevelId, 0);
}

TEST_F(HudTest, TheLevelMenuLabelsLocksAndTicksLevelsAndSavesOnlyTheChosenLevel) {
    // The manager is at Easy while the record says Medium. This difference lets the end of the
    // test see whether saving the level also writes the manager's difficulty over the saved one.
    manager->currentDifficulty = EASY;
    FireRescuePlayerData record = FireRescueUtils::GetPlayer();
    record.GetOrAddLevelResult(0, 0, EASY).hasPassed = true;
    record.selectedDifficulty = MEDIUM;
    FireRescueUtils::SavePlayer(record);

    const Ref<Dudu::LevelSelectMenu> menu = hud->ShowLevelSelectMenu(0, {}, {});
    const auto buttons = menu->GetLevelButtons();
    ASSERT_EQ(int(buttons.size()), manager->gameData->GetPlayableLevelsCount());
    // Labels count from one and are padded to two digits, so level id 0 reads 01. With only level
    // 0 passed, level 1 opens as the next to play, without a tick, and level 2 stays locked.
    EXPECT_EQ(buttons[0]->labelTextFields.at(0)->GetText(), "01");
    EXPECT_TRUE(buttons[0]->isAvailable);
    EXPECT_TRUE(buttons[0].As<Dudu::LevelSelectMedalMenuButton>()->tickObject->IsActiveSelf());
    EXPECT_TRUE(buttons[1]->isAvailable) << "the level to continue at";
    EXPECT_FALSE(buttons[1].As<Dudu::LevelSelectMedalMenuButton>()->tickObject->IsActiveSelf());
    EXPECT_FALSE(buttons[2]->isAvailable);

    menu->onSelected(1);
    EXPECT_EQ(manager->currentLevel, 1);
    EXPECT_EQ(manager->levelData.id, 1);
    menu->selectedValue = 1;
    menu->onNext();
    record = FireRescueUtils::GetPlayer();
    EXPECT_EQ(record.selectedLevelId, 1);
    EXPECT_EQ(record.selectedDifficulty, MEDIUM) << "the rest of the record is as it was";
    EXPECT_TRUE(record.HasPassedLevel(0, 0, EASY));
}

TEST_F(HudTest, TheEdgeGroupsHideAtOnceOnTheWayOutAndComeBackFromOffScreen) {
    // The rest positions are taken before anything moves, since every later position is measured
    // from them. Each group leaves by its own edge, 300 units away: top upwards, bottom downwards,
    // right to the right.
    const Vector2 top = hud->topContentsTransform->GetAnchoredPosition();
    const Vector2 bottom = hud->bottomContentsTransform->GetAnchoredPosition();
    const Vector2 right = hud->rightContentsTransform->GetAnchoredPosition();
    hud->AnimateOut(0);
    EXPECT_EQ(hud->topContentsCanvasGroup->GetAlpha(), 0) << "hidden before they move";
    RunFor(0.4);
    EXPECT_EQ(hud->topContentsTransform->GetAnchoredPosition(), top + Vector2(0, 300));
    EXPECT_EQ(hud->bottomContentsTransform->GetAnchoredPosition(), bottom - Vector2(0, 300));
    EXPECT_EQ(hud->rightContentsTransform->GetAnchoredPosition(), right + Vector2(300, 0));

    // The 0.5 is a wait before the slide: at 0.3 s the group is still hidden, and at 1.1 s, which
    // is 0.6 s into the way in, it must be opaque and the groups at rest.
    hud->AnimateIn(0.5f);
    RunFor(0.3);
    EXPECT_EQ(hud->rightContentsCanvasGroup->GetAlpha(), 0) << "still waiting";
    RunFor(0.8);
    EXPECT_EQ(hud->rightContentsCanvasGroup->GetAlpha(), 1);
    EXPECT_EQ(hud->topContentsTransform->GetAnchoredPosition(), top);
    EXPECT_EQ(hud->bottomContentsTransform->GetAnchoredPosition(), bottom);

    hud->SetAnimatedOut();
    EXPECT_EQ(hud->rightContentsTransform->GetAnchoredPosition(), right + Vector2(300, 0));
    bool done = false;
    hud->AnimateInTop({hud, [&done] { done = true; }});
    RunFor(0.8);
    EXPECT_TRUE(done);
    EXPECT_EQ(hud->topContentsTransform->GetAnchoredPosition(), top);
    EXPECT_EQ(hud->rightContentsTransform->GetAnchoredPosition(), right + Vector2(300, 0))
        << "only the top group comes in";
}

TEST_F(HudTest, AWarningReplacesTheLastOneShowsASecondAndGoesButTheStartMessageStaysBeside) {
    hud->ShowDangerStatusWarningMessage();
    RunFrames(1);
    hud->ExitRoomInfoWarningMessage();
    RunFrames(1);
    ASSERT_EQ(Messages(), 1u) << "one warning at a time";
    const auto banner = hud->messagesTransform->GetComponentInChildren<FireRescueStatusMessage>();
    // Both waits run from the second warning. After 0.35 s it is at rest and opaque; the 1.5 s
    // further down cover what is left of its second on screen and its way out.
    RunFor(0.35);
    EXPECT_EQ(banner->contentTransform->GetAnchoredPosition(), Vector2(0, 100));
    EXPECT_EQ(banner->canvasGroup->GetAlpha(), 1);

    hud->ShowGameStartMessage(0, {}, {});
    EXPECT_EQ(Messages(), 2u) << "the start message empties nothing";
    RunFor(1.5);
    EXPECT_FALSE(banner) << "in, a second on screen, and out";
    const auto start = hud->messagesTransform->GetComponentInChildren<Dudu::GameStartMessage>();
    ASSERT_TRUE(start);
    RunFor(1.6);
    EXPECT_FALSE(start) << "counted down in a second and a half and gone";
}

TEST_F(HudTest, AStatusBannerSentOutOnItsWayInLeavesFromWhereItIs) {
    const auto banner =
        Instantiate<FireRescueStatusMessage>(Template::Parse(HudBanner), hud->messagesTransform);
    bool cameIn = false;
    // The banner comes in from the left, so its x is below 0 part way. AnimateOut must stop that
    // slide before it starts its own; otherwise two slides would move the same transform and the
    // first would still report that it came in.
    banner->AnimateIn(0, {hud, [&cameIn] { cameIn = true; }});
    RunFor(0.1);
    const float partWay = banner->contentTransform->GetAnchoredPosition().x;
    EXPECT_LT(partWay, 0);
    bool done = false;
    banner->AnimateOut(0, {hud, [&done] { done = true; }});
    RunFor(0.25);
    EXPECT_GT(banner->contentTransform->GetAnchoredPosition().x, 50) << "on its way out right";
    RunFor(0.2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(cameIn) << "its way in was dropped";
    EXPECT_FALSE(banner);
}

TEST_F(HudTest, TheFailedMessageShowsASecondAfterItIsMadeWhateverTheDelay) {
    const Ref<FireRescueLevelFailedMessage> failed = hud->ShowLevelFailedMessage(0.3f);
    failed->SetInfoText("OUT OF HEALTH");
    // Had the 0.3 s been used, the message would already be showing at 0.5 s. Its own wait of a
    // second keeps the alpha at 0 there and lets it be full at 1.1 s.
    RunFor(0.5);
    EXPECT_EQ(failed->canvasGroup->GetAlpha(), 0) << "the HUD's own delay is replaced";
    RunFor(0.6);
    EXPECT_EQ(failed->canvasGroup->GetAlpha(), 1);
    EXPECT_TRUE(failed->backgroundColorPulse->IsEnabled());
    RunFor(0.7);
    EXPECT_TRUE(failed->titleTextField->IsEnabled());
    EXPECT_TRUE(failed->infoTextField->IsEnabled());
    RunFor(1.5);
    EXPECT_FALSE(failed) << "it goes a second after it is in";
}

TEST_F(HudTest, TheDangerSignShowsItsSafePictureOnlyWhileNothingBurns) {
    const auto danger = Spawn("{from: minigames/brinkwell/fire_rescue/hud/top_group}", canvas)
                            ->GetComponentInChildren<FireRescueDangerCategoryInfo>();
    ASSERT_TRUE(danger && danger->statusIcon && danger->safeSprite && danger->fireSprite);
    // If both pictures were the same, each check below would pass whatever the sign did.
    ASSERT_NE(danger->safeSprite, danger->fireSprite);
    // Safe stands between the two burning cases, so each step has to change the picture, and the
    // reset at the end starts from the fire sprite.
    const std::pair<int, Ref<Sprite>> cases[] = {
        {DangerCategoryValue::CAUTION, danger->fireSprite},
        {DangerCategoryValue::SAFE, danger->safeSprite},
        {DangerCategoryValue::HAZARDOUS, danger->fireSprite}};
    for (const auto& [category, sprite] : cases) {
        danger->SetStatus(category, true);
        EXPECT_EQ(danger->statusIcon->GetSprite(), sprite) << category;
    }
    danger->ResetToStart();
    EXPECT_EQ(danger->statusIcon->GetSprite(), danger->safeSprite) << "a room starts safe";
}

using FireRescuePortrait = EngineTest;

TEST_F(FireRescuePortrait, PipsFaceIsDrawnIntoTheRingsPictureAndNowhereElse) {
    const Ref<CharacterHudStatusProfile> profile =
        Spawn("{from: minigames/brinkwell/fire_rescue/hud/profile}")
            ->GetComponent<CharacterHudStatusProfile>();
    for (const char* shape : {"Eye_BlinkL", "Eye_BlinkR", "Mouth_Open", "Mouth_Close",
                              "Mouth_Smile", "Mouth_Frown", "Mouth_TeethOut"})
        EXPECT_TRUE(profile->blendShapes.contains(shape)) << shape;
    RunFrames(1);
    // The face is drawn as a frame is.
    Rendering::Capture();

    EXPECT_FALSE(profile->skinnedMeshRenderer->IsEnabled()) << "the room's cameras never see it";
    const Picture picture =
        Assets::Load<RenderTexture>("minigames/brinkwell/fire_rescue/hud/portrait_view")
            ->GetPicture();
    // Takes fractions of the picture from 0 to 1. Scaling by the size minus one keeps 1 on the
    // last pixel: in a picture 256 wide, 0.5 gives pixel 127 and 1 gives 255.
    const auto at = [&picture](float x, float y) {
        return picture.At(int(x * (picture.GetWidth() - 1)), int(y * (picture.GetHeight() - 1)));
    };
    EXPECT_EQ(at(0.5f, 0.5f).a, 255) << "the face fills the middle";
    EXPECT_EQ(at(0, 0).a, 0) << "round it the ring shows through";
}

TEST_F(HudTest, TheProfileIsMadeOnceAndTheMarkerLayerAnewAfterItsRemoval) {
    hud->AddCharacterHudStatusProfile();
    hud->AddCharacterHudStatusProfile();
    EXPECT_EQ(
        hud->bottomContentsTransform->GetComponentsInChildren<CharacterHudStatusProfile>().size(),
        1u)
        << "the badge comes and goes with the bottom group";
    hud->SetAnimatedOut();
    EXPECT_EQ(hud->bottomContentsCanvasGroup->GetAlpha(), 0) << "hidden until the HUD comes in";
    hud->AnimateIn(0);
    RunFor(FireRescueHud::SlideInSeconds + 0.1);
    EXPECT_EQ(hud->bottomContentsCanvasGroup->GetAlpha(), 1);
    hud->ClearContents();
    RunFrames(1);
    EXPECT_FALSE(hud->characterHudStatusProfile) << "clearing the HUD takes the badge too";
    hud->AddCharacterHudStatusProfile();
    // The second removal finds nothing and must do no harm. The field is checked without a frame
    // in between, so it has to be empty at once.
    hud->RemoveCharacterHudStatusProfile();
    hud->RemoveCharacterHudStatusProfile();
    EXPECT_FALSE(hud->characterHudStatusProfile);

    hud->AddFireTargetLocationManager();
    // A second Ref to the first layer, because the HUD's own field will be given the next one;
    // only this copy can show that the old layer was really destroyed.
    const auto first = hud->fireTargetLocationMarkerManager;
    hud->RemoveFireTargetLocationManager();
    RunFrames(1);
    EXPECT_FALSE(first);
    hud->AddFireTargetLocationManager();
    EXPECT_TRUE(hud->fireTargetLocationMarkerManager);
    hud->ClearContents();
    RunFrames(1);
    EXPECT_TRUE(hud->contentsTransform->GetChildren().empty());
}

}
}
