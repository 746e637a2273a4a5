#pragma once

#include "engine/ui/graphics/graphic.h"

namespace Engine {

/// The blinking caret and the selection of an `InputField`, drawn over its label.
class TextCaret final : public Graphic {
public:
    /// The rectangles are in this object's space. It starts the blink afresh.
    void Show(const Rect& caret, std::vector<Rect> selection);

private:
    void OnLateFrame() override;
    void BuildMesh(UiMesh& mesh) override;

    Rect m_Caret;
    std::vector<Rect> m_Selection;
    double m_ShownAt = 0;
    bool m_IsLit = true;

    LUM_TYPE(TextCaret)
};

}
