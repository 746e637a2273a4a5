#pragma once

#include "minigames/host/story/views/dialogue_character.h"
#include "minigames/host/story/views/dialogue_message.h"

namespace Decisions::Story {

class DecisionOptionsList;
struct GameStoryCharacterData;

/// A line beside its speaker's portrait and name.
class DialogueCharacterMessage : public DialogueMessage {
public:
    void SetData(const StoryNodeDialogueData& line) override;
    void UpdateData(const StoryNodeDialogueData& line) override;
    void AnimateInText(float startDelay) override;
    /// For messages whose figure turns with the side on which it stands.
    virtual void SetFacingDirection(StoryCharacterFaceDirection direction) {}

    Ref<DialogueCharacterPortrait> GetPortrait() const { return portrait; }

private:
    const GameStoryCharacterData& SpeakerOf(const StoryNodeDialogueData& line) const;

    Ref<DialogueCharacterPortrait> portrait;
    Ref<Text> nameText;

    LUM_TYPE(DialogueCharacterMessage)
};

/// A character's question, with the options below it. They come in once it has been written.
class DecisionCharacterMessage : public DialogueCharacterMessage {
public:
    using DialogueCharacterMessage::SetData;
    void SetData(const StoryNodeDialogueData& line, const StoryOptions& options,
                 const std::vector<int>& selectedDecisions);
    void SetHorizAlign(StoryMessageHorizAlign value) override;
    void AnimateInText(float startDelay) override;
    StoryMessageActionType MessageType() const override { return StoryMessageActionType::DECISION; }

    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }
    void SelectRandomDecision();

private:
    void OnCreate() override;
    void OnUpdateLayout() override;
    void OnAnimateInTextComplete() override;
    void OnFontSizeChanged() override;

    Ref<DecisionOptionsList> optionsList;
    bool isPaused = false;

    LUM_TYPE(DecisionCharacterMessage)
};

}
