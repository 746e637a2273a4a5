#pragma once

#include "engine/ui/canvas/ui_batcher.h"

namespace Engine {

class Canvas;

/// Draws one canvas, and keeps its triangles on the device between frames.
class CanvasPainter {
public:
    void Paint(const Canvas& canvas, const Matrix4& worldToClipSpace, Gpu::DepthTest depthTest);

private:
    void Gather(const Canvas& canvas);

    UiDrawList m_List;
    UiBatcher m_Batcher;
};

}
