/*
 * Runs one maze session from the menus to its result: it draws the switches and monuments in play,
 * places the player, counts the time down and ends the run at the exit or at zero. Startup and
 * LoadGame both go through SetupLevel; StartupGame then leads to GameStarted, at once or after the
 * tutorial. From there OnFrame drives the clock, while player events drive switches, gate and
 * camera. The manager's sessionData is the shared state, and its isCompleted flag lets just the
 * first outcome count. Two helper behaviours on the manager's object add the time alerts and the
 * lockdown ticks.
 */
#include "minigames/brinkwell/maze/active_game_state.h"

#include "engine/animation/animator/animator.h"
#include "engine/base/random.h"
#include "engine/runtime/time.h"
#include "minigames/brinkwell/base/lockdown_doors.h"
#include "minigames/brinkwell/maze/character.h"
#include "minigames/brinkwell/maze/complete_state.h"
#include "minigames/brinkwell/maze/exit_gate.h"
#include "minigames/brinkwell/maze/game_camera.h"
#include "minigames/brinkwell/maze/hud.h"
#include "minigames/brinkwell/maze/lockdown.h"
#include "minigames/brinkwell/maze/map.h"
#include "minigames/brinkwell/maze/player.h"
#include "minigames/brinkwell/maze/scene_environment.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::LockdownSequenceCountdown, Engine::Behaviour,
             Watched(passedTime))
LUM_DESCRIBE(Brinkwell::MazeNavigation::LockdownTimeAlertMessageMonitor, Engine::Behaviour,
             Watched(targetTime, isShown, alertCount))
LUM_DESCRIBE_ENUM(Brinkwell::MazeNavigation::MazeNavigationActiveGameState::SettingsMenuScreen,
                  DIFFICULTY, LEVEL)
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationActiveGameState,
             Brinkwell::MazeNavigation::MazeNavigationGameState, Fields(defaultScreen))

