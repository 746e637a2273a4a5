#pragma once

#include "engine/base/math/color.h"
#include "engine/object/ref.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class Texture;
class TextureContent;

/// Named values for shaders. Reading one that was never set gives the fallback.
class ShaderValues {
public:
    bool Has(std::string_view name) const { return m_Values.contains(name); }

    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const;
    void SetVector(std::string_view name, Vector4 value) { Set(name, value); }
    Color GetColor(std::string_view name, Color fallback = Color::White) const;
    void SetColor(std::string_view name, Color value) { Set(name, value.ToVector()); }
    std::span<const float> GetFloats(std::string_view name) const;
    void SetFloats(std::string_view name, std::vector<float> values) {
        Set(name, std::move(values));
    }

    Ref<Texture> GetTexture(std::string_view name) const;
    /// Its pixels stay for as long as it is set here, even if the texture is destroyed.
    void SetTexture(std::string_view name, Ref<Texture> texture);
    /// Null when there is none.
    TextureContent* GetTextureContent(std::string_view name) const;

    bool IsKeywordOn(std::string_view keyword) const { return GetFloat(keyword) != 0; }
    void SetKeyword(std::string_view keyword, bool isOn) { SetFloat(keyword, isOn); }

    /// Differs after every change.
    uint32_t GetValuesStamp() const { return m_Stamp; }
    /// Adds the textures that it holds to `into`.
    void AddTextures(std::vector<ObjectId>& into) const;

private:
    struct HeldTexture {
        Ref<Texture> texture;
        std::shared_ptr<TextureContent> content;
    };
    using Entry = std::variant<float, Vector4, std::vector<float>, HeldTexture>;

    void Set(std::string_view name, Entry value);
    template <class T>
    const T* Find(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> m_Values;
    uint32_t m_Stamp = 1;
};

/// The values and keywords that hold for every material: wind, the bent horizon, light overrides.
/// `SurfacePainter` lists the names that the shaders read.
ShaderValues& ShaderGlobals();

}
