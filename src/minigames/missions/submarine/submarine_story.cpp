/*
 * Puts the training's lessons on the screen when the story asks for them. The table built at
 * startup leads from an event's id to its handler, and a lesson's handler shows a message and an
 * arrow, then locks the story and hides its canvas. The player's own action, a changed command
 * list or a press of the execute button, takes the overlays away and after a short delay lets the
 * story go on. Both lessons share the same message and arrow references, so they have to run one
 * after the other.
 */
#include "minigames/missions/submarine/submarine_story.h"

#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/missions/hub/story_resolvers.h"
#include "minigames/missions/submarine/submarine_game_manager.h"
#include "minigames/missions/submarine/submarine_hud.h"

LUM_DESCRIBE(Decisions::Story::Vantrix::MineDive::MinediveStoryEventResolver,
             Decisions::Story::StoryEventResolver,
             Fields(TutorialMessageTemplate, TutorialArrowTemplate))

namespace Decisions::Story::Vantrix::MineDive {

namespace {

using namespace Dudu::Minedive;

constexpr std::string_view SelectCommandText =
    "Select a command, from the commands menu.\nIt will then be added to the commands program "
    "list.";
constexpr std::string_view ExecuteText = "Press \"execute\" once the program is ready.\nMake sure "
                                         "to avoid any hazards along the way!";
const Vector2 MessagePlace = {-220, -670};
const Vector2 CommandsArrowPlace = {185, 125};
const Vector2 ExecuteArrowPlace = {0, 37};
constexpr float SelectLessonEndDelay = 0.5f;
constexpr float ExecuteLessonEndDelay = 1.5f;
const Vector2 Middle = {0.5f, 0.5f};

// Looked up anew on each call, so no reference to the HUD is held between events.
Ref<MinediveHud> FindHud() {
    return FindComponent<MinediveHud>();
}

}

void MinediveStoryEventResolver::Startup() {
    using Self = MinediveStoryEventResolver;
    eventItems = {
        {EventId::HIGHLIGHT_SELECT_MOVEMENT_COMMAND,
         {this, &Self::HighlightMovementSelectMenuCommand}},
        {EventId::CHARACTER_SPEAK_ALIGNMENTS,
         {this,
          [this](const StoryNodeEventData& eventData) {
              // SetQuellanAlignment needs the story manager as well as the event, so a lambda
              // stands in for a member handler.
              SetQuellanAlignment(*storyManager, eventData);
          }}},
        {EventId::HIGHLIGHT_EXECUTE_COMMANDS, {this, &Self::HighlightExecuteCommands}},
    };
}

Ref<Dudu::TutorialMessage> MinediveStoryEventResolver::ShowTutorialMessage(std::string label,
                                                                           Vector2 position) {
    const auto message =
        Instantiate<Dudu::TutorialMessage>(TutorialMessageTemplate, FindHud()->GetObject());
    message->SetLabelText(std::move(label));
    // The place is taken from the middle of the screen.
    message->GetRect()->SetAnchors(Middle, Middle);
    message->GetRect()->SetAnchoredPosition(position);
    return message;
}

Ref<Dudu::TutorialUIArrow>
MinediveStoryEventResolver::ShowTutorialArrow(Ref<SceneObject> parentTransform,
                                              Vector2 anchoredPosition, Quaternion localRotation) {
    const auto arrow = Instantiate<Dudu::TutorialUIArrow>(TutorialArrowTemplate, parentTransform);
    // With both anchors in the middle, the offset counts from the centre of the parent: {0, 37}
    // lies 37 units from the middle of the execute button along y.
    arrow->GetRect()->SetAnchors(Middle, Middle);
    arrow->GetRect()->SetAnchoredPosition(anchoredPosition);
    arrow->GetObject()->SetLocalRotation(localRotation);
    return arrow;
}

// The story stays locked and hidden from here until OnFirstCommandAdded has run and its delay is
// over.
void MinediveStoryEventResolver::HighlightMovementSelectMenuCommand(const StoryNodeEventData&) {
    const Ref<MinediveHud> hud = FindHud();
    m_Message = ShowTutorialMessage(std::string(SelectCommandText), MessagePlace);
    m_Message->AnimateIn();
    m_Arrow = ShowTutorialArrow(hud->commandInputPanel->GetObject(), CommandsArrowPlace, {});
    m_Arrow->AnimateIn();
    hud->commandList->onChanged.Add(this, &MinediveStoryEventResolver::OnFirstCommandAdded);
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
}

void MinediveStoryEventResolver::OnFirstCommandAdded() {
    const Ref<MinediveHud> hud = FindHud();
    if (m_Message)
        m_Message->AnimateOut();
    if (m_Arrow)
        m_Arrow->AnimateOut();
    // During the half second before the story goes on, a press would start the program too early,
    // ahead of the lesson about executing it.
    hud->executeButton->SetInteractionEnabled(false);
    // Taken off at the first change, or every further command would start another delay and push
    // the story on again.
    hud->commandList->onChanged.Remove(this, &MinediveStoryEventResolver::OnFirstCommandAdded);
    Dudu::ComponentExtensions::DelayAction(
        this, SelectLessonEndDelay, {this, [this] {
                                         // The story moves on first, and the button takes presses
                                         // again after that.
                                         ContinueStory();
                                         FindHud()->executeButton->SetInteractionEnabled(true);
                                     }});
}

void MinediveStoryEventResolver::HighlightExecuteCommands(const StoryNodeEventData&) {
    const Ref<MinediveHud> hud = FindHud();
    m_Message = ShowTutorialMessage(std::string(ExecuteText), MessagePlace);
    m_Message->AnimateIn();
    m_Arrow = ShowTutorialArrow(hud->executeButton->GetObject(), ExecuteArrowPlace, {});
    m_Arrow->AnimateIn();
    storyManager->SetIsLocked(true);
    storyManager->SetCanvasVisible(false);
    hud->executeButton->onPressed.Add(this, &MinediveStoryEventResolver::OnFirstExecute);
}

// Answers the first press alone: the listener is removed here, so later runs of the program leave
// the story as it is.
void MinediveStoryEventResolver::OnFirstExecute() {
    if (m_Message)
        m_Message->AnimateOut();
    if (m_Arrow)
        m_Arrow->AnimateOut();
    FindHud()->executeButton->onPressed.Remove(this, &MinediveStoryEventResolver::OnFirstExecute);
    Dudu::ComponentExtensions::DelayAction(this, ExecuteLessonEndDelay,
                                           {this, &MinediveStoryEventResolver::ContinueStory});
}

// Undoes the lock and the hidden canvas that both lessons set. A lesson that ended without this
// call would leave the story stuck.
void MinediveStoryEventResolver::ContinueStory() {
    storyManager->UnlockAndPlayNextDialogue();
    storyManager->SetCanvasVisible(true);
}

void MinediveStoryEventResolver::OnDestroy() {
    // The manager or its canvas may be gone before this object when the scene is torn down, and
    // then there is nothing to remove the overlays from.
    const Ref<MinediveGameManager> manager = MinediveGameManager::Instance();
    if (manager && manager->canvasTransform)
        RemoveLessonOverlays();
}

}
