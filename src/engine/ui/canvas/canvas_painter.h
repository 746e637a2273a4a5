#pragma once

#include "engine/ui/canvas/ui_batcher.h"

namespace Engine {

class Canvas;

/// Draws one canvas, and keeps its triangles on the device between frames.
class CanvasPainter {
public:
    void Paint(const Canvas& canvas, const Matrix4& worldToClipSpace, Gpu::DepthTest depthTest);
    /// Gathers what the canvas shows, merging it afresh if that has changed, for a run to draw.
    const UiBatcher& Update(const Canvas& canvas);
    /// Draws the runs of canvases that this one heads.
    UiRunBatcher& GetRunBatcher() { return m_Run; }

private:
    void Gather(const Canvas& canvas);

    UiDrawList m_List;
    UiBatcher m_Batcher;
    UiRunBatcher m_Run;
};

}
