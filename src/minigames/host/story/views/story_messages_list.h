#pragma once

#include "minigames/host/story/views/dialogue_message.h"

namespace Decisions::Story {

class DecisionCharacterMessage;

/// Where the messages of one speaking side hang.
class DialogueMessageAlignmentPosition : public Behaviour {
public:
    StoryCharacterSpeakSide speakingSide = StoryCharacterSpeakSide::LEFT;
    StoryMessageHorizAlign horizAlign = StoryMessageHorizAlign::CENTER;
    StoryCharacterFaceDirection faceDirection = StoryCharacterFaceDirection::LEFT;
    /// Its messages stand on it and grow upward, as at the foot of the screen, where otherwise they
    /// hang from it.
    bool rises = false;
    /// Where set, the characters' lines here take this template in place of the story's, so that
    /// a game can lay its speaker out otherwise where its screen leaves other room.
    Ref<Template> CharacterMessageTemplate;

    Vector2 GetAnchoredPosition() const { return GetRect()->GetAnchoredPosition(); }
    void SetAnchoredPosition(Vector2 position) { GetRect()->SetAnchoredPosition(position); }

    LUM_TYPE(DialogueMessageAlignmentPosition)
};

/// The story's one message area. A message that it has no template, figure or anchor for ends the
/// story, and none is shown.
class StoryMessagesList : public Behaviour {
public:
    /// Gives the message that is current on return: the old one while it makes way for the new.
    Ref<DialogueMessage> ShowDialogue(int format, const StoryNodeDialogueData& line,
                                      StoryCharacterSpeakSide speakingSide, float startDelay);
    Ref<DecisionCharacterMessage> ShowDecision(int format, const StoryNodeDialogueData& line,
                                               const StoryOptions& options,
                                               const std::vector<int>& selectedDecisions,
                                               StoryCharacterSpeakSide speakingSide,
                                               float startDelay);
    /// After either of these there is no current message.
    void AnimateOutCurrent(float startDelay = 0);
    void RemoveCurrent();

    bool HasCurrentMessage() const { return bool(currentMessage); }
    Ref<DialogueMessage> GetCurrentMessage() const { return currentMessage; }
    bool IsAnimatedInCompleted() const;
    void CompleteMessageAnimateIn() { currentMessage->CompleteMessageAnimateIn(); }
    void SetVisible(bool visible) { GetObject()->SetActive(visible); }

    /// None when the side has no anchor.
    Ref<DialogueMessageAlignmentPosition> GetAnchor(StoryCharacterSpeakSide speakingSide) const;
    void SetMessageSpeakPosition(Ref<DialogueMessage> message,
                                 StoryCharacterSpeakSide speakingSide);

private:
    void OnCreate() override;

    bool ContinuesCurrentMessage(const StoryNodeDialogueData& line) const;
    Ref<Template> DialogueTemplateOf(const StoryNodeDialogueData& line, int format,
                                     StoryCharacterSpeakSide speakingSide) const;
    void ReplaceWithDialogue(int format, const StoryNodeDialogueData& line,
                             StoryCharacterSpeakSide speakingSide, float startDelay);
    void CreateDialogue(int format, const StoryNodeDialogueData& line,
                        StoryCharacterSpeakSide speakingSide, float startDelay);
    /// None, with the story abandoned, when something that it needs is missing.
    Ref<DialogueMessage> CreateMessage(Ref<Template> original, int format,
                                       const StoryNodeDialogueData& line,
                                       StoryCharacterSpeakSide speakingSide);
    void Introduce(Ref<DialogueMessage> message, StoryCharacterSpeakSide speakingSide,
                   float startDelay);
    Ref<DialogueMessage> ReleaseCurrent();

    Ref<DialogueMessage> currentMessage;
    StoryMessageActionType messageType = StoryMessageActionType::NONE;
    int messageFormat = -1;
    Ref<Template> m_MessageTemplate;
    std::vector<Ref<DialogueMessageAlignmentPosition>> alignmentPositions;
    /// The current message is leaving to make way for another speaker's.
    bool m_IsReplacing = false;

    LUM_TYPE(StoryMessagesList)
};

}
