#pragma once

#include "engine/ui/canvas/canvas.h"

namespace Engine {

class CanvasContents;
class CanvasPainter;
class DrawList;

/// All the canvases there are: fits them, puts them in order and hands them to the renderer.
/// Of two with the same sorting order, the one that was created later is in front, but for one that
/// stands over another, which comes just after that one and those that stood over it before.
class CanvasStack {
public:
    static void Add(Ref<Canvas> canvas);
    static void Remove(Ref<Canvas> canvas);
    /// Moves the canvas, with those that stand over it, to just after `under` and those that
    /// stand over that.
    static void PlaceOver(const Canvas& canvas, const Canvas& under);
    static void FitAll();

    /// Those that the player sees and that sort by themselves, back first; those that stand in the
    /// world only when `inWorld`.
    static std::vector<Ref<Canvas>> GetOnScreen(bool inWorld = true);
    /// The same, in no particular order.
    static std::vector<Ref<Canvas>> FindOnScreen(bool inWorld);

    /// What the canvas holds, kept while nothing that it was gathered from changes. Good only
    /// while no game code runs.
    static const CanvasContents& GetContents(Canvas& canvas);

    static void Collect(DrawList& list);
    static void DrawOverlays();

private:
    class InView;

    static std::vector<Ref<Canvas>> GetSelfSorting(bool inWorld = true);
    static CanvasPainter& GetPainter(Canvas& canvas);
    static void Paint(Canvas& canvas, const Matrix4& worldToClipSpace);
    /// Canvases that are neighbours in a camera's order, back first, in as few draws as they can
    /// share.
    static void PaintRun(std::span<const Ref<Canvas>> canvases, const Matrix4& worldToClipSpace);
};

}
