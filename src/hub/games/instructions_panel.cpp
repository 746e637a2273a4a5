/*
 * Passes a page's picture and text straight through to the widgets that draw them, keeping no
 * copy, so the getters report whatever the widgets hold now and the widget references must be set
 * before use.
 */
#include "hub/games/instructions_panel.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Hub::InstructionsPanel, Engine::Behaviour,
             Fields(m_Graphic, m_Text, m_Close, m_PreviousPanel, m_NextPanel))

namespace Hub {

Ref<Sprite> InstructionsPanel::GetGraphic() const {
    return m_Graphic->GetSprite();
}

void InstructionsPanel::SetGraphic(Ref<Sprite> sprite) {
    m_Graphic->SetSprite(sprite);
    // Without a sprite it would be drawn as a plain box.
    m_Graphic->SetEnabled(bool(sprite));
}

const std::string& InstructionsPanel::GetText() const {
    return m_Text->GetText();
}

void InstructionsPanel::SetText(std::string text) {
    m_Text->SetText(std::move(text));
}

}
