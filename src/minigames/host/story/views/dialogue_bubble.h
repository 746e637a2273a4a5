#pragma once

#include "minigames/host/story/data/story_node_data.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Decisions::Story {

enum class DialogueBubbleArrowAlignment { TOP, BOTTOM };

/// Sets a label that stands in a layout to a text, no wider than `maxWidth`.
void FitLabelToText(Ref<Text> label, const std::string& text, float maxWidth);

/// The bouncing arrow that says that a line is complete.
class DialogueBubbleNextArrow : public Behaviour {
public:
    void SetVisible(bool visible) { GetObject()->SetActive(visible); }
    /// Only the first call does anything.
    void Show(float startDelay);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<SceneObject> contentTransform;
    Ref<Image> borderImage;
    Ref<CanvasGroup> canvasGroup;
    float bouncePosition = 0;
    float bounceSpeed = 0;
    float bounceDistance = 0;
    float borderPulsePosition = 0;
    float borderPulseSpeed = 0;
    float minAlpha = 0;
    float maxAlpha = 1;

    bool isVisible = false;

    LUM_TYPE(DialogueBubbleNextArrow)
};

/// A speech bubble that writes its text a few characters a frame.
class DialogueBubble : public Behaviour {
public:
    /// Runs when the text is complete.
    Action<> onComplete;

    /// Takes its final size, and shows the whole text until `AnimateIn`.
    void SetText(const std::vector<StoryNodeTextData>& segments);
    void SetFontSize(StoryFontSizeOption option);
    void SetArrowVisible(bool visible) { nextArrow->SetVisible(visible); }
    void SetArrowAlignment(DialogueBubbleArrowAlignment alignment);

    void AnimateIn(float delay);
    void Bounce(float delay);
    void SetCompleted();
    bool IsCompleted() const { return isCompleted; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void FitToText();
    void WriteNextChunk();
    void OnLayoutUpdate();

    Ref<Text> labelText;
    Ref<DialogueBubbleNextArrow> nextArrow;
    /// The bubble's pointer.
    Ref<RectTransform> arrowTransform;
    DialogueBubbleArrowAlignment arrowAlign = DialogueBubbleArrowAlignment::TOP;
    float maxWidth = 700;
    /// Characters a frame.
    int writeSpeed = 8;
    /// Set in a template, the first line waits out its delay before it is written.
    bool isWaiting = false;

    /// The stretches of text between the inline events; none is empty.
    std::vector<std::string> currentValues;
    std::string currentText;
    std::string writtenText;
    /// The segment that is being written, and the bytes of it that are.
    size_t position = 0;
    size_t writeIndex = 0;
    float startDelay = 0;
    float passedTime = 0;
    float fontSize = 50;
    Vector3 restScale = Vector3::One;
    bool isWriting = false;
    bool isCompleted = false;

    LUM_TYPE(DialogueBubble)
};

}
