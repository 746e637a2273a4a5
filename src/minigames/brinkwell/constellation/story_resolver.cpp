#include "minigames/brinkwell/constellation/story_resolver.h"

#include "minigames/brinkwell/constellation/connections.h"
#include "minigames/brinkwell/constellation/controller.h"
#include "minigames/brinkwell/constellation/game_manager.h"
#include "minigames/brinkwell/constellation/hud.h"
#include "minigames/brinkwell/constellation/scroll_view.h"
#include "minigames/brinkwell/constellation/star_map.h"
#include "minigames/framework/tutorial/tutorial_arrows.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(Brinkwell::ConstellationNavigation::ConstellationsNavigationStoryEventResolver,
             Brinkwell::BrinkwellStoryEventResolver,
             Fields(TutorialConnectPointsInstructionTemplate))

namespace Brinkwell::ConstellationNavigation {
namespace {

using Decisions::Story::StoryCharacterSpeakSide;
using Decisions::Story::StoryCharacterType;
using Decisions::Story::StoryNodeEventData;
using Self = ConstellationsNavigationStoryEventResolver;

constexpr char ConnectText[] =
    "Connect this star to another star which is part of the constellation {0}";

Ref<ConstellationNavigationGameManager> Manager() {
    return ConstellationNavigationGameManager::Instance();
}

}

void Self::Startup() {
    eventItems = {
        {HIGHLIGHT_CONSTELLATION_STAR, {this, &Self::HighlightConstellationStar}},
        {HIGHLIGHT_STARMAP, {this, &Self::HighlightStarMap}},
        {MOVE_TO_CONSTELLATION, {this, &Self::MoveToConstellation}},
        {HIDE_HUD, {this, &Self::HideHud}},
        {SHOW_HUD, {this, &Self::ShowHud}},
        {UPDATE_CONSTELLATION_DIALOGUE, {this, &Self::UpdateConstellationDialogue}},
        {CONSTELLATION_FOUND, {this, &Self::ConstellationFound}},
    };
    AddStoryEvents(this);
    const Ref<ConstellationNavigationGameManager> manager = Manager();
    if (!manager)
        return;
    const ConstellationNavigationPlayerData player = ConstellationNavigationUtils::GetPlayer();
    const int enabled = manager->gameData->GetEnabledLevelsCount();
    const auto finished = [&](DifficultyOption difficulty) {
        return player.GetLevelCompleteCount(0, difficulty) == enabled;
    };
    AddLevelConditions(finished(DifficultyOption::EASY), finished(DifficultyOption::MEDIUM),
                       finished(DifficultyOption::HARD));
    if (storyManager->defaultEntryNodeName == StoryNames::TUTORIAL) {
        manager->hud->clock->SetVisible(false);
        manager->hud->progress->SetVisible(false);
    }
}

Ref<ConstellationNavigationConstellation> Self::FirstRequired() const {
    const Ref<ConstellationNavigationGameManager> manager = Manager();
    if (manager->sessionData.constellations.empty())
        throw std::runtime_error("The tutorial needs a constellation to find");
    const std::vector<Ref<ConstellationNavigationConstellation>> copies =
        manager->environmentScene->GetConstellations(manager->sessionData.constellations[0].id);
    if (copies.size() < 2)
        throw std::runtime_error("The sky has no middle copy of the constellation to find");
    return copies[1];
}

void Self::SetCharacterAlignment(const StoryNodeEventData& eventData) {
    StoryCharacterSpeakSide side;
    switch (eventData.id) {
    case ALL_LEFT:
        side = StoryCharacterSpeakSide::LEFT;
        break;
    case ALL_CENTER:
        side = StoryCharacterSpeakSide::CENTER;
        break;
    default:
        return;
    }
    storyManager->SetCharacterSpeakingSide(int(StoryCharacterType::MORVIK_101), false, side);
}

void Self::HideHud(const StoryNodeEventData&) {
    if (const Ref<ConstellationNavigationGameManager> manager = Manager())
        manager->hud->SetVisible(false);
}

void Self::ShowHud(const StoryNodeEventData&) {
    if (const Ref<ConstellationNavigationGameManager> manager = Manager())
        manager->hud->SetVisible(true);
}

void Self::HighlightConstellationStar(const StoryNodeEventData&) {
    storyManager->SetCanvasVisible(false);
    storyManager->SetIsLocked(true);
    ConstellationNavigationGameManager& manager = *Manager();
    const Ref<ConstellationNavigationConstellation> figure = FirstRequired();
    std::vector<Ref<ConstellationNavigationStarObject>> open;
    std::ranges::copy_if(figure->stars, std::back_inserter(open),
                         [](const Ref<ConstellationNavigationStarObject>& star) {
                             return !star->isComplete && !star->requiredConnections.empty();
                         });
    if (open.empty())
        throw std::runtime_error(
            fmt::format("The constellation {} has no star left to join", figure->id));
    const Ref<ConstellationNavigationStarObject> from = Dudu::RandomUtil::GetValue(open);
    const Ref<ConstellationNavigationStarObject> to = from->requiredConnections.front();
    m_Instruction = Instantiate<Dudu::TutorialConnectPointsInstruction>(
        TutorialConnectPointsInstructionTemplate, manager.environmentScene->GetObject());
    m_Instruction->SetPositions(from->GetObject()->GetPosition(), to->GetObject()->GetPosition());
    m_Instruction->Play();
    m_Message = ShowTutorialUIMessage(
        fmt::format(fmt::runtime(ConnectText), ConstellationNavigationUtils::GetConstellationName(
                                                   *manager.infoData, figure->id)),
        MessagePlace);
    m_Message->AnimateIn();
    manager.SetInteractionEnabled(true);
    manager.onStarsConnectionCreated.Add(this, &Self::OnFirstLine);
}

void Self::OnFirstLine() {
    ConstellationNavigationGameManager& manager = *Manager();
    manager.onStarsConnectionCreated.Remove(this, &Self::OnFirstLine);
    if (m_Instruction)
        Destroy(m_Instruction->GetObject());
    if (const Ref<ConstellationNavigationConstellationController> controller =
            manager.GetInteractionController())
        controller->SetActiveState();
    if (m_Message)
        m_Message->AnimateOut();
    manager.SetInteractionEnabled(false);
    CallLater(GoOnDelay, {this, &Self::GoOn});
}

void Self::HighlightStarMap(const StoryNodeEventData&) {
    storyManager->SetCanvasVisible(false);
    storyManager->SetIsLocked(true);
    ConstellationNavigationGameManager& manager = *Manager();
    manager.hud->AnimateIn({this, [this] {
                                ConstellationNavigationGameManager& game = *Manager();
                                m_Arrow = ShowTutorialUIArrow(game.hud->starMapButton->GetObject(),
                                                              ArrowPlace, {});
                                m_Arrow->AnimateIn();
                                game.SetInteractionEnabled(true);
                            }});
    manager.onStarMapOpened.Add(this, &Self::OnStarMapOpened);
    manager.onConstellationCompleted.Add(this, &Self::OnGuidedConstellation);
}

void Self::OnStarMapOpened() {
    Manager()->onStarMapOpened.Remove(this, &Self::OnStarMapOpened);
    if (m_Arrow)
        m_Arrow->AnimateOut();
    m_Arrow = {};
}

void Self::OnGuidedConstellation(int) {
    ConstellationNavigationGameManager& manager = *Manager();
    manager.onConstellationCompleted.Remove(this, &Self::OnGuidedConstellation);
    manager.onStarMapOpened.Remove(this, &Self::OnStarMapOpened);
    if (m_Arrow)
        m_Arrow->AnimateOut();
    m_Arrow = {};
    manager.SetInteractionEnabled(false);
    CallLater(GoOnDelay, {this, &Self::GoOn});
}

void Self::MoveToConstellation(const StoryNodeEventData&) {
    ConstellationNavigationSceneScrollableView& view = *Manager()->scrollableView;
    const Vector3 at =
        view.contentTransform->InverseTransformPoint(FirstRequired()->GetObject()->GetPosition());
    view.SetPosition(-at.x, -at.y);
}

void Self::UpdateConstellationDialogue(const StoryNodeEventData&) {
    if (!storyManager->currentDialogueNode)
        return;
    const ConstellationNavigationGameManager& manager = *Manager();
    const std::string name = ConstellationNavigationUtils::GetConstellationName(
        *manager.infoData, manager.sessionData.constellations.at(0).id);
    // The story writes the name as "[name]": braces would make the story read an inline event.
    ReplaceInDialogue("[name]", name);
}

void Self::ConstellationFound(const StoryNodeEventData&) {
    storyManager->onCompleted.Add(this, &Self::ReloadAfterTutorial);
}

void Self::ReloadAfterTutorial() {
    const Ref<ConstellationNavigationGameManager> manager = Manager();
    manager->Resume();
    manager->ClearMenuOption(GameMenuOption::GAME_SETTINGS_MENU);
    manager->LoadGameThen({manager, [manager] {
                               manager->StartGame();
                               manager->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
                           }});
}

}