namespace Brinkwell::MazeNavigation {
namespace {

constexpr float AlertMonitorDelay = 0.1f;
constexpr float MapButtonDelay = 2;
constexpr float ZoomDistance = 3;
constexpr float ZoomSeconds = 1;
constexpr float OffsetEaseDelay = 1;
constexpr float OffsetEaseSeconds = 5;
// After the last switch the gate starts to open 0.6 seconds after the camera turns to it, and
// control returns 0.4 seconds after the gate reports itself open. The opening itself takes the
// gate's own time.
constexpr float GateOpenDelay = 0.6f;
constexpr float GateDoneDelay = 0.4f;
constexpr float StartSwitchMin = 5;
constexpr float StartSwitchMax = 20;
constexpr float StartMonumentMax = 4;
constexpr float LandmarkMinDistance = 7;
constexpr float FaderDelay = 0.1f;
constexpr float FaderSeconds = 1;

// A straight line between the two positions, height included. Walls do not count, so a switch that
// is near by this measure can still be a long walk away.
float Distance(const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
    return Vector3::Distance(a->GetPosition(), b->GetPosition());
}

// Whole numbers go through an integer so that they print without a decimal part: 150 gives "150",
// 92.5 gives "92.5".
std::string Plain(float value) {
    return value == std::floor(value) ? fmt::format("{}", int64_t(value))
                                      : fmt::format("{}", value);
}

}

// Has to sit on the manager's own object, because the manager is looked up there and used without
// a null check.
void LockdownSequenceCountdown::OnCreate() {
    gameManager = GetComponent<MazeNavigationGameManager>();
    MazeNavigationHud& hud = *gameManager->hud;
    hud.clock->isTimeRunningOut = true;
    hud.clock->ShowTimeAlert();
    hud.clockAlertBorder->PlayShowLockdownBorder();
}

void LockdownSequenceCountdown::OnFrame() {
    passedTime += Time::Delta();
    // The timer goes back to zero rather than down by one, so any overshoot is dropped and ticks
    // are at least a second apart. The first comes a second after the component starts, not at
    // once.
    if (passedTime >= 1) {
        gameManager->PlayAudio("lockdown countdown tick");
        passedTime = 0;
    }
}

void LockdownTimeAlertMessageMonitor::OnCreate() {
    gameManager = GetComponent<MazeNavigationGameManager>();
}

// Alternates between waiting for the remaining time to fall to targetTime and counting ShowSeconds
// while the alert is up. In a run of 150 seconds the alerts come at 150, 60 and 30 left; the last
// is gone at about 25, ahead of the lockdown alert at 10.
void LockdownTimeAlertMessageMonitor::OnFrame() {
    const MazeNavigationHud& hud = *gameManager->hud;
    if (!isShown) {
        if (gameManager->sessionData.RemainingTime() > targetTime)
            return;
        hud.clock->ShowTimeAlert();
        hud.clockAlertBorder->PlayShowTimeAlertBorder();
        if (playAudio)
            gameManager->PlayAudio("lockdown notify");
        isShown = true;
        passedTime = 0;
        return;
    }
    passedTime += Time::Delta();
    if (passedTime < ShowSeconds)
        return;
    hud.clock->HideTimeAlert();
    hud.clockAlertBorder->PlayHideTimeAlertBorder();
    isShown = false;
    OnShown();
}

// Runs when an alert has gone, not when it appears, and picks what comes next: 60 after the first,
// 30 after the second, removal after the third. onComplete is called after each alert, before the
// next target is set.
void LockdownTimeAlertMessageMonitor::OnShown() {
    ++alertCount;
    playAudio = true;
    if (onComplete)
        onComplete();
    if (alertCount == 1)
        targetTime = SecondAlert;
    else if (alertCount == 2)
        targetTime = ThirdAlert;
    else
        Destroy(Ref<LockdownTimeAlertMessageMonitor>(this));
}

void MazeNavigationActiveGameState::OnCreate() {
    MazeNavigationGameState::OnCreate();
    hud = gameManager->hud;
    levelData = gameManager->levelData;
}

// Sets up the maze that is already loaded before the menus open. Starting straight from the menus
// plays that maze; going through the settings menu ends in LoadGame, which loads and sets up a
// maze again.
void MazeNavigationActiveGameState::Startup() {
    MazeNavigationGameManager& manager = *gameManager;
    // Comes before SetupLevel, which writes the time limit and the switch total into this same
    // session data.
    manager.sessionData.Reset();
    manager.PlayMusic(manager.menuMusicAudioClip);
    hud->ResetToStart();
    hud->SetVisible(false);
    hud->clock->SetVisible(true);
    hud->ClearMessages();
    // Stays off through the menus and the tutorial; GameStarted turns it on again.
    hud->mapButton->SetInteractionEnabled(false);
    manager.ClearStoryScenes();
    // A maze loaded anew plays its ending on its own camera until it is told otherwise.
    StopEnding();
    ShowLockdown(false);
    manager.gameCamera->SetActive(true);
    manager.gameCamera->ResetToStart();
    manager.gameCamera->SetState<GameCameraFollowMotionPathsState>();
    SetupLevel();
    manager.ShowStartMenus({this, &MazeNavigationActiveGameState::ShowSettingsMenu},
                           {this, &MazeNavigationActiveGameState::StartupGame});
}

void MazeNavigationActiveGameState::StopEnding() {
    if (const Ref<SceneEnvironment> environment = gameManager->currentEnvironment) {
        for (const Ref<ExitCutsceneDirector>& ending :
             environment->GetComponentsInChildren<ExitCutsceneDirector>(Search::WithInactive))
            ending->Stop();
    }
}

// Called with false whenever a maze is made ready and with true when OnFrame finds the last ten
// seconds reached. Inactive children are searched too, so parts that are switched off also get the
// call.
void MazeNavigationActiveGameState::ShowLockdown(bool value) {
    const Ref<SceneEnvironment> environment = gameManager->currentEnvironment;
    if (!environment)
        return;
    for (const Ref<LockdownScreen>& screen :
         environment->GetComponentsInChildren<LockdownScreen>(Search::WithInactive))
        value ? screen->Show() : screen->Hide();
    for (const Ref<LockdownLights>& lights :
         environment->GetComponentsInChildren<LockdownLights>(Search::WithInactive))
        value ? lights->Show() : lights->Hide();
}

void MazeNavigationActiveGameState::ShowSettingsMenu() {
    // The maze opens no level menu: each difficulty has its one maze.
    hud->ShowDifficultySelectMenu(0, {this, &MazeNavigationActiveGameState::OnDifficultyChosen},
                                  {});
}

// The option itself is not read; the level comes from the manager once the menu has animated out.
// The state's own copy must be renewed here because AddAlertMonitor takes the first alert's target
// from it, while SetupLevel reads the manager's.
void MazeNavigationActiveGameState::OnDifficultyChosen(DifficultyOption) {
    if (const Ref<Dudu::DifficultySelectMenu> menu =
            hud->contentsTransform->GetComponentInChildren<Dudu::DifficultySelectMenu>())
        menu->AnimateOut(0, {this, [this] {
                                 levelData = gameManager->levelData;
                                 LoadGame();
                             }});
}

// Whatever needs the new maze belongs in the loading callback, since SetupLevel works on
// currentEnvironment without a null check. The camera gives up its state before the old maze is
// cleared and gets the motion path state again once the new one is in.
void MazeNavigationActiveGameState::LoadGame() {
    MazeNavigationGameManager& manager = *gameManager;
    const Ref<Dudu::BlackFader> fader =
        Instantiate<Dudu::BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform);
    manager.gameCamera->RemoveState();
    manager.ClearEnvironment();
    manager.StartLoadingEnvironment(
        {this, [this, fader] {
             // This load's own cover: another may still be fading.
             if (fader)
                 fader->FadeOut(FaderDelay, FaderSeconds);
             // Each maze loaded brings its ending and its lockdown screens back.
             StopEnding();
             ShowLockdown(false);
             gameManager->gameCamera->SetState<GameCameraFollowMotionPathsState>();
             SetupLevel();
             StartupGame();
         }});
}

