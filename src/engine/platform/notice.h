#pragma once

#include "engine/scene/behaviour.h"

#include <functional>

namespace Engine {

class CanvasGroup;
class RectTransform;
class Text;

/// A line at the foot of the screen that fades away by itself. A new one replaces the last. Where
/// the game gives `Place`, the line keeps clear of what the screens must keep in sight, at its full
/// width or else narrowed. It tells what came of a tap, so where no place is free it stays where
/// it stood, to be read at once.
class Notice final : public Behaviour {
public:
    static void Show(const std::string& text);

    /// Moves the bar to a free place after each frame's motions, or gives false where there is
    /// none, and the bar is left where it was.
    static inline std::function<bool(const Ref<RectTransform>& bar)> Place;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    Ref<Text> m_Label;
    Ref<CanvasGroup> m_Fader;
    /// The bar, and the size it takes where it finds no place at its full width.
    Ref<RectTransform> m_Bar;
    Vector2 m_NarrowSize;
    float m_Seconds = 6;
    float m_Age = 0;
    Vector2 m_WideSize;

    LUM_TYPE(Notice)
};

}
