/*
 * Holds the widgets of one instructions page, reaching the picture and text through them and
 * handing out the buttons as they are.
 */
#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}

namespace Hub {

/// One page of a minigame's instructions. Whoever makes it wires its buttons.
class InstructionsPanel : public Behaviour {
public:
    Ref<Sprite> GetGraphic() const;
    void SetGraphic(Ref<Sprite> sprite);
    const std::string& GetText() const;
    void SetText(std::string text);

    // The panel adds no click handlers of its own to these three.
    Ref<Button> GetClose() const { return m_Close; }
    Ref<Button> GetPreviousPanel() const { return m_PreviousPanel; }
    Ref<Button> GetNextPanel() const { return m_NextPanel; }

private:
    Ref<Image> m_Graphic;
    Ref<Text> m_Text;
    Ref<Button> m_Close;
    Ref<Button> m_PreviousPanel;
    Ref<Button> m_NextPanel;

    LUM_TYPE(InstructionsPanel)
};

}
