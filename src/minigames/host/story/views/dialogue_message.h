#pragma once

#include "minigames/host/story/views/dialogue_bubble.h"

namespace Decisions::Story {

class StoryManager;

enum class StoryMessageActionType { NONE = -1, DIALOGUE, DECISION };

/// Hangs a rectangle from the top of its parent, at the left, the middle or the right.
void AlignAtTop(RectTransform& rect, StoryMessageHorizAlign align);

/// A line on screen: a bubble that enters in the line's tone. The base of every message.
class DialogueMessage : public Behaviour {
public:
    virtual void SetData(const StoryNodeDialogueData& line);
    /// The next line of the same speaker.
    virtual void UpdateData(const StoryNodeDialogueData& line);
    void SetParentTransform(Ref<SceneObject> parent) { GetObject()->SetParent(parent, false); }
    virtual void SetHorizAlign(StoryMessageHorizAlign value);
    /// Stands on its anchor and grows upward from there, at the next alignment.
    void SetRises(bool rises) { m_Rises = rises; }
    void SetCenterAligned() { GetRect()->SetPivot({0.5f, 0.5f}); }
    void SetVisible(bool visible);

    virtual void AnimateIn(float startDelay, Action<> onComplete = {});
    virtual void AnimateOut(float startDelay, Action<> onComplete = {});
    virtual void AnimateInText(float startDelay);
    void CompleteMessageAnimateIn() { bubble->SetCompleted(); }
    void SetOnAnimateInComplete(Action<> callback) { bubble->onComplete = std::move(callback); }
    bool HasBubble() const { return bool(bubble); }
    bool IsAnimateInCompleted() const { return HasBubble() && bubble->IsCompleted(); }

    virtual StoryMessageActionType MessageType() const { return StoryMessageActionType::DIALOGUE; }
    int CharacterType() const { return messageData.CharacterType(); }
    int ExpressionType() const { return messageData.expression; }
    /// Where it rests, in its anchor's space.
    Vector3 GetStartPosition() const { return startPosition; }
    Ref<CanvasGroup> GetCanvasGroup() const { return canvasGroup; }

protected:
    void OnCreate() override;
    virtual void OnUpdateLayout();
    virtual void OnAnimateInTextComplete() {}
    virtual void OnFontSizeChanged();

    /// Holds the bubble.
    Ref<RectTransform> messagesTransform;
    Ref<DialogueBubble> bubble;

private:
    void ApplyFontSize();
    void ShowLine(const StoryNodeDialogueData& line);

    /// Used when there is no `bubble`.
    Ref<Template> BubbleTemplate;
    DialogueBubbleArrowAlignment arrowAlign = DialogueBubbleArrowAlignment::TOP;
    Ref<RectTransform> containerTransform;
    Ref<CanvasGroup> canvasGroup;
    /// The margin around the bubble.
    Vector2 messageOffset{30, 40};
    float minHeight = 200;
    bool usePlayerFontSizePreferences = true;

    StoryNodeDialogueData messageData;
    Vector3 startPosition;
    bool m_Rises = false;

    LUM_TYPE(DialogueMessage)
};

/// A bubble with no speaker beside it.
class DialogueNarratorMessage : public DialogueMessage {
    LUM_TYPE(DialogueNarratorMessage)
};

}
