/*
 * Runs the code-breaking game from the choice of a level to the return to the hub. A level is
 * chosen at random, as the next one or as the tutorial, then LoadGame copies its data out of the
 * asset and calls LoadGameAction, which leads to StartGame and the playing state. The panels,
 * objectives and return to the hub read those copies, so they depend on LoadGame having run. The
 * manager also remembers wrong letter attempts and plays the game's sounds.
 */
#include "minigames/missions/codebreak/codebreak_game_manager.h"
#include "minigames/framework/menus/options_menu.h"

#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/data/names.h"
#include "minigames/framework/messages/instruction_panels.h"
#include "minigames/framework/messages/prompt_messages.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/missions/codebreak/codebreak_levels.h"
#include "minigames/missions/codebreak/codebreak_states.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/shared/mission_panels.h"

LUM_DESCRIBE(Dudu::Codebreak::CodebreakGameState, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Codebreak::CodebreakGameResourceManager, Engine::Behaviour, Fields(codeColors))
LUM_DESCRIBE_RECORD(Dudu::Codebreak::CodebreakSymbolTemplateItem, Fields(Template))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakTemplateManager, Engine::Behaviour,
             Fields(symbolTemplateItems))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakGameManager, Dudu::Vantrix::VantrixMiniGameBaseManager,
             Fields(ScreenFlashTemplate, ResultPassedMessageTemplate, ResultFailedMessageTemplate,
                    gameData, audioPlayer),
             Watched(sessionData), Methods(ShowOptionsMenu))

namespace Dudu::Codebreak {

namespace {

using Decisions::Story::StoryManager;

constexpr int TargetFrameRate = 60;
constexpr float ReopenDelay = 0.5f;
constexpr std::string_view ObjectivesInfo =
    "Decoding the encrypted message earns you stars.\n<color=#FFDE00>Solve</color> as much of "
    "message as possible\n to collect the most stars.";

}

// The index counts from 0, so the symbol for code 1 is at index 0. A negative index throws too, as
// it turns into a huge unsigned one.
Ref<Template> CodebreakTemplateManager::GetSymbolTemplate(int index) const {
    return symbolTemplateItems.at(index).Template;
}

void CodebreakGameManager::OnCreate() {
    isStandalone = false;
}

void CodebreakGameManager::OnStart() {
    Application::SetTargetFrameRate(TargetFrameRate);
    // LoadGame ends by calling this action, so it has to be bound before a level is loaded.
    LoadGameAction = {this, &CodebreakGameManager::StartGame};
}

void CodebreakGameManager::OnDestroy() {
    m_State.Remove();
}

void CodebreakGameManager::SetRandomLevel(int area) {
    const LevelChoice choice =
        CodebreakLevelSelection::Random(*gameData, area, Vantrix::VantrixPlayerUtil::GetPlayer());
    // The area comes from the choice, not from the argument. This two-number SetLevel is the base
    // class's, visible here through the using declaration in the class, as the one-number override
    // would otherwise hide it.
    SetLevel(choice.area, choice.level);
}

void CodebreakGameManager::SetLevel(int area) {
    const LevelChoice choice =
        CodebreakLevelSelection::Next(*gameData, area, Vantrix::VantrixPlayerUtil::GetPlayer());
    SetLevel(choice.area, choice.level);
}

void CodebreakGameManager::SetTutorialLevel() {
    const LevelChoice choice = CodebreakLevelSelection::Tutorial(*gameData);
    SetLevel(choice.area, choice.level);
}

// Both lookups throw on an unknown id, and then the game does not start. The members are copies,
// so changing them during play leaves the asset as it was.
void CodebreakGameManager::LoadGame() {
    areaData = gameData->GetArea(currentArea);
    levelData = gameData->GetLevel(currentArea, currentLevel);
    LoadGameAction();
}

void CodebreakGameManager::StartGame() {
    SetState<CodebreakManagerActiveState>();
}

void CodebreakGameManager::ReturnToMainMenu() {
    // The loaded area's name, not its id, decides whether the hub is told that this was a
    // challenge.
    ReturnToHub(areaData.name == Vantrix::GameAreaNameConstants::CHALLENGE_AREA,
                Vantrix::GameType::CODE_BREAK);
}

// The first text is fixed, whatever the best tier holds; the other two come from the second and
// third tiers. A tier that the level lacks reads as 0%.
std::vector<std::string> CodebreakGameManager::ObjectiveLabels() const {
    const auto percent = [this](size_t tier) {
        const auto& tiers = levelData.resultRewards;
        const float progress = tier < tiers.size() ? tiers[tier].progress : 0;
        // Rounding guards against float error: a product of 69.99999 gives 70, where a plain cast
        // to int would give 69. A progress of 0.75 reads "75% OR MORE".
        return fmt::format("{}% OR MORE", int(std::nearbyint(progress * 100)));
    };
    return {"100%", percent(1), percent(2)};
}

void CodebreakGameManager::ShowObjectivesMessage(float startDelay, Action<> onClosed) {
    Vantrix::ShowMissionObjectives(ObjectivesMessageTemplate, canvasTransform, ObjectiveLabels(),
                                   ObjectivesInfo, startDelay, std::move(onClosed));
}

void CodebreakGameManager::ShowInstructions(float startDelay, Action<> onClosed) {
    const auto panel =
        Instantiate<InstructionScreenPanel>(InstructionsScreenTemplate, canvasTransform);
    // The handler is set before the panel starts to animate, so it is in place whenever the panel
    // closes.
    panel->onClosed = std::move(onClosed);
    panel->AnimateIn(startDelay);
}

void CodebreakGameManager::ShowOptionsMenu() {
    Vantrix::ShowMissionOptionsMenu(this, levelData.HasResultRewards(), ReopenDelay);
}

void CodebreakGameManager::PlayAudio(std::string_view name, float volume, float pitch) {
    // Without an audio player the call does nothing, so callers need no check of their own.
    if (audioPlayer)
        audioPlayer->PlayAudio(name, volume, AudioLayerType::SFX, pitch);
}

void CodebreakGameManager::SetAttemptedLabel(const std::string& label,
                                             const std::string& attemptedLabel) {
    // Indexing creates an empty list on a letter's first wrong drop. The check below keeps each
    // attempt once, in order: A dropped on E, T and E again leaves "E", "T".
    std::vector<std::string>& attempted = attemptedLabels[label];
    if (std::ranges::find(attempted, attemptedLabel) == attempted.end())
        attempted.push_back(attemptedLabel);
}

// Looks the letter up with find, so asking about one never tried adds no entry and gives an empty
// list. The result is a copy, which later attempts don't change.
std::vector<std::string> CodebreakGameManager::GetAttemptedCodes(const std::string& label) const {
    const auto found = attemptedLabels.find(label);
    return found == attemptedLabels.end() ? std::vector<std::string>{} : found->second;
}

}
