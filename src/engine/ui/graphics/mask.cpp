#include "engine/ui/graphics/mask.h"

#include "engine/object/describe.h"

LUM_DESCRIBE(Engine::RectMask, Engine::LayoutPart, Fields(m_Padding))
LUM_DESCRIBE(Engine::Mask, Engine::Behaviour, Fields(m_ShowsGraphic, m_Inverted))

namespace Engine {

Rect RectMask::GetWindow() const {
    return GetRect() ? m_Padding.Shrink(GetRect()->GetLocalRect()) : Rect();
}

}
