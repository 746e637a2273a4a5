/*
 * Draws one image over the whole viewport through a small shader program, plainly or with a
 * material's effect. Each path goes through `BeginEffect`, which compiles a program on first use,
 * puts it in use and sets the shared uniforms; the caller adds its own uniforms and then draws.
 */
#include "engine/render/camera/blit.h"

#include "engine/render/camera/effect_shader_source.h"
#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/image.h"
#include "engine/render/gpu/program.h"
#include "engine/render/material.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"

namespace Engine {

Gpu::PixelRect PixelsOf(const Rect& area, int width, int height) {
    // Edges are rounded, not sizes, so areas that touch share an edge without gap or overlap.
    // Split at 0.25, a width of 101 gives 0 to 25 and 25 to 101.
    const int left = Math::RoundToInt(area.x * width), bottom = Math::RoundToInt(area.y * height);
    return {left, bottom, Math::RoundToInt(area.XMax() * width) - left,
            Math::RoundToInt(area.YMax() * height) - bottom};
}

Gpu::Program& BeginEffect(const char* fragmentSource, const Gpu::Image& source) {
    // Keyed by the pointer, not the text, so pass the lasting constants: a temporary string's
    // address could later stand for another source. Programs stay until exit.
    static std::map<const char*, std::unique_ptr<Gpu::Program>> programs;
    std::unique_ptr<Gpu::Program>& program = programs[fragmentSource];
    if (!program)
        program = std::make_unique<Gpu::Program>(
            ShaderSource::EffectVertex, std::string(ShaderSource::EffectPrologue) + fragmentSource);
    program->Use();
    program->Set("u_Source", source, 0);
    // Scales x so that distances in the shaders count in image heights: 1920 by 1080 gives about
    // (1.78, 1).
    program->Set("u_Aspect",
                 Vector2(static_cast<float>(source.GetWidth()) / source.GetHeight(), 1));
    program->Set("u_Time", static_cast<float>(Time::Now()));
    Gpu::SetState({.blend = Gpu::Blend::Opaque});
    return *program;
}

void Blit(const Gpu::Image& source, Gpu::Blend blend) {
    BeginEffect(ShaderSource::CopyFragment, source);
    // Must follow `BeginEffect`, which sets opaque blending.
    Gpu::SetState({.blend = blend});
    Gpu::DrawFullViewport();
}

void Blit(const Gpu::Image& source, const Material& material) {
    if (material.GetShader() == Shader::Ripple) {
        Gpu::Program& ripple = BeginEffect(ShaderSource::RippleFragment, source);
        // The material holds the centre in screen pixels and the shader wants 0..1: 960 on a
        // screen 1920 wide becomes 0.5.
        ripple.Set("u_Center", Vector2(material.GetFloat("_CenterX") / Screen::GetWidth(),
                                       material.GetFloat("_CenterY") / Screen::GetHeight()));
        ripple.Set("u_Amount", material.GetFloat("_Amount"));
        ripple.Set("u_WaveSpeed", material.GetFloat("_WaveSpeed"));
        ripple.Set("u_WaveCount", material.GetFloat("_WaveAmount"));
    } else if (material.GetShader() == Shader::Bloom) {
        BeginEffect(ShaderSource::BloomFragment, source)
            .Set("u_Amount", material.GetFloat("_Amount"));
    } else {
        BeginEffect(ShaderSource::GrayscaleFragment, source)
            .Set("u_Amount", material.GetFloat("_GrayscaleAmount"));
    }
    Gpu::DrawFullViewport();
}

}