// Builds a chain: a random first switch, then each next one drawn from a list sorted by distance
// to the one before. The pool comes by value, so shuffling and erasing leave the caller's order
// intact, which SetupLevel needs when it passes that order on to DressMonuments.
std::vector<Ref<WaypointSwitch>>
MazeNavigationActiveGameState::ChooseSwitches(std::vector<Ref<WaypointSwitch>> pool, int wanted) {
    // Caps the request at what exists: 8 wanted from 5 switches gives 5. A pool that is not empty
    // yields at least one switch even for a count of 0, because the first is taken before the
    // count is tested.
    wanted = std::min(wanted, int(pool.size()));
    std::vector<Ref<WaypointSwitch>> chosen;
    if (pool.empty())
        return chosen;
    Dudu::RandomUtil::Shuffle(pool);
    chosen.push_back(pool.front());
    pool.erase(pool.begin());
    while (int(chosen.size()) < wanted && !pool.empty()) {
        const Ref<SceneObject> last = chosen.back()->GetObject();
        const auto byDistance = [&last](const Ref<WaypointSwitch>& a,
                                        const Ref<WaypointSwitch>& b) {
            return Distance(a->GetObject(), last) < Distance(b->GetObject(), last);
        };
        std::vector<Ref<WaypointSwitch>> order;
        std::ranges::copy_if(pool, std::back_inserter(order),
                             [&last](const Ref<WaypointSwitch>& each) {
                                 return Distance(each->GetObject(), last) > FarSwitchDistance;
                             });
        // With switches 6, 16 and 30 away, only those at 16 and 30 are in the running. If all that
        // remain are within 15, the distance rule is given up and the whole pool is used, so the
        // chain can still reach its count.
        if (order.empty())
            order = pool;
        std::ranges::stable_sort(order, byDistance);
        const Ref<WaypointSwitch> next = Dudu::RandomUtil::GetValue(order, NearSwitchChoices - 1);
        next->SetIsAvailable(true);
        // Keeps a switch from being chosen twice and brings the loop closer to its end.
        std::erase(pool, next);
        chosen.push_back(next);
    }
    return chosen;
}

