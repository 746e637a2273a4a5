/*
 * Answers the events that story scenes raise in the code-breaking game, chiefly the lesson on
 * placing a first letter. The lesson hides and locks the story, points an arrow at a tray letter,
 * pulses the spaces it fits and shows a message. Picking up that letter sends the arrow away; the
 * first correct placement ends the lesson and, after a pause, lets the story go on. The overlays
 * are kept in members because separate callbacks take them down.
 */
#include "minigames/missions/codebreak/codebreak_story.h"

#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/missions/codebreak/codebreak_board.h"
#include "minigames/missions/codebreak/codebreak_game_manager.h"
#include "minigames/missions/codebreak/codebreak_hud.h"
#include "minigames/missions/codebreak/codebreak_tray.h"
#include "minigames/missions/hub/story_resolvers.h"

LUM_DESCRIBE(Decisions::Story::Vantrix::Codebreak::CodebreakStoryEventResolver,
             Decisions::Story::StoryEventResolver,
             Fields(TutorialMessageTemplate, TutorialArrowTemplate))

namespace Decisions::Story::Vantrix::Codebreak {

namespace {

using namespace Dudu::Codebreak;

constexpr std::string_view PlaceLetterText =
    "Drag this letter into any of the spaces highlighted below";
// Below the bar at the top of the screen, whose share of the code broken and tries left the words
// would otherwise cover, and above the code.
const Vector2 MessagePlace = {0, 600};
// Added after the letter's position is converted, so it is measured in the space of the messages'
// holder.
constexpr float ArrowRise = 60;
constexpr float LessonEndDelay = 1;

}

void CodebreakStoryEventResolver::Startup() {
    using Self = CodebreakStoryEventResolver;
    // The alignment event goes through a lambda because SetQuellanAlignment needs the story
    // manager as well as the event's data.
    eventItems = {
        {EventId::SHOW_PLACE_LETTER_MESSAGE, {this, &Self::ShowPlaceLetterMessage}},
        {EventId::CHARACTER_SPEAK_ALIGNMENTS,
         {this,
          [this](const StoryNodeEventData& eventData) {
              SetQuellanAlignment(*storyManager, eventData);
          }}},
    };
}

// Needs a CodebreakHud in the scene. Its holder becomes the parent, so the HUD's ClearMessages
// also removes this message.
Ref<Dudu::TutorialMessage> CodebreakStoryEventResolver::ShowTutorialMessage(std::string label) {
    const auto message = Instantiate<Dudu::TutorialMessage>(
        TutorialMessageTemplate, FindComponent<CodebreakHud>()->messagesTransform);
    message->SetLabelText(std::move(label));
    return message;
}

Ref<Dudu::Codebreak::CodebreakTutorialArrow>
CodebreakStoryEventResolver::ShowTutorialArrow(Vector3 localPosition, Quaternion localRotation) {
    const auto arrow = Instantiate<Dudu::Codebreak::CodebreakTutorialArrow>(
        TutorialArrowTemplate, FindComponent<CodebreakHud>()->messagesTransform);
    arrow->GetObject()->SetLocalPosition(localPosition);
    arrow->GetObject()->SetLocalRotation(localRotation);
    return arrow;
}

void CodebreakStoryEventResolver::ShowPlaceLetterMessage(const StoryNodeEventData&) {
    storyManager->SetCanvasVisible(false);
    // Released by UnlockAndPlayNextDialogue once a letter is placed; the story waits on that call.
    storyManager->SetIsLocked(true);
    const Ref<CodebreakHud> hud = FindComponent<CodebreakHud>();
    const Ref<CodeInputMenu> tray = FindComponent<CodeInputMenu>();
    const Ref<CodeEntryArea> board = FindComponent<CodeEntryArea>();
    // The lesson comes while the game is paused for its intro, tray and all; its letters must show.
    if (const Ref<Dudu::MotionManager> motions = tray->GetComponent<Dudu::MotionManager>())
        motions->Resume();
    tray->PlayOpenCover(0);
    // With no slots, or an empty first one, the arrow and the pulses are left out, but the message
    // and the placement handler are still set up, so the lesson can end.
    const Ref<CodeInputLabel> label =
        tray->slots.empty() ? nullptr : tray->slots.front()->CurrentLabel();
    if (label) {
        // Over the letter, in the space of the messages' holder.
        const Vector3 above =
            hud->messagesTransform->InverseTransformPoint(label->GetObject()->GetPosition());
        m_Arrow = ShowTutorialArrow(above + Vector3::Up * ArrowRise, {});
        m_Arrow->AnimateIn();
        m_Letter = label->GetLabelText();
        // Every space that wants this letter pulses, so a letter used three times in the code
        // lights three spaces.
        for (const Ref<CodeEntrySlot>& slot : board->slots) {
            if (slot->desiredLetter == m_Letter)
                slot->PlayTargetPulseEffect();
        }
        label->onSelected.Add(this, &CodebreakStoryEventResolver::OnLetterPicked);
    }
    m_Message = ShowTutorialMessage(std::string(PlaceLetterText));
    // The message takes no input of its own while the player drags a letter.
    m_Message->isInteractionEnabled = false;
    // The place is taken from the middle of the screen.
    m_Message->GetRect()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    m_Message->GetRect()->SetAnchoredPosition(MessagePlace);
    m_Message->AnimateIn();
    // Any correct letter ends the lesson, not just the one under the arrow.
    tray->onCorrectAnswerEntered.Add(this, &CodebreakStoryEventResolver::OnFirstLetterPlaced);
}

void CodebreakStoryEventResolver::OnLetterPicked() {
    // Only the arrow leaves at this point; the message and the pulses stay to show where the
    // letter goes.
    if (m_Arrow)
        m_Arrow->AnimateOut();
}

void CodebreakStoryEventResolver::OnFirstLetterPlaced() {
    // Removed first, so later letters do not unlock the story a second time.
    if (const auto tray = FindComponent<CodeInputMenu>())
        tray->onCorrectAnswerEntered.Remove(this,
                                            &CodebreakStoryEventResolver::OnFirstLetterPlaced);
    if (m_Message)
        m_Message->AnimateOut();
    if (const auto board = FindComponent<CodeEntryArea>()) {
        // Every slot is stopped without comparing letters, since the one placed may differ from
        // the one that was pulsing.
        for (const Ref<CodeEntrySlot>& slot : board->slots)
            slot->StopTargetPulseEffect();
    }
    // A second passes between the placement and the next dialogue, and the canvas is shown again
    // before that dialogue plays.
    Dudu::ComponentExtensions::DelayAction(this, LessonEndDelay,
                                           {this, [this] {
                                                storyManager->SetCanvasVisible(true);
                                                storyManager->UnlockAndPlayNextDialogue();
                                            }});
}

void CodebreakStoryEventResolver::OnDestroy() {
    // The overlays hang under the HUD's holder and not under this object, so they need removing
    // separately, unless the manager or its canvas has already gone.
    const Ref<CodebreakGameManager> manager = CodebreakGameManager::Instance();
    if (manager && manager->canvasTransform)
        RemoveLessonOverlays();
}

}
