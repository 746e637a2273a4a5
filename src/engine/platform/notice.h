#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

class CanvasGroup;
class Text;

/// A line at the foot of the screen that fades away by itself. A new one replaces the last.
class Notice final : public Behaviour {
public:
    static void Show(const std::string& text);

private:
    void OnFrame() override;

    Ref<Text> m_Label;
    Ref<CanvasGroup> m_Fader;
    float m_Seconds = 6;
    float m_Age = 0;

    LUM_TYPE(Notice)
};

}