// Reads isAvailable on the switches, so those in play must be marked before this is called.
// Landmarks are taken first and the rest of the count is filled from the pool; a small count can
// leave later landmarks out.
std::vector<Ref<LandmarkMonument>>
MazeNavigationActiveGameState::ChooseMonuments(const std::vector<Ref<WaypointSwitch>>& switches,
                                               std::vector<Ref<LandmarkMonument>> pool, int count) {
    using Dudu::RandomUtil::GetValue;
    const auto byDistanceTo = [](const Ref<SceneObject>& anchor) {
        // The anchor is captured by value because the returned comparator outlives this call and
        // its parameter.
        return [anchor](const Ref<LandmarkMonument>& a, const Ref<LandmarkMonument>& b) {
            return Distance(a->GetObject(), anchor) < Distance(b->GetObject(), anchor);
        };
    };
    // Each fail-safe's landmark: the nearest monument that is not right beside it.
    std::vector<Ref<LandmarkMonument>> landmarks;
    for (const Ref<WaypointSwitch>& each : switches) {
        if (!each->isAvailable)
            continue;
        Ref<LandmarkMonument> nearest;
        for (const Ref<LandmarkMonument>& monument : pool) {
            const float distance = Distance(monument->GetObject(), each->GetObject());
            // With monuments 5, 9 and 12 from a switch, the one at 9 wins: 5 is not beyond 7, and
            // 12 is farther. On a tie the earlier in the pool stays. A switch with no monument
            // beyond 7 gets no landmark.
            if (distance > LandmarkMinDistance &&
                (!nearest || distance < Distance(nearest->GetObject(), each->GetObject())))
                nearest = monument;
        }
        if (nearest)
            landmarks.push_back(nearest);
    }
    std::vector<Ref<LandmarkMonument>> taken;
    for (const Ref<LandmarkMonument>& each : landmarks) {
        if (int(taken.size()) >= count)
            break;
        taken.push_back(each);
        // The pool is not reduced while landmarks are picked, so two switches can name the same
        // monument. The check keeps erase from being given the end iterator the second time.
        if (const auto found = std::ranges::find(pool, each); found != pool.end())
            pool.erase(found);
    }
    // Filling starts from the last landmark, and each monument drawn becomes the anchor for the
    // next, so the pool is sorted afresh every round. Without a landmark the first draw is made
    // from the pool in its given order.
    Ref<LandmarkMonument> anchor = landmarks.empty() ? nullptr : landmarks.back();
    while (int(taken.size()) < count && !pool.empty()) {
        if (anchor)
            std::ranges::stable_sort(pool, byDistanceTo(anchor->GetObject()));
        anchor = GetValue(pool);
        std::erase(pool, anchor);
        taken.push_back(anchor);
    }
    return taken;
}

void MazeNavigationActiveGameState::DressMonuments(
    const std::vector<Ref<WaypointSwitch>>& switches, const MazeNavigationLevelData& level,
    const MazeNavigationDifficultySettingData& difficulty) {
    using Dudu::RandomUtil::GetRange;
    using Dudu::RandomUtil::GetValue;
    using Dudu::RandomUtil::Shuffle;
    // The difficulty's figures are taken off the level's: a level of 10 to 14 with a difficulty of
    // 2 and 4 asks for a count between 8 and 10.
    const int count = GetRange(level.monumentMin - difficulty.monumentMin,
                               level.monumentMax - difficulty.monumentMax);
    const std::vector<Ref<LandmarkMonument>> pool =
        gameManager->currentEnvironment->ActiveMonuments();
    for (const Ref<LandmarkMonument>& each : pool)
        each->SetIsAvailable(false);
    const std::vector<Ref<LandmarkMonument>> taken = ChooseMonuments(switches, pool, count);

    std::vector<MonumentColorType> palette = {MonumentColorType::BLUE, MonumentColorType::GREEN,
                                              MonumentColorType::PURPLE, MonumentColorType::RED,
                                              MonumentColorType::YELLOW};
    Shuffle(palette);
    // Keeps between one and all five colours, whatever the difficulty asks for; a draw of 0 still
    // leaves one. The loop below relies on this, as it needs a colour for each monument. The
    // statues are cut the same way.
    palette.resize(std::min<size_t>(
        palette.size(),
        size_t(std::max(1, GetRange(difficulty.colorTypeMin, difficulty.colorTypeMax)))));
    Shuffle(palette);
    std::vector<MonumentStatueType> statues = {
        MonumentStatueType::HALVARD, MonumentStatueType::GRIZZLY_BEAR, MonumentStatueType::VESSARIN,
        MonumentStatueType::TORNADO};
    Shuffle(statues);
    statues.resize(std::min<size_t>(
        statues.size(),
        size_t(std::max(1, GetRange(difficulty.statueTypeMin, difficulty.statueTypeMax)))));
    // Statues are dealt from a shuffled queue that is refilled when it runs out, so each kept
    // statue appears once before any comes round again.
    std::vector<MonumentStatueType> queue = statues;
    Shuffle(queue);
    std::map<MonumentStatueType, std::vector<MonumentColorType>> used;
    for (const Ref<LandmarkMonument>& monument : taken) {
        const MonumentStatueType statue = queue.front();
        std::vector<MonumentColorType>& colours = used[statue];
        // Once a statue has worn every colour in the palette its record starts over, so the list
        // of free colours is never empty. With 2 statues and 2 colours, the first four monuments
        // are four different pairs and the fifth repeats one.
        if (colours.size() >= palette.size())
            colours.clear();
        std::vector<MonumentColorType> free;
        std::ranges::copy_if(palette, std::back_inserter(free), [&colours](MonumentColorType c) {
            return std::ranges::find(colours, c) == colours.end();
        });
        const MonumentColorType colour = GetValue(free);
        colours.push_back(colour);
        queue.erase(queue.begin());
        if (queue.empty()) {
            queue = statues;
            Shuffle(queue);
        }
        monument->SetIsAvailable(true);
        monument->SetContent(statue, colour);
    }
}

