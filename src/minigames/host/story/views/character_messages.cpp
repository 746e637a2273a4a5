/*
 * Fills a message with a character's line, portrait and name, and for a decision adds the options
 * beneath it. Speaker data comes from the story manager, whose list must hold the character. A
 * decision message keeps its options hidden while the text is being written and slides them in on
 * completion. A pick in the list runs the layout again.
 */
#include "minigames/host/story/views/character_messages.h"

#include "engine/ui/text/text.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/decision_options.h"

LUM_DESCRIBE(Decisions::Story::DialogueCharacterMessage, Decisions::Story::DialogueMessage,
             Fields(portrait, nameText))
LUM_DESCRIBE(Decisions::Story::DecisionCharacterMessage, Decisions::Story::DialogueCharacterMessage,
             Fields(optionsList), Watched(isPaused))

namespace Decisions::Story {
namespace {

/// How far the options list reaches up into the bubble.
constexpr float OptionsOverlap = 20;

}

// GetExistingCharacter throws when the story lacks the speaker, so the callers need no null test.
// Use the reference at once, as it points into the manager's list.
const GameStoryCharacterData&
DialogueCharacterMessage::SpeakerOf(const StoryNodeDialogueData& line) const {
    return StoryManager::Of(*this)->GetExistingCharacter(line.character, line.isSecondary);
}

void DialogueCharacterMessage::SetData(const StoryNodeDialogueData& line) {
    DialogueMessage::SetData(line);
    const GameStoryCharacterData& speaker = SpeakerOf(line);
    portrait->SetCharacter(line.CharacterType());
    // The expression comes from the line, not from the one stored for the character; the speaker
    // supplies just the conditions.
    portrait->SetExpression(StoryCharacterExpressionType(line.expression), speaker.conditions);
    nameText->SetText(speaker.name);
}

void DialogueCharacterMessage::UpdateData(const StoryNodeDialogueData& line) {
    DialogueMessage::UpdateData(line);
    // Name and portrait character are not set again here, so the new line has to belong to the
    // same speaker.
    portrait->TransitionExpression(StoryCharacterExpressionType(line.expression),
                                   SpeakerOf(line).conditions);
}

void DialogueCharacterMessage::AnimateInText(float startDelay) {
    DialogueMessage::AnimateInText(startDelay);
    portrait->Bounce(startDelay);
}

void DecisionCharacterMessage::OnCreate() {
    DialogueCharacterMessage::OnCreate();
    optionsList->onSelected = {this, &Self::OnUpdateLayout};
}

void DecisionCharacterMessage::SetData(const StoryNodeDialogueData& line,
                                       const StoryOptions& options,
                                       const std::vector<int>& selectedDecisions) {
    SetData(line);
    bubble->SetArrowVisible(false);
    optionsList->SetData(options, selectedDecisions);
    OnUpdateLayout();
}

void DecisionCharacterMessage::SetHorizAlign(StoryMessageHorizAlign value) {
    DialogueCharacterMessage::SetHorizAlign(value);
    optionsList->SetHorizAlign(value);
}

void DecisionCharacterMessage::AnimateInText(float startDelay) {
    // First, because a line without words completes inside the call below.
    optionsList->SetVisible(false);
    DialogueCharacterMessage::AnimateInText(startDelay);
}

void DecisionCharacterMessage::OnAnimateInTextComplete() {
    // The list has to show first: at alpha zero the buttons would slide in unseen.
    optionsList->SetVisible(true);
    optionsList->AnimateIn(0);
}

void DecisionCharacterMessage::OnFontSizeChanged() {
    optionsList->SetFontSizeOption(StoryManager::Of(*this)->fontSizeOption);
    DialogueCharacterMessage::OnFontSizeChanged();
}

void DecisionCharacterMessage::OnUpdateLayout() {
    const Ref<RectTransform> list = optionsList->GetRect();
    const float bubbleBottom =
        messagesTransform->GetAnchoredPosition().y - bubble->GetRect()->GetHeight();
    // With the messages at y -50 and a bubble 200 high, the bottom lies at -250 and the list goes
    // to -230, 20 units up into the bubble.
    list->SetAnchoredPosition({list->GetAnchoredPosition().x, bubbleBottom + OptionsOverlap});
    DialogueCharacterMessage::OnUpdateLayout();
}

void DecisionCharacterMessage::SelectRandomDecision() {
    optionsList->SelectDecision(Dudu::RandomUtil::GetRange(0, optionsList->GetCount() - 1));
}

}
