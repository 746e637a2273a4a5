/*
 * Holds the GLSL of the surface shader as three strings: what both stages share, then a body for
 * each stage. The shared string must come after the painter's #defines, since it derives
 * LIGHT_PER_VERTEX and LIGHT_IN_COLOR from them, and before either body, since both test these
 * names and read its varyings. VARYING and POINT_LIGHT_COUNT are not defined here and must be set
 * ahead of it. The vertex stage places and lights a vertex; the fragment stage finds a colour, its
 * alpha already multiplied in, and takes it through the sections switched on, in a fixed order.
 */
#pragma once

// The one shader behind every surface. `SurfacePainter` switches its sections on with #defines, so
// each draw pays only for what it uses: on a software rasteriser every varying and fetch counts.
// The varyings, and what both stages work out alike, come before each stage's own source.

namespace Engine::ShaderSource {

// SunShare gives none of the sun below a facing of -0.02 and all of it from 0.32; at 0.15, halfway
// between, it gives one half. With shadows or gloss the vertices bring the sunlit and the shaded
// light apart, because a pixel can mix the two only once it knows its own shadow. LIGHT_IN_COLOR
// leaves Shaded out of the fragment stage, so a new section that adds to the light there, or
// changes the colour before it, must join the list that rules it out, or its pixels would get the
// wrong light.
constexpr const char* SurfaceVaryings = R"(
VARYING vec4 v_Color;
#if defined(TEXTURE) || defined(AVATAR) || defined(FACE)
VARYING vec2 v_Uv;
#endif
#ifdef LIT
// How much of the sun's light falls on a surface that faces it this far: a soft edge to the shade.
float SunShare(float facing) {
    return smoothstep(-0.02, 0.32, facing);
}
#endif
#if defined(LIT) && !defined(SHADOWS) && !defined(GLOSS)
// Without shadows or gloss a triangle's pixels differ in their light only by the sun's share, which
// changes too slowly across it to be worth working out for each pixel: the vertices bring it whole.
#define LIGHT_PER_VERTEX
#if !defined(POINT_LIGHTS) && !defined(ADJUST) && !defined(WATER) && !defined(AVATAR)
// Where the light only multiplies the colour, with nothing mixed into the colour before it nor
// added to the light, the vertices' colour brings its light with it: one varying for both.
#define LIGHT_IN_COLOR
#else
VARYING vec3 v_Light;
#endif
#elif defined(LIT)
VARYING vec3 v_Sunlit;
VARYING vec4 v_Shade; // w: how far the surface faces the sun
#endif
#ifdef SHADOWS
VARYING vec3 v_ShadowPosition;
#endif
#if defined(POINT_LIGHTS) || defined(WATER)
VARYING vec3 v_Position;
#endif
#if defined(POINT_LIGHTS) || defined(GLOSS)
VARYING vec3 v_Normal;
#endif
#ifdef GLOSS
VARYING vec3 v_Halfway; // between the ways to the sun and to the camera
#endif
#ifdef FOG
VARYING float v_Fog;
#endif
#ifdef HOLOGRAM
VARYING float v_Height;
VARYING float v_Edge; // 0 where the surface faces the camera, 1 at the figure's outline
#endif
)";

// Glitch and sway move the position before light, shadow and fog are worked out, so these follow
// the moved vertex. The bend comes after them and shows in gl_Position alone; at twice the depth
// u_Curve.w it shifts by four times u_Curve.xyz, and behind the camera not at all. The 1e-12 turns
// a zero normal into one that points up, where normalize would divide by zero. v_Fog is left
// unclamped so that it runs evenly across a triangle: with a range of 20 to 60, a depth of 30
// gives 0.25. LIT, SWAY and SHADOWS read attributes that only MESH declares. a_Model fills
// locations 5 to 8.
constexpr const char* SurfaceVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
#ifdef MESH
layout(location = 3) in vec3 a_Normal;
layout(location = 4) in vec4 a_Traits; // glow, sway
#endif
#ifdef INSTANCED
// Each copy of a mesh drawn many times at once brings its own.
layout(location = 5) in mat4 a_Model;
layout(location = 9) in mat4 a_NormalMatrix;
#define MODEL a_Model
#define NORMAL_MATRIX a_NormalMatrix
#else
uniform mat4 u_Model, u_NormalMatrix;
#define MODEL u_Model
#define NORMAL_MATRIX u_NormalMatrix
#endif