// Expects a loaded maze and must run before StartupGame, which relies on the totals written here.
// Because the draws follow a fixed seed, adding, removing or reordering one changes what the later
// draws give.
void MazeNavigationActiveGameState::SetupLevel() {
    // Each maze draws its switches and its start from a seed of its own and steps its physics
    // from its own start, whatever was played before it.
    Random::Reseed("Maze Navigation");
    Time::RestartPhysicsSteps();
    MazeNavigationGameManager& manager = *gameManager;
    const Ref<SceneEnvironment> environment = manager.currentEnvironment;
    const MazeNavigationDifficultySettingData& difficulty =
        manager.gameData->GetDifficulty(manager.currentDifficulty);

    const std::vector<Ref<WaypointSwitch>> pool = environment->ActiveWaypointSwitches();
    const int wanted = Dudu::RandomUtil::GetRange(difficulty.switchesMin, difficulty.switchesMax);
    // All switches are turned off first, so none stays in play from an earlier setup. The chosen
    // ones are then turned on before DressMonuments, which looks for landmarks only at switches
    // that are available.
    for (const Ref<WaypointSwitch>& each : pool)
        each->SetIsAvailable(false);
    const std::vector<Ref<WaypointSwitch>> chosen = ChooseSwitches(pool, wanted);
    for (const Ref<WaypointSwitch>& each : chosen)
        each->SetIsAvailable(true);
    // The landmarks go by the maze's own order of its switches, not by the order drawn.
    DressMonuments(pool, manager.levelData, difficulty);

    const int inPlay = int(chosen.size());
    if (const Ref<ExitGate> gate = environment->ActiveExitGate()) {
        if (gate->statusPanel)
            gate->statusPanel->SetSwitchTotal(inPlay);
        // With no switch in play there is no press that could open the gate, so it opens right
        // away. ChooseSwitches returns none only when the maze has no active switches.
        if (inPlay == 0)
            gate->PlayOpen();
    }
    MazeNavigationSessionData& session = manager.sessionData;
    session.findMeCooldownTime = 0;
    session.totalTime = manager.levelData.totalTime;
    session.findMeUseTotal = difficulty.findMeUseTotal;
    session.switchUnlockCount = 0;
    session.switchesActiveTotal = inPlay;

    hud->SetVisible(true);
    hud->progressInfo->SetProgress(0, inPlay);
    hud->clock->SetCurrentValue(session.RemainingTime());
    hud->SetAnimatedOut();
    manager.SetInteractionEnabled(false);
}

// Sets isActive but not isStarted, so OnFrame leaves the clock alone until GameStarted. The play
// is counted here, before any tutorial.
void MazeNavigationActiveGameState::StartupGame() {
    MazeNavigationGameManager& manager = *gameManager;
    manager.sessionData.isActive = true;
    manager.PlayMusic(manager.gameMusicAudioClip);
    MazeNavigationPlayerData record = MazeNavigationUtils::GetPlayer();
    ++record.gamePlayCount;
    MazeNavigationUtils::SavePlayer(record);

    if (MazeBrinkwellUtil::IsTutorialComplete(MazeBrinkwellUtil::GetPlayer(),
                                              GameType::MAZE_NAVIGATION)) {
        GameStarted();
        return;
    }
    manager.ShowInstructions(0, {this, [this] {
                                     BrinkwellPlayerGameData brand = MazeBrinkwellUtil::GetPlayer();
                                     // The tutorial is marked complete and saved before its story
                                     // begins, so a player who leaves during the story goes
                                     // straight to GameStarted next time.
                                     brand.SetTutorialComplete(int(GameType::MAZE_NAVIGATION));
                                     brand.SetStoryPlayed(
                                         MazeBrinkwellUtil::StoryKey(StoryNames::TUTORIAL));
                                     MazeBrinkwellUtil::SavePlayer(brand);
                                     gameManager->PlayStoryScene(StoryNames::TUTORIAL);
                                 }});
}

