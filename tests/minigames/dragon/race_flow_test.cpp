/*
 * Plays the race in its own scene, with a guest signed in, and drives it by keys, by menu presses
 * and by handing the dragon its lap triggers. SetUp clears the saved record, loads the scene and
 * marks the tutorial as done; RaceFirstLevel then takes a test past the menus to the start signal,
 * and FinishTheRace ends the race from there. The tests share the manager in game, which belongs
 * to the loaded scene and has to be fetched again when a test loads the scene anew and goes on to
 * use it.
 */
#include "engine/input/input_feed.h"
#include "engine/platform/window.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "minigames/dragon/race/character_select.h"
#include "minigames/dragon/race/game_states.h"
#include "minigames/dragon/race/hud.h"
#include "minigames/dragon/race/hud_widgets.h"
#include "minigames/dragon/race/player.h"
#include "minigames/dragon/race/race_messages.h"
#include "minigames/dragon/race/results.h"
#include "minigames/dragon/race/story_resolver.h"
#include "minigames/dragon/race/template_manager.h"
#include "minigames/dragon/race/track.h"
#include "minigames/framework/controls/press_button.h"
#include "minigames/framework/menus/options_menu.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "support/signed_in_test.h"

namespace DragonRacing {
namespace {

constexpr char RacingScene[] = "MiniGames/RudoZadaVarod/Scenes/Skarnel/SKRL_GAM_RACE_RacingScene";

/// The race's own scene, with its first level chosen and its tutorial flown before.
class RaceFlowTest : public SignedInTest {
protected:
    RaceFlowTest() {
        StartGame();
        PlayAsGuest();
    }

    void SetUp() override {
        // The race's record stays on the device from test to test, as from run to run: a race
        // finished earlier in the process, its laps flown in one frame, holds records that no
        // later race beats.
        DragonRacingUtils::ClearPlayer();
        Scenes::LoadNow(RacingScene);
        RunFrames(2);
        game = DragonRacingGameManager::Instance();
        ASSERT_TRUE(game);
        BrandUtil::SaveTutorialComplete(GameType::RACING);
    }

    /// Straight into the first level's race, past its menus, up to the start signal.
    void RaceFirstLevel() {
        // The level's number and its data are set by hand because the menu that would choose them
        // is taken out of the settings below. Both must be in place before LoadGame. A failed
        // ASSERT_TRUE in this helper leaves the helper only, so the calling test runs on with its
        // failure noted.
        game->currentLevel = 1;
        game->levelData = game->gameData->GetLevel(1);
        game->RemoveSettingOption(DragonRacingGameManager::LEVEL_SELECT_MENU);
        game->LoadGame(Minigames::MinigameInputData());
        ASSERT_TRUE(RunPressingSpaceUntil([this] { return game->sessionData.isStarted; }, 60));
    }

    /// The player's dragon through the lap triggers ahead of it, to its finish.
    void FinishTheRace() {
        // nextLapTrigger is read anew on each pass, since a counted lap moves it on to the
        // following trigger. All the laps are flown within one frame, so a test that needs laps of
        // some length has to run time between them itself.
        const Ref<LocalPlayer> local = game->LocalPlayer();
        for (int lap = 0; lap < game->levelData.lapTotal; ++lap)
            local->AddLapCompleted(local->nextLapTrigger);
        ASSERT_TRUE(local->isRaceComplete);
    }

    /// Space now and then: it closes the how-to-play card and locks the start boost.
    bool RunPressingSpaceUntil(const std::function<bool()>& condition, double seconds) {
        int frame = 0;
        // The count goes up at each check of the condition: Space goes down at 10, 20 and 30 and
        // up again at 12, 22 and 32. Without the releases the key would stay held and give no
        // further presses.
        const bool met = RunUntil(
            [&] {
                if (++frame % 10 == 0)
                    InputFeed::PressKey(Key::Space);
                else if (frame % 10 == 2)
                    InputFeed::ReleaseKey(Key::Space);
                return condition();
            },
            seconds);
        // Runs whether the condition was met or the time ran out, since the loop may stop between
        // a press and its release and leave the key down for what follows.
        InputFeed::ReleaseKey(Key::Space);
        return met;
    }

