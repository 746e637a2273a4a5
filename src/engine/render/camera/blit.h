#pragma once

#include "engine/base/math/geometry.h"
#include "engine/render/gpu/device.h"

namespace Engine {

class Material;

namespace Gpu {
class Image;
class Program;
}

/// The pixels of a target that `area`, in 0..1, covers.
Gpu::PixelRect PixelsOf(const Rect& area, int width, int height);

/// Stretches `source` over the viewport.
void Blit(const Gpu::Image& source, Gpu::Blend blend);
/// The same through a material: ripple, bloom, or any other's "_GrayscaleAmount".
void Blit(const Gpu::Image& source, const Material& material);

/// A full-screen program from one of the sources in effect_shader_source.h, in use and with its
/// common uniforms set. Set the others and call `Gpu::DrawFullViewport`.
Gpu::Program& BeginEffect(const char* fragmentSource, const Gpu::Image& source);

}