// Looks for junctions with a switch at a middling distance and a monument close by, then draws one
// of the first two. If none qualifies, all junctions are used instead; if the draw gives nothing,
// the start is the default position.
Vector3 MazeNavigationActiveGameState::ChooseStart() const {
    const std::vector<Ref<IntersectionPointTrigger>> junctions =
        gameManager->currentEnvironment->IntersectionLocations();
    const std::vector<Ref<WaypointSwitch>> switches =
        gameManager->currentEnvironment->ActiveWaypointSwitches();
    const std::vector<Ref<LandmarkMonument>> monuments =
        gameManager->currentEnvironment->ActiveMonuments();
    std::vector<Ref<IntersectionPointTrigger>> candidates;
    for (const Ref<IntersectionPointTrigger>& junction : junctions) {
        float nearestSwitch = Math::Infinity;
        for (const Ref<WaypointSwitch>& each : switches)
            nearestSwitch =
                std::min(nearestSwitch, Distance(junction->GetObject(), each->GetObject()));
        float nearestMonument = Math::Infinity;
        for (const Ref<LandmarkMonument>& each : monuments)
            nearestMonument =
                std::min(nearestMonument, Distance(junction->GetObject(), each->GetObject()));
        // The bounds are strict and apply to the nearest of each kind. Nearest switch at 8 and
        // monument at 3 qualifies; a switch at 4 or a monument at 4 does not. With no switches or
        // no monuments the distance stays infinite and the junction fails.
        if (nearestSwitch > StartSwitchMin && nearestSwitch < StartSwitchMax &&
            nearestMonument < StartMonumentMax)
            candidates.push_back(junction);
    }
    const std::vector<Ref<IntersectionPointTrigger>>& from =
        candidates.empty() ? junctions : candidates;
    // The size limit keeps the end iterator inside the list when there is just one junction, or
    // none.
    const std::vector<Ref<IntersectionPointTrigger>> firstTwo(
        from.begin(), from.begin() + std::min<size_t>(2, from.size()));
    const Ref<IntersectionPointTrigger> start = Dudu::RandomUtil::GetValue(firstTwo);
    return start ? start->GetObject()->GetPosition() : Vector3();
}

std::string MazeNavigationActiveGameState::GoalText(int switches) {
    return fmt::format("<color=#ffef00>{}</color> FAIL-SAFE{} TO ACTIVATE", switches,
                       switches >= 2 ? "S" : "");
}

std::string MazeNavigationActiveGameState::TimeLimitText(float seconds) {
    return fmt::format("ESCAPE LOCKDOWN IN <color=#ffef00>{}s</color>", Plain(seconds));
}

// Opens the run: the clock may now count, the player is created in the maze and the camera zooms
// in. The player's own input stays off until OnZoomedIn, so the character cannot be moved while
// the camera is still arriving.
void MazeNavigationActiveGameState::GameStarted() {
    MazeNavigationGameManager& manager = *gameManager;
    MazeNavigationSessionData& session = manager.sessionData;
    session.isStarted = true;
    manager.SetInteractionEnabled(true);
    hud->AnimateIn();
    hud->mapButton->SetInteractionEnabled(true);
    hud->mapButton->AnimateIn(MapButtonDelay);

    session.startWorldPosition = ChooseStart();
    m_Player = Instantiate<Player>(manager.PlayerTemplate, manager.currentEnvironment->GetObject());
    m_Player->SetInteractionEnabled(false);
    const Ref<Character> character =
        m_Player->CreateCharacter(session.startWorldPosition, Quaternion::Euler(0, 180, 0));

    GameCamera& camera = *manager.gameCamera;
    // The run opens with this offset, which lasts until OnPlayerDirectionSelected eases the camera
    // back to its original one.
    camera.SetFollowOffset(StartFollowOffset);
    camera.SetPosition(character->Position() + StartFollowOffset, camera.originRotation);
    camera.ZoomIn(ZoomDistance, ZoomSeconds, {this, &MazeNavigationActiveGameState::OnZoomedIn});

    CallLater(AlertMonitorDelay, {this, &MazeNavigationActiveGameState::AddAlertMonitor});
    hud->ShowLevelStartInfoMessage(GoalText(session.switchesActiveTotal),
                                   TimeLimitText(session.RemainingTime()));
    m_Player->onExitReached.Add(this, &MazeNavigationActiveGameState::OnPlayerExitReached);
    m_Player->onWaypointSwitchActivated.Add(
        this, &MazeNavigationActiveGameState::OnPlayerWaypointSwitchActivated);
    m_Player->onDirectionSelected.Add(this,
                                      &MazeNavigationActiveGameState::OnPlayerDirectionSelected);
    manager.onMazeMapOpened.Add(this, &MazeNavigationActiveGameState::OnMapOpened);
}