    /// The options button, its restart and the question's OK, as a child presses them.
    void RestartFromTheOptions() {
        game->hud->OnEventOptionsMenuPress();
        Ref<Dudu::OptionsMenu> menu;
        ASSERT_TRUE(RunUntil([&] { return bool(menu = FindComponent<Dudu::OptionsMenu>()); }, 2));
        RunFor(0.5);
        menu->onRestartPress();
        Ref<Dudu::AcceptMessage> question;
        ASSERT_TRUE(
            RunUntil([&] { return bool(question = FindComponent<Dudu::AcceptMessage>()); }, 3));
        RunFor(0.5);
        question->OnEventOkPress();
    }

    bool IsCompleteState() const {
        return bool(game->GetCurrentState().As<RaceCompleteGameState>());
    }

    Ref<DragonRacingGameManager> game;
};

TEST_F(RaceFlowTest, TheRaceWaitsForEveryRefreshOfTheDisplay) {
    // SetUp has loaded the scene once already, so its setting may still stand. Starting from 0
    // makes sure that the 1 read below comes from this load.
    Window::SetVerticalSyncCount(0);
    Scenes::LoadNow(RacingScene);
    RunFrames(2);
    EXPECT_EQ(Window::GetVerticalSyncCount(), 1);
}

TEST_F(RaceFlowTest, ARestartInTheGapAfterTheFinishRacesAgainWithNoLateResult) {
    RaceFirstLevel();
    FinishTheRace();
    // Long enough to be past the finish and short enough to come before the result, which is where
    // a delayed step of the old race could still be pending.
    RunFor(0.3);
    RestartFromTheOptions();
    bool reachedComplete = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Gathers over the whole wait: a complete state that came and went between the finish
            // and the new race would be missed by a single check at the end.
            reachedComplete = reachedComplete || IsCompleteState();
            return game->GetCurrentState().As<RaceActiveGameState>() && game->LocalPlayer() &&
                   !game->LocalPlayer()->isRaceComplete;
        },
        30))
        << "the restart builds the course again and lines the racers up";
    // Gives a late step from the first race six seconds to show itself before the checks below.
    RunFor(6);
    EXPECT_FALSE(reachedComplete || IsCompleteState())
        << "the finish before the restart leaves nothing that ends the new race";
    EXPECT_FALSE(FindComponent<DragonRacingResultMessage>());
    EXPECT_FALSE(game->sessionData.isCompleted);
}

TEST_F(RaceFlowTest, QuittingEndsTheRacersWhileTheSceneWaitsForTheIsland) {
    RaceFirstLevel();
    RunFor(1);
    ASSERT_EQ(FindComponents<Player>().size(), game->players.size());
    ASSERT_FALSE(FindComponents<Character>().empty());
    game->QuitGame();
    RunFrames(1);
    // game was not assigned again: the reference itself reads as false once the manager it points
    // to is destroyed.
    EXPECT_FALSE(game);
    EXPECT_TRUE(FindComponents<Player>().empty()) << "no racer flies on without its race";
    EXPECT_TRUE(FindComponents<Character>().empty()) << "nor any of their dragons";
    RunFor(3);
    EXPECT_TRUE(FindComponents<Track>().size() > 0) << "the course waits with its scene";
}

