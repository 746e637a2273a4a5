#pragma once

#include "floors.h"
#include "ui/stack/ui_screen.h"

namespace Engine {
class Image;
}

namespace Hub {

/// Covers a scene while something in it loads.
class Play_LoadingScreen : public Behaviour {
public:
    enum class Dudu { ProgressBar, Spinner, Blank };

    void Open(Dudu mode);
    /// The overlay goes once the spinner has shrunk away.
    void Close();
    void SetMode(Dudu mode);

    float GetLoadPercentage() const { return m_LoadPercentage; }
    /// From 0 to 1. The bar stands for what is left to do.
    void SetLoadPercentage(float value);

private:
    void OnStart() override { SetMode(m_StartingMode); }

    Dudu m_StartingMode = Dudu::ProgressBar;
    float m_LoadPercentage = 0;
    Ref<RectTransform> m_LoadingBarParent;
    Ref<Image> m_LoadingBar;
    Ref<Image> m_Spinner;

    LUM_TYPE(Play_LoadingScreen)
};

// Overlays of the screen stack that are told apart only by their class.

class Play_Chat_Overlay_UIScreen : public GenericTween_UIScreen {
    LUM_TYPE(Play_Chat_Overlay_UIScreen)
};

class Play_HomeIsland_UIScreen : public GenericTween_UIScreen {
    LUM_TYPE(Play_HomeIsland_UIScreen)
};

class Play_LotteryFountain_UIScreen : public GenericTween_UIScreen {
    LUM_TYPE(Play_LotteryFountain_UIScreen)
};

/// Keeps a developer's toggle out of the game, by destroying its object.
class Cheat_HideUI : public Behaviour {
    void OnCreate() override { Destroy(GetObject()); }

    LUM_TYPE(Cheat_HideUI)
};

}
