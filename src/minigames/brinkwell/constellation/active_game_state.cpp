/*
 * Runs a constellation level from its menus to the moment the last wanted figure is found. Startup
 * prepares a sky and opens the menus; the route then leads, through LoadGame if a level is picked,
 * to StartupGame, the tutorial when it is still due, and GameStarted. Three session flags steer
 * the rest: isActive while the level is in play, isStarted once the clock may run, and isCompleted
 * when OnFrame should hand over to the complete state. Found constellations arrive through the
 * manager's event, which Startup subscribes to and Shutdown clears.
 */
#include "minigames/brinkwell/constellation/active_game_state.h"

#include "engine/render/camera.h"
#include "minigames/brinkwell/constellation/complete_state.h"
#include "minigames/brinkwell/constellation/connections.h"
#include "minigames/brinkwell/constellation/controller.h"
#include "minigames/brinkwell/constellation/hud.h"
#include "minigames/brinkwell/constellation/scroll_view.h"
#include "minigames/framework/effects/black_fader.h"
#include "minigames/framework/menus/difficulty_select_menu.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE_ENUM(
    Brinkwell::ConstellationNavigation::ConstellationNavigationActiveGameState::SettingsMenuScreen,
    DIFFICULTY, LEVEL)
LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationNavigationActiveGameState,
             Brinkwell::ConstellationNavigation::ConstellationNavigationGameState,
             Fields(defaultScreen), Watched(constellationController))

