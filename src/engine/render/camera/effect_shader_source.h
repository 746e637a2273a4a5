/*
 * Holds the shader text for the full-screen passes: one vertex stage, a prologue of shared
 * declarations and a fragment stage for each effect. The uniform names are a contract with the C++
 * code that sets them by string, so a name must change in both places. Effects work by shifting
 * where the source is read, by changing the colour read, or both.
 */
#pragma once

// Full-screen passes. Each fragment source follows `EffectPrologue`.

namespace Engine::ShaderSource {

// Positions run from -1 to 1 and are halved and shifted to 0..1 for reading the source.
constexpr const char* EffectVertex = R"(
layout(location = 0) in vec2 a_Position;
out vec2 v_Uv;

void main() {
    v_Uv = a_Position * 0.5 + 0.5;
    gl_Position = vec4(a_Position, 0.0, 1.0);
}
)";

// `BeginEffect` puts this before each fragment source and sets these uniforms, so the sources use
// them without declaring them.
constexpr const char* EffectPrologue = R"(
in vec2 v_Uv;
out vec4 o_Color;
uniform sampler2D u_Source;
uniform vec2 u_Aspect;
uniform float u_Time;
)";

constexpr const char* CopyFragment = R"(
void main() {
    o_Color = texture(u_Source, v_Uv);
}
)";

// The weights add up to 1, so a grey pixel keeps its brightness. An amount of 0 leaves the picture
// as it is, and 1 takes out all colour.
constexpr const char* GrayscaleFragment = R"(
uniform float u_Amount;

void main() {
    vec4 color = texture(u_Source, v_Uv);
    o_Color = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), u_Amount), color.a);
}
)";

// Distances count in view heights, which keeps the rings round. The small addition to `reach`
// avoids dividing by zero at the centre, and the push fades to nothing at a distance of 1. An
// amount of 25 shifts the reading by at most 0.01.
constexpr const char* RippleFragment = R"(
uniform vec2 u_Center;
uniform float u_Amount, u_WaveSpeed, u_WaveCount;

void main() {
    vec2 away = (v_Uv - u_Center) * u_Aspect;
    float reach = length(away) + 1e-4;
    float push = sin(reach * u_WaveCount - u_Time * u_WaveSpeed) * u_Amount * 0.0004;
    o_Color = texture(u_Source, v_Uv + away / reach * push * max(1.0 - reach, 0.0));
}
)";

// Takes four readings around the pixel and keeps what exceeds 0.8 in each channel. Where all four
// are 1, each gives 0.2, and their average of 0.2 times the amount is added. Alpha is left alone.
constexpr const char* BloomFragment = R"(
uniform float u_Amount;

vec3 Bright(vec2 offset) {
    return max(texture(u_Source, v_Uv + offset / u_Aspect).rgb - 0.8, 0.0);
}

void main() {
    vec3 glow = Bright(vec2(0.004, 0.009)) + Bright(vec2(-0.009, 0.004)) +
                Bright(vec2(-0.004, -0.009)) + Bright(vec2(0.009, -0.004));
    o_Color = texture(u_Source, v_Uv) + vec4(glow * u_Amount * 0.25, 0.0);
}
)";

// Shake, wave and wobble first move the point at which the picture is read once; tint, splash and
// speed lines are then laid over that colour in turn. The wave acts within an eighth of the view's
// height on either side of its radius. As the splash's alpha falls its edge retreats outward:
// leaving the blobs aside, it starts 0.7 from the middle at alpha 1 and 1.42 at 0.1. Each speed
// line starts between 0.25 and 0.75 from the centre and widens outward.
constexpr const char* ScreenEffectsFragment = R"(
uniform vec4 u_Wave;  // centre, radius, strength
uniform vec4 u_Flash; // centre, the number of the pattern
uniform vec4 u_SplashColor, u_FlashColor, u_DizzyColor;
uniform vec2 u_Shake;

void main() {
    vec2 fromWave = (v_Uv - u_Wave.xy) * u_Aspect;
    float reach = length(fromWave) + 1e-4;
    float front = max(1.0 - abs(reach - u_Wave.z) * 8.0, 0.0);
    vec2 uv = v_Uv + u_Shake - fromWave / reach * front * front * u_Wave.w;
    uv += sin(v_Uv.yx * 9.0 + u_Time * vec2(2.3, 3.1)) * 0.04 * u_DizzyColor.a;
    vec4 color = texture(u_Source, uv);
    color.rgb = mix(color.rgb, u_DizzyColor.rgb * color.a, u_DizzyColor.a * 0.6);

    vec2 fromMiddle = v_Uv * 2.0 - 1.0;
    float blobs = sin(v_Uv.x * 23.0 + sin(v_Uv.y * 13.0) * 1.5) * sin(v_Uv.y * 17.0 + 1.0);
    float splash = smoothstep(1.5, 1.54, length(fromMiddle) + blobs * 0.2 + u_SplashColor.a * 0.8);
    color = mix(color, vec4(u_SplashColor.rgb, 1.0), splash * min(u_SplashColor.a * 3.0, 0.8));

    vec2 fromFlash = (v_Uv - u_Flash.xy) * u_Aspect;
    float ray = atan(fromFlash.y, fromFlash.x) * 14.0;
    float start = 0.25 + 0.5 * fract(sin(floor(ray) * 12.9898 + u_Flash.z) * 437.5453);
    float line = step(abs(fract(ray) - 0.5), (length(fromFlash) - start) * 0.7);
    o_Color = mix(color, vec4(u_FlashColor.rgb, 1.0), line * u_FlashColor.a);
}
)";

}
