/*
 * Turns a material's named values into plain fields that SurfacePainter passes to its shaders. The
 * constructor does the lookups, then combines colours and picks textures by shader;
 * Material::GetLook keeps the result for later draws. The texture pointers are borrowed from the
 * material's entries, so a look must not be used once those are replaced.
 */
#include "engine/render/material/surface_look.h"

#include "engine/render/material.h"

namespace Engine {

namespace {

constexpr float DefaultRim = 0.35f;

using TextureNames = std::array<const char*, 4>;
// SurfacePainter binds slot i to sampler i, so the order matters.
constexpr TextureNames BodyTextures = {"_MainTex", "_TopTex", "_BottomTex", "_ShoeTex"};
constexpr TextureNames FaceTextures = {"_EyeShapeTex", "_EyeIrisTex", "_EyebrowTex", "_MouthTex"};

}

SurfaceLook::SurfaceLook(const Material& material)
    : color(material.GetColor("_TintColor")), skin(material.GetColor()),
      hair(material.GetColor("_HairColor")), eyes(material.GetColor("_EyeColor")),
      foam(material.GetColor("_FoamColor")),
      replacement(
          material.GetColor("_ReplaceColor").WithAlpha(material.GetFloat("_ReplaceColorAmount"))),
      added(material.GetColor("_AddColor") * material.GetFloat("_AddStrength") +
            material.GetColor("_Emission", Color::Black)),
      grayscale(material.GetFloat("_GrayscaleAmount")), cutoff(material.GetFloat("_CutoutThresh")),
      fade(material.GetFloat("_AlphaFade", 1)), gloss(material.GetFloat("_GlossAmount")),
      rim(material.GetFloat("_RimAmount", DefaultRim)), flow(material.GetFloat("_Speed", 1)),
      glitch(material.GetFloat("_Amount")), amplitude(material.GetFloat("_Amplitude")),
      scroll(material.GetVector("_Scroll").XY()) {
    const Shader shader = material.GetShader();
    const bool colorIsSkin =
        shader == Shader::Avatar || shader == Shader::BakedAvatar || shader == Shader::Face;
    // Having the name is enough, even at 0: _Color then becomes the replacement and leaves the
    // tint alone. Otherwise a Toon tint of 0.5 and a _Color of 0.5 give 0.25, while avatars and
    // faces keep _Color apart as skin.
    if (material.Has("_ColorAmount"))
        replacement = skin.WithAlpha(material.GetFloat("_ColorAmount"));
    else if (!colorIsSkin)
        color *= skin;

    const Vector2 tiling = material.GetTextureScale(), offset = material.GetTextureOffset();
    uvTransform = {tiling.x, tiling.y, offset.x, offset.y};
    for (size_t i = 0; i < textures.size(); ++i)
        textures[i] =
            material.GetTextureContent((shader == Shader::Face ? FaceTextures : BodyTextures)[i]);
}

bool SurfaceLook::AdjustsColor() const {
    // Only the colour of what is added counts, so its alpha is set to 1 before the comparison with
    // black.
    return grayscale != 0 || replacement.a != 0 || added.WithAlpha(1) != Color::Black;
}

}
