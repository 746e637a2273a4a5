#pragma once

#include "engine/base/math/matrix.h"

namespace Engine {

namespace Gpu {
class Image;
}

/// What a draw of `UiVertex` triangles needs. Without a graphics card every step of a shader is
/// paid for at every pixel, so each combination has a shader with nothing else in it.
struct UiShaderNeeds {
    const Gpu::Image* image = nullptr;
    bool hasShapes = false;
    /// Leaves out the pixels that are mostly transparent.
    bool isMask = false;
};

void UseUiShader(const UiShaderNeeds& needs, const Matrix4& toClipSpace);

}
