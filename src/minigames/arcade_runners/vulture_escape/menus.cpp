/*
 * Serves the start and pause menus, a loading backdrop, a glitching figure and a small event hub.
 * The menus take one of two roads: they load a scene through the coordinator, or their start,
 * restart and exit buttons ask the running game to start or quit. HoloManGlitcher turns a flag
 * into a single timed routine over material values, with Settle as the common way back to rest.
 * Events keeps its listeners by event in one shared instance, which its static methods look up.
 */
#include "minigames/arcade_runners/vulture_escape/menus.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/ui/text/text.h"
#include "minigames/arcade_runners/vulture_escape/coordinator.h"
#include "minigames/arcade_runners/vulture_escape/mini_game_controller.h"
#include "minigames/framework/platformer/pickups.h"
#include "minigames/framework/platformer/points_keeper.h"

LUM_DESCRIBE(ArcadeRunners::Vulture::StartGui, Engine::Behaviour,
             Fields(AutoLoad, LevelName, loaderPanel, scenePanel, helpPanel, pointsText),
             Methods(StartNewGame, ExitGame, StartGameButtonPressed, ExitgameButtonPressed,
                     HelpButtonPressed))
LUM_DESCRIBE(ArcadeRunners::Vulture::PauseDialog, Engine::Behaviour, Fields(helpPanel),
             Methods(PauseGame, ResumeGame, ExitGame, RestartGame, RestartGameButtonPressed,
                     ExitgameButtonPressed, HelpButtonPressed))
LUM_DESCRIBE(ArcadeRunners::Vulture::LoaderPanelScript, Engine::Behaviour, Fields(loaderBackdrop))
LUM_DESCRIBE(ArcadeRunners::Vulture::HoloManGlitcher, Engine::Behaviour,
             Fields(glitchChance, holoRenderer, glitchLoopWait, Glich), Watched(m_IsGlitching))
LUM_DESCRIBE_ENUM(ArcadeRunners::Vulture::EventName, ButtonClick, Reset)
LUM_DESCRIBE(ArcadeRunners::Vulture::Events, Engine::Behaviour)