uniform mat4 u_ViewProjection, u_ShadowMatrix;
uniform vec4 u_Color, u_UvTransform, u_Wind, u_Curve, u_SunColor, u_SkyLight, u_GroundLight;
uniform vec3 u_CameraPosition, u_CameraForward, u_ToSun;
uniform vec2 u_FogRange;
uniform float u_Time, u_Rim, u_ShadowOffset;
#ifdef HOLOGRAM
uniform float u_Flow, u_Glitch, u_Amplitude;

float GlitchNoise(float height) {
    float band = floor(height * u_Amplitude * 0.1 + u_Time * u_Flow * 7.0);
    return fract(sin(band * 12.9898) * 43758.5453);
}
#endif

#ifdef LIT
#ifdef LIGHT_IN_COLOR
vec3 vertexLight;
#endif

void Light(vec3 position, vec3 normal, float glow) {
    vec3 toCamera = normalize(u_CameraPosition - position);
    float facing = dot(normal, u_ToSun);
    float edge = 1.0 - clamp(dot(normal, toCamera), 0.0, 1.0);
    float rim = edge * edge * edge * u_Rim * (1.0 - normal.y * normal.y);
#ifdef GLOSS
    v_Halfway = normalize(toCamera + u_ToSun);
#endif

    vec3 ambient = mix(u_GroundLight.rgb, u_SkyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + rim);
    vec3 sunlit = mix(ambient + u_SunColor.rgb * (0.6 + 0.54 * facing), vec3(1.05), glow);
    // Light that bounces back keeps shapes readable in the shade.
    vec3 shade = ambient * (1.0 + 0.14 * min(facing, 0.0) + 0.1 * (0.5 - edge));
    shade = mix(shade, vec3(1.05), glow);
#ifdef LIGHT_IN_COLOR
    vertexLight = mix(shade, sunlit, SunShare(facing));
#elif defined(LIGHT_PER_VERTEX)
    v_Light = mix(shade, sunlit, SunShare(facing));
#else
    v_Sunlit = sunlit;
    v_Shade = vec4(shade, facing);
#endif
}
#endif

void main() {
#ifdef MESH
    vec3 position = (MODEL * vec4(a_Position, 1.0)).xyz;
    vec3 normal = normalize(mat3(NORMAL_MATRIX) * a_Normal + vec3(0.0, 1e-12, 0.0));
#else
    vec3 position = a_Position;
#endif
#ifdef HOLOGRAM
    // A glitch throws the figure's corners sideways by the bands that they stand in.
    position.x += (GlitchNoise(position.y) - 0.5) * u_Glitch * 0.6;
    v_Height = position.y;
#ifdef MESH
    v_Edge = 1.0 - abs(dot(normal, normalize(u_CameraPosition - position)));
#else
    v_Edge = 0.0;
#endif
#endif
#ifdef SWAY
    float gust = sin(u_Time * u_Wind.w + position.x * 0.7 + position.z * 0.5);
    position += u_Wind.xyz * (a_Traits.y * gust);
#endif
#ifdef LIT
    Light(position, normal, a_Traits.x);
#endif
#ifdef SHADOWS
    v_ShadowPosition = (u_ShadowMatrix * vec4(position + normal * u_ShadowOffset, 1.0)).xyz;
#endif
#if defined(POINT_LIGHTS) || defined(WATER)
    v_Position = position;
#endif
#if defined(LIT) && (defined(POINT_LIGHTS) || defined(GLOSS))
    v_Normal = normal;
#endif
#if defined(FOG) || defined(CURVE)
    float depth = dot(position - u_CameraPosition, u_CameraForward);
#endif
#ifdef FOG
    v_Fog = (depth - u_FogRange.x) / (u_FogRange.y - u_FogRange.x);
#endif
#ifdef CURVE
    float bend = max(depth, 0.0) / u_Curve.w;
    position += u_Curve.xyz * (bend * bend);
#endif
#if defined(TEXTURE) || defined(AVATAR) || defined(FACE)
    v_Uv = a_Uv * u_UvTransform.xy + u_UvTransform.zw;
#endif
#ifdef HOLOGRAM
    // A hologram takes only the lightness of its colours, and the material's colour tints it whole.
    v_Color = a_Color;
#else
    v_Color = a_Color * u_Color;
#endif
#ifdef LIGHT_IN_COLOR
    v_Color.rgb *= vertexLight;
#endif
    gl_Position = u_ViewProjection * vec4(position, 1.0);
}
)";

