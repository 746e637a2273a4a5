/*
 * Loads materials from content, hands out two shared defaults and makes copies with values of
 * their own. Named values land in the ShaderValues base, other settings in the described fields.
 * Drawing code asks GetLook, which rebuilds the combined SurfaceLook when the values' stamp
 * differs from the one it was built at; setting m_LookStamp to 0 forces that.
 */
#include "engine/render/material.h"

#include "engine/content/reader.h"
#include "engine/engine.h"
#include "engine/render/material/surface_look.h"
#include "engine/render/texture.h"

LUM_DESCRIBE_ENUM(Engine::Shader, Toon, Unlit, Water, Avatar, BakedAvatar, Face, Silhouette, Ripple,
                  Bloom, Hologram)
LUM_DESCRIBE_ENUM(Engine::Gpu::Blend, Opaque, Alpha, Add, Multiply)
LUM_DESCRIBE(Engine::Material, Engine::Asset,
             Fields(m_Shader, m_Blend, m_TwoSided, m_OnTop, m_Queue))
LUM_ASSET_FILES(Engine::Material, ".material.yaml")

namespace Engine {

namespace {

const std::map<std::string_view, std::string_view> ShortNames = {
    {"color", "_Color"},   {"texture", "_MainTex"}, {"tiling", "_Tiling"},
    {"offset", "_Offset"}, {"scroll", "_Scroll"},
};

// Tests the reference on every call instead of loading once, so one that has become null is loaded
// again.
Ref<Material> Kept(Ref<Material>& material, std::string_view address) {
    if (!material)
        material = Assets::Load<Material>(address);
    return material;
}

}

Material::Material() = default;
Material::~Material() = default;

Ref<Material> Material::Toon() {
    static Ref<Material> toon;
    return Kept(toon, "toon");
}

Ref<Material> Material::Flat() {
    static Ref<Material> flat;
    return Kept(flat, "sprite");
}

void Material::TakeSettingsOf(const Material& other) {
    StaticType().CopyFields(AddressOf(*this), AddressOf(other), CloneMap());
    ShaderValues::operator=(other);
    // The assignment above copies the other's stamp too, which may equal the one this look was
    // built at. With both at 3, GetLook would keep the old look; stamps start at 1, so 0 differs.
    m_LookStamp = 0;
}

Ref<Material> Material::Copy(Ref<Tracked> owner) const {
    const Ref<Material> copy = owner ? CreateAsset<Material>(owner) : CreateAsset<Material>();
    copy->SetName(GetName());
    copy->TakeSettingsOf(*this);
    copy->m_Owner = owner;
    return copy;
}

const SurfaceLook& Material::GetLook() const {
    // The exchange stores the new stamp and yields the old one. A rebuild destroys the previous
    // look, so references from earlier calls do not survive it.
    if (std::exchange(m_LookStamp, GetValuesStamp()) != GetValuesStamp())
        m_Look = std::make_unique<SurfaceLook>(*this);
    return *m_Look;
}

void Material::Read(const Node& node, Reader& reader) {
    // The base comes first, wherever its key stands, because it replaces every value; the entries
    // below then override it.
    if (const Node* from = node.Find("from"))
        TakeSettingsOf(*reader.Read<Ref<Material>>(*from));
    for (const Node& entry : node) {
        const std::string& key = entry.GetKey();
        if (key.starts_with('_'))
            ReadValue(key, entry, reader);
        else if (ShortNames.contains(key))
            ReadValue(ShortNames.at(key), entry, reader);
        else if (key != "from" && key != "name" && key != "address" && key != "labels")
            reader.ReadField(entry, key, StaticType(), AddressOf(*this));
    }
}

void Material::ReadValue(std::string_view name, const Node& value, Reader& reader) {
    if (name.ends_with("Tex")) {
        SetTexture(name, reader.Read<Ref<Texture>>(value));
    } else if (value.IsNumber()) {
        SetFloat(name, value.AsFloat());
    } else if (value.IsList() && !name.ends_with("Color")) {
        // A "tiling" of [2, 3] arrives as "_Tiling" and fills x and y; items past the fourth are
        // ignored.
        Vector4 vector;
        for (size_t i = 0; i < std::min<size_t>(value.size(), 4); ++i)
            vector[i] = value[i].AsFloat();
        SetVector(name, vector);
    } else {
        SetColor(name, reader.Read<Color>(value));
    }
}

}
