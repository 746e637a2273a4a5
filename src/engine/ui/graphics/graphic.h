#pragma once

#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

class Canvas;

/// Something on a canvas that is drawn and can be pointed at. By itself it draws nothing, which
/// makes an invisible area to tap; a subclass builds its triangles in `BuildMesh`.
class Graphic : public LayoutPart {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color);
    float GetAlpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    /// Multiplies everything that is drawn and leaves the colour as it is: for press feedback.
    Color GetTint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }
    bool IsGrey() const { return m_Grey; }
    void SetGrey(bool grey) { m_Grey = grey; }

    /// Whether the pointer stops here, however transparent the graphic is.
    bool TakesPointer() const { return m_TakesPointer; }
    void SetTakesPointer(bool takes) { m_TakesPointer = takes; }
    /// The rectangle that the pointer hits, in the object's own space.
    Rect GetPointerRect() const;
    /// Whether the pointer stops at this point of that rectangle: a shape with a hole in it lets
    /// the pointer through there.
    virtual bool TakesPointerAt(Vector2 local) const { return true; }

    /// The nearest canvas, here or above.
    Ref<Canvas> GetCanvas() const;
    Rect GetLocalRect() const;

    /// Has the mesh built again before it is next drawn. A new size or colour does so by itself.
    void MarkMeshDirty() {
        m_MeshStamp = 0;
        ++m_Redraws;
    }
    /// How many times the mesh was marked to be built again: it stays while the colour, the
    /// words, the picture and all else that the mesh is built from stay, drawn or not.
    uint64_t GetRedraws() const { return m_Redraws; }
    const UiMesh& GetMesh();
    /// Differs for every mesh that was ever built.
    uint64_t GetMeshStamp() const { return m_MeshStamp; }
    /// The texture of its triangles, asked for at every draw. None is plain white.
    virtual const Gpu::Image* GetDeviceImage() const { return nullptr; }

protected:
    void OnEnable() override;
    void OnFieldsChanged() override;

    /// `mesh` is empty. Positions are in the object's own space; vertices carry the colour.
    virtual void BuildMesh(UiMesh& mesh) {}

    template <class T>
    void SetAndRedraw(T& field, const std::type_identity_t<T>& value) {
        if (field != value) {
            field = value;
            MarkMeshDirty();
        }
    }

private:
    Color m_Color;
    Color m_Tint;
    bool m_Grey = false;
    bool m_TakesPointer = true;
    /// How far beyond its rectangle it can be tapped.
    float m_PointerMargin = 0;

    UiMesh m_Mesh;
    Rect m_MeshRect;
    uint64_t m_MeshStamp = 0;
    uint64_t m_Redraws = 0;

    LUM_TYPE(Graphic)
};

}