TEST_F(RaceFlowTest, ALaterHelpStaysWhenTheFirstControlPressTakesTheControlsHelpAway) {
    const Ref<LocalPlayer> local =
        SceneObject::Create("Racer", game->environmentTransform)->AddComponent<LocalPlayer>();
    // Marks the spot on the course after the obstacles; the help shown for them goes when this
    // trigger is hit, further down. Racer and trigger are both made before the resolver that
    // answers to them.
    const Ref<SceneObject> passed =
        SceneObject::Create("Passed Obstacles", game->environmentTransform);
    passed->AddComponent<StorySceneTrigger>()->id = "passed obstacles";
    const auto resolver =
        SceneObject::Create("Story")->AddComponent<DragonRacingStoryEventResolver>();
    const auto helps = [this] {
        return game->hud->messagesTransform->GetComponentsInChildren<DragonRacingHelpMessage>();
    };

    resolver->ShowControlsHelpMessage({});
    RunFor(0.5);
    resolver->ShowAvoidObstaclesHelpMessage({});
    RunFor(0.5);
    // The second help has taken the place of the first, so the press below reaches a resolver
    // whose controls' help is already gone.
    ASSERT_EQ(helps().size(), 1u);
    const Ref<DragonRacingHelpMessage> obstacles = helps().front();
    local->onControlPressed();
    RunFor(1);
    EXPECT_TRUE(obstacles && !obstacles->isAnimatingOut)
        << "the obstacles' help waits for its own trigger";

    passed->GetComponent<StorySceneTrigger>()->onCollided();
    RunFor(1);
    EXPECT_FALSE(obstacles) << "and goes when the dragon has passed the obstacles";
}

// On a phone the race's panels and buttons keep clear of its notch and rounded corners, and the
// climb and dive buttons stand behind the dragon, over none of what it flies to; the view stands
// back so that as much of the course ahead shows as with the keys, and a rock comes in sight as
// early.
TEST_F(RaceFlowTest, OnATouchScreenTheButtonsStandBehindTheDragonAndAllKeepToTheSafeArea) {
    // The screen's size and safe area are set before the scene loads, and the touch flag before
    // RaceFirstLevel loads the game, so that each is known from the start. Loading replaces the
    // manager, so game is fetched again.
    const auto race = [this](Vector2 size, Rect safe, bool isTouch) {
        Screen::SetSize(int(size.x), int(size.y));
        Screen::SetSafeArea(safe);
        Scenes::LoadNow(RacingScene);
        RunFrames(2);
        game = DragonRacingGameManager::Instance();
        game->isTouchEnabled = isTouch;
        RaceFirstLevel();
        RunFor(1);
    };
    // The world's length from the dragon to the screen's right side, at the dragon's depth.
    const auto ahead = [this](float width) {
        // Divides the pixels from the dragon to the right side by the pixels of one world unit at
        // its depth. With the dragon at 400 on a screen 1280 wide and 80 pixels to a unit, that is
        // (1280 - 400) / 80 = 11 units.
        const Vector3 dragon = game->LocalPlayer()->character->GetObject()->GetPosition();
        const float at = Camera::Main()->WorldToScreenPoint(dragon).x;
        const float unit = Camera::Main()->WorldToScreenPoint(dragon + Vector3(1, 0, 0)).x - at;
        return (width - at) / unit;
    };
    for (const Vector2 size : {Vector2(1280, 720), Vector2(1024, 768), Vector2(2560, 1080)}) {
        SCOPED_TRACE(size.x);
        // On 1280 x 720 this leaves x from 64 to 1216 and y from 28.8 to 691.2.
        const Rect safe{size.x * 0.05f, size.y * 0.04f, size.x * 0.9f, size.y * 0.92f};
        // The race by keys comes first to measure the view; the parts and buttons checked below
        // belong to the second race, by touch.
        race(size, safe, false);
        const float aheadByKeys = ahead(size.x);
        race(size, safe, true);

        const Ref<DragonRacingHud> hud = game->hud;
        const Ref<SceneObject> climb = hud->playerControls->climbButton->GetObject();
        const Ref<SceneObject> dive = hud->playerControls->diveButton->GetObject();
        ASSERT_TRUE(climb->IsActive() && dive->IsActive());
        const std::vector<Ref<SceneObject>> parts = {climb,
                                                     dive,
                                                     hud->lapProgress->GetObject(),
                                                     hud->clock->GetObject(),
                                                     hud->playerRacePosition->GetObject(),
                                                     hud->playerPositionList->GetObject(),
                                                     hud->GetObject()->FindDescendant("Options"),
                                                     hud->GetObject()->FindDescendant("Help")};
        for (const Ref<SceneObject>& part : parts) {
            const Rect box = ScreenPoints::GetScreenRect(part->GetRect());
            EXPECT_TRUE(box.x >= safe.x - 0.5f && box.Max().x <= safe.Max().x + 0.5f &&
                        box.y >= safe.y - 0.5f && box.Max().y <= safe.Max().y + 0.5f)
                << part->GetName() << " stands out of the safe area";
        }
        // The right edge of whichever button reaches further. The dragon flies to the right, so
        // its tail has to lie beyond this edge.
        const float buttons = std::max(ScreenPoints::GetScreenRect(climb->GetRect()).Max().x,
                                       ScreenPoints::GetScreenRect(dive->GetRect()).Max().x);
        const Vector3 dragon = game->LocalPlayer()->character->GetObject()->GetPosition();
        // Half the figure's width, from its middle to its tail.
        const float tail = Camera::Main()->WorldToScreenPoint(dragon - Vector3(1.7f, 0, 0)).x;
        EXPECT_GT(tail, buttons) << "the dragon flies under its buttons";
        EXPECT_LT(ScreenPoints::GetScreenRect(climb->GetRect()).Center().x, size.x / 2)
            << "the buttons stand ahead of the dragon";
        EXPECT_NEAR(ahead(size.x), aheadByKeys, 0.2f) << "less of the course ahead in sight";
    }
}

