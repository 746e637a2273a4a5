#pragma once

#include "avatar/parts/avatar_component.h"

namespace Engine {
class Texture;
}

namespace Avatar {

/// A part whose texture is loaded when asked for, once for all who are waiting at that moment.
class AvatarComponentWithTexture : public AvatarComponentWithIcon {
public:
    using TextureCallback = Action<Ref<Texture>>;

    /// Calls back once: at once when the texture is loaded, and with none when it cannot be.
    /// Materials keep a texture that the part has let go of.
    void LoadTextureFromAddressables(const TextureCallback& callback, bool autoUnload = true);
    /// A texture that has no address is kept.
    void UnloadTexture();
    bool HasTextureBeenLoaded() const { return bool(m_texture); }
    /// Where its texture is loaded from; empty for a texture made in place.
    const std::string& GetTextureAddress() const { return m_TextureAddressableID; }

protected:
    Ref<Texture> m_texture;

private:
    void FinishTextureLoad(const Load<Texture>& load, bool autoUnload);

    std::string m_TextureAddressableID;
    bool m_IsTextureLoading = false;
    std::vector<TextureCallback> m_OnTextureLoadedCallbacks;

    LUM_TYPE(AvatarComponentWithTexture)
};

/// Eyebrows, an eye shape, pupils or a mouth.
class TextureComponent : public AvatarComponentWithTexture {
public:
    /// Whether random looks leave it out.
    bool IsBlockInRandom() const { return m_BlockInRandom; }
    std::string GetDebugLog() const override;

private:
    bool m_BlockInRandom = false;

    LUM_TYPE(TextureComponent)
};

/// A top, bottoms, shoes or an accessory.
class ClothingMeshComponent : public AvatarComponentWithTexture {
public:
    Ref<SkinnedMeshRenderer> GetClothingMesh() const { return m_ClothingMesh.Get(); }
    void SetClothingMesh(Ref<SkinnedMeshRenderer> renderer) { m_ClothingMesh = renderer; }
    /// Takes the first skinned renderer under the object.
    void SetMesh(Ref<SceneObject> object);

    /// The full mask, with the item's own slot. Items clash when their full masks share a bit.
    SlotMask GetIncompatibleClothing() const;
    /// The other slots that it covers.
    SlotMask GetOtherIncompatibleClothing() const;

    std::string GetDebugLog() const override;

private:
    PartModel m_ClothingMesh;
    SlotMask m_IncompatibleClothing = SlotMask::NONE;

    LUM_TYPE(ClothingMeshComponent)
};

/// A model of a hat that sits on the hair styles whose models are listed, where the plain one
/// would sink into them.
struct HairFit {
    std::vector<Ref<Mesh>> m_Hairs;
    PartModel m_Model;

    LUM_RECORD(HairFit)
};

class ClothingHatMeshComponent : public ClothingMeshComponent {
public:
    /// The hair that shows under this hat in place of the avatar's own; usually none.
    Ref<SkinnedMeshRenderer> GetCustomHairMesh() const { return CustomHairMesh.Get(); }
    /// That hair as it is worn on the head: fitted to it where its ears would poke through.
    Ref<SkinnedMeshRenderer> GetCustomHairMeshOn(Ref<SkinnedMeshComponent> head) const;
    /// The model to wear over the hair and the head: one fitted to the head, else to the hair, or
    /// the plain one where it needs no fitting or its fitted one cannot be had.
    Ref<SkinnedMeshRenderer> GetMeshOver(Ref<SkinnedMeshComponent> hair,
                                         Ref<SkinnedMeshComponent> head = nullptr) const;
    std::string GetDebugLog() const override;

private:
    PartModel CustomHairMesh;
    std::vector<HairFit> m_FitsOverHair;
    std::vector<HeadFit> m_FitsOverHead;
    std::vector<HeadFit> m_CustomHairOverHead;

    LUM_TYPE(ClothingHatMeshComponent)
};

using Clothing = Ref<ClothingMeshComponent>;

}
