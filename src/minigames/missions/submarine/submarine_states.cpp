/*
 * Takes a submarine level from loading through play to its result. The load state resets the
 * session and the HUD and loads the sections; the play state runs the player's programs, counts
 * losses and executions and marks the session completed; the complete state turns the session into
 * a mission run. They share the manager's sessionData and hear of events through its callbacks.
 * Going through an exit door adds a LevelSectionTransition beside the play state, which swaps
 * sections under a screen effect and reports its start and end through the manager. Listeners
 * added when play starts up must be removed when it shuts down.
 */
#include "minigames/missions/submarine/submarine_states.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/back_key.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/missions/hub/story_resolvers.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/submarine/submarine.h"
#include "minigames/missions/submarine/submarine_camera.h"
#include "minigames/missions/submarine/submarine_hud.h"

LUM_DESCRIBE(Dudu::Minedive::MinediveLoadGameState, Dudu::Minedive::MinediveGameState,
             Fields(gameManager))
LUM_DESCRIBE(Dudu::Minedive::MinediveGameActiveState, Dudu::Minedive::MinediveGameState,
             Fields(gameManager, hud, submarine, gameCamera), Watched(isSceneTransitioning))
LUM_DESCRIBE(Dudu::Minedive::MinediveGameCompleteState, Dudu::Minedive::MinediveGameState,
             Fields(gameManager))
LUM_DESCRIBE(Dudu::Minedive::LevelSectionTransition, Engine::Behaviour)

