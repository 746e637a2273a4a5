/*
 * Builds a sprite's mesh anew at each submission, as one rectangle, as sliced pieces if a size was
 * set, or as a grid bent by bones, and adds it to the draw list if it is in view. An enabled skin
 * registers itself with the renderer on its object, which then sends every grid vertex through
 * `Bend` while the skin runs. Masks reach the list by a call of their own, without a test of the
 * view.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/engine.h"
#include "engine/render/flat/sprite_quads.h"

LUM_DESCRIBE_ENUM(Engine::Masking, None, Inside, Outside)
LUM_DESCRIBE(Engine::SpriteRenderer, Engine::Renderer,
             Fields(m_Sprite, m_Color, m_Size, m_Tiled, m_FlipX, m_FlipY, m_FacesCamera, m_Masking))
LUM_DESCRIBE(Engine::SpriteMask, Engine::Renderer, Fields(m_Sprite))
LUM_DESCRIBE(Engine::SpriteSkin, Engine::Component, Fields(m_Bones))

namespace Engine {

namespace {

/// A bent sprite is cut into this many cells each way.
constexpr int SkinCells = 10;

// Ten cells need eleven vertices each way. They are laid row by row, so vertex 12 is column 1 of
// row 1, at a share of (0.1, 0.1). The vertices of the last column and row start no cell.
void AddGrid(Gpu::FlatMesh& mesh, const Rect& area, const Rect& uv, Color32 color) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    constexpr uint32_t Stride = SkinCells + 1;
    for (uint32_t i = 0; i < Stride * Stride; ++i) {
        const Vector2 share = Vector2(i % Stride, i / Stride) / SkinCells;
        mesh.vertices.push_back({area.Min() + Vector2::Scale(area.Size(), share),
                                 uv.Min() + Vector2::Scale(uv.Size(), share), color});
        if (const uint32_t at = first + i; i % Stride < SkinCells && i / Stride < SkinCells)
            mesh.indices.insert(mesh.indices.end(),
                                {at, at + Stride, at + Stride + 1, at, at + Stride + 1, at + 1});
    }
}

float SquaredDistanceToSegment(Vector2 point, Vector2 start, Vector2 end) {
    const Vector2 along = end - start;
    // The dot product is 0 for a point level with the start and the squared length for one level
    // with the end, so this gives the share of the way along without a square root.
    const float share =
        Math::InverseLerp(0, along.SquaredLength(), Vector2::Dot(point - start, along));
    return (start + along * share - point).SquaredLength();
}

}

Vector2 SpriteRenderer::GetSize() const {
    return m_Size.value_or(m_Sprite ? m_Sprite->GetBounds().Size().XY() : Vector2());
}

Rect SpriteRenderer::GetLocalRect() const {
    const Vector2 size = GetSize();
    // Puts the pivot at the origin: a size of 2 by 1 with a pivot of (0.5, 0) starts at (-1, 0).
    return {-Vector2::Scale(m_Sprite ? m_Sprite->GetPivot() : Vector2::One / 2, size), size};
}

Matrix4 SpriteRenderer::GetFlip() const {
    return Matrix4::Scale({m_FlipX ? -1.0f : 1.0f, m_FlipY ? -1.0f : 1.0f, 1});
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect area = GetLocalRect();
    // The flip stands on the right and so applies first, which mirrors the sprite about its pivot
    // and not about the world's axes.
    return Bounds::FromSize(area.Center(), area.Size())
        .Transformed(GetObject()->GetWorldMatrix() * GetFlip());
}

Matrix4 SpriteRenderer::GetDrawnMatrix(const Quaternion& view) const {
    const SceneObject& object = *GetObject();
    return (m_FacesCamera ? Matrix4::TRS(object.GetPosition(), view, object.GetWorldScale())
                          : object.GetWorldMatrix()) *
           GetFlip();
}

void SpriteRenderer::Submit(DrawList& list) {
    if (!m_Sprite || m_Color.a <= 0)
        return;
    Matrix4 transform = GetDrawnMatrix(list.GetView().rotation);

    m_Quads.Clear();
    if (m_Skin && m_Skin->IsRunning()) {
        AddGrid(m_Quads, GetLocalRect(), m_Sprite->GetUvRect(), m_Color);
        // The flip has to come before the bend, as it works in the object's space and `Bend`
        // returns places in the world. For the same reason the matrix becomes the identity below,
        // and a bent sprite does not turn to the camera.
        for (Gpu::FlatVertex& vertex : m_Quads.vertices)
            vertex.position = m_Skin->Bend(GetFlip().MultiplyPoint(vertex.position));
        transform = Matrix4::Identity;
    } else if (m_Size) {
        AddSlicedSprite(m_Quads, *m_Sprite, GetLocalRect(), m_Color, m_Tiled);
    } else {
        AddRect(m_Quads, GetLocalRect(), m_Sprite->GetUvRect(), m_Color);
    }

    // Measured from the finished mesh, since `GetBounds` takes no account of bones or of facing
    // the camera.
    const Bounds bounds = BoundsOf(m_Quads, transform);
    if (list.GetView().frustum.Intersects(bounds))
        list.AddFlat(
            *this, bounds.center,
            {&m_Quads, transform, &*GetSharedMaterial(), &m_Sprite->GetImage(), m_Masking});
}

Bounds SpriteMask::GetBounds() const {
    return (m_Sprite ? m_Sprite->GetBounds() : Bounds()).Transformed(GetObject()->GetWorldMatrix());
}

void SpriteMask::Submit(DrawList& list) {
    if (!m_Sprite)
        return;
    const Bounds area = m_Sprite->GetBounds();
    m_Quad.Clear();
    AddRect(m_Quad, {area.Min().XY(), area.Size().XY()}, m_Sprite->GetUvRect(), Color::White);
    list.AddMask(*this, {&m_Quad, GetObject()->GetWorldMatrix(), &*GetSharedMaterial(),
                         &m_Sprite->GetImage()});
}

void SpriteSkin::OnCreate() {
    SetBones(m_Bones);
}

void SpriteSkin::OnEnable() {
    GetComponent<SpriteRenderer>()->m_Skin = this;
}

void SpriteSkin::SetBones(std::vector<Ref<SceneObject>> bones) {
    m_Bones = std::move(bones);
    m_Bindings.clear();
    const SceneObject& sprite = *GetObject();
    const auto placeOf = [&](Ref<SceneObject> bone) {
        return sprite.InverseTransformPoint(bone->GetPosition());
    };
    for (const Ref<SceneObject>& bone : m_Bones) {
        const Vector3 start = placeOf(bone);
        const auto child =
            std::ranges::find(m_Bones, bone, [](auto& other) { return other->GetParent(); });
        // The last bone of a limb carries on the way that its parent leads.
        const bool endsLimb = std::ranges::count(m_Bones, bone->GetParent()) > 0;
        // A bone reaches to its first child in the list. Without one it goes on by the step from
        // its parent: a start at x = 3 and a parent at 1 give an end at 3 * 2 - 1 = 5. A bone with
        // neither is a single point.
        const Vector3 end = child != m_Bones.end() ? placeOf(*child)
                            : endsLimb             ? start * 2 - placeOf(bone->GetParent())
                                                   : start;
        // The matrix holds where the sprite lay in the bone's space at binding. Applying the
        // bone's present transform after it carries a point along with whatever the bone has done
        // since.
        m_Bindings.push_back(
            {bone, bone->GetWorldMatrix().Inverse() * sprite.GetWorldMatrix(), start, end});
    }
}

Vector3 SpriteSkin::Bend(Vector3 local) const {
    Vector3 sum;
    float total = 0;
    for (const Binding& binding : m_Bindings) {
        if (!binding.bone)
            continue;
        // The small addition keeps the weight finite for a point that lies right on a bone.
        const float squared =
            SquaredDistanceToSegment(local.XY(), binding.start.XY(), binding.end.XY()) + 1e-5f;
        // Falls with the sixth power of the distance: a bone twice as far away counts 1/64 as
        // much, so the nearest leads while joints still blend.
        const float weight = 1 / (squared * squared * squared);
        sum += binding.bone->TransformPoint(binding.spriteToBone.MultiplyPoint(local)) * weight;
        total += weight;
    }
    // With no bones left, the point stays where the object alone would put it.
    return total > 0 ? sum / total : GetObject()->TransformPoint(local);
}

}
