/*
 * Plays the maze in its own scene and checks that clock, gate, doors, HUD, map, story pointers,
 * developer menu and result panels work together. Open saves the player's choices, loads the scene
 * and finds the game manager; Play, which needs Open first, starts a run and fetches its active
 * state. Tests then push the run along by changing the shared session data or calling handlers
 * directly, and let frames pass until the effect shows. Tests of the settings menu, story pieces
 * and result panels need only the opened scene.
 */
#include "core/save/vyx_prefs.h"
#include "engine/render/debug_lines.h"
#include "minigames/brinkwell/base/lockdown_doors.h"
#include "minigames/brinkwell/maze/active_game_state.h"
#include "minigames/brinkwell/maze/character.h"
#include "minigames/brinkwell/maze/complete_state.h"
#include "minigames/brinkwell/maze/developer_menu.h"
#include "minigames/brinkwell/maze/direction_timer.h"
#include "minigames/brinkwell/maze/exit_gate.h"
#include "minigames/brinkwell/maze/hud.h"
#include "minigames/brinkwell/maze/map.h"
#include "minigames/brinkwell/maze/player.h"
#include "minigames/brinkwell/maze/scene_environment.h"
#include "minigames/brinkwell/maze/scenery.h"
#include "minigames/brinkwell/maze/story_resolver.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/scroll_area_rect.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/tutorial/tutorial_arrows.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Brinkwell::MazeNavigation {
namespace {

using enum DifficultyOption;
using Result = MazeNavigationSessionResultType;

/// The maze's own scene, its tutorial already had, with `difficulty` saved as the player's choice.
class MazeRunTest : public EngineTest {
protected:
    // A new fixture is built for each test, so this is set up again before Open writes anything to
    // the player's record.
    OwnSave m_Save{"profile"};

    // Both records are saved before the scene loads, because the manager takes its difficulty and
    // level from them as the scene starts. Changing the record later would not choose the maze for
    // this load.
    void Open(DifficultyOption difficulty) {
        BrinkwellPlayerGameData brand = MazeBrinkwellUtil::GetPlayer();
        brand.SetTutorialComplete(int(GameType::MAZE_NAVIGATION));
        MazeBrinkwellUtil::SavePlayer(brand);
        MazeNavigationPlayerData player = MazeNavigationUtils::GetPlayer();
        player.selectedDifficulty = difficulty;
        MazeNavigationUtils::SavePlayer(player);
        Scenes::LoadNow(Dudu::SceneNames::BRINKWELL_MAZE_NAVIGATION);
        RunFrames(2);
        m_Game = MazeNavigationGameManager::Instance();
        ASSERT_TRUE(m_Game);
    }

    /// Loads as the hub does and waits until the clock runs.
    void Play(int menus = 0) {
        // Zero asks for no menu, so the run starts without waiting for a choice.
        m_Game->menuOptions = menus;
        m_Game->LoadGame(Minigames::MinigameInputData());
        ASSERT_TRUE(RunUntil([this] { return m_Game->sessionData.isStarted; }, 60));
        // The cast gives an empty handle if the game is in some other state, so it is checked
        // before a test uses it.
        m_State = m_Game->GetCurrentState().As<MazeNavigationActiveGameState>();
        ASSERT_TRUE(m_State);
        // The camera has come down to the character and handed it the controls.
        ASSERT_TRUE(
            RunUntil([] { return bool(Player::Current()->GetState().As<PlayerActiveState>()); }));
        // Takes the errors logged while loading off the log, leaving those that come from the
        // test's own steps.
        m_Log.TakeErrors();
    }

    /// A story's resolver with the tutorial's bubble and arrows.
    static Ref<MazeNavigationStoryEventResolver> StoryResolver() {
        const auto resolver =
            Spawn("{name: Story}")->AddComponent<MazeNavigationStoryEventResolver>();
        // The component sits on a bare object with nothing filled in, so the three templates have
        // to be set before a message or arrow can be shown.
        resolver->TutorialMessageTemplate =
            Assets::Load<Template>("minigames/framework/tutorial/message");
        resolver->TutorialUIArrowTemplate =
            Assets::Load<Template>("minigames/framework/tutorial/ui_arrow");
        resolver->TutorialArrowTemplate =
            Assets::Load<Template>("minigames/framework/tutorial/arrow");
        return resolver;
    }