TEST_F(RaceFlowTest, EveryDragonStandsOnTheLapMapAsFarAsItHasFlownOfItsLap) {
    RaceFirstLevel();
    const Ref<SceneObject> map = game->hud->raceProgress->mapContainerTransform;
    std::vector<Ref<DragonRacingPlayerRaceMapPlayerItem>> pins;
    for (const Ref<SceneObject>& child : map->GetChildren())
        pins.push_back(child->GetComponent<DragonRacingPlayerRaceMapPlayerItem>());
    ASSERT_EQ(pins.size(), game->players.size());
    // Siblings are drawn in order, so the last child lies on top of the others.
    EXPECT_TRUE(pins.back()->player->IsLocal()) << "the player's own pin stands in front";
    RunFor(3);
    const float width = map->GetRect()->GetWidth();
    for (const auto& pin : pins) {
        // The position is held between 0 and 1, as a pin stays within the map even when its racer
        // stands outside the lap's stretch.
        const float flown = std::clamp(pin->player->LapPosition(), 0.0f, 1.0f);
        EXPECT_NEAR(pin->GetObject()->GetRect()->GetAnchoredPosition().x, width * flown, 2)
            << pin->player->characterName;
    }

    FinishTheRace();
    RunFrames(2);
    EXPECT_FLOAT_EQ(pins.back()->GetObject()->GetRect()->GetAnchoredPosition().x, width)
        << "a finished dragon stands at the end";
    game->hud->ResetToStart();
    RunFrames(1);
    EXPECT_TRUE(map->GetChildren().empty());
}

TEST_F(RaceFlowTest, TheResultShowsTheRaceTimeAndBestLapWithABadgeForEachRecordBeaten) {
    // A record whose race time anyone beats and whose best lap nobody does.
    DragonRacingPlayerData record = DragonRacingUtils::GetPlayer();
    const DragonRacingLevelData& level = game->gameData->GetLevel(1);
    // Finish time 999, lap 0.5, sixth place. The race below takes far less than 999, but its laps
    // last at least a second each, so none beats 0.5: one badge shows and the other does not.
    record.AddLevelStats(0, 1, level.difficulty, 999, 0.5f, 6);
    DragonRacingUtils::SavePlayer(record);
    RaceFirstLevel();
    const Ref<LocalPlayer> local = game->LocalPlayer();
    for (int lap = 0; lap < game->levelData.lapTotal; ++lap) {
        // Without this second the laps would be flown in one frame, last next to nothing and beat
        // the record lap.
        RunFor(1);
        local->AddLapCompleted(local->nextLapTrigger);
    }
    Ref<DragonRacingResultMessage> result;
    ASSERT_TRUE(
        RunUntil([&] { return bool(result = FindComponent<DragonRacingResultMessage>()); }, 20));
    RunFrames(1);
    const DragonRacingGameSessionData& session = game->sessionData;
    ASSERT_FALSE(session.raceLapsInfo.empty());
    EXPECT_EQ(result->raceTime->timeTextField->GetText(),
              DragonRacingUtils::GetTime(session.RaceTime()));
    EXPECT_EQ(result->bestLapTime->timeTextField->GetText(),
              DragonRacingUtils::GetTime(session.BestLapTime()));
    EXPECT_TRUE(result->raceTime->recordMessage->IsActive());
    EXPECT_FALSE(result->bestLapTime->recordMessage->IsActive());
}