namespace Dudu::Minedive {

namespace {

namespace VantrixPlayerUtil = Vantrix::VantrixPlayerUtil;

constexpr float FaderDelay = 0.1f;
constexpr float FaderSeconds = 1;
constexpr float InstructionsDelay = 1;
constexpr float CameraReturnSeconds = 1;
constexpr float OpeningSonarDelay = 1;
constexpr float HiddenMinesWarningDelay = 0.5f;
// The warning starts at 0.5 seconds and fades out between 3.7 and 4.2, so a status line starting
// at 4 comes in just as the warning goes.
constexpr float HiddenMinesStatusDelay = 4;
constexpr float AttackPanelDelay = 0.5f;
constexpr float GlideSeconds = 1.5f;
constexpr Vector3 CameraStart{0, 0, -10};
constexpr std::string_view EmptyProgramText = "Add commands before executing!";
constexpr std::string_view TutorialNode = "Tutorial Start";
constexpr std::string_view TutorialAttackNode = "Tutorial Attack Start";
constexpr std::string_view TutorialHiddenMinesNode = "Tutorial Hidden Mines Start";

}

void MinediveLoadGameState::OnCreate() {
    gameManager = GetComponent<MinediveGameManager>();
}

// Prepares a fresh run. The session is reset before the HUD, because ResetHud shows the session's
// numbers, and the previous run is cleared away before the new sections load. speedOption is not
// touched, so the chosen speed carries over.
void MinediveLoadGameState::Startup() {
    MinediveGameManager& manager = *gameManager;
    const Ref<MinediveHud> hud = manager.hud ? manager.hud : FindComponent<MinediveHud>();
    const Ref<GameCamera> camera = FindComponent<GameCamera>();
    MinediveSessionData& session = manager.sessionData;
    session.attemptTotal = manager.levelData.attemptTotal;
    session.sonarTotal = manager.levelData.sonarTotal;
    session.sectionsTotal = int(manager.levelData.sections.size());
    session.resultType = MinediveSessionResultType::UNKNOWN;
    session.isStarted = false;
    session.isCompleted = false;
    session.sonarUsed = 0;
    session.attempts = 0;
    session.executeCount = 0;
    session.sectionCompleteNum = 0;
    ResetHud(*hud, session);
    if (camera)
        camera->RemoveState();
    manager.ClearSections();
    // The submarine is instantiated under this transform, so this also removes the one from an
    // earlier run.
    manager.environmentTransform->DestroyChildren();
    manager.RemoveStoryScenes();
    // The fader is made before loading is asked for, so that OnSectionsLoaded finds it however
    // soon it is called.
    m_Fader = Instantiate(manager.BlackFaderTemplate, manager.canvasTransform);
    manager.LoadAllSections({this, &MinediveLoadGameState::OnSectionsLoaded});
}

// Hides, empties and disables the HUD, then fills in the starting numbers. The play state's
// Startup turns the controls back on; the attack panel and the sonar stay hidden until OnGameStart
// or the opening pulse decides about them.
void MinediveLoadGameState::ResetHud(MinediveHud& hud, const MinediveSessionData& session) {
    hud.SetVisible(false);
    hud.SetSonarVisible(false);
    hud.infoMessages->ClearAll();
    hud.progressMessages->ClearAll();
    hud.statusMessages->ClearAll();
    hud.warningMessages->ClearAll();
    hud.speedOptionButton->SetInteractionEnabled(false);
    hud.sonarButton->SetInteractionEnabled(false);
    hud.commandInputPanel->SetInteractionEnabled(false);
    hud.attackCommandPanel->SetVisible(false);
    hud.livesInfo->SetCurrentValue(session.attemptTotal);
    hud.executeAttemptInfo->SetCurrentValue(0);
    hud.sonarButton->ResetToStart();
    hud.commandList->ResetToStart();
    // A speedOption above 1 is shown as 1; the session's own number is left as it is.
    hud.speedOptionButton->SetCurrentValue(std::min(session.speedOption, 1));
    hud.sonarButton->SetCurrentValue(session.sonarTotal);
}

// The game moves on at once, without waiting for the fader to finish.
void MinediveLoadGameState::OnSectionsLoaded() {
    if (m_Fader) {
        const auto fader = m_Fader->GetComponent<BlackFader>();
        // The callback is bound to the fader and not to this state, so the fader can still remove
        // itself after this state has given way to the next.
        fader->FadeOut(FaderDelay, FaderSeconds, {fader, [fader] { Destroy(fader->GetObject()); }});
    }
    gameManager->LoadGameAction();
}

// Leaving the state during a load stops it, so OnSectionsLoaded is not left to arrive late.
void MinediveLoadGameState::Shutdown() {
    gameManager->StopLoadingSections();
}

void MinediveGameActiveState::OnCreate() {
    gameManager = GetComponent<MinediveGameManager>();
    levelData = gameManager->levelData;
    // Play lays the canvas over the screen; the complete state switches it to a camera.
    if (gameManager->canvasTransform) {
        if (const Ref<Canvas> canvas = gameManager->canvasTransform->GetComponent<Canvas>())
            canvas->SetMode(CanvasMode::Overlay);
    }
}

// The order matters: a section must be active before the submarine can be placed in it, and the
// submarine must exist before the listeners and the opening that use it.
void MinediveGameActiveState::Startup() {
    MinediveGameManager& manager = *gameManager;
    hud = manager.hud ? manager.hud : FindComponent<MinediveHud>();
    gameCamera = FindComponent<GameCamera>();
    hud->speedOptionButton->SetInteractionEnabled(true);
    hud->sonarButton->SetInteractionEnabled(true);
    hud->executeButton->SetInteractionEnabled(true);
    hud->commandInputPanel->SetInteractionEnabled(true);
    hud->commandList->SetSlots(levelData.bufferSlotLength);
    hud->commandList->SetEnagedSlots(levelData.engagedSlotCount);
    hud->SetVisible(true);
    manager.ActivateNextSection();
    submarine = Instantiate<Submarine>(MinediveTemplateManager::Instance()->SubmarineTemplate,
                                       manager.environmentTransform);
    PlaceSubmarineAtSectionStart();
    submarine->ResetToOriginPosition();
    if (gameCamera) {
        // The camera is put at its start and its origin updated before it is sent there, since the
        // move goes to the origin held at that time.
        gameCamera->SetPosition(CameraStart);
        gameCamera->UpdateOriginPosition();
        gameCamera->MovePositionToOrigin(1);
    }
    // speedOption counts from zero: 0 runs the surroundings at speed 1, and 1 at speed 2.
    if (MinediveSceneEnvironmentContainer::IsAvailable())
        MinediveSceneEnvironmentContainer::Instance()->SetTimeSpeed(
            float(Session().speedOption + 1));
    const Ref<MinediveSceneContainer> section = manager.ActiveSceneContainer();
    // This first save is what ResetToLastState goes back to if the very first program sinks the
    // submarine.
    section->SaveCurrentState();
    HookExitDoor();
    if (section->HasHiddenMines())
        section->SetMinesHidden();
    if (levelData.showInfoLabels) {
        submarine->ShowMeMarkerMessage();
        if (section->HasBeacon()) {
            if (const Ref<Beacon> beacon = section->GetComponentInChildren<Beacon>())
                beacon->ShowInfoMarkerMessage();
        }
    }
    // Each listener added from here on has its Remove in Shutdown. One added without it would go
    // on calling a state that is no longer in play.
    manager.onSubmarineLost.Add(this, &MinediveGameActiveState::OnSubmarineLost);
    manager.onBeaconCollected.Add(this, &MinediveGameActiveState::OnBeaconCollected);
    manager.onTransitionSectionStart.Add(this, &MinediveGameActiveState::OnSceneTransitionStart);
    manager.onTransitionSectionComplete.Add(this,
                                            &MinediveGameActiveState::OnSceneTransitionComplete);
    manager.onSubmarineCommandExecuted.Add(this,
                                           &MinediveGameActiveState::OnSubmarineCommandExecuted);
    manager.onSonarUsed.Add(this, &MinediveGameActiveState::OnSonarUsed);
    hud->executeButton->onPressed.Add(this, &MinediveGameActiveState::OnExecutePressed);
    hud->commandList->onChanged.Add(this, &MinediveGameActiveState::OnCommandListChanged);
    Vantrix::PlayerGameData& record = VantrixPlayerUtil::GetPlayer();
    submarine->branchType = record.branchType;
    submarine->AddBadge(MinediveTemplateManager::Instance()->GetBadgeTemplate(record.branchType));
    // Comes before the load cover is let go, so the game is already paused when the picture
    // appears, except in a tutorial that was completed before. The save below also writes the
    // stories the opening has just marked as played.
    PlayOpening();
    manager.LetLoadCoverFade();
    VantrixPlayerUtil::SavePlayer(VantrixPlayerUtil::GetPlayer());
    manager.PlayGameMusic();
    manager.StartGameAction();
    Minigames::MiniGameManager::LogMinigameStart();
}

// Records where the submarine belongs but does not move it. Startup follows with
// ResetToOriginPosition; after a transition the submarine has already glided in, and this becomes
// the place it returns to when sunk. The start's world position is converted because the submarine
// is a child of the environment transform.
void MinediveGameActiveState::PlaceSubmarineAtSectionStart() {
    const Ref<MinediveSceneContainer> section = gameManager->ActiveSceneContainer();
    const Ref<SceneObject> start = section->startLocationTransform;
    submarine->SetOriginPosition(
        gameManager->environmentTransform->InverseTransformPoint(start->GetPosition()),
        start->GetLocalRotation());
}

// The door belongs to the section, so this is called again after each transition. A section
// without an exit door is left alone.
void MinediveGameActiveState::HookExitDoor() {
    const Ref<MinediveSceneContainer> section = gameManager->ActiveSceneContainer();
    if (section->HasExitDoorway())
        section->exitDoor->onTriggered = {this,
                                          &MinediveGameActiveState::StartLevelSectionTransition};
}

// Picks one opening, the first that fits: a completed tutorial starts at once, then come the
// tutorial's instructions, the clue's intro, the attack tutorial, the hidden mines tutorial and
// the objectives. A section with both breakable walls and hidden mines, neither explained yet,
// gets the attack tutorial, and the mines' story stays unplayed for a later start.
void MinediveGameActiveState::PlayOpening() {
    MinediveGameManager& manager = *gameManager;
    Vantrix::PlayerGameData& record = VantrixPlayerUtil::GetPlayer();
    // Returns before Pause, so there is nothing to resume, and skips OnGameStart with its
    // messages.
    if (levelData.isTutorial && record.GetTrainingComplete(Vantrix::GameType::MINE_DIVE)) {
        Session().isStarted = true;
        return;
    }
    manager.Pause();
    if (levelData.isTutorial) {
        // The controls are off while the instructions show and come back as the story scene
        // starts. isStarted waits for the end of that scene.
        hud->commandInputPanel->SetInteractionEnabled(false);
        hud->executeButton->SetInteractionEnabled(false);
        manager.ShowInstructions(InstructionsDelay,
                                 {this, [this] {
                                      // The record is fetched again because this runs after
                                      // PlayOpening has returned; the outer reference is not
                                      // captured.
                                      auto& record = VantrixPlayerUtil::GetPlayer();
                                      // Marked and saved before the scene plays, so a player who
                                      // leaves halfway has still seen it as far as the record
                                      // goes.
                                      record.SetStoryPlayed(StoryNames::TUTORIAL);
                                      VantrixPlayerUtil::SavePlayer(record);
                                      hud->commandInputPanel->SetInteractionEnabled(true);
                                      hud->executeButton->SetInteractionEnabled(true);
                                      gameManager->PlayStoryScene(std::string(TutorialNode),
                                                                  {this, [this] {
                                                                       gameManager->Resume();
                                                                       Session().isStarted = true;
                                                                   }});
                                  }});
        return;
    }
    const Ref<MinediveSceneContainer> section = manager.ActiveSceneContainer();
    if (levelData.HasClue()) {
        const int num = manager.appData->GetClueInfo(levelData.clueName).num;
        manager.PlayMissionStoryScene(
            Decisions::Story::Vantrix::Missions::StoryNodeName::ClueIntroStart(num),
            {this, &MinediveGameActiveState::BeginPlay});
        return;
    }
    // Capturing by reference is fine here because the lambda is called before PlayOpening returns;
    // the callback it passes on binds only this state.
    const auto playTutorial = [&](std::string_view story, std::string_view node) {
        record.SetStoryPlayed(story);
        manager.PlayStoryScene(std::string(node), {this, &MinediveGameActiveState::BeginPlay});
    };
    if (section->HasBreakableWalls() &&
        !record.HasPlayedStory(StoryNames::TUTORIAL_ATTACK_OPTION)) {
        playTutorial(StoryNames::TUTORIAL_ATTACK_OPTION, TutorialAttackNode);
        return;
    }
    if (section->HasHiddenMines() && !record.HasPlayedStory(StoryNames::TUTORIAL_HIDDEN_MINES)) {
        playTutorial(StoryNames::TUTORIAL_HIDDEN_MINES, TutorialHiddenMinesNode);
        return;
    }
    manager.ShowObjectivesMessage(0, {this, &MinediveGameActiveState::BeginPlay});
}

// Messages and panels are set up before the game resumes. Once isStarted is set, OnFrame begins to
// answer the pause key and to look for the end of the level.
void MinediveGameActiveState::BeginPlay() {
    OnGameStart();
    gameManager->Resume();
    Session().isStarted = true;
}

// Sets up the HUD for the active section. It runs once from BeginPlay and again after each section
// transition, so it must not reset anything the session counts.
void MinediveGameActiveState::OnGameStart() {
    MinediveGameManager& manager = *gameManager;
    MinediveSessionData& session = Session();
    const Ref<MinediveSceneContainer> section = manager.ActiveSceneContainer();
    hud->sonarButton->SetCurrentValue(manager.SonarRemainCount());
    if (section->HasHiddenMines()) {
        // The pulse goes out a second later, and the submarine may be gone by then, hence the
        // check inside the callback.
        ComponentExtensions::DelayAction(
            this, OpeningSonarDelay,
            {this, [this] {
                 if (submarine)
                     submarine->StartSonar(
                         {this, &MinediveGameActiveState::OnOpeningSonarComplete});
             }});
        hud->warningMessages->ShowHiddenMinesMessage(HiddenMinesWarningDelay);
        hud->statusMessages->ShowHiddenMinesMessage(HiddenMinesStatusDelay);
    }
    // Decided afresh for each section: breakable walls here or an attack command anywhere in the
    // level's set bring the panel up.
    if (section->HasBreakableWalls() || levelData.HasCommandType(MinediveCommandType::ATTACK)) {
        hud->attackCommandPanel->SetVisible(true);
        hud->attackCommandPanel->AnimateIn(AttackPanelDelay);
    } else {
        hud->attackCommandPanel->SetVisible(false);
    }
    // With 3 sections: none complete shows section 1 with 2 doors left, one complete shows section
    // 2 with the final door, and two complete shows the beacon message. A level of one section
    // goes straight to the beacon message.
    if (session.sectionsTotal - session.sectionCompleteNum == 1)
        hud->progressMessages->ShowGetBeaconMessage(0);
    else
        hud->progressMessages->ShowSectionStartMessage(
            session.sectionCompleteNum + 1, session.sectionsTotal - session.sectionCompleteNum - 1,
            session.sectionsTotal, 0);
}

// Brings up the sonar button, which loading had hidden, unless no use is left; then it stays out
// of sight.
void MinediveGameActiveState::OnOpeningSonarComplete() {
    hud->sonarButton->SetCurrentValue(gameManager->SonarRemainCount());
    if (!gameManager->HasSonarAvailable()) {
        hud->SetSonarVisible(false);
        return;
    }
    hud->SetSonarVisible(true);
    hud->sonarButton->AnimateIn();
}

void MinediveGameActiveState::OnFrame() {
    MinediveSessionData& session = Session();
    if (!session.isStarted)
        return;
    if (Dudu::BackKey::WasPauseKeyPressed())
        gameManager->ShowOptionsMenu();
    // The event handlers only set isCompleted; the change of state happens here, so the state is
    // not shut down in the middle of the event that ended the level.
    if (session.isCompleted)
        gameManager->SetState<MinediveGameCompleteState>();
}

// Draws the eye to the execute button once the engaged slots are full, but not while a program is
// running.
void MinediveGameActiveState::OnCommandListChanged() {
    if (!submarine->IsRunningCommmands() && hud->commandList->IsEnagedCommandsFull())
        hud->executeButton->PlayBounce();
}

void MinediveGameActiveState::OnExecutePressed() {
    // An empty program gets a hint and is not counted as an execution.
    if (hud->commandList->EnagedCommands().empty()) {
        hud->infoMessages->AddMessage(std::string(EmptyProgramText), 0);
        return;
    }
    PlaySubmarineCommands();
}

// Locks the input, counts the execution and runs the program; OnCommandsCompleted closes the
// round. executeCount is also the score the complete state hands on, so it must go up once per
// run.
void MinediveGameActiveState::PlaySubmarineCommands() {
    PauseInteraction();
    MinediveSessionData& session = Session();
    ++session.executeCount;
    hud->executeAttemptInfo->SetCurrentValue(session.executeCount);
    hud->executeAttemptInfo->PlayBounce();
    hud->executeButton->PlayPulse();
    submarine->RunCommands(hud->commandList->EnagedCommands(),
                           {this, &MinediveGameActiveState::OnCommandsCompleted});
}

void MinediveGameActiveState::OnCommandsCompleted() {
    StopSubmarineCommands();
    // During a transition OnSceneTransitionComplete gives the input back, and with the beacon
    // collected the level is about to end, so neither case starts another attempt.
    if (!isSceneTransitioning && !submarine->HasCollectedBeacon())
        StartNextAttempt();
}

void MinediveGameActiveState::StopSubmarineCommands() {
    hud->commandList->RemoveEnagedCommands();
    hud->executeButton->StopPulse();
}

// A surviving submarine makes the section's present state the new fallback; a sunk one loses the
// whole program. ResetMapContents then does the matching half for the submarine's position.
void MinediveGameActiveState::StartNextAttempt() {
    if (submarine->isAlive)
        gameManager->ActiveSceneContainer()->SaveCurrentState();
    else
        hud->commandList->ClearAllCommands();
    ResumeInteraction();
    ResetMapContents();
}

void MinediveGameActiveState::ResetMapContents() {
    if (gameCamera)
        gameCamera->MovePositionToOrigin(CameraReturnSeconds);
    // Position and section state move together. If runs 1 and 2 succeed and run 3 sinks the
    // submarine, it returns to where run 2 ended, and the section to the state saved then.
    // Updating one without the other would put the submarine into a section that does not fit its
    // place.
    if (submarine->isAlive) {
        submarine->UpdateOriginPosition();
    } else {
        submarine->ResetToOriginPosition();
        gameManager->ActiveSceneContainer()->ResetToLastState();
    }
    submarine->SetIdle();
}

void MinediveGameActiveState::PauseInteraction() {
    // Without a use left the button is not on show, so there is nothing to animate out.
    if (gameManager->HasSonarAvailable())
        hud->sonarButton->AnimateOut();
    hud->sonarButton->SetInteractionEnabled(false);
    hud->executeButton->SetInteractionEnabled(false);
    hud->commandInputPanel->SetInteractionEnabled(false);
}

void MinediveGameActiveState::ResumeInteraction() {
    if (gameManager->HasSonarAvailable())
        hud->sonarButton->AnimateIn();
    // A pulse under way keeps the button's presses off; it gives them back as it ends.
    if (!submarine || !submarine->GetComponent<SubmarineSonar>())
        hud->sonarButton->SetInteractionEnabled(true);
    hud->executeButton->SetInteractionEnabled(true);
    hud->commandInputPanel->SetInteractionEnabled(true);
}

// attempts counts lost submarines, not executions. With 3 in total, the first loss shows 02, the
// second 01 with the last chance message, and the third 00 and fails the level. With a total of 1
// the first loss fails it without a last chance.
void MinediveGameActiveState::OnSubmarineLost() {
    MinediveSessionData& session = Session();
    ++session.attempts;
    const int left = session.attemptTotal - session.attempts;
    hud->livesInfo->SetCurrentValue(std::max(left, 0));
    hud->livesInfo->PlayBounce();
    if (left == 1)
        hud->progressMessages->ShowLastChanceMessage(0);
    if (left <= 0) {
        session.isCompleted = true;
        session.resultType = MinediveSessionResultType::FAILED;
        Minigames::MiniGameManager::LogMinigameComplete();
    }
}

// The level is not passed yet: the program stops here, and the session is completed when the
// submarine calls onBeaconCollected.
void MinediveGameActiveState::OnBeaconCollected() {
    submarine->isAvailable = false;
    StopSubmarineCommands();
    submarine->onBeaconCollected = {this, &MinediveGameActiveState::OnBeaconReached};
}

void MinediveGameActiveState::OnBeaconReached() {
    MinediveSessionData& session = Session();
    session.isCompleted = true;
    session.resultType = MinediveSessionResultType::PASSED;
    Minigames::MiniGameManager::LogMinigameComplete();
}

void MinediveGameActiveState::OnSonarUsed() {
    ++Session().sonarUsed;
}

void MinediveGameActiveState::StartLevelSectionTransition() {
    // A sunk submarine slides on through the door, but it is put back, not passed on.
    if (!submarine || !submarine->isAlive || GetComponent<LevelSectionTransition>())
        return;
    AddComponent<LevelSectionTransition>();
}

void MinediveGameActiveState::StopLevelSectionTransition() {
    if (const Ref<LevelSectionTransition> transition = GetComponent<LevelSectionTransition>())
        Destroy(transition);
}

// The message uses the count before it goes up: leaving the first section shows "SECTION 1", and
// sectionCompleteNum then becomes 1. The progress messages are not cleared here, as that would
// remove the one just shown.
void MinediveGameActiveState::OnSceneTransitionStart() {
    MinediveSessionData& session = Session();
    isSceneTransitioning = true;
    hud->progressMessages->ShowSectionEndMessage(session.sectionCompleteNum + 1, 0);
    hud->infoMessages->ClearAll();
    hud->statusMessages->ClearAll();
    hud->warningMessages->ClearAll();
    hud->commandList->ClearAllCommands();
    ++session.sectionCompleteNum;
}

// Hands control back in the new section: its start becomes the submarine's origin, its exit door
// is hooked and the input returns.
void MinediveGameActiveState::OnSceneTransitionComplete() {
    isSceneTransitioning = false;
    PlaceSubmarineAtSectionStart();
    HookExitDoor();
    ResumeInteraction();
    if (gameCamera) {
        gameCamera->RemoveState();
        gameCamera->UpdateOriginPosition();
    }
    if (MinediveSceneEnvironmentContainer::IsAvailable())
        MinediveSceneEnvironmentContainer::Instance()->SetTimeSpeed(
            float(Session().speedOption + 1));
    // Saved before play goes on, so a submarine sunk by the first program here goes back to this
    // section's opening state.
    gameManager->ActiveSceneContainer()->SaveCurrentState();
    OnGameStart();
}

void MinediveGameActiveState::Shutdown() {
    MinediveGameManager& manager = *gameManager;
    if (hud) {
        hud->commandList->RemoveEnagedCommands();
        hud->executeButton->StopPulse();
        hud->executeButton->onPressed.Remove(this, &MinediveGameActiveState::OnExecutePressed);
        hud->commandList->onChanged.Remove(this, &MinediveGameActiveState::OnCommandListChanged);
    }
    // A transition cut off halfway goes with the state, since nobody here would be listening for
    // its end.
    StopLevelSectionTransition();
    if (gameCamera)
        gameCamera->RemoveState();
    manager.StopLoadingSections();
    manager.onSubmarineLost.Remove(this, &MinediveGameActiveState::OnSubmarineLost);
    manager.onBeaconCollected.Remove(this, &MinediveGameActiveState::OnBeaconCollected);
    manager.onTransitionSectionStart.Remove(this, &MinediveGameActiveState::OnSceneTransitionStart);
    manager.onTransitionSectionComplete.Remove(this,
                                               &MinediveGameActiveState::OnSceneTransitionComplete);
    manager.onSubmarineCommandExecuted.Remove(this,
                                              &MinediveGameActiveState::OnSubmarineCommandExecuted);
    manager.onSonarUsed.Remove(this, &MinediveGameActiveState::OnSonarUsed);
}

void MinediveGameCompleteState::OnCreate() {
    gameManager = GetComponent<MinediveGameManager>();
    // Without a canvas or a UI camera the canvas mode is left as it was.
    if (gameManager->canvasTransform && gameManager->uiCamera) {
        if (const Ref<Canvas> canvas = gameManager->canvasTransform->GetComponent<Canvas>()) {
            canvas->SetCamera(gameManager->uiCamera);
            canvas->SetMode(CanvasMode::Camera);
        }
    }
}

// Translates the session into the form shared by the missions. The score is the number of
// executions, and the thresholds are execution counts too, each with its stars. A session neither
// passed nor failed gives NONE.
Vantrix::MissionRun MinediveGameCompleteState::RunOf(const MinediveGameManager& manager) {
    const MinediveSessionData& session = manager.sessionData;
    Vantrix::MissionRun run{.levelId = manager.levelData.id,
                            .areaId = manager.areaData.id,
                            .areaHasResultRewards = manager.areaData.hasResultRewards,
                            .isTutorial = manager.levelData.isTutorial,
                            .clueName = manager.levelData.clueName,
                            .score = float(session.executeCount),
                            .stars = session.stars};
    for (const MinediveLevelResultRewardData& band : manager.levelData.resultRewards)
        run.thresholds.push_back({float(band.executeCount), band.stars});
    run.result = session.resultType == MinediveSessionResultType::PASSED
                     ? Vantrix::MissionResultType::PASSED
                 : session.resultType == MinediveSessionResultType::FAILED
                     ? Vantrix::MissionResultType::FAILED
                     : Vantrix::MissionResultType::NONE;
    // With 3 attempts and 1 submarine lost this row shows 2.
    run.resultRows.emplace_back("Attempts left", session.attemptTotal - session.attempts);
    run.resultRows.emplace_back("Executions", session.executeCount);
    return run;
}

void MinediveGameCompleteState::Startup() {
    m_Completion.emplace(Vantrix::MinediveCompletion, gameManager, Ref<Behaviour>(this));
    m_Completion->Startup(RunOf(*gameManager));
    // The run was built with the stars the session held before; the completion's own figure
    // replaces them once it has started up.
    gameManager->sessionData.stars = m_Completion->GetStars();
}

// Steers the submarine out through the door, announces the transition and waits for the trigger
// into the next section. The section must have an exit door, which holds here because that door's
// trigger is what starts a transition.
void LevelSectionTransition::OnCreate() {
    m_Manager = MinediveGameManager::Instance();
    m_Section = m_Manager->ActiveSceneContainer();
    m_Submarine = FindComponent<Submarine>();
    m_ExitDoor = m_Section->exitDoor->GetObject();
    const Ref<NextSectionTrigger> next = m_Section->GetComponentInChildren<NextSectionTrigger>();
    // A command under way is allowed to finish before the submarine is turned towards the door.
    // This is settled before the start event goes out, since a listener to that event clears the
    // command list.
    if (m_Submarine->IsRunningCommmands())
        m_Submarine->onCommandCompleted = {this, &LevelSectionTransition::OnCommandDone};
    else
        m_Submarine->SetMoveInDirection(m_ExitDoor->GetRight());
    m_Manager->onTransitionSectionStart();
    // The rest of the transition hangs on this trigger; without one it goes no further than the
    // log entry.
    if (next)
        next->onTriggered = {this, &LevelSectionTransition::OnNextSectionReached};
    else
        Log::Error("The submarine section \"{}\" has no way into the next",
                   m_Section->GetObject()->GetName());
}

void LevelSectionTransition::OnCommandDone() {
    // The callback is dropped first so that it serves for one command only. From here the
    // submarine moves along the door's right, the direction through the doorway.
    m_Submarine->onCommandCompleted = {};
    m_Submarine->SetMoveInDirection(m_ExitDoor->GetRight());
}

void LevelSectionTransition::OnNextSectionReached() {
    const auto effect = Instantiate<MinediveScreenTransitionEffect>(
        m_Manager->ScreenTransitionEffectTemplate, m_Manager->canvasTransform);
    // The sections are swapped once the effect covers the screen; nothing waits for it to clear
    // again.
    effect->onTransitionedIn = {this, &LevelSectionTransition::OnCovered};
    effect->onComplete = {};
}

// Swaps the sections out of sight and sends the submarine in through the new entry door. The new
// container can be asked for only after ActivateNextSection, as until then there is no new active
// section.
void LevelSectionTransition::OnCovered() {
    m_Manager->RemoveActiveSection();
    m_Manager->ActivateNextSection();
    // Colliders are off during the glide, so that the submarine does not collide with the doorway
    // it is moved through.
    m_Submarine->SetCollidersEnabled(false);
    const Ref<MinediveSceneContainer> next = m_Manager->ActiveSceneContainer();
    m_EntryDoor = next->entryDoor;
    const Ref<SceneObject> door = m_EntryDoor->GetObject();
    m_EntryDoor->PlayOpen();
    // It starts one unit before the door and ends one unit beyond it: with the door at x = 10 and
    // its right along +x, it glides from 9 to 11 in 1.5 seconds.
    m_Submarine->GetObject()->SetPosition(door->GetPosition() - door->GetRight());
    m_Submarine->SetMoveToTarget(door->GetPosition() + door->GetRight(), GlideSeconds,
                                 {this, &LevelSectionTransition::OnArrived});
}

void LevelSectionTransition::OnArrived() {
    if (m_EntryDoor)
        m_EntryDoor->PlayClose();
    // The colliders must be back before the complete event, because its listeners give the player
    // control again. Destroying this component lets StartLevelSectionTransition accept the next
    // door.
    m_Submarine->SetCollidersEnabled(true);
    m_Manager->onTransitionSectionComplete();
    Destroy(this);
}

}