namespace ArcadeRunners::Vulture {
namespace {

using Dudu::Platformer::PlatformerHud;
using Dudu::Platformer::PointsKeeper;

void GoTo(std::string_view scene) {
    if (const Ref<VultureCoordinator> coordinator = VultureCoordinator::Instance())
        coordinator->GotoScene(std::string(scene), false);
    else
        Log::Error("[VultureCoordinator] There is none to load {}", scene);
}

void ShowSplash() {
    if (const Ref<PlatformerHud> hud = PlatformerHud::Instance())
        hud->SetSplash(true);
}

Ref<Minigames::MiniGameBase> RunningGame() {
    return Minigames::MiniGameBase::Instance();
}

// The length is in seconds: a draw of 0.5 gives 0.01 + 0.5 * 0.09 = 0.055.
constexpr float ShortestGlitch = 0.01f, LongestGlitch = 0.1f;
constexpr int LeastAmplitude = 50, AmplitudeTop = 150;
constexpr int LeastSpeed = 1, SpeedTop = 8;

}

void StartGui::OnStart() {
    // Starting a game does not end this method; the points text is set in either case, with 0 when
    // there is no keeper.
    if (AutoLoad)
        StartNewGame();
    if (pointsText) {
        const Ref<PointsKeeper> keeper = PointsKeeper::Instance();
        pointsText->SetText(std::to_string(keeper ? keeper->GetPoints() : 0));
    }
}

void StartGui::ShowLoading() {
    if (loaderPanel)
        loaderPanel->SetActive(true);
    if (scenePanel)
        scenePanel->SetActive(false);
}

void StartGui::StartNewGame() {
    // The panel goes up before the scene is asked for, so that it can cover the load.
    ShowLoading();
    if (const Ref<VultureCoordinator> coordinator = VultureCoordinator::Instance())
        coordinator->GotoScene(LevelName, true);
    else
        Log::Error("[VultureCoordinator] There is none to start a game");
}

void StartGui::ExitGame() {
    ShowLoading();
    GoTo(MiniGameController::StartScene);
}

void StartGui::StartGameButtonPressed() {
    // The running game decides what a start involves; unlike StartNewGame, this loads no scene
    // itself.
    if (const Ref<Minigames::MiniGameBase> game = RunningGame())
        game->StartGame();
}

void StartGui::ExitgameButtonPressed() {
    if (const Ref<Minigames::MiniGameBase> game = RunningGame())
        game->QuitGame();
}

void StartGui::HelpButtonPressed() {
    if (helpPanel)
        helpPanel->SetActive(true);
}

void PauseDialog::PauseGame() {
    if (const Ref<PointsKeeper> keeper = PointsKeeper::Instance())
        keeper->Pause();
}

void PauseDialog::ResumeGame() {
    if (const Ref<PointsKeeper> keeper = PointsKeeper::Instance())
        keeper->Unpause();
}

void PauseDialog::ExitGame() {
    // The menu's own figures move again: the clock stood still only for the pause.
    if (const Ref<PointsKeeper> keeper = PointsKeeper::Instance(); keeper && keeper->IsPaused())
        keeper->Unpause();
    ShowSplash();
    GoTo(MiniGameController::StartScene);
}

void PauseDialog::RestartGame() {
    ShowSplash();
    GoTo(MiniGameController::RestartScene);
}

void PauseDialog::RestartGameButtonPressed() {
    // The same call as the start button makes: for the running game a restart is a start.
    if (const Ref<Minigames::MiniGameBase> game = RunningGame())
        game->StartGame();
}

void PauseDialog::ExitgameButtonPressed() {
    if (const Ref<Minigames::MiniGameBase> game = RunningGame())
        game->QuitGame();
}

void PauseDialog::HelpButtonPressed() {
    if (helpPanel)
        helpPanel->SetActive(true);
}

// The backdrop follows the panel: shown while this is enabled, hidden again with it.
void LoaderPanelScript::OnEnable() {
    if (loaderBackdrop)
        loaderBackdrop->SetActive(true);
}

void LoaderPanelScript::OnDisable() {
    if (loaderBackdrop)
        loaderBackdrop->SetActive(false);
}

void HoloManGlitcher::OnCreate() {
    // Inactive children count too, as the figure may be switched off when this is created.
    if (!holoRenderer)
        holoRenderer = GetComponentInChildren<Renderer>(Search::WithInactive);
}

void HoloManGlitcher::OnFrame() {
    // m_IsGlitching remembers that the current Glich has been answered. A glitch of 0.055 seconds
    // ends on its own while Glich stays set, and no second one starts until Glich has gone off and
    // on again.
    if (Glich && !m_IsGlitching) {
        m_IsGlitching = true;
        m_Glitch = StartRoutine(Glitch());
        Log::Info("GLITCH");
    } else if (!Glich && m_IsGlitching) {
        StopGlitch();
        m_IsGlitching = false;
    }
}

void HoloManGlitcher::OnDisable() {
    StopGlitch();
}

/// A glitch cut short, as when the scene's animation switches it off before it has run its
/// length, leaves the figure whole, and not cut down to its brightest lines until the next.
void HoloManGlitcher::StopGlitch() {
    // A glitch that ran its length has settled the material itself; only one cut short needs it
    // here.
    if (!m_Glitch.IsRunning())
        return;
    m_Glitch.Stop();
    if (const Ref<Material> look = holoRenderer ? holoRenderer->GetMaterial() : nullptr)
        Settle(*look);
}

void HoloManGlitcher::Settle(Material& look) {
    // Undoes the two values that Glitch sets to 1; amplitude and speed keep their last draw, which
    // the next glitch replaces.
    look.SetFloat("_Amount", 0);
    look.SetFloat("_CutoutThresh", 0);
}

Routine HoloManGlitcher::Glitch() {
    glitchDuration =
        float(ShortestGlitch + m_Random.NextDouble() * (LongestGlitch - ShortestGlitch));
    const Ref<Material> look = holoRenderer ? holoRenderer->GetMaterial() : nullptr;
    if (!look)
        co_return;
    look->SetFloat("_Amount", 1);
    look->SetFloat("_CutoutThresh", 1);
    look->SetFloat("_Amplitude", float(m_Random.Next(LeastAmplitude, AmplitudeTop)));
    look->SetFloat("_Speed", float(m_Random.Next(LeastSpeed, SpeedTop)));
    co_await Seconds(glitchDuration);
    Settle(*look);
}

Ref<Events> Events::Instance() {
    static Ref<Events> instance;
    // Looked up again on each call while there is none, so an early call does not fix the answer
    // at null.
    if (!instance)
        instance = FindComponent<Events>();
    return instance;
}

void Events::StartListening(EventName eventName, const Action<Ref<SceneObject>>& listener) {
    if (const Ref<Events> hub = Instance())
        hub->eventDictionary[eventName].Add(listener);
}

void Events::StopListening(EventName eventName, const Action<Ref<SceneObject>>& listener) {
    const Ref<Events> hub = Instance();
    if (!hub)
        return;
    // Uses find and not indexing, so that removing a listener adds no entry that TriggerEvent
    // would take for a known event.
    if (const auto known = hub->eventDictionary.find(eventName);
        known != hub->eventDictionary.end())
        known->second.Remove(listener);
}

void Events::TriggerEvent(EventName eventName, Ref<SceneObject> sender) {
    const Ref<Events> hub = Instance();
    if (!hub)
        return;
    const auto known = hub->eventDictionary.find(eventName);
    // An entry outlives its last listener, so this reports only events that nobody has listened to
    // yet; without a hub the event is dropped without a word.
    if (known == hub->eventDictionary.end()) {
        Log::Error("No Listeners for this Event {}", EnumName(eventName));
        return;
    }
    known->second(sender);
}

}
