#pragma once

#include "engine/ui/layout/insets.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/host/story/data/story_node_data.h"

namespace Engine {
class CanvasGroup;
class RowLayout;
class Text;
}

namespace Dudu {
class Motion;
}

namespace Decisions {

/// The story engine's plain button.
class DefaultButton : public Behaviour, public ClickHandler {
public:
    Event<> onClick;

    virtual void SetVisible(bool visible) { GetObject()->SetActive(visible); }
    bool IsInteractable() const { return isInteractive; }
    void SetInteractable(bool interactable) { isInteractive = interactable; }
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    bool isInteractive = true;

    LUM_TYPE(DefaultButton)
};

}

namespace Decisions::Story {

/// One numbered option.
class DecisionOptionButton : public DefaultButton {
public:
    bool isSelected = false;

    const StoryNodeOptionData& GetOptionData() const { return optionData; }
    void SetData(const StoryNodeOptionData& option);
    void SetNum(int number);
    void SetFontSizeOption(StoryFontSizeOption option);
    void SetAlignment(StoryMessageHorizAlign align);
    void SetRowLayoutPadding(const Insets& padding);
    void SetIcon(Ref<Template> IconTemplate, Vector3 localPosition);
    void SetVisible(bool visible) override;
    void SetDisabled();
    /// For buttons that mark an option which was taken before.
    virtual void AddPlayedMessage() {}
    virtual void RemovePlayedMessage() {}
    void AddClickListener(const Action<>& callback) { onClick.Add(callback); }
    float GetDisplayHeight() const { return GetRect()->GetHeight(); }

    // The caller runs these motions.
    std::shared_ptr<Dudu::Motion> AnimateIn(float duration, float startDelay);
    std::shared_ptr<Dudu::Motion> AnimateOut(float duration, float startDelay);

private:
    void OnCreate() override;
    void FitToText();

    Ref<Text> labelText;
    Ref<Text> numText;
    Ref<CanvasGroup> canvasGroup;
    Ref<RowLayout> rowLayoutGroup;
    float maxWidth = 400;

    StoryNodeOptionData optionData;
    float fontSize = 40;

    LUM_TYPE(DecisionOptionButton)
};

/// A decision's buttons. The picked one stays while the others slide away, and then the story
/// hears of it.
class DecisionOptionsList : public Behaviour {
public:
    /// After the buttons have been made.
    Action<> onUpdated;
    Action<> onSelected;

    /// `selectedDecisions` are the nodes that earlier picks led to.
    void SetData(const StoryOptions& nodeOptions, const std::vector<int>& selectedDecisions);
    void Clear();
    int GetCount() const { return int(options.size()); }
    Ref<DecisionOptionButton> GetOption(int index) const { return options.at(index); }

    void SetHorizAlign(StoryMessageHorizAlign value);
    void SetFontSizeOption(StoryFontSizeOption option);
    /// Moves the buttons from `index` on.
    void OffsetOptionPositions(int index, Vector2 offset);
    /// Hidden buttons cannot be tapped either.
    void SetVisible(bool visible);
    void SetInteractable(bool interactable);

    void AnimateIn(float startDelay);
    void SelectDecision(int index);
    void AnimateOutOption(Action<> onComplete);

private:
    void OnLayoutUpdate();
    std::vector<std::shared_ptr<Dudu::Motion>> Highlight(Ref<SceneObject> picked) const;

    Ref<Template> DecisionOptionTemplate;
    Ref<SceneObject> contentTransform;
    Ref<CanvasGroup> canvasGroup;
    float startY = 0;
    float padding = 30;
    StoryMessageHorizAlign horizAlign = StoryMessageHorizAlign::LEFT;

    std::vector<Ref<DecisionOptionButton>> options;
    /// A pick is under way.
    bool isLocked = false;

    LUM_TYPE(DecisionOptionsList)
};

}