// Each racer flies as a drawing of the game's own in colours of its own, which stays sharp however
// large it stands, and its portraits show the same dragon.
TEST_F(RaceFlowTest, EachRacerIsDrawnByAFigureOfItsOwnThatItsPortraitsShowToo) {
    const auto templates = DragonRacingTemplateManager::Instance();
    std::set<std::string> figures;
    for (const DragonCharacterType type : AllCharacterTypes) {
        const Ref<SceneObject> dragon =
            Instantiate(templates->GetCharacterSceneTemplate(type), Ref<SceneObject>());
        const std::string figure = dragon->FindChild("Wings/Body/Figure")
                                       ->GetComponent<SpriteRenderer>()
                                       ->GetSprite()
                                       ->GetAddress();
        EXPECT_FALSE(figure.starts_with("emoji:")) << figure;
        // A set keeps equal addresses once, so its size at the end matches the number of kinds
        // only if no two share a figure.
        figures.insert(figure);
        for (const Ref<Template>& portrait : {templates->GetCharacterProflileTemplate(type),
                                              templates->GetCharacterLargeProflileTemplate(type)})
            EXPECT_EQ(Instantiate(portrait, Ref<SceneObject>())
                          ->FindChild("Figure")
                          ->GetComponent<Image>()
                          ->GetSprite()
                          ->GetAddress(),
                      figure);
    }
    EXPECT_EQ(figures.size(), AllCharacterTypes.size()) << "two racers look alike";
}

TEST_F(RaceFlowTest, TheChosenDragonsGlowLiesBehindItsPicture) {
    const auto menu = game->hud->ShowCharacterSelectMenu(0, {}, {});
    RunFor(2.5);
    ASSERT_TRUE(menu->selectedOption);
    const Ref<DragonRacingCharacterSelectButton> button = menu->selectedOption;
    ASSERT_TRUE(button->selectionObject);
    // The lower index is drawn first and so lies underneath.
    EXPECT_LT(button->selectionObject->GetSiblingIndex(),
              button->containerTransform->GetSiblingIndex())
        << "the glow is drawn over the dragon";
    DestroyNow(menu->GetObject());
}

TEST_F(RaceFlowTest, ATapOnTheShadeBesideTheDragonsGoesBackOnlyWhereBackIsOffered) {
    for (const bool backOffered : {true, false}) {
        int backs = 0;
        // The last argument is called on the way back. It holds a reference to backs, which lives
        // for one pass of the loop, so the menu is destroyed at the end of that pass.
        const auto menu =
            game->hud->ShowCharacterSelectMenu(0, {}, {Forever, [&backs] { ++backs; }});
        menu->SetBackInteractionEnabled(backOffered);
        RunFor(2.5);
        const auto tap = [](Vector2 point) {
            InputFeed::MoveMouse(point);
            InputFeed::PressMouse();
            RunFrames();
            InputFeed::ReleaseMouse();
            RunFrames();
        };
        tap(Screen::GetSize() * 0.5f);
        EXPECT_EQ(backs, 0) << "a tap on the panel is no way back";
        tap({6, 6});
        EXPECT_EQ(backs, backOffered ? 1 : 0) << backOffered;
        DestroyNow(menu->GetObject());
    }
}

}
}
