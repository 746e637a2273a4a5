#pragma once

#include "engine/ui/canvas/canvas.h"

namespace Engine {

class DrawList;

/// All the canvases there are: fits them, puts them in order and hands them to the renderer.
/// Of two with the same sorting order, the one that was created later is in front.
class CanvasStack {
public:
    static void Add(Ref<Canvas> canvas);
    static void Remove(Ref<Canvas> canvas);
    static void FitAll();

    /// Those that the player sees and that sort by themselves, back first.
    static std::vector<Ref<Canvas>> GetOnScreen();

    static void Collect(DrawList& list);
    static void DrawOverlays();

private:
    static std::vector<Ref<Canvas>> GetSelfSorting();
    static void Paint(Canvas& canvas, const Matrix4& worldToClipSpace);
};

}