namespace Brinkwell::ConstellationNavigation {
namespace {

constexpr float FaderDelay = 0.1f;
constexpr float FaderSeconds = 1;
constexpr float LevelInfoSeconds = 3;
constexpr float FoundVolume = 0.2f;
constexpr float CompletedVolume = 0.3f;
constexpr float AllFoundDelay = 0.5f;
constexpr float AllFoundSeconds = 3;
// The share of the remaining gap that the damping closes in a second, before the frame time is
// applied.
constexpr float DampingRise = 0.2f;
constexpr char AllFoundText[] = "All Constellations Found!";

}

int ConstellationNavigationActiveGameState::RequiredCount(float factor, int available) {
    // This also protects the clamp below, whose upper bound would otherwise be 0, under its lower
    // bound of 1, which std::clamp does not allow.
    if (available <= 0)
        return 0;
    // Rounds up: a factor of 0.5 over 5 constellations gives 2.5 and so 3, while a factor of 0
    // gives 0, which the clamp raises to 1.
    const int wanted = int(std::ceil(double(factor) * available));
    return std::clamp(wanted, 1, std::min(GameConstants::CONSTELLATION_MAX_NUM, available));
}

std::vector<int>
ConstellationNavigationActiveGameState::AvailableIds(const Ref<SceneObject>& environment) {
    std::vector<int> ids;
    for (const Ref<ConstellationNavigationConstellation>& figure :
         environment->GetComponentsInChildren<ConstellationNavigationConstellation>(
             Search::WithInactive)) {
        // Several figures may share an id, and a repeat would give that id a better chance in the
        // draw. Ids met as 3, 1, 3 come back as 3, 1.
        if (std::ranges::find(ids, figure->id) == ids.end())
            ids.push_back(figure->id);
    }
    return ids;
}

void ConstellationNavigationActiveGameState::Startup() {
    ConstellationNavigationGameManager& manager = *gameManager;
    Log::Info("Startup");
    ConstellationNavigationSessionData& session = manager.sessionData;
    session.Reset();
    manager.PlayMusic(manager.menuMusicAudioClip, true);
    // The HUD stays clear while it is reset and filled; SetupLevel brings its alpha back to 1.
    hud->canvasGroup->SetAlpha(0);
    hud->clock->SetVisible(true);
    hud->progress->SetVisible(true);
    hud->ResetToStart();
    hud->ClearMessages();
    manager.RemoveInteractionController();
    manager.ClearStoryScenes();
    const Ref<SceneObject> controllerObject = Instantiate(manager.ConstellationControllerTemplate);
    controllerObject->SetName(manager.ConstellationControllerTemplate->GetName());
    constellationController =
        controllerObject->GetComponent<ConstellationNavigationConstellationController>();
    // A sky is set up before the menus open, using the saved difficulty. Choosing a level there
    // loads a sky and runs this step again, while the second callback below goes straight to
    // StartupGame with this one.
    SetupLevel();
    manager.ShowStartMenus({this, &ConstellationNavigationActiveGameState::ShowStartupSettingsMenu},
                           {this, &ConstellationNavigationActiveGameState::StartupGame});
    manager.onConstellationCompleted.Add(
        this, &ConstellationNavigationActiveGameState::OnConstellationCompleted);
}

// Draws the constellations to find, turns the rest into ordinary stars and places the sky and the
// view. It runs at startup and again after each load, so it has to clear whatever the last run
// left in the session. The environment must be loaded beforehand, otherwise it throws.
void ConstellationNavigationActiveGameState::SetupLevel() {
    ConstellationNavigationGameManager& manager = *gameManager;
    ConstellationNavigationSessionData& session = manager.sessionData;
    const ConstellationNavigationPlayerData player = ConstellationNavigationUtils::GetPlayer();
    const ConstellationNavigationDifficultySettingData& settings =
        manager.gameData->GetDifficulty(player.selectedDifficulty);
    const Ref<SceneObject> environment = manager.EnvirionmentTemplate;
    if (!environment)
        throw std::runtime_error("The level's sky has not been loaded");
    const Ref<ConstellationNavigatonExtraStarContainer> extra =
        environment->GetComponentInChildren<ConstellationNavigatonExtraStarContainer>(
            Search::WithInactive);
    if (!extra)
        throw std::runtime_error(
            fmt::format("The sky {} has no container of extra stars", environment->GetPath()));
    extra->RandomiseStars(settings.starDensityFactor);

    std::vector<int> available = AvailableIds(environment);
    session.constellations.clear();
    if (available.empty()) {
        Log::Info("The sky {} holds no constellations, and none is asked for",
                  environment->GetPath());
    } else {
        // Counted before the draw, because the loop below shrinks the list.
        const int wanted =
            RequiredCount(settings.connstellationsToFindFactor, int(available.size()));
        // Draws without repeats by moving each id from `available` to the session. It ends because
        // `wanted` is never more than the ids there were. From 5 ids with a factor of 0.5, three
        // are drawn and two stay behind.
        while (int(session.constellations.size()) < wanted) {
            const int id = Dudu::RandomUtil::GetValue(available);
            std::erase(available, id);
            session.constellations.push_back({id, false});
        }
    }
    for (const Ref<ConstellationNavigationConstellation>& figure :
         environment->GetComponentsInChildren<ConstellationNavigationConstellation>(
             Search::WithInactive)) {
        // Only ids left over from the draw are still in `available`, so the wanted constellations
        // keep their look. Figures that share a leftover id are all changed.
        if (std::ranges::find(available, figure->id) != available.end())
            figure->ShowOtherStars(settings.starDensityFactor);
    }
    // Handed over last, after the extra stars and the leftover figures have been changed, so that
    // the scene receives the finished sky.
    manager.environmentScene->SetupContents(environment);

    hud->progress->SetProgress(0, int(session.constellations.size()));
    hud->canvasGroup->SetAlpha(1);
    // The alpha is back at 1, but the HUD is put in its animated-out place; GameStarted brings it
    // in.
    hud->SetAnimatedOut();

    ConstellationNavigationSceneScrollableView& view = *manager.scrollableView;
    view.RandomisePosition();
    // The sky does not respond behind the menus or the instructions; GameStarted turns interaction
    // on.
    manager.SetInteractionEnabled(false);
    const Ref<SceneObject> camera = view.GetCamera()->GetObject();
    // The camera starts halfway through the zoom range, so limits of 10 and 30 would put its z at
    // 20. Its target is set separately, to the view's startZoom.
    camera->SetPosition(camera->GetPosition().WithZ((view.minZoom + view.maxZoom) / 2));
    view.targetZoom = view.startZoom;
    // Starts low on each set-up; OnFrame raises it towards PlayPositionDamping once the session is
    // active.
    view.positionDamping = 1;
}

void ConstellationNavigationActiveGameState::ShowStartupSettingsMenu() {
    if (defaultScreen == SettingsMenuScreen::LEVEL)
        ShowLevelSelectMenu();
    else
        ShowDifficultySelectMenu();
}

void ConstellationNavigationActiveGameState::ShowDifficultySelectMenu() {
    hud->ShowDifficultySelectMenu(
        0,
        {this,
         [this](DifficultyOption) {
             // The menu is looked up when the choice is made, as it does not exist yet when this
             // callback is built. The level menu is passed on to its closing animation, so the two
             // do not overlap.
             if (const Ref<Dudu::DifficultySelectMenu> menu =
                     hud->contentsTransform->GetComponentInChildren<Dudu::DifficultySelectMenu>())
                 menu->AnimateOut(
                     0, {this, &ConstellationNavigationActiveGameState::ShowLevelSelectMenu});
         }},
        {});
}

void ConstellationNavigationActiveGameState::ShowLevelSelectMenu() {
    // Shared by both ways out of the level menu: a choice goes on to LoadGame, going back returns
    // to the difficulties. The callbacks copy it because they run after this method has returned.
    const auto closeThen = [this](Action<> then) {
        if (const Ref<Dudu::LevelSelectMenu> menu =
                hud->contentsTransform->GetComponentInChildren<Dudu::LevelSelectMenu>())
            menu->AnimateOut(0, std::move(then));
    };
    hud->ShowLevelSelectMenu(
        0,
        {this, [closeThen, this](
                   int) { closeThen({this, &ConstellationNavigationActiveGameState::LoadGame}); }},
        {this, [closeThen, this] {
             closeThen({this, &ConstellationNavigationActiveGameState::ShowDifficultySelectMenu});
         }});
}

void ConstellationNavigationActiveGameState::LoadGame() {
    ConstellationNavigationGameManager& manager = *gameManager;
    const Ref<Dudu::BlackFader> fader =
        Instantiate<Dudu::BlackFader>(manager.BlackFaderTemplate, manager.canvasTransform);
    // The old sky is taken down before the next one is asked for.
    manager.environmentScene->ClearContents();
    // Loading ends later, so the rest waits in this callback. SetupLevel must not run earlier, as
    // it reads the environment that the load provides, and StartupGame needs the level it sets up.
    // The fader is checked because it may have gone in the meantime.
    manager.StartLoadingEnvironment({this, [this, fader] {
                                         if (fader)
                                             fader->FadeOut(FaderDelay, FaderSeconds);
                                         SetupLevel();
                                         StartupGame();
                                     }});
}

void ConstellationNavigationActiveGameState::StartupGame() {
    StartGame(
        {this, [this] {
             const BrinkwellPlayerGameData brand = ConstellationBrinkwellUtil::GetPlayer();
             // A player who has done the tutorial goes straight to play. Otherwise the
             // instructions come first, then the tutorial story, and both routes meet in
             // GameStarted.
             if (ConstellationBrinkwellUtil::IsTutorialComplete(
                     brand, GameType::CONSTELLATION_NAVIGATION)) {
                 GameStarted();
                 return;
             }
             gameManager->ShowInstructions(
                 0, {this, &ConstellationNavigationActiveGameState::OnTutorialInstructionsClosed});
         }});
}

void ConstellationNavigationActiveGameState::OnTutorialInstructionsClosed() {
    BrinkwellPlayerGameData brand = ConstellationBrinkwellUtil::GetPlayer();
    ConstellationBrinkwellUtil::SetTutorialComplete(brand, GameType::CONSTELLATION_NAVIGATION);
    brand.SetStoryPlayed(ConstellationBrinkwellUtil::StoryKey(StoryNames::TUTORIAL));
    // Saved before the story plays, so a player who leaves halfway through is not sent back to the
    // tutorial next time.
    ConstellationBrinkwellUtil::SavePlayer(brand);
    gameManager->PlayStoryScene(StoryNames::TUTORIAL,
                                {this, &ConstellationNavigationActiveGameState::GameStarted});
}

void ConstellationNavigationActiveGameState::StartGame(Action<> onComplete) {
    ConstellationNavigationGameManager& manager = *gameManager;
    // Active but not yet started: the damping begins to rise, while the clock waits for isStarted.
    manager.sessionData.isActive = true;
    manager.PlayMusic(manager.gameMusicAudioClip, false);
    ConstellationNavigationPlayerData player = ConstellationNavigationUtils::GetPlayer();
    // Counted here, before any tutorial, so a game left during the instructions still counts as
    // played.
    ++player.gamePlayCount;
    ConstellationNavigationUtils::SavePlayer(player);
    if (onComplete)
        onComplete();
}

void ConstellationNavigationActiveGameState::GameStarted() {
    // The sky can be used while the level message is still up; the HUD and the clock wait for the
    // message's callback.
    gameManager->SetInteractionEnabled(true);
    hud->ShowLevelInfoMessage(LevelInfoSeconds, {this, [this] {
                                                     hud->AnimateIn({});
                                                     gameManager->sessionData.isStarted = true;
                                                 }});
}

void ConstellationNavigationActiveGameState::OnFrame() {
    ConstellationNavigationGameManager& manager = *gameManager;
    ConstellationNavigationSessionData& session = manager.sessionData;
    if (session.isActive)
        manager.scrollableView->positionDamping =
            Math::LerpUnclamped(manager.scrollableView->positionDamping, PlayPositionDamping,
                                Math::Clamp01(Time::Delta() * DampingRise));
    // Tested before the clock, and followed by a return, so nothing more of this frame runs after
    // the change of state.
    if (session.isCompleted) {
        manager.SetState<ConstellationNavigationCompleteState>();
        return;
    }
    // Both flags are needed: isStarted keeps the clock still during the opening message, and
    // isActive stops it as soon as the last constellation is found.
    if (session.isStarted && session.isActive) {
        session.passedTime += Time::Delta();
        hud->clock->SetCurrentValue(session.passedTime);
    }
}

void ConstellationNavigationActiveGameState::OnConstellationCompleted(int id) {
    ConstellationNavigationGameManager& manager = *gameManager;
    ConstellationNavigationSessionData& session = manager.sessionData;
    // A constellation reported twice must not play its sound again or start the ending a second
    // time.
    if (session.HasConstellationComplete(id))
        return;
    session.SetConstellationComplete(id);
    const int total = int(session.constellations.size());
    // Counted afresh from the session, so the display cannot drift from the flags. With three
    // wanted, the second find shows 2 of 3 and returns after its sound; the third goes on to the
    // ending.
    const int found = int(std::ranges::count_if(
        session.constellations, [](const ConstellationNavigationConstellationSessionData& each) {
            return each.isComplete;
        }));
    hud->progress->SetProgress(found, total);
    if (found < total) {
        manager.PlayAudio("ConstellationFound", FoundVolume);
        return;
    }
    // Play ends here but the state does not: the clock stops at once, while isCompleted waits for
    // the message's callback so that the player can read it first.
    session.isActive = false;
    session.resultType = ConstellationNavigationSessionResultType::PASSED;
    manager.PlayAudio("Completed", CompletedVolume);
    hud->ShowProgressMessage(AllFoundText, AllFoundDelay, AllFoundSeconds, {},
                             {this, &ConstellationNavigationActiveGameState::OnAllFoundShown});
    manager.SetInteractionEnabled(false);
}

void ConstellationNavigationActiveGameState::OnAllFoundShown() {
    // Only sets the flag; the change of state is left to the next OnFrame.
    gameManager->sessionData.isCompleted = true;
}

void ConstellationNavigationActiveGameState::Shutdown() {
    // Routines and pending calls are stopped first, so that none of them acts on the level after
    // it has been shut down.
    StopAllRoutines();
    CancelCalls();
    ConstellationNavigationGameManager& manager = *gameManager;
    manager.SetInteractionEnabled(false);
    // Removes every listener of these two events, not just this state's own, so anything else that
    // listens has to subscribe again for the next level.
    manager.onConstellationCompleted.RemoveAll();
    manager.onStarsConnectionCreated.RemoveAll();
}

}
