/*
 * Turns the entries of a canvas into draw items and hands them to a batcher. Each update gathers
 * the contents anew, without a watcher, and refills the same list; painting is an update followed
 * by a draw with the canvas's world matrix. Items keep the order of the entries, which the opening
 * and closing steps of masks depend on.
 */
#include "engine/ui/canvas/canvas_painter.h"

#include "engine/ui/canvas/canvas_contents.h"

namespace Engine {

namespace {

using Role = CanvasContents::Role;

/// How far from the canvas's pivot an inverted mask still shows its children, in its own sizes.
constexpr float InvertedMaskReach = 4;

const UiMesh& GetUnitSquare() {
    static const UiMesh square = [] {
        UiMesh mesh;
        mesh.AddRect({-1, -1, 2, 2}, {}, Color::White);
        return mesh;
    }();
    return square;
}

/// Tells the many rows that have scrolled out of a list, before their meshes are built.
bool IsMaskedAway(const CanvasContents::Entry& entry, std::span<const HalfPlane> limits) {
    // Text, shadows and shapes may reach this far beyond their rectangles.
    constexpr float Overhang = 400;
    // One limit must have all four corners beyond it. A rectangle that lies outside only by
    // several limits together is kept, and so is one without limits.
    return std::ranges::any_of(limits, [&](const HalfPlane& limit) {
        const auto corners = GetCorners(entry.graphic->GetLocalRect());
        const float margin = Overhang * limit.normal.Length();
        return std::ranges::all_of(corners, [&](Vector2 corner) {
            return limit.GetDepth(entry.toCanvas.MultiplyPoint(corner).XY()) < -margin;
        });
    });
}

}

void CanvasPainter::Gather(const Canvas& canvas) {
    const CanvasContents contents(canvas);
    m_List.items.clear();
    m_List.limits = contents.GetLimits();
    m_List.area = canvas.GetRect()->GetLocalRect();

    for (const CanvasContents::Entry& entry : contents.GetEntries()) {
        Graphic& graphic = *entry.graphic;
        UiDrawItem item = {.matrix = entry.toCanvas,
                           .firstLimit = entry.firstLimit,
                           .limitCount = entry.limitCount,
                           .mask = entry.mask};
        // Only painted entries may be skipped. A mask's steps stay even when its graphic is fully
        // transparent, because its children are drawn at the count that these steps set.
        if (entry.role == Role::Paint) {
            item.tint = graphic.GetTint().WithAlpha(graphic.GetTint().a * entry.effect.alpha);
            item.isGrey = graphic.IsGrey();
            if (item.tint.a == 0 || graphic.GetAlpha() <= 0 ||
                IsMaskedAway(entry, contents.GetLimits(entry)))
                continue;
        }
        if (entry.role == Role::MaskAll) {
            // For an area of 800 by 600 the diagonal is 1000 and the reach 4000, so the square
            // from -1 to 1 covers -4000 to 4000 around the canvas's origin, wherever the mask
            // itself stands.
            const float reach = InvertedMaskReach * m_List.area.Size().Length();
            item.mesh = &GetUnitSquare();
            item.matrix = Matrix4::Scale(Vector3::One * reach);
        } else {
            item.mesh = &graphic.GetMesh();
            item.meshStamp = graphic.GetMeshStamp();
            item.image = graphic.GetDeviceImage();
        }
        m_List.items.push_back(item);
    }
}

void CanvasPainter::Paint(const Canvas& canvas, const Matrix4& worldToClipSpace,
                          Gpu::DepthTest depthTest) {
    Update(canvas);
    m_Batcher.Draw(worldToClipSpace * canvas.GetObject()->GetWorldMatrix(), depthTest);
}

const UiBatcher& CanvasPainter::Update(const Canvas& canvas) {
    Gather(canvas);
    m_Batcher.Update(m_List);
    return m_Batcher;
}

}