// CUTOUT divides by alpha to make what is left solid, so u_Cutoff must be above 0. DITHER keeps
// about a quarter of the pixels at a u_Fade of 0.25, and all at 1. Grey and replacement come
// before the light and are shaded by it; u_Added comes after and shows in the dark too. SILHOUETTE
// replaces the colour last, but pixels discarded earlier stay out. A point light at half its range
// has a reach of 0.75, squared to 0.5625; POINT_LIGHT_COUNT may be 4 at most. Shadows fade out
// between 0.45 and 0.5 from the shadow map's middle.
constexpr const char* SurfaceFragment = R"(
out vec4 o_Color;

uniform sampler2D u_MainTex, u_Layer1, u_Layer2, u_Layer3;
uniform highp sampler2DShadow u_ShadowMap;
uniform vec4 u_SkinColor, u_HairColor, u_EyeColor, u_FoamColor, u_FogColor;
uniform vec4 u_Replace, u_Added, u_Silhouette;
uniform vec4 u_LightPlaces[4], u_LightColors[4]; // w of a place: 1 / range squared
uniform float u_Time, u_Grayscale, u_Cutoff, u_Fade, u_Flow, u_Gloss;

vec4 Over(vec4 top, vec4 below) {
    return top + below * (1.0 - top.a);
}

#ifdef AVATAR
// The whole part of u says what the vertex is: -2 hair, -1 skin, 0 head, 1 top, 2 bottom, 3 shoes,
// and in a crowd's atlas 4 for accessories, which are cloth in its one texture.
// The level of detail follows u as it was given, which has no steps where the part changes.
vec4 Albedo() {
    float part = floor(v_Uv.x);
    vec2 uv = vec2(v_Uv.x - part, v_Uv.y);
    vec2 alongX = dFdx(v_Uv), alongY = dFdy(v_Uv);
#ifdef BAKED_COLORS
    vec4 skin = v_Color, hair = v_Color;
#else
    vec4 skin = u_SkinColor, hair = u_HairColor;
#endif
#ifdef ONE_ATLAS
    // Head and clothes share one texture: a single fetch, as a software rasteriser runs every
    // branch for every pixel.
    vec4 picture = textureGrad(u_MainTex, uv, alongX, alongY);
#endif
    if (part < -1.5)
        return hair;
    if (part < -0.5)
        return skin;
#ifdef ONE_ATLAS
    if (part < 0.5)
        return Over(picture, skin);
    vec4 cloth = picture;
#else
    if (part < 0.5)
        return Over(textureGrad(u_MainTex, uv, alongX, alongY), skin);
    vec4 cloth = part < 1.5   ? textureGrad(u_Layer1, uv, alongX, alongY)
                 : part < 2.5 ? textureGrad(u_Layer2, uv, alongX, alongY)
                              : textureGrad(u_Layer3, uv, alongX, alongY);
#endif
    return Over(cloth, vec4(1.0)) * v_Color;
}
#elif defined(FACE)
// The iris shows only on the white of the eye shape, so lids and lashes stay in front of it.
vec4 Albedo() {
    vec4 eye = texture(u_MainTex, v_Uv);
    vec4 iris = texture(u_Layer1, v_Uv);
    float glint = smoothstep(0.9, 1.0, iris.r / max(iris.a, 0.001));
    iris.rgb *= mix(min(u_EyeColor.rgb * 1.25, 1.0), vec3(1.0), glint);
    vec4 eyes = Over(iris * min(eye.r, min(eye.g, eye.b)), eye);
    vec4 brows = texture(u_Layer2, v_Uv) * vec4(u_HairColor.rgb, 1.0);
    return Over(brows, Over(eyes, texture(u_Layer3, v_Uv)));
}
#elif defined(WATER)
float Wave(vec2 p) {
    vec2 t = abs(fract(p) * 2.0 - 1.0);
    t = t * t * (3.0 - 2.0 * t);
    return t.x + t.y;
}