    // Reports each fail-safe straight to the active state, without moving the character or
    // touching a lever. It takes the count from the session, so it works for any difficulty, but
    // only after Play has set the state.
    void PressEveryFailSafe() {
        for (int each = 0; each < m_Game->sessionData.switchesActiveTotal; ++each)
            m_State->OnPlayerWaypointSwitchActivated();
    }

    Ref<MazeNavigationGameManager> m_Game;
    Ref<MazeNavigationActiveGameState> m_State;
};

TEST_F(MazeRunTest, TimeRunningOutWhileTheGateOpensEndsTheRunFailedForGood) {
    Open(EASY);
    Play();
    MazeNavigationSessionData& session = m_Game->sessionData;
    PressEveryFailSafe();
    // The gate's opening outlasts what is left on the clock.
    session.passedTime = session.totalTime - 0.5f;
    // The clock goes on running after the last fail-safe, so the half second left must end the run
    // while the gate is still opening.
    ASSERT_TRUE(RunUntil([&session] { return session.isCompleted; }, 5));
    EXPECT_EQ(session.resultType, Result::FAILED);
    const Ref<Player> player = Player::Current();
    // Reaching the exit normally ends a run as passed. The result is already decided here, so the
    // first one has to stand.
    player->ReachExit();
    EXPECT_EQ(session.resultType, Result::FAILED) << "walking out later changes nothing";
    const double failedAt = Time::Now();
    bool backInPlay = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            // Gathered over every check, so even a brief return to play is remembered if another
            // state follows it.
            backInPlay |= bool(player->GetState().As<PlayerActiveState>());
            return bool(m_Game->GetCurrentState().As<MazeNavigationCompleteState>());
        },
        20))
        << "the failure still comes to its result";
    // Shows that the wait lasted long enough for the gate's sequence to finish. Had the result
    // come sooner, the next check could pass without having watched that moment.
    EXPECT_GT(Time::Now() - failedAt, 2) << "after the gate's sequence would have returned";
    EXPECT_FALSE(backInPlay) << "the gate's return does not put the failed player back in play";
    EXPECT_EQ(session.resultType, Result::FAILED);
    // The result goes to the hub, which this scene opened alone does not have.
    m_Log.TakeErrors();
}

TEST_F(MazeRunTest, TheSavedDifficultyAndTheOneConfirmedChooseTheirOwnMaze) {
    Open(HARD);
    // No game has been loaded yet: the saved choice alone must already have set difficulty, level
    // and level data.
    EXPECT_EQ(m_Game->currentDifficulty, HARD);
    EXPECT_EQ(m_Game->currentLevel, MazeNavigationUtils::GetLevelForDifficulty(HARD));
    EXPECT_EQ(m_Game->levelData.id, m_Game->currentLevel)
        << "the level's data from the first frame";

    m_Game->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
    m_Game->LoadGame(Minigames::MinigameInputData());
    // The run waits for the menu; its choice decides the next load.
    ASSERT_TRUE(RunUntil([] { return bool(FindComponent<Dudu::DifficultySelectMenu>()); }, 60));
    const Ref<Dudu::DifficultySelectMenu> menu = FindComponent<Dudu::DifficultySelectMenu>();
    RunFor(1.5);
    m_Log.TakeErrors();
    // The choice is put in by hand, through the callback and as the selected value, before Next is
    // pressed.
    menu->onSelected(MEDIUM);
    menu->selectedValue = MEDIUM;
    menu->OnEventNextPress();
    const int medium = MazeNavigationUtils::GetLevelForDifficulty(MEDIUM);
    // Compared as one group, and with no frame run since the press, so the new difficulty can't be
    // paired with the old level's data even for a moment.
    EXPECT_EQ(std::tuple(m_Game->currentDifficulty, m_Game->currentLevel, m_Game->levelData.id),
              std::tuple(MEDIUM, medium, medium));
}

