/*
 * Runs the screens around a treasure hunt: starting a run, showing its points, keeping the row of
 * hearts and handing over the music. What one screen wants of the next goes through the
 * coordinator, as a scene-load action that the end screen leaves and the start screen reads and
 * clears. A run begins with the loader panel, then the starting health goes to the coordinator,
 * and last the scene is loaded. The hearts follow the player health event from their start until
 * they are disabled.
 */
#include "minigames/arcade_runners/treasure_hunt/screens.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/text.h"
#include "minigames/arcade_runners/treasure_hunt/coordinator.h"
#include "minigames/arcade_runners/treasure_hunt/frame.h"
#include "minigames/framework/platformer/sound_service.h"

LUM_DESCRIBE(ArcadeRunners::TreasureHunt::StartGui, Engine::Behaviour,
             Fields(PlayerHealth, LevelName, scenePanel, loaderPanel),
             Methods(New, PlayGameButtonPressed, QuitButtonPressed))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::EndGui, Engine::Behaviour,
             Fields(miniGameController, PlayerHealth, points, LoaderPanel),
             Methods(PlayGameButtonPressed, QuitGameButtonPressed, BackToGame, ToStartScene))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::Hbar, Engine::Behaviour, Fields(hearts),
             Watched(H1, H2, H3))
LUM_DESCRIBE(ArcadeRunners::TreasureHunt::BackMusic, Engine::Behaviour, Fields(_source))

namespace ArcadeRunners::TreasureHunt {
namespace {

/// Each heart stands for this much of the health of 15.
constexpr float HeartWorth = 5;
constexpr float LostHeartAlpha = 0.35f;

void ShowOnly(const Ref<SceneObject>& shown, const Ref<SceneObject>& hidden) {
    // Either panel may be unset in the scene; the other is still switched.
    if (shown)
        shown->SetActive(true);
    if (hidden)
        hidden->SetActive(false);
}

}

void StartGui::OnStart() {
    coordinator = TreasureCoordinator::Find();
    miniGameController = Minigames::MiniGameBase::Instance().As<MiniGameController>();
    // No coordinator counts as no action, so the branches for "reload" and "death" can use the
    // coordinator unchecked.
    const std::string action = coordinator ? coordinator->GetSceneLoadAction() : "";
    Log::Info("Scene Load Action: {}", action);
    if (action.empty()) {
        ShowOnly(scenePanel, loaderPanel);
    } else if (action == "reload") {
        // The request is cleared before it is carried out, so that it starts one run and not
        // another each time this screen opens.
        coordinator->ResetSceneLoadAction();
        New();
    } else if (action == "death") {
        // New loads whatever LevelName holds, so the name has to change before the call.
        LevelName = MiniGameController::DeathScene;
        coordinator->ResetSceneLoadAction();
        New();
    }
}

void StartGui::New() {
    ShowOnly(loaderPanel, scenePanel);
    StartRoutine(LoadNewScene());
}

// Looks for the coordinator again if OnStart found none. NewGame has to come before the load,
// because a Single load replaces the scene that this routine runs in.
Routine StartGui::LoadNewScene() {
    if (!coordinator)
        coordinator = TreasureCoordinator::Find();
    if (coordinator)
        coordinator->NewGame(PlayerHealth);
    co_await Scenes::Load(LevelName, SceneMode::Single);
}

void StartGui::PlayGameButtonPressed() {
    if (miniGameController)
        miniGameController->StartGame();
}

void StartGui::QuitButtonPressed() {
    if (miniGameController)
        miniGameController->QuitGame();
}

void EndGui::OnStart() {
    if (!points)
        return;
    const Ref<Dudu::Platformer::PointsKeeper> keeper = Dudu::Platformer::PointsKeeper::Instance();
    // Without a points keeper the screen shows 0.
    points->SetText(std::to_string(keeper ? keeper->GetPoints() : 0));
}

void EndGui::PlayGameButtonPressed() {
    if (miniGameController)
        miniGameController->StartGame();
}

void EndGui::QuitGameButtonPressed() {
    if (miniGameController)
        miniGameController->QuitGame();
}

void EndGui::BackToGame() {
    if (LoaderPanel)
        LoaderPanel->SetActive(true);
    // The action is left before the load is asked for, while this screen is still there to leave
    // it.
    if (const Ref<TreasureCoordinator> coordinator = TreasureCoordinator::Find())
        coordinator->SetSceneLoadAction("reload");
    Scenes::Load(MiniGameController::LevelScene, SceneMode::Single);
}

void EndGui::ToStartScene() {
    if (LoaderPanel)
        LoaderPanel->SetActive(true);
    Scenes::Load(MiniGameController::StartScene, SceneMode::Single);
}

void Hbar::OnStart() {
    On::PlayerHealth.Add(this, &Hbar::OnPlayerHealth);
    // The flags go up before the carried health is applied, because OnPlayerHealth only lowers
    // them.
    H1 = H2 = H3 = true;
    for (const Ref<SceneObject>& heart : hearts)
        ShowHeart(heart, true);
    // A level after the first begins with the health carried into it, not with all three.
    if (const Ref<TreasureCoordinator> coordinator = TreasureCoordinator::Find())
        OnPlayerHealth(coordinator->GetCarriedHealth(), 0);
}

void Hbar::ShowHeart(const Ref<SceneObject>& heart, bool kept) {
    // A lost heart stays in its place, grey and faint, so that the row never stands empty.
    const Ref<Graphic> picture = heart ? heart->GetComponent<Graphic>() : nullptr;
    if (!picture)
        return;
    picture->SetGrey(!kept);
    picture->SetAlpha(kept ? 1 : LostHeartAlpha);
}

void Hbar::OnDisable() {
    On::PlayerHealth.Remove(this, &Hbar::OnPlayerHealth);
}

// Heart n goes once health is below 5 * n and does not come back when health rises. From 15, a
// fall to 14 takes the third heart, 10 still keeps two, 9 leaves one, and anything below 5 leaves
// none.
void Hbar::OnPlayerHealth(float health, float) {
    const std::array<bool*, 3> shown = {&H1, &H2, &H3};
    // The test comes before the decrement, so the body sees 2, 1 and 0, and the unsigned index
    // never goes below zero inside it.
    for (size_t heart = shown.size(); heart-- > 0;) {
        if (*shown[heart] && health < HeartWorth * float(heart + 1)) {
            *shown[heart] = false;
            // The scene may list fewer than three hearts; the flag falls all the same.
            if (heart < hearts.size())
                ShowHeart(hearts[heart], false);
        }
    }
}

void BackMusic::OnStart() {
    if (const Ref<Dudu::Platformer::SoundService> sound =
            Dudu::Platformer::SoundService::Instance())
        sound->PlayBackgroundMusic(_source);
}

}
