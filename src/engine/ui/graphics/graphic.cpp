/*
 * Keeps a built mesh for each graphic and rebuilds it only on request. Changes set the stamp to 0,
 * and `GetMesh` builds again when it finds that or a new rectangle.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/object/describe.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/insets.h"

LUM_DESCRIBE(Engine::Graphic, Engine::LayoutPart,
             Fields(m_Color, m_Tint, m_Grey, m_TakesPointer, m_PointerMargin),
             Methods(SetColor, SetAlpha, SetGrey))

namespace Engine {

void Graphic::SetColor(Color color) {
    SetAndRedraw(m_Color, color);
}

Rect Graphic::GetPointerRect() const {
    // A negative inset makes `Shrink` grow the rectangle: a margin of 10 adds 10 on each side.
    const float inset = -m_PointerMargin;
    return Insets{inset, inset, inset, inset}.Shrink(GetLocalRect());
}

Ref<Canvas> Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>(Search::WithInactive);
}

Rect Graphic::GetLocalRect() const {
    const RectTransform* rect = GetRect().Get();
    return rect ? rect->GetLocalRect() : Rect();
}

const UiMesh& Graphic::GetMesh() {
    // Shared by all graphics, so no two builds get the same stamp. Counting starts at 1, as 0
    // means dirty.
    static uint64_t lastStamp = 0;
    const Rect rect = GetLocalRect();
    if (m_MeshStamp == 0 || rect != m_MeshRect) {
        m_MeshRect = rect;
        m_Mesh.Clear();
        Guarded([this] { BuildMesh(m_Mesh); });
        m_MeshStamp = ++lastStamp;
    }
    return m_Mesh;
}

void Graphic::OnEnable() {
    RequireRect();
    OnFieldsChanged();
}

void Graphic::OnFieldsChanged() {
    MarkMeshDirty();
}

}