// Hands over from the zoom to play: the camera begins to follow, and the player becomes active and
// takes input. The check covers a player or character that is not there when the zoom ends.
void MazeNavigationActiveGameState::OnZoomedIn() {
    if (!m_Player || !m_Player->character)
        return;
    gameManager->gameCamera->FollowTarget(m_Player->character->cameraTarget);
    m_Player->SetState<PlayerActiveState>();
    m_Player->SetInteractionEnabled(true);
}

void MazeNavigationActiveGameState::AddAlertMonitor() {
    const Ref<LockdownTimeAlertMessageMonitor> monitor =
        gameManager->AddComponent<LockdownTimeAlertMessageMonitor>();
    // The target is the full time limit, so the first alert is due as soon as the monitor runs,
    // and it is silent. The monitor moves on to its own later targets.
    monitor->targetTime = levelData.totalTime;
    monitor->playAudio = false;
}

// Nothing here runs before GameStarted or after an outcome. In a run of 150 seconds the lockdown
// starts once 140 have passed, and FailRun follows at 150.
void MazeNavigationActiveGameState::OnFrame() {
    MazeNavigationGameManager& manager = *gameManager;
    MazeNavigationSessionData& session = manager.sessionData;
    if (!session.isActive || !session.isStarted || session.isCompleted)
        return;
    if (hud->clock->IsRunning()) {
        // Time passes only while the HUD clock is running, and it is capped at the limit so that a
        // long frame cannot carry it past the end.
        session.passedTime = std::min(session.passedTime + Time::Delta(), session.totalTime);
        hud->clock->SetCurrentValue(session.RemainingTime());
    }
    if (session.findMeCooldownTime != 0)
        session.findMeCooldownTime = std::max(0.0f, session.findMeCooldownTime - Time::Delta());
    // isTimeRunningOut makes this happen once; without it another countdown component would be
    // added every frame of the last ten seconds.
    if (session.RemainingTime() <= LockdownSeconds && !session.isTimeRunningOut) {
        manager.PlayAudio("lockdown countdown start");
        manager.AddComponent<LockdownSequenceCountdown>();
        ShowLockdown(true);
        session.isTimeRunningOut = true;
    }
    if (session.RemainingTime() <= 0)
        FailRun();
}

// Marks the session complete first, which stops OnFrame from failing the run again and makes a
// later exit or switch press do nothing. Removing the countdown ends its ticks before the closing
// sound.
void MazeNavigationActiveGameState::FailRun() {
    MazeNavigationGameManager& manager = *gameManager;
    manager.sessionData.isCompleted = true;
    manager.sessionData.resultType = MazeNavigationSessionResultType::FAILED;
    if (const Ref<LockdownSequenceCountdown> countdown =
            manager.GetComponent<LockdownSequenceCountdown>())
        Destroy(countdown);
    manager.PlayAudio("lockdown countdown end");
    if (m_Player)
        m_Player->SetState<PlayerLevelFailedState>();
}

// Counts a press and, on the last one, shows the gate opening. With 3 switches in play the first
// two presses just report 2 and 1 left; the third takes control from the player and starts the
// gate sequence.
void MazeNavigationActiveGameState::OnPlayerWaypointSwitchActivated() {
    MazeNavigationGameManager& manager = *gameManager;
    MazeNavigationSessionData& session = manager.sessionData;
    if (session.isCompleted)
        return;
    ++session.switchUnlockCount;
    hud->progressInfo->SetProgress(session.switchUnlockCount, session.switchesActiveTotal);
    const int remaining = session.switchesActiveTotal - session.switchUnlockCount;
    const Ref<ExitGate> gate = manager.currentEnvironment->ActiveExitGate();
    // The gate's count and lock are brought up to date before the event below is raised, so its
    // listeners find them current.
    gate->unlockedCount = session.switchUnlockCount;
    gate->isUnlocked = remaining == 0;
    manager.onWayointActivated();
    if (remaining > 0) {
        hud->ShowSwitchProgressInfoMessage(
            remaining == 1
                ? "<color=#ffef00>1</color> fail-safe to activate"
                : fmt::format("<color=#ffef00>{}</color> fail-safes to activate", remaining));
        return;
    }
    m_Player->SetState<PlayerInActiveState>();
    gate->SetIsUnlocked();
    GameCamera& camera = *manager.gameCamera;
    // Saved before the camera turns to the gate, as OnGateSequenceDone puts the camera back here.
    m_CameraPlace = camera.GetObject()->GetPosition();
    camera.LookAtTarget(gate->lookAtTarget ? gate->lookAtTarget : gate->GetObject(),
                        GateLookOffset);
    CallLater(GateOpenDelay,
              {this, [this, gate] {
                   // Set before PlayOpen so that the handler is in place however soon the gate
                   // finishes.
                   gate->onOpenCompleted = {this, &MazeNavigationActiveGameState::OnGateOpened};
                   gate->PlayOpen();
               }});
}

