/*
 * Keeps one dialogue or decision message on screen and decides how each new line takes its place.
 * A dialogue line of the same format and template refills the current message when its speaker
 * goes on talking, and otherwise waits for that message to animate out. A line of another kind, or
 * any decision, removes the old message at once. New messages pass through `CreateMessage`, which
 * abandons the story when a part is missing, and then `Introduce`, which makes them current, hangs
 * them on the anchor of their side and starts their entrance. Letting a message go runs through
 * `ReleaseCurrent`, which also lifts the input lock of a replacement.
 */
#include "minigames/host/story/views/story_messages_list.h"

#include "minigames/host/story/data/story_util.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/character_messages.h"
#include "minigames/host/story/views/story_template_manager.h"

LUM_DESCRIBE(Decisions::Story::DialogueMessageAlignmentPosition, Engine::Behaviour,
             Fields(speakingSide, horizAlign, faceDirection, rises, CharacterMessageTemplate))
LUM_DESCRIBE(Decisions::Story::StoryMessagesList, Engine::Behaviour)

namespace Decisions::Story {
namespace {

/// A new message's words follow its entrance by this much.
constexpr float TextDelay = 0.1f;

}

// The anchors are gathered once, hidden ones included, so an anchor added to the list later is not
// found by `GetAnchor`.
void StoryMessagesList::OnCreate() {
    alignmentPositions =
        GetComponentsInChildren<DialogueMessageAlignmentPosition>(Search::WithInactive);
}

Ref<DialogueMessage> StoryMessagesList::ShowDialogue(int format, const StoryNodeDialogueData& line,
                                                     StoryCharacterSpeakSide speakingSide,
                                                     float startDelay) {
    // The template is compared as well as the format, because a narrator, a character and an
    // anchor with its own template can share a format and still need different objects. A message
    // that is already leaving does not count either: a line that arrives during a replacement
    // clears it away and is built at once.
    const bool followsItsKind = currentMessage && !m_IsReplacing && messageFormat == format &&
                                messageType == StoryMessageActionType::DIALOGUE &&
                                m_MessageTemplate == DialogueTemplateOf(line, format, speakingSide);
    // Written after the comparison above, which needs the values of the message before.
    messageType = StoryMessageActionType::DIALOGUE;
    messageFormat = format;
    if (!followsItsKind) {
        RemoveCurrent();
        CreateDialogue(format, line, speakingSide, startDelay);
    } else if (ContinuesCurrentMessage(line) && GetAnchor(speakingSide)) {
        // Only the words come in anew, so they start at `startDelay` itself, without the
        // `TextDelay` that a new message adds. The anchor was tested first because
        // `SetMessageSpeakPosition` uses it unchecked; a side without one goes to the branch
        // below, where `CreateMessage` ends the story.
        currentMessage->UpdateData(line);
        SetMessageSpeakPosition(currentMessage, speakingSide);
        currentMessage->AnimateInText(startDelay);
    } else {
        ReplaceWithDialogue(format, line, speakingSide, startDelay);
    }
    return currentMessage;
}

// Needs a current message. A character may change expression and keep the message, while a
// narrator's line with another expression gets a new one.
bool StoryMessagesList::ContinuesCurrentMessage(const StoryNodeDialogueData& line) const {
    return currentMessage->CharacterType() == line.CharacterType() &&
           (!StoryUtil::IsNarrator(line.CharacterType()) ||
            currentMessage->ExpressionType() == line.expression);
}

void StoryMessagesList::ReplaceWithDialogue(int format, const StoryNodeDialogueData& line,
                                            StoryCharacterSpeakSide speakingSide,
                                            float startDelay) {
    // The flag tells `ReleaseCurrent` that the lock on the next line is this list's own to lift.
    // Both are set before the old message starts to leave.
    m_IsReplacing = true;
    StoryManager::Of(*this)->isInteractionEnabled = false;
    // The line and the other arguments are captured by value, since this runs when the old message
    // has left and the caller's references may be gone by then.
    const auto replace = [=, this] {
        // Removal comes first: it clears the flag and unlocks input, and after `CreateDialogue` it
        // would destroy the new message instead of the old.
        RemoveCurrent();
        CreateDialogue(format, line, speakingSide, startDelay);
    };
    currentMessage->AnimateOut(0, {this, replace});
}

// A narrator's line takes the narrator template whatever its side. For a character, the template
// on the side's anchor comes before the story's own for that format.
Ref<Template> StoryMessagesList::DialogueTemplateOf(const StoryNodeDialogueData& line, int format,
                                                    StoryCharacterSpeakSide speakingSide) const {
    if (StoryUtil::IsNarrator(line.CharacterType()))
        return StoryTemplateManager::Of(*this)->GetDialogueMessageTemplate(
            StoryMessagePresenterType::NARRATOR, format);
    if (const auto anchor = GetAnchor(speakingSide); anchor && anchor->CharacterMessageTemplate)
        return anchor->CharacterMessageTemplate;
    return StoryTemplateManager::Of(*this)->GetDialogueMessageTemplate(
        StoryMessagePresenterType::CHARACTER, format);
}

void StoryMessagesList::CreateDialogue(int format, const StoryNodeDialogueData& line,
                                       StoryCharacterSpeakSide speakingSide, float startDelay) {
    const Ref<Template> original = DialogueTemplateOf(line, format, speakingSide);
    // Kept so that `ShowDialogue` can tell whether the next line would use the same template.
    m_MessageTemplate = original;
    if (const Ref<DialogueMessage> message = CreateMessage(original, format, line, speakingSide)) {
        message->SetData(line);
        Introduce(message, speakingSide, startDelay);
    }
}

// A decision is not refilled: even after another decision of the same format, the old message goes
// at once. Recording the type keeps a later dialogue line from refilling the decision.
Ref<DecisionCharacterMessage>
StoryMessagesList::ShowDecision(int format, const StoryNodeDialogueData& line,
                                const StoryOptions& options,
                                const std::vector<int>& selectedDecisions,
                                StoryCharacterSpeakSide speakingSide, float startDelay) {
    RemoveCurrent();
    messageType = StoryMessageActionType::DECISION;
    messageFormat = format;
    // Image choices belong to no speaker, so the list needs an anchor for the side `NONE`; without
    // it `CreateMessage` ends the story.
    if (format == DecisionFormatOption::IMAGE_SELECT)
        speakingSide = StoryCharacterSpeakSide::NONE;
    const Ref<Template> original =
        StoryTemplateManager::Of(*this)->GetDecisionMessageTemplate(format);
    const auto message =
        CreateMessage(original, format, line, speakingSide).As<DecisionCharacterMessage>();
    if (message) {
        message->SetData(line, options, selectedDecisions);
        Introduce(message, speakingSide, startDelay);
    }
    return message;
}

// The checks run before anything is instantiated, so a failure leaves no object behind. The figure
// is asked for only where the template carries a `DialogueCharacterMessage`; a template without
// one needs no entry for its speaker.
Ref<DialogueMessage> StoryMessagesList::CreateMessage(Ref<Template> original, int format,
                                                      const StoryNodeDialogueData& line,
                                                      StoryCharacterSpeakSide speakingSide) {
    const Ref<StoryManager> story = StoryManager::Of(*this);
    if (!original)
        story->Abandon(fmt::format("line {} has no template for format {}", line.id, format));
    else if (!GetAnchor(speakingSide))
        story->Abandon(fmt::format("there is no anchor for the side {}", EnumName(speakingSide)));
    else if (original->GetComponent<DialogueCharacterMessage>() &&
             !StoryTemplateManager::Of(*this)->CanShow(line.CharacterType()))
        story->Abandon(fmt::format("speaker {} has no figure", line.CharacterType()));
    else
        // Made beside the list, which may be hidden: a message sets itself up when first active.
        return Instantiate<DialogueMessage>(original, story->canvasTransform);
    return nullptr;
}

// The side must have an anchor, which `CreateMessage` has checked. With a `startDelay` of 0.5 the
// message enters at 0.5 seconds and its words at 0.6.
void StoryMessagesList::Introduce(Ref<DialogueMessage> message,
                                  StoryCharacterSpeakSide speakingSide, float startDelay) {
    currentMessage = message;
    SetMessageSpeakPosition(message, speakingSide);
    message->AnimateInText(startDelay + TextDelay);
    message->AnimateIn(startDelay);
}

Ref<DialogueMessageAlignmentPosition>
StoryMessagesList::GetAnchor(StoryCharacterSpeakSide speakingSide) const {
    const auto* anchor = FindEntry(alignmentPositions, speakingSide,
                                   [](const auto& each) { return each->speakingSide; });
    return anchor ? *anchor : nullptr;
}

// The anchor must exist, as it is used untested. It decides the parent, the growth direction and
// the alignment, and for a message with a portrait also the way that it faces.
void StoryMessagesList::SetMessageSpeakPosition(Ref<DialogueMessage> message,
                                                StoryCharacterSpeakSide speakingSide) {
    const Ref<DialogueMessageAlignmentPosition> anchor = GetAnchor(speakingSide);
    message->SetParentTransform(anchor->GetObject());
    message->SetRises(anchor->rises);
    message->SetHorizAlign(anchor->horizAlign);
    if (const auto withPortrait = message.As<DialogueCharacterMessage>())
        withPortrait->SetFacingDirection(anchor->faceDirection);
}

// Input is turned on again only if a replacement was under way, so that a lock set elsewhere for
// another reason is left alone. The flag and the reference are both emptied here, so a second call
// gives none.
Ref<DialogueMessage> StoryMessagesList::ReleaseCurrent() {
    // However a replacement ends, taps must work again.
    if (std::exchange(m_IsReplacing, false))
        StoryManager::Of(*this)->isInteractionEnabled = true;
    return std::exchange(currentMessage, {});
}

// The list lets go of the message before it starts to leave, so another can become current
// meanwhile. The callback belongs to the message and destroys it at the end of its exit.
void StoryMessagesList::AnimateOutCurrent(float startDelay) {
    if (const Ref<DialogueMessage> message = ReleaseCurrent())
        message->AnimateOut(startDelay, {message, [message] { Destroy(message->GetObject()); }});
}

void StoryMessagesList::RemoveCurrent() {
    if (const Ref<DialogueMessage> message = ReleaseCurrent())
        Destroy(message->GetObject());
}

// With no message there is nothing to wait for, so an empty list counts as complete.
bool StoryMessagesList::IsAnimatedInCompleted() const {
    return !currentMessage || currentMessage->IsAnimateInCompleted();
}

}