TEST_F(MazeRunTest, EveryLoadStopsTheNewMazesEndingAndItsGateSlidesThroughTheFloor) {
    Open(EASY);
    Play();
    const Ref<ExitGate> gate = m_Game->currentEnvironment->ActiveExitGate();
    const Ref<SceneEnvironmentFloor> floor =
        m_Game->currentEnvironment->GetComponentInChildren<SceneEnvironmentFloor>();
    ASSERT_TRUE(gate && floor);
    // The door panel slides down through the floor, and a collision between the two would stop it
    // on the way.
    EXPECT_TRUE(gate->doorPanelCollider->Ignores(*floor->currentCollider));
    // Kept so the reloaded maze can be told from this one by its object id.
    const Ref<SceneEnvironment> first = m_Game->currentEnvironment;
    // A reload from the difficulty menu: the new maze's ending plays from its creation.
    m_State->LoadGame();
    // A started run is not proof enough, since the first run had started too. The environment must
    // exist and be a different object as well.
    ASSERT_TRUE(RunUntil(
        [this, &first] {
            return m_Game->currentEnvironment &&
                   m_Game->currentEnvironment.GetObjectId() != first.GetObjectId() &&
                   m_Game->sessionData.isStarted;
        },
        60));
    // Inactive objects are searched too, so an ending that is hidden but still playing would be
    // found.
    for (const Ref<ExitCutsceneDirector>& ending :
         m_Game->currentEnvironment->GetComponentsInChildren<ExitCutsceneDirector>(
             Search::WithInactive))
        EXPECT_FALSE(ending->isPlaying) << "stopped after the load";
}

TEST_F(MazeRunTest, AFailureClosesDoorsThatCanBeSeenAndTheNextRunOpensThem) {
    Open(EASY);
    Play();
    const Ref<BrinkwellLockdownDoors> doors = m_Game->hud->lockdownDoors;
    EXPECT_EQ(doors->canvasGroup->GetAlpha(), 0) << "unseen while the run plays";
    // Uses up the whole clock, which fails the run without waiting for it.
    m_Game->sessionData.passedTime = m_Game->sessionData.totalTime;
    ASSERT_TRUE(RunUntil([&doors] { return doors->isClosed; }, 10));
    // Closing and showing are separate: doors could be closed with an alpha of 0 and the player
    // would see nothing.
    EXPECT_EQ(doors->canvasGroup->GetAlpha(), 1) << "seen as they close";

    // No frame passes before the checks, so the reset has to open and hide the doors at once, not
    // by animation.
    m_Game->hud->ResetToStart();
    EXPECT_FALSE(doors->isClosed) << "opened again";
    EXPECT_EQ(doors->canvasGroup->GetAlpha(), 0) << "and out of sight";
}

}
}

namespace Brinkwell::MazeNavigation {
namespace {

TEST_F(MazeRunTest, TheStorysBubblesAndArrowsGoWhereAskedAndLeaveWithIt) {
    Open(EASY);
    const Ref<MazeNavigationStoryEventResolver> resolver = StoryResolver();
    const Ref<SceneObject> story = resolver->GetObject();
    const Ref<SceneObject> messages = m_Game->hud->messagesTransform;

    // Given only a position, the message goes under the HUD's messages object and is placed
    // relative to it.
    const Ref<Dudu::TutorialMessage> message =
        resolver->ShowTutorialUIMessage("Press the fail-safe", {0, -615});
    EXPECT_EQ(message->GetObject()->GetParent(), messages);
    EXPECT_EQ(message->labelTextField->GetText(), "Press the fail-safe");
    EXPECT_EQ(message->GetRect()->GetAnchoredPosition(), Vector2(0, -615));
    const Quaternion turned = Quaternion::Euler(0, 0, 90);
    const Ref<Dudu::TutorialUIArrow> onHud = resolver->ShowTutorialUIArrow({10, 20}, turned);
    EXPECT_EQ(onHud->GetObject()->GetParent(), messages);
    const Ref<SceneObject> button = m_Game->hud->mapButton->GetObject();
    // The form that takes a parent hangs the arrow on that object, so the position is an offset
    // from the button and not from the messages area.
    const Ref<Dudu::TutorialUIArrow> onButton = resolver->ShowTutorialUIArrow(button, {0, 50}, {});
    EXPECT_EQ(onButton->GetObject()->GetParent(), button);
    EXPECT_EQ(onButton->GetRect()->GetAnchoredPosition(), Vector2(0, 50));
    const Ref<SceneObject> maze = m_Game->environmentContainer;
    const Ref<Dudu::TutorialArrow> inWorld = resolver->ShowTutorialArrow(maze, {1, 2, 3}, turned);
    EXPECT_EQ(inWorld->GetObject()->GetParent(), maze);
    EXPECT_EQ(inWorld->GetObject()->GetLocalPosition(), Vector3(1, 2, 3));
    // Hidden before the story ends, to make the clean-up deal with an inactive piece as well.
    onHud->GetObject()->SetActive(false);

    // The clean-up is not expected at once; two frames pass before the handles are read.
    Destroy(story);
    RunFrames(2);
    // A handle tests false once its object is destroyed, so those taken above show what the story
    // removed.
    EXPECT_FALSE(message) << "the canvas's pieces go with the story, hidden ones too";
    EXPECT_FALSE(onHud);
    EXPECT_FALSE(onButton);
    EXPECT_TRUE(inWorld) << "what stands in the world is the game's to clear";
}

}
}

