#pragma once

#include "minigames/framework/menus/menu_panel.h"

namespace Dudu {

/// A game's first screen: its name behind a mask that opens, and a play button.
class TitleScreen : public MenuPanel {
public:
    TitleScreen() { backgroundAlpha = 0.6f; }

    Action<> onAmimateOutStarted;
    /// When the player has started the game and the screen is gone.
    Action<> onClosed;
    Ref<RectTransform> maskTransform;
    Ref<SceneObject> playButtonObject;
    std::vector<Ref<Component>> onPressDisableBehaviours;

    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    void AnimateOut(Action<> onComplete = {});
    void OnEventStartPress();

private:
    void OnCreate() override;
    void OnFrame() override;

    MotionPtr ResizeMask(float from, float to, float startDelay);
    MotionPtr ScalePlayButton(float scale, const MotionTiming& timing);
    void SetPlayButtonPulsing(bool isPulsing);
    void CalmPlayButton();

    float m_MaskYSize = 0;

    LUM_TYPE(TitleScreen)
};

}
