/*
 * Runs the submarine game from the choice of a level to the return to the hub. LoadGame copies the
 * chosen area and level into areaData and levelData and enters the loading state; StartGame moves
 * on to the active state. Sections load one after another into sectionObjects, hidden, and are
 * shown in turn through activeSectionObject; the section methods share these two. LoadGame has to
 * come before loading sections or making objective labels, since both read levelData.
 */
#include "minigames/missions/submarine/submarine_game_manager.h"
#include "minigames/framework/menus/options_menu.h"

#include "engine/render/camera.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/loading/level_scene.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/shared/mission_levels.h"
#include "minigames/missions/shared/mission_panels.h"
#include "minigames/missions/submarine/submarine_hud.h"
#include "minigames/missions/submarine/submarine_states.h"
#include "minigames/missions/submarine/submarine_world.h"

LUM_DESCRIBE(Dudu::Minedive::MinediveGameState, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Minedive::MinediveGameManager, Dudu::Vantrix::VantrixMiniGameBaseManager,
             Fields(onBeaconCollected, onSonarUsed, onSubmarineCommandExecuted, onSubmarineLost,
                    onTransitionSectionStart, onTransitionSectionComplete,
                    ScreenTransitionEffectTemplate, ResultPassedMessageTemplate,
                    ResultFailedMessageTemplate, gameData, audioPlayer, hud, uiCamera,
                    foregroundCamera, environmentTransform),
             Watched(sessionData), Methods(ShowOptionsMenu))