void MazeNavigationActiveGameState::OnGateOpened() {
    for (const Ref<ExitArchwayLight>& light :
         gameManager->currentEnvironment->GetComponentsInChildren<ExitArchwayLight>())
        light->PlayOn(0, {});
    hud->ShowSwitchProgressCompleteMessage();
    CallLater(GateDoneDelay, {this, &MazeNavigationActiveGameState::OnGateSequenceDone});
}

void MazeNavigationActiveGameState::OnGateSequenceDone() {
    // Time that ran out while the gate opened has already ended the run.
    if (gameManager->sessionData.isCompleted || !m_Player)
        return;
    m_Player->SetState<PlayerActiveState>();
    GameCamera& camera = *gameManager->gameCamera;
    // The camera returns to its saved place with its original rotation before it follows again,
    // undoing the turn towards the gate.
    camera.SetPosition(m_CameraPlace, camera.originRotation);
    camera.FollowTarget(m_Player->character->cameraTarget);
}

// Unsubscribes at once, so only the first direction chosen in a run starts the camera's move. That
// move begins one second later and takes five.
void MazeNavigationActiveGameState::OnPlayerDirectionSelected() {
    m_Player->onDirectionSelected.Remove(this,
                                         &MazeNavigationActiveGameState::OnPlayerDirectionSelected);
    CallLater(OffsetEaseDelay, {this, [this] {
                                    GameCamera& camera = *gameManager->gameCamera;
                                    camera.MoveCameraOffset(camera.originFollowOffset,
                                                            OffsetEaseSeconds);
                                }});
}

// Ignored once the run has an outcome, so reaching the exit after time has run out cannot turn a
// failure into a pass. The result is stored before the event is raised, so listeners can read it.
void MazeNavigationActiveGameState::OnPlayerExitReached() {
    MazeNavigationSessionData& session = gameManager->sessionData;
    if (session.isCompleted)
        return;
    session.isCompleted = true;
    session.resultType = MazeNavigationSessionResultType::PASSED;
    gameManager->onExitReached();
}

void MazeNavigationActiveGameState::OnMapOpened() {
    ++gameManager->sessionData.mapShowCount;
}

// Undoes what the run attached to the manager and the player. The player may be absent, as the
// state can end while the menus or the tutorial are still up.
void MazeNavigationActiveGameState::Shutdown() {
    StopAllRoutines();
    // Drops calls still waiting, such as the gate's opening or the camera's ease, which would
    // otherwise act on a run that is over.
    CancelCalls();
    gameManager->SetInteractionEnabled(false);
    if (m_Player) {
        m_Player->onExitReached.Remove(this, &MazeNavigationActiveGameState::OnPlayerExitReached);
        m_Player->onWaypointSwitchActivated.Remove(
            this, &MazeNavigationActiveGameState::OnPlayerWaypointSwitchActivated);
        m_Player->onDirectionSelected.Remove(
            this, &MazeNavigationActiveGameState::OnPlayerDirectionSelected);
    }
    for (const Ref<LockdownTimeAlertMessageMonitor>& monitor :
         gameManager->GetComponents<LockdownTimeAlertMessageMonitor>())
        Destroy(monitor);
    if (const Ref<LockdownSequenceCountdown> countdown =
            gameManager->GetComponent<LockdownSequenceCountdown>())
        Destroy(countdown);
    // Clears every listener of these events, not just this state's own, so anything that must hear
    // them in the next run has to subscribe again.
    gameManager->onExitReached.RemoveAll();
    gameManager->onMazeMapHidden.RemoveAll();
    gameManager->onMazeMapOpened.RemoveAll();
    gameManager->onMazeMapShown.RemoveAll();
    gameManager->onWayointActivated.RemoveAll();
}

}