vec4 Albedo() {
    float time = u_Time * u_Flow;
    vec2 p = (v_Position.xz + vec2(0.13, 0.21) * (v_Position.y * 4.0 + time * 2.0)) * 0.45;
    float swell = Wave(p * vec2(0.8, 1.1) + vec2(time * 0.05, 0.0));
    float ripple = Wave(vec2(p.x + p.y, p.x - p.y) * 0.9 + swell * 0.35 - time * 0.04);
    float crest = clamp(1.0 - abs(ripple - 1.45) * 12.0, 0.0, 1.0) * clamp(swell - 0.55, 0.0, 1.0);
    vec3 water = v_Color.rgb * (0.95 + 0.05 * ripple + 0.03 * swell);
    return vec4(mix(water, u_FoamColor.rgb, crest * u_FoamColor.a), 1.0) * v_Color.a;
}
#else
vec4 Albedo() {
    vec4 color = vec4(v_Color.rgb * v_Color.a, v_Color.a);
#ifdef TEXTURE
    color *= texture(u_MainTex, v_Uv);
#endif
    return color;
}
#endif

#if defined(LIT) && !defined(LIGHT_IN_COLOR)
#ifdef SHADOWS
float ShadowAt(vec2 pixels) {
    vec2 offset = pixels / vec2(textureSize(u_ShadowMap, 0));
    return textureLod(u_ShadowMap, v_ShadowPosition + vec3(offset, 0.0), 0.0);
}

float Unshadowed() {
#ifdef BLURRED_SHADOWS
    return (ShadowAt(vec2(0.9, 0.4)) + ShadowAt(vec2(-0.4, 0.9)) + ShadowAt(vec2(-0.9, -0.4)) +
            ShadowAt(vec2(0.4, -0.9))) * 0.25;
#else
    return textureLod(u_ShadowMap, v_ShadowPosition, 0.0);
#endif
}
#endif

vec3 Shaded(vec4 color) {
#ifdef LIGHT_PER_VERTEX
    vec3 light = v_Light;
#else
    float sun = SunShare(v_Shade.w);
#ifdef SHADOWS
    vec2 fromMiddle = abs(v_ShadowPosition.xy - 0.5);
    float outside = clamp(max(fromMiddle.x, fromMiddle.y) * 20.0 - 9.0, 0.0, 1.0);
    sun *= max(Unshadowed(), outside);
#endif
    vec3 light = mix(v_Shade.rgb, v_Sunlit, sun);
#endif
#ifdef POINT_LIGHTS
    for (int i = 0; i < POINT_LIGHT_COUNT; ++i) {
        vec3 toLight = u_LightPlaces[i].xyz - v_Position;
        float squared = dot(toLight, toLight) + 1e-4;
        float reach = max(1.0 - squared * u_LightPlaces[i].w, 0.0);
        float facing = clamp(dot(v_Normal, toLight) * inversesqrt(squared) + 0.5, 0.0, 1.0);
        light += u_LightColors[i].rgb * (reach * reach * facing);
    }
#endif
    vec3 shaded = color.rgb * light;
#ifdef GLOSS
    shaded += u_Gloss * sun * color.a * smoothstep(0.94, 0.98, dot(normalize(v_Normal), v_Halfway));
#endif
    return shaded;
}
#endif