namespace Brinkwell::MazeNavigation {
namespace {

TEST_F(MazeRunTest, TheHudPointsAtTheMapOnceTheStoryHasGoneWithItsPointersUntilTheMapOpens) {
    Open(EASY);
    Play();
    const Ref<MazeNavigationStoryEventResolver> resolver = StoryResolver();
    const Decisions::Story::StoryNodeEventData event;
    resolver->PointAtCharacter(event);
    const Ref<SceneObject> wren = Player::Current()->character->GetObject();
    const auto overWren = wren->GetComponentsInChildren<Dudu::TutorialArrow>();
    ASSERT_EQ(overWren.size(), 1u);
    // Asked twice on purpose: a second call must not put another finger on the button.
    resolver->PointAtMap(event);
    resolver->PointAtMap(event);
    const Ref<SceneObject> button = m_Game->hud->mapButton->GetObject();
    // Searches again at each call, because the pointers come and go during the test and a stored
    // list would be out of date.
    const auto fingers = [&] { return button->GetComponentsInChildren<Dudu::TutorialUIArrow>(); };
    const auto tips = [this] {
        return m_Game->hud->messagesTransform->GetComponentsInChildren<Dudu::TutorialMessage>();
    };
    ASSERT_EQ(fingers().size(), 1u) << "once";
    // Held on its own so the story's finger can be told from the HUD's later one. Both hang on the
    // same button, and a count of one would look the same for either.
    const Ref<Dudu::TutorialUIArrow> storys = fingers().front();
    EXPECT_TRUE(tips().empty()) << "the story's words say it while the story hides the button";

    // The story ends: its clean-up takes Wren's arrow and its own finger, and then the HUD points
    // at the button that comes back, with the lesson's words beside it.
    resolver->ClearPointers(event);
    Destroy(resolver->GetObject());
    RunFor(2);
    EXPECT_TRUE(wren->GetComponentsInChildren<Dudu::TutorialArrow>().empty());
    EXPECT_FALSE(storys) << "the story's finger outlived it";
    EXPECT_EQ(fingers().size(), 1u);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_EQ(tips().front()->labelTextField->GetText(), MazeNavigationStoryEventResolver::MAP_TIP);
    // Two seconds have already gone by, so this wait surely takes the words past their time. The
    // finger has no such limit and stays until the map is opened.
    RunFor(MazeNavigationHud::MapWordsSeconds);
    EXPECT_TRUE(tips().empty()) << "the words leave the maze in sight after a while";
    EXPECT_EQ(fingers().size(), 1u);

    m_Game->hud->ShowMap();
    RunFor(2);
    EXPECT_TRUE(fingers().empty()) << "the map is open";
}

TEST_F(MazeRunTest, ADevelopersRunDrawsTheFeetsGroundRaysOnlyWhileTheMenuHasThemOn) {
    Open(EASY);
    Play();
    const auto drawn = [] { return int(Engine::DebugLines::GetShownCount()); };
    // Each call makes a new menu and presses its switch, so the calls alternate between on and
    // off.
    const auto toggle = [this] {
        Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/developer/config_menu"),
                    m_Game->hud->GetObject())
            ->GetComponent<MazeNavigationConfigMenu>()
            ->OnEventToggleSolverLinesPress();
    };
    ::setenv("LUMTREE_DEVELOPER", "1", 1);
    RunFor(0.2);
    // The developer variable is on by now, so this shows that it doesn't draw anything until the
    // menu's switch is pressed too.
    EXPECT_EQ(drawn(), 0) << "off until asked";
    toggle();
    EXPECT_TRUE(RunUntil([&drawn] { return drawn() >= 2; }, 1)) << "a toe and a heel ray at least";
    ::setenv("LUMTREE_DEVELOPER", "0", 1);
    // The menu's setting is still on here and only the variable has changed, so the variable alone
    // must stop the drawing, even in the middle of a run.
    RunFor(0.2);
    EXPECT_EQ(drawn(), 0) << "never in a player's run";
    // Switches the lines off again, so the test leaves the setting as it found it.
    toggle();
}

TEST_F(MazeRunTest, TheDeveloperMenuPullsALeverInTheAirAndShowsAWayTimerThatEmptiesAndGoes) {
    Open(EASY);
    Play();
    // Makes a fresh menu for each press and does not rely on one staying after its button was
    // used.
    const auto menu = [this] {
        return Instantiate(Assets::Load<Template>("minigames/brinkwell/maze/developer/config_menu"),
                           m_Game->hud->GetObject())
            ->GetComponent<MazeNavigationConfigMenu>();
    };
    const Ref<Character> wren = Player::Current()->character;
    menu()->OnEventTrySwitchPullPress();
    RunFrames(1);
    EXPECT_TRUE(wren->GetState().As<CharacterSwitchPressState>());
    EXPECT_TRUE(RunUntil([&wren] { return bool(wren->GetState().As<CharacterActiveState>()); }, 5))
        << "back to waiting at the junction once the pull's clip ends";
    // The pull is only the character's animation state. Nothing reports a switch to the run, so
    // its count stays at zero.
    EXPECT_EQ(m_Game->sessionData.switchUnlockCount, 0) << "no fail-safe was pressed";

    menu()->OnEventTryDirectionTimerPress();
    const Ref<PlayerDirectionTimer> timer = FindComponent<PlayerDirectionTimer>();
    ASSERT_TRUE(timer);
    bool started = false;
    bool gone = false;
    // These callbacks hold references to local variables, so the test waits for the timer to
    // finish before it ends.
    timer->onAnimateOutStart = {Forever, [&started] { started = true; }};
    timer->onAnimateOutComplete = {Forever, [&gone] { gone = true; }};
    const Ref<Dudu::UICircleShape> ring = timer->circleShape;
    RunFor(timer->waitTime / 4);
    // The ring starts from a full 360 degrees, and after a quarter of the wait 360 * 3/4 leaves
    // 270. The margin of 10 degrees allows for time passing in whole frames.
    EXPECT_NEAR(ring->startAngle, 270, 10) << "a quarter of the wait has emptied a quarter";
    EXPECT_NEAR(timer->GetObject()->GetLocalScale().x, 1, 1e-3f) << "grown in";
    EXPECT_FALSE(started);
    // Three quarters of the wait are left, so a full wait as the limit leaves another quarter for
    // the closing animation.
    EXPECT_TRUE(RunUntil([&gone] { return gone; }, timer->waitTime));
    EXPECT_TRUE(started);
    EXPECT_FALSE(timer) << "it takes its object with it";
}

TEST_F(MazeRunTest, TheMapsIconsComeAndGoByItsButtonAndItMarksTheStartWhenAsked) {
    Open(EASY);
    Play();
    // Set before the map opens, since the marker is looked for as soon as the map is up.
    m_Game->sessionData.showStartingLocation = true;
    m_Game->hud->ShowMap();
    const Ref<MazeNavigationMapMenu> map = FindComponent<MazeNavigationMapMenu>();
    ASSERT_TRUE(map && map->currentMap);
    const Ref<SceneObject> icons = map->currentMap->overlayObject;
    ASSERT_TRUE(icons);
    EXPECT_TRUE(icons->IsActiveSelf());
    // Counts inactive icons as well: the point is that they belong to the overlay, whether or not
    // each one is shown.
    EXPECT_FALSE(
        icons->GetComponentsInChildren<MazeNavigationMapWaypointSwitch>(Search::WithInactive)
            .empty())
        << "the fail-safes are among the icons";
    EXPECT_EQ(map->showMapOverlayButton->labelTextField->GetText(), "Show Map Icons : On");
    map->OnToggleMapOverlayVisiblePress();
    EXPECT_FALSE(icons->IsActiveSelf());
    EXPECT_EQ(map->showMapOverlayButton->labelTextField->GetText(), "Show Map Icons : Off");
    map->OnToggleMapOverlayVisiblePress();
    EXPECT_TRUE(icons->IsActiveSelf());

    const Ref<SceneObject> start = map->currentMap->GetObject()->FindChild("Start Marker");
    ASSERT_TRUE(start) << "on the map itself";
    // The map stands in a margin round its walls: the marker keeps its place on them.
    const Vector2 whole = map->currentMap->GetObject()->GetRect()->GetSize();
    const Vector2 walls = map->currentMap->RectSize();
    // Half of the extra size lies on each side. With a whole width of 440 and walls of 400 the
    // margin is 20, so a start at the maze's centre belongs at 200 + 20 = 220. The vertical margin
    // is subtracted because map y falls going down.
    const Vector2 margin = (whole - walls) / 2;
    const Vector2 at = start->GetRect()->GetAnchoredPosition();
    const Vector2 expected = MazeNavigationUtils::GetMapPositionForWorldPosition(
                                 m_Game->sessionData.startWorldPosition,
                                 m_Game->currentEnvironment->BoundsSize(), walls) +
                             Vector2(margin.x, -margin.y);
    EXPECT_NEAR(at.x, expected.x, 0.01f);
    EXPECT_NEAR(at.y, expected.y, 0.01f);
    EXPECT_FALSE(map->testInfo->GetObject()->IsActiveSelf()) << "no developer tools are out";
    EXPECT_EQ(MazeNavigationMapTestInfo::NumberFor(12), "#005012");

    // Find Me drags the map to where Wren's marker stands in the middle of its window.
    const auto middle = [](const Ref<RectTransform>& rect) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the rectangle's middle. World
        // corners let the marker and the window be compared although they have different parents.
        const std::array<Vector3, 4> corners = rect->GetWorldCorners();
        return Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    };
    RunFrames(1);
    ASSERT_EQ(map->findMeButton->currentState, MazeNavigationFindMeButton::AvailableState::READY);
    // The press sets the scroll's target position, which the steps below depend on.
    map->OnShowCharacterLocationPress();
    const Ref<MazeNavigationCharacterLocation> marker =
        map->currentMap->GetComponentInChildren<MazeNavigationCharacterLocation>();
    ASSERT_TRUE(marker);
    // Puts the content at its target straight away, so the check is about where the scroll ends
    // and not how long it takes.
    map->scrollRect->contentTransform->SetAnchoredPosition(
        Vector2(map->scrollRect->targetPosition.x, map->scrollRect->targetPosition.y));
    const Vector2 window = middle(map->scrollRect->GetObject()->GetRect());
    // Measured after the move, because the marker travels with the map.
    const Vector2 wren = middle(marker->GetRect());
    EXPECT_NEAR(wren.x, window.x, 0.5f);
    EXPECT_NEAR(wren.y, window.y, 0.5f);
}

