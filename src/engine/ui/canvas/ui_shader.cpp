/*
 * Binds one of eight variants of the UI shader, chosen by whether the draw has a picture, has
 * shapes or is a mask. A variant is built when it is first asked for and kept for later draws;
 * each call then binds it and sets its uniforms. The vertex stage premultiplies colours, and the
 * fragment stage works out round corners, borders and blurs from distances, so a shape needs no
 * extra triangles.
 */
#include "engine/ui/canvas/ui_shader.h"

#include "engine/render/gpu/program.h"

namespace Engine {

namespace {

// Flat values are taken from one vertex of a triangle, so all its vertices must carry the same
// box, paint and outline colour.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 shapePoint;
layout(location = 4) in vec4 box;
layout(location = 5) in vec4 paint;
layout(location = 6) in vec4 outlineColor;
uniform mat4 toClipSpace;
out vec4 vPoints;
out vec4 vColor;
flat out vec4 vBox;
flat out vec4 vPaint;
flat out vec4 vOutlineColor;

void main() {
    gl_Position = toClipSpace * vec4(position, 1.0);
    vPoints = vec4(uv, shapePoint);
    vColor = vec4(color.rgb * color.a, color.a);
    vBox = box;
    vPaint = paint;
    vOutlineColor = vec4(outlineColor.rgb * outlineColor.a, outlineColor.a);
}
)";

// `outside` is the distance to the edge, negative within. With a core of 40 by 10 and a radius of
// 10, the point (50, 0) gives 10 - 10 = 0, which is half cover. The mask test is relative to the
// vertex alpha, so a faded mask does not vanish.
constexpr const char* FragmentSource = R"(
uniform sampler2D image;
in vec4 vPoints;
in vec4 vColor;
flat in vec4 vBox;   // core, radius, blur
flat in vec4 vPaint; // outline, field range, texture share, greyness
flat in vec4 vOutlineColor;
out vec4 result;

void main() {
    result = vColor;
#if HAS_IMAGE
    // The bias keeps small pictures sharp.
    vec4 texel = texture(image, vPoints.xy, -0.6);
    result *= vPaint.z > 0.0 ? texel : vec4(1.0);
#endif
#if HAS_SHAPES
    vec2 beyond = abs(vPoints.zw) - vBox.xy;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0);
#if HAS_IMAGE
    outside = vPaint.y > 0.0 ? (0.5 - texel.a) * vPaint.y : outside;
#endif
    outside -= vBox.z;

    vec4 slope = vec4(dFdx(vPoints.zw), dFdy(vPoints.zw));
    // An edge is one pixel wide, and in huge letters wide enough to hide the field's 8-bit steps.
    float softness = max(max(vBox.w, vPaint.y * 0.016), 1e-6);
    float sharpness = inversesqrt(max(0.5 * dot(slope, slope), softness * softness));
    float cover = clamp(0.5 - outside * sharpness, 0.0, 1.0);
    cover = vBox.w > 0.0 ? cover * cover * (3.0 - 2.0 * cover) : cover;
    float border = clamp(0.5 + (outside + vPaint.x) * sharpness, 0.0, 1.0);
    result = mix(result, vOutlineColor, vPaint.x > 0.0 ? border : 0.0) * cover;
    result.rgb = vPaint.w > 0.0 ? vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))) : result.rgb;
#endif
#if IS_MASK
    if (result.a < 0.5 * vColor.a)
        discard;
#endif
}
)";

}

void UseUiShader(const UiShaderNeeds& needs, const Matrix4& toClipSpace) {
    static std::array<std::optional<Gpu::Program>, 8> programs;
    // An int, because `{}` prints a bool as a word, and the shader's `#if` needs a number.
    const int hasImage = needs.image != nullptr;
    // A picture used as a mask without shapes gets 1 | 0 | 4 = 5.
    auto& program = programs[hasImage | needs.hasShapes << 1 | needs.isMask << 2];
    if (!program) {
        program.emplace(
            VertexSource,
            fmt::format("#define HAS_IMAGE {}\n#define HAS_SHAPES {:d}\n#define IS_MASK {:d}\n{}",
                        hasImage, needs.hasShapes, needs.isMask, FragmentSource));
    }
    program->Use();
    program->Set("toClipSpace", toClipSpace);
    if (needs.image)
        program->Set("image", *needs.image, 0);
}

}