#ifdef HOLOGRAM
uniform vec4 u_Tint;
uniform float u_Glitch, u_Amplitude;

float GlitchNoise(float height) {
    float band = floor(height * u_Amplitude * 0.1 + u_Time * u_Flow * 7.0);
    return fract(sin(band * 12.9898) * 43758.5453);
}

// Light of one colour: the surface keeps only its lightness, so that its shapes still read, and
// its outline glows paler. The figure is nearly solid; thin bright scan lines, fully opaque so that
// a cutout leaves only them, drift upwards across it, and a broader band of light sweeps up now
// and then, as a projector's would. The lines' edges are softened by a pixel, so that they stay
// lines at any size and never shimmer. The whole figure flickers softly, at two rates that never
// settle into a beat. A glitch drops some bands of the figure and flashes others.
const float ScanPeriod = 0.045; // metres between scan lines
const float ScanWidth = 0.3;    // of the period
const float SweepEvery = 3.6;   // metres of height between the sweeping bands
const float SweepWidth = 0.22;  // metres

vec4 Projected(vec4 color) {
    float noise = GlitchNoise(v_Height);
    if (noise < u_Glitch * 0.35)
        discard;
    float lightness = dot(color.rgb, vec3(0.3, 0.59, 0.11)) / max(color.a, 0.001);
    float edge = v_Edge * v_Edge;

    float phase = v_Height / ScanPeriod - u_Time * 1.2 * max(u_Flow, 1.0);
    float fromLine = abs(fract(phase) - 0.5) * 2.0; // 0 on a line, 1 halfway to the next
    float blur = clamp(fwidth(phase) * 2.0, 0.0, 1.0);
    float scan = 1.0 - smoothstep(ScanWidth - blur * 0.5, ScanWidth + blur * 0.5, fromLine);

    float swept = abs(fract((v_Height - u_Time * 1.1) / SweepEvery) - 0.5) * SweepEvery;
    float sweep = 1.0 - smoothstep(0.0, SweepWidth, swept);

    float flicker = 0.93 + 0.05 * sin(u_Time * 19.0) * sin(u_Time * 3.1);
    vec3 body = u_Tint.rgb * (0.62 + 0.45 * lightness);
    vec3 light = mix(body, vec3(1.0), clamp(edge * 0.7 + scan * 0.35 + sweep * 0.3, 0.0, 1.0));
    light *= flicker;
    light += vec3(0.25, 0.1, 0.35) * (u_Glitch * step(0.8, noise));
    float alpha = min(1.0, 0.78 + 0.22 * scan + 0.15 * sweep + 0.3 * edge);
    alpha *= color.a * u_Tint.a;
    return vec4(min(light, vec3(1.0)) * alpha, alpha);
}
#endif

void main() {
    vec4 color = Albedo();
#ifdef HOLOGRAM
    color = Projected(color);
#endif
#ifdef CUTOUT
    if (color.a < u_Cutoff)
        discard;
    color /= color.a;
#endif
#ifdef DITHER
    if (fract(dot(floor(gl_FragCoord.xy), vec2(0.7548777, 0.5698403))) >= u_Fade)
        discard;
#endif
#ifdef ADJUST
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), u_Grayscale);
    color.rgb = mix(color.rgb, u_Replace.rgb * color.a, u_Replace.a);
#endif
#if defined(LIT) && !defined(LIGHT_IN_COLOR)
    color.rgb = Shaded(color);
#endif
#ifdef ADJUST
    color.rgb += u_Added.rgb * color.a;
#endif
#ifdef FOG
    color.rgb = mix(color.rgb, u_FogColor.rgb * color.a, clamp(v_Fog, 0.0, 1.0));
#endif
#ifdef SILHOUETTE
    color = vec4(u_Silhouette.rgb, 1.0) * u_Silhouette.a;
#endif
    o_Color = color;
}
)";

}