TEST_F(MazeRunTest, TheMazesOwnResultPanelsReadTheRunAndAnswerTheirButtons) {
    Open(EASY);
    MazeNavigationSessionData& session = m_Game->sessionData;
    // The session is filled before the panel is made, because the panel's texts are checked
    // straight after it is created. 150 - 200 would be -50, which must be shown as 0.
    session.totalTime = 150;
    session.passedTime = 200;
    session.medals = 0;
    const auto failed = Instantiate<MazeNavigationResultFailedMessage>(
        m_Game->ResultFailedMessageTemplate, m_Game->canvasTransform);
    EXPECT_EQ(failed->remainingTimeTextField->GetText(), "0s") << "never below nothing";
    EXPECT_EQ(failed->medalsNumTextField->GetText(), "Not this time") << "no raw medal name";
    EXPECT_EQ(failed->difficultyTextField->GetText(), "DIFFICULTY : EASY");

    // 5000 seconds are left, and the panel stops at 999 just as the clock's plain text does.
    session.totalTime = 5000;
    session.passedTime = 0;
    session.medals = 4;
    m_Game->currentDifficulty = HARD;
    const auto passed = Instantiate<MazeNavigationResultPassedMessage>(
        m_Game->ResultPassedMessageTemplate, m_Game->canvasTransform);
    EXPECT_EQ(passed->remainingTimeTextField->GetText(), "999s");
    EXPECT_EQ(passed->medalsNumTextField->GetText(), "Gold medal!");
    int again = 0;
    passed->onPlayAgainPressed = {passed, [&again] { ++again; }};
    // The handler is called directly with interaction off, and must still pass the press on to its
    // listener.
    passed->isInteractionEnabled = false;
    passed->OnEventPlayAgainPress();
    EXPECT_EQ(again, 1) << "whatever the panel's input";
    passed->AnimateIn();
    RunFor(1.2);
    bool gone = false;
    // The callback is bound to the game and not to the panel, because the panel is destroyed as it
    // goes out and the game remains to receive the call.
    passed->AnimateOut({m_Game, [&gone] { gone = true; }});
    RunFor(0.5);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(passed);
}

}
}
