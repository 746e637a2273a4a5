#pragma once

#include "minigames/framework/menus/menu_panel.h"
#include "minigames/framework/menus/scroll_page_rect.h"
#include "minigames/framework/pauseable.h"

namespace Dudu {

/// The card just before play, which a tap anywhere or a key sends away. It keeps a
/// `PopoverContentView` above it dimmed.
class HowToPlayInfoMessage : public MenuPanel, public ClickHandler, public IPauseable {
public:
    /// Where the game begins to play.
    Action<> onAnimateOutCompleted;
    Ref<Text> startTextField;
    Ref<SceneObject> tapToStartMessageObject;
    Ref<SceneObject> keyboardControlsObject;
    /// The game sets these before the card's first frame.
    bool isKeyboardControlsVisible = false;
    bool isTouchEnabled = false;

    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    /// Leaves the keys on.
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});
    void Pause() override;
    void Resume() override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override { Dismiss(); }

private:
    void Dismiss();

    LUM_TYPE(HowToPlayInfoMessage)
};

/// A game's instructions, on pages.
class InstructionScreenPanel : public MenuPanel {
public:
    InstructionScreenPanel() { backgroundAlpha = 0.6f; }

    Action<> onAnimateOutStarted;
    Action<> onAnimateOutCompleted;
    Action<> onClosed;
    Ref<Template> PageButtonTemplate;
    Ref<ScrollPageRect> scrollRect;
    Ref<SceneObject> pageButtonContainerTransform;
    /// May be absent. It starts hidden.
    Ref<SceneObject> keyboardControlsInfoObject;
    /// By default every text on the pages that is named "Label".
    std::vector<Ref<Text>> labelTextFields;

    /// Logs an error, and changes nothing, for a label that the pages do not have.
    void SetLabel(int index, std::string value);
    Ref<SceneObject> GetLabelContainer(int index) const;
    void AnimateIn(float startDelay = 0);
    void AnimateOut(float startDelay = 0);

    void OnEventClosePress();
    void OnEventShowNextPress() { Raise({scrollRect, &ScrollPageRect::NextPage}); }
    void OnEventShowPreviousPress() { Raise({scrollRect, &ScrollPageRect::PreviousPage}); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    LUM_TYPE(InstructionScreenPanel)
};

}