namespace Dudu::Minedive {

namespace {

constexpr int TargetFrameRate = 60;
constexpr float ReopenDelay = 0.5f;
constexpr float ShadowDistance = 40;
constexpr int MediumShadowMapSize = 1024;
constexpr std::string_view SectionRootName = "Section";
constexpr std::string_view ObjectivesInfo =
    "Taking control of a beacon earns you stars.\nNavigate the submarine to the beacon in fewest "
    "number of <color=#FFDE00>executions</color> to collect the most stars.";

namespace VantrixPlayerUtil = Vantrix::VantrixPlayerUtil;

}

void MinediveGameManager::OnCreate() {
    isStandalone = false;
}

void MinediveGameManager::OnStart() {
    Application::SetTargetFrameRate(TargetFrameRate);
    // Saved at the start because OnDestroy restores the lighting from this copy.
    defaultLightingSettings.SaveCurrentLightingSettings();
    Quality::Settings& quality = Quality::GetSettings();
    quality.shadowEdge = Quality::ShadowEdge::Hard;
    quality.shadowDistance = ShadowDistance;
    // A size of zero is left as it is; only a positive one is replaced.
    if (quality.shadowMapSize > 0)
        quality.shadowMapSize = MediumShadowMapSize;
    if (AudioManager::IsAvailable())
        AudioManager::ApplyPlayerPreferences();
    // An action set before this point is kept; StartGame is only the default.
    if (!LoadGameAction)
        LoadGameAction = {this, &MinediveGameManager::StartGame};
}

void MinediveGameManager::OnDestroy() {
    ForgetInstance(this);
    m_State.Remove();
    defaultLightingSettings.ApplySavedLightingSettings();
}

void MinediveGameManager::SetRandomLevel(int area) {
    const Vantrix::LevelChoice choice = Vantrix::MissionLevelSelection::Random(
        *gameData, Vantrix::GameType::MINE_DIVE, area, VantrixPlayerUtil::GetPlayer());
    // The choice carries its own area, and that one is used from here on, not the area that was
    // asked for.
    SetLevel(choice.area, choice.level);
}

void MinediveGameManager::SetLevel(int area) {
    const Vantrix::LevelChoice choice = Vantrix::MissionLevelSelection::Next(
        *gameData, Vantrix::GameType::MINE_DIVE, area, VantrixPlayerUtil::GetPlayer());
    SetLevel(choice.area, choice.level);
}

void MinediveGameManager::SetTutorialLevel() {
    const Vantrix::LevelChoice choice = Vantrix::MissionLevelSelection::Tutorial(*gameData);
    SetLevel(choice.area, choice.level);
}

void MinediveGameManager::LoadGame() {
    // Both are copies, so changing them during play does not touch the asset. An unknown id throws
    // here, before the loading state is entered.
    areaData = gameData->GetArea(currentArea);
    levelData = gameData->GetLevel(currentArea, currentLevel);
    SetState<MinediveLoadGameState>();
}

void MinediveGameManager::StartGame() {
    SetState<MinediveGameActiveState>();
}

void MinediveGameManager::ReturnToMainMenu() {
    // Every game's return scrolls to the code-breaking game's challenges, which come first.
    ReturnToHub(areaData.name == Vantrix::GameAreaNameConstants::CHALLENGE_AREA,
                Vantrix::GameType::CODE_BREAK);
}

void MinediveGameManager::LoadAllSections(Action<> onLoadComplete) {
    // Stops a load still under way, so that two chains cannot add to sectionObjects at once.
    // Sections already loaded stay until ClearSections.
    StopLoadingSections();
    // A level without sections logs an error and returns without calling onLoadComplete.
    if (levelData.sections.empty()) {
        Log::Error("The submarine level {} has no sections", levelData.id);
        return;
    }
    LoadNextSection(std::make_shared<int>(0), std::move(onLoadComplete));
}

// Loads the section at index progress; its completion callback then either starts the next one or
// reports the end. The counter is shared so that the whole chain works on one value: with three
// sections it goes from 0 to 1 and 2, and on reaching 3 onLoadComplete runs. Loading one at a time
// keeps sectionObjects in the level's order.
void MinediveGameManager::LoadNextSection(std::shared_ptr<int> progress, Action<> onLoadComplete) {
    const std::string& sceneName = levelData.sections.at(size_t(*progress)).sceneName;
    m_LoadingRoutines.push_back(StartRoutine(LoadLevelScene(
        sceneName, {this, [this, progress, onLoadComplete] {
                        ++*progress;
                        std::erase_if(m_LoadingRoutines,
                                      [](const RoutineHandle& each) { return !each; });
                        if (*progress != int(levelData.sections.size()))
                            LoadNextSection(progress, onLoadComplete);
                        else if (onLoadComplete)
                            onLoadComplete();
                    }})));
}

// The scene name is taken by value because a coroutine keeps its own copy across suspensions,
// while a reference could outlive the string it refers to.
Routine MinediveGameManager::LoadLevelScene(std::string sceneName, Action<> onComplete) {
    const auto load = std::make_shared<LevelSceneLoad>();
    co_await LoadLevelRoot(sceneName, std::string(SectionRootName), environmentTransform,
                           "The submarine section", load);
    // A load that yields no root adds no section, yet onComplete still runs and the chain goes on,
    // so sectionObjects can end up shorter than levelData.sections.
    if (const Ref<SceneObject> section = load->root) {
        // A section keeps where it stood in its own scene, now under the environment.
        section->SetLocalPosition(section->GetPosition());
        section->SetActive(false);
        sectionObjects.push_back(section);
    }
    if (onComplete)
        onComplete();
    co_await NextFrame();
}

void MinediveGameManager::StopLoadingSections() {
    for (RoutineHandle& routine : m_LoadingRoutines)
        routine.Stop();
    m_LoadingRoutines.clear();
}

void MinediveGameManager::ClearSections() {
    for (const Ref<SceneObject>& section : sectionObjects) {
        if (section)
            Destroy(section);
    }
    sectionObjects.clear();
    activeSectionObject = {};
}

void MinediveGameManager::RemoveActiveSection() {
    if (!activeSectionObject)
        return;
    // Once the active section is off the list and cleared, ActivateNextSection starts again at the
    // front: with A, B and C loaded and A removed, it shows B.
    std::erase(sectionObjects, activeSectionObject);
    Destroy(activeSectionObject);
    activeSectionObject = {};
}

bool MinediveGameManager::IsLastSection() const {
    return !sectionObjects.empty() && activeSectionObject == sectionObjects.back();
}

void MinediveGameManager::ActivateNextSection() {
    // Leaving here at the last section keeps the index below in range.
    if (IsLastSection() || sectionObjects.empty())
        return;
    const auto found = std::ranges::find(sectionObjects, activeSectionObject);
    // With A active among A, B and C the index is 1; with no active section it is 0. The section
    // shown before is not hidden here, so a caller that wants it gone removes it first.
    const size_t next =
        found == sectionObjects.end() ? 0 : size_t(found - sectionObjects.begin()) + 1;
    activeSectionObject = sectionObjects.at(next);
    activeSectionObject->SetActive(true);
}

Ref<MinediveSceneContainer> MinediveGameManager::ActiveSceneContainer() const {
    return activeSectionObject ? activeSectionObject->GetComponent<MinediveSceneContainer>()
                               : Ref<MinediveSceneContainer>();
}

Ref<AudioChannel> MinediveGameManager::PlayAudio(std::string_view name, float volume, float pitch) {
    // Without an audio player nothing sounds and the returned reference is empty.
    if (!audioPlayer)
        return {};
    return audioPlayer->PlayAudio(name, volume, AudioLayerType::SFX, pitch);
}

// Turns each band's upper limit into a range that starts one above the band before it: limits of
// 3, 5 and 6 give "3 OR FEWER", "4-5" and "6". This relies on the limits rising from band to band.
// Bands past the third are left out, and fewer than three give an empty list.
std::vector<std::string> MinediveGameManager::ObjectiveLabels() const {
    const auto& bands = levelData.resultRewards;
    if (bands.size() < 3) {
        Log::Error("The submarine level {} has {} star bands of the three its objectives need",
                   levelData.id, bands.size());
        return {};
    }
    const auto range = [](int before, int count) {
        return count == before + 1 ? fmt::format("{}", count)
                                   : fmt::format("{}-{}", before + 1, count);
    };
    return {fmt::format("{} OR FEWER", bands[0].executeCount),
            range(bands[0].executeCount, bands[1].executeCount),
            range(bands[1].executeCount, bands[2].executeCount)};
}

void MinediveGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    Vantrix::ShowMissionObjectives(ObjectivesMessageTemplate, canvasTransform, ObjectiveLabels(),
                                   ObjectivesInfo, startDelay, std::move(onClosed));
}

void MinediveGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    const auto panel =
        Instantiate<InstructionScreenPanel>(InstructionsScreenTemplate, canvasTransform);
    // Set before the panel starts to animate in, so that the callback is in place however soon the
    // panel closes.
    panel->onClosed = std::move(onClosed);
    panel->AnimateIn(startDelay);
}

void MinediveGameManager::ShowOptionsMenu() {
    Vantrix::ShowMissionOptionsMenu(this, levelData.HasResultRewards(), ReopenDelay);
}

}
