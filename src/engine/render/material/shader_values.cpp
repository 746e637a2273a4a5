/*
 * Keeps named shader values in one map, where a name holds one value of one type at a time.
 * Setters go through Set, which raises the stamp that Material::GetLook compares, and typed
 * getters through Find. Colours are stored as vectors, so GetColor and GetVector read the same
 * entry.
 */
#include "engine/render/material/shader_values.h"

#include "engine/render/texture.h"

namespace Engine {

template <class T>
const T* ShaderValues::Find(std::string_view name) const {
    const auto found = m_Values.find(name);
    // A value of another type counts as unset: after SetFloat, GetVector under that name gives its
    // fallback, though Has is true.
    return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

void ShaderValues::Set(std::string_view name, Entry value) {
    m_Values.insert_or_assign(std::string(name), std::move(value));
    // Rises even when an equal value is set again, so that too makes a material rebuild its look.
    ++m_Stamp;
}

float ShaderValues::GetFloat(std::string_view name, float fallback) const {
    const float* value = Find<float>(name);
    return value ? *value : fallback;
}

Vector4 ShaderValues::GetVector(std::string_view name, Vector4 fallback) const {
    const Vector4* value = Find<Vector4>(name);
    return value ? *value : fallback;
}

Color ShaderValues::GetColor(std::string_view name, Color fallback) const {
    const Vector4 value = GetVector(name, fallback.ToVector());
    return {value.x, value.y, value.z, value.w};
}

std::span<const float> ShaderValues::GetFloats(std::string_view name) const {
    const auto* values = Find<std::vector<float>>(name);
    // The span points into the stored vector, so it must not be used after that name is set again.
    return values ? std::span(*values) : std::span<const float>();
}

Ref<Texture> ShaderValues::GetTexture(std::string_view name) const {
    const HeldTexture* held = Find<HeldTexture>(name);
    return held ? held->texture : nullptr;
}

void ShaderValues::SetTexture(std::string_view name, Ref<Texture> texture) {
    // A null texture still makes an entry: Has is true while both getters give null.
    Set(name, HeldTexture{texture, texture ? texture->GetContent() : nullptr});
}

TextureContent* ShaderValues::GetTextureContent(std::string_view name) const {
    const HeldTexture* held = Find<HeldTexture>(name);
    return held ? held->content.get() : nullptr;
}

void ShaderValues::AddTextures(std::vector<ObjectId>& into) const {
    for (const auto& [name, value] : m_Values) {
        if (const auto* held = std::get_if<HeldTexture>(&value))
            into.push_back(held->texture.GetObjectId());
    }
}

ShaderValues& ShaderGlobals() {
    static ShaderValues globals;
    return globals;
}

}
