#pragma once

#include "engine/content/asset.h"
#include "engine/render/gpu/device.h"
#include "engine/render/material/shader_values.h"

namespace Engine {

struct SurfaceLook;

enum class Shader {
    Toon,
    Unlit,
    Water,
    Avatar,
    BakedAvatar,
    Face,
    Silhouette,
    Ripple,
    Bloom,
    Hologram
};

/// How a surface is drawn: a shader and its named values, such as "_Color" and "_AddStrength".
/// docs/content/art.md lists them. A material from content is shared by all who name it.
class Material final : public Asset, public ShaderValues {
public:
    Material();
    ~Material() override;

    /// What meshes, and what sprites, lines and particles are drawn with unless they say otherwise.
    static Ref<Material> Toon();
    static Ref<Material> Flat();

    /// A material to change freely. It is destroyed with `owner`, or without one when told to.
    Ref<Material> Copy(Ref<Tracked> owner = {}) const;
    /// Whom it was copied for.
    Ref<Tracked> GetOwner() const { return m_Owner; }

    using ShaderValues::GetColor;
    using ShaderValues::GetTexture;
    using ShaderValues::SetColor;
    using ShaderValues::SetTexture;
    /// "_Color" and "_MainTex".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }
    Ref<Texture> GetTexture() const { return GetTexture("_MainTex"); }
    void SetTexture(Ref<Texture> texture) { SetTexture("_MainTex", texture); }

    Vector2 GetTextureOffset() const { return GetVector("_Offset").XY(); }
    void SetTextureOffset(Vector2 offset) { SetVector("_Offset", {offset, 0}); }
    Vector2 GetTextureScale() const { return GetVector("_Tiling", Vector4::One).XY(); }
    void SetTextureScale(Vector2 scale) { SetVector("_Tiling", {scale, 0}); }

    Shader GetShader() const { return m_Shader; }
    /// Keeps the queue and every value.
    void SetShader(Shader shader) {
        m_Shader = shader;
        m_LookStamp = 0;
    }
    /// An opaque material still blends while its colour is see-through.
    Gpu::Blend GetBlend() const { return m_Blend; }
    bool IsTwoSided() const { return m_TwoSided; }
    /// Whether it shows through whatever stands in front of it.
    bool IsOnTop() const { return m_OnTop; }
    /// Lower queues are drawn first, all else being equal.
    int GetQueue() const { return m_Queue; }
    void SetQueue(int queue) { m_Queue = queue; }

    /// Its values as the surface shader wants them.
    const SurfaceLook& GetLook() const;

    void AddHeld(std::vector<ObjectId>& into) const override { AddTextures(into); }

private:
    void Read(const Node& node, Reader& reader) override;
    void ReadValue(std::string_view name, const Node& value, Reader& reader);
    void TakeSettingsOf(const Material& other);

    Shader m_Shader = Shader::Toon;
    Gpu::Blend m_Blend = Gpu::Blend::Opaque;
    bool m_TwoSided = false;
    bool m_OnTop = false;
    int m_Queue = 0;
    Ref<Tracked> m_Owner;
    mutable std::unique_ptr<SurfaceLook> m_Look;
    mutable uint32_t m_LookStamp = 0;

    LUM_TYPE(Material)
};

}
