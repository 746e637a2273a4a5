/*
 * Runs the tutorial's story events against the sky game. Startup maps event ids to handlers; a
 * highlight handler hides and locks the story, gives the player a task and waits for an event of
 * the game manager. The handler that ends the task unsubscribes itself, takes the hints away and
 * has GoOn called after GoOnDelay. The highlighted star and the move of the view both rest on
 * FirstRequired, so they concern the same copy of the constellation.
 */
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

constexpr char ConnectText[] =
    "Connect this star to another star which is part of the constellation {0}";

Ref<ConstellationNavigationGameManager> SkyManager() {
    return ConstellationNavigationGameManager::Instance();
}

}

// ALL_LEFT and ALL_CENTER are not in the table because SetCharacterAlignment deals with them.
// Without a manager the story events are still added, but no level conditions.
void ConstellationsNavigationStoryEventResolver::Startup() {
    eventItems = {
        {HIGHLIGHT_CONSTELLATION_STAR,
         {this, &ConstellationsNavigationStoryEventResolver::HighlightConstellationStar}},
        {HIGHLIGHT_STARMAP, {this, &ConstellationsNavigationStoryEventResolver::HighlightStarMap}},
        {MOVE_TO_CONSTELLATION,
         {this, &ConstellationsNavigationStoryEventResolver::MoveToConstellation}},
        {HIDE_HUD, {this, &ConstellationsNavigationStoryEventResolver::HideHud}},
        {SHOW_HUD, {this, &ConstellationsNavigationStoryEventResolver::ShowHud}},
        {UPDATE_CONSTELLATION_DIALOGUE,
         {this, &ConstellationsNavigationStoryEventResolver::UpdateConstellationDialogue}},
        {CONSTELLATION_FOUND,
         {this, &ConstellationsNavigationStoryEventResolver::ConstellationFound}},
    };
    AddStoryEvents(this);
    const Ref<ConstellationNavigationGameManager> manager = SkyManager();
    if (!manager)
        return;
    const ConstellationNavigationPlayerData player = ConstellationNavigationUtils::GetPlayer();
    const int enabled = manager->gameData->GetEnabledLevelsCount();
    // True at an exact match: with 12 enabled levels, 11 completed ones give false and 12 give
    // true.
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

// Takes the constellation that stands first in the session's list. The sky holds copies of it, and
// index 1 is taken as the middle one, so the result depends on the order of GetConstellations.
// Both lists are checked first, since indexing past their end is undefined.
Ref<ConstellationNavigationConstellation>
ConstellationsNavigationStoryEventResolver::FirstRequired() const {
    const Ref<ConstellationNavigationGameManager> manager = SkyManager();
    if (manager->sessionData.constellations.empty())
        throw std::runtime_error("The tutorial needs a constellation to find");
    const std::vector<Ref<ConstellationNavigationConstellation>> copies =
        manager->environmentScene->GetConstellations(manager->sessionData.constellations[0].id);
    if (copies.size() < 2)
        throw std::runtime_error("The sky has no middle copy of the constellation to find");
    return copies[1];
}

// Ids other than these two return from inside the switch, so side is set whenever it is read.
void ConstellationsNavigationStoryEventResolver::SetCharacterAlignment(
    const StoryNodeEventData& eventData) {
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

void ConstellationsNavigationStoryEventResolver::HideHud(const StoryNodeEventData&) {
    if (const Ref<ConstellationNavigationGameManager> manager = SkyManager())
        manager->hud->SetVisible(false);
}

void ConstellationsNavigationStoryEventResolver::ShowHud(const StoryNodeEventData&) {
    if (const Ref<ConstellationNavigationGameManager> manager = SkyManager())
        manager->hud->SetVisible(true);
}

// Picks a star at random among those not yet complete and shows a line from it to its first
// required star. The filter also leaves out stars without required connections, because front() on
// an empty list is undefined. Interaction is turned on once the hint and the message are up.
void ConstellationsNavigationStoryEventResolver::HighlightConstellationStar(
    const StoryNodeEventData&) {
    storyManager->SetCanvasVisible(false);
    storyManager->SetIsLocked(true);
    ConstellationNavigationGameManager& manager = *SkyManager();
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
    // OnFirstLine is not told which stars were joined, so a line other than the suggested one ends
    // the step too.
    manager.onStarsConnectionCreated.Add(this,
                                         &ConstellationsNavigationStoryEventResolver::OnFirstLine);
}

// Unsubscribes first, so that further lines do not run it again. Interaction is turned off at the
// end, to keep the player from drawing on during the wait of GoOnDelay.
void ConstellationsNavigationStoryEventResolver::OnFirstLine() {
    ConstellationNavigationGameManager& manager = *SkyManager();
    manager.onStarsConnectionCreated.Remove(
        this, &ConstellationsNavigationStoryEventResolver::OnFirstLine);
    if (m_Instruction)
        Destroy(m_Instruction->GetObject());
    if (const Ref<ConstellationNavigationConstellationController> controller =
            manager.GetInteractionController())
        controller->SetActiveState();
    if (m_Message)
        m_Message->AnimateOut();
    manager.SetInteractionEnabled(false);
    CallLater(GoOnDelay, {this, &ConstellationsNavigationStoryEventResolver::GoOn});
}

// The arrow is made in the callback given to the HUD's AnimateIn, because it points at the HUD's
// star map button, and interaction comes on after it. The two listeners are added at once: opening
// the map removes just the arrow, while completing a constellation ends the step.
void ConstellationsNavigationStoryEventResolver::HighlightStarMap(const StoryNodeEventData&) {
    storyManager->SetCanvasVisible(false);
    storyManager->SetIsLocked(true);
    ConstellationNavigationGameManager& manager = *SkyManager();
    manager.hud->AnimateIn({this, [this] {
                                ConstellationNavigationGameManager& game = *SkyManager();
                                m_Arrow = ShowTutorialUIArrow(game.hud->starMapButton->GetObject(),
                                                              ArrowPlace, {});
                                m_Arrow->AnimateIn();
                                game.SetInteractionEnabled(true);
                            }});
    manager.onStarMapOpened.Add(this, &ConstellationsNavigationStoryEventResolver::OnStarMapOpened);
    manager.onConstellationCompleted.Add(
        this, &ConstellationsNavigationStoryEventResolver::OnGuidedConstellation);
}

// The step goes on after this; it is OnGuidedConstellation that ends it. Emptying m_Arrow keeps
// that handler from animating the same arrow out again.
void ConstellationsNavigationStoryEventResolver::OnStarMapOpened() {
    SkyManager()->onStarMapOpened.Remove(
        this, &ConstellationsNavigationStoryEventResolver::OnStarMapOpened);
    if (m_Arrow)
        m_Arrow->AnimateOut();
    m_Arrow = {};
}

// Whichever constellation is completed counts, as the id is ignored. The player may get here
// without opening the map, so the listener for that and the arrow are cleared here as well.
void ConstellationsNavigationStoryEventResolver::OnGuidedConstellation(int) {
    ConstellationNavigationGameManager& manager = *SkyManager();
    manager.onConstellationCompleted.Remove(
        this, &ConstellationsNavigationStoryEventResolver::OnGuidedConstellation);
    manager.onStarMapOpened.Remove(this,
                                   &ConstellationsNavigationStoryEventResolver::OnStarMapOpened);
    if (m_Arrow)
        m_Arrow->AnimateOut();
    m_Arrow = {};
    manager.SetInteractionEnabled(false);
    CallLater(GoOnDelay, {this, &ConstellationsNavigationStoryEventResolver::GoOn});
}

// Moves the content by the opposite of the constellation's place in it: for a constellation at (3,
// -2) the position becomes (-3, 2). The point is local to the content, so the result does not
// depend on how far the view is scrolled already.
void ConstellationsNavigationStoryEventResolver::MoveToConstellation(const StoryNodeEventData&) {
    ConstellationNavigationSceneScrollableView& view = *SkyManager()->scrollableView;
    const Vector3 at =
        view.contentTransform->InverseTransformPoint(FirstRequired()->GetObject()->GetPosition());
    view.SetPosition(-at.x, -at.y);
}

void ConstellationsNavigationStoryEventResolver::UpdateConstellationDialogue(
    const StoryNodeEventData&) {
    if (!storyManager->currentDialogueNode)
        return;
    // The session needs its constellations before this event, since at(0) throws on an empty list.
    const ConstellationNavigationGameManager& manager = *SkyManager();
    const std::string name = ConstellationNavigationUtils::GetConstellationName(
        *manager.infoData, manager.sessionData.constellations.at(0).id);
    // The story writes the name as "[name]": braces would make the story read an inline event.
    ReplaceInDialogue("[name]", name);
}

// Just subscribes: the reload waits until the story is completed, so what is left of it plays on
// the present sky.
void ConstellationsNavigationStoryEventResolver::ConstellationFound(const StoryNodeEventData&) {
    storyManager->onCompleted.Add(this,
                                  &ConstellationsNavigationStoryEventResolver::ReloadAfterTutorial);
}

// The settings option is cleared before the loading and comes back after StartGame. That last
// assignment replaces the whole value of menuOptions, so options set in the meantime are dropped.
void ConstellationsNavigationStoryEventResolver::ReloadAfterTutorial() {
    const Ref<ConstellationNavigationGameManager> manager = SkyManager();
    manager->Resume();
    manager->ClearMenuOption(GameMenuOption::GAME_SETTINGS_MENU);
    manager->LoadGameThen({manager, [manager] {
                               manager->StartGame();
                               manager->menuOptions = int(GameMenuOption::GAME_SETTINGS_MENU);
                           }});
}

}
