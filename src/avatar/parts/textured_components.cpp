/*
 * Loads part textures on request and picks the model of a garment or hat to wear. Requests made
 * during a load join one queue, which FinishTextureLoad empties when the load ends. Hats try their
 * fitted models in order of precedence and fall back to the plain one.
 */
#include "avatar/parts/textured_components.h"

#include "avatar/parts/part_loading.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"

LUM_DESCRIBE(Avatar::AvatarComponentWithTexture, Avatar::AvatarComponentWithIcon,
             Fields(m_texture, m_TextureAddressableID))
LUM_DESCRIBE(Avatar::TextureComponent, Avatar::AvatarComponentWithTexture, Fields(m_BlockInRandom))
LUM_DESCRIBE(Avatar::ClothingMeshComponent, Avatar::AvatarComponentWithTexture,
             Fields(m_ClothingMesh, m_IncompatibleClothing))
LUM_DESCRIBE_RECORD(Avatar::HairFit, Fields(m_Hairs, m_Model))
LUM_DESCRIBE(Avatar::ClothingHatMeshComponent, Avatar::ClothingMeshComponent,
             Fields(CustomHairMesh, m_FitsOverHair, m_FitsOverHead, m_CustomHairOverHead))

namespace Avatar {

void AvatarComponentWithTexture::LoadTextureFromAddressables(const TextureCallback& callback,
                                                             bool autoUnload) {
    // With the texture at hand the callback runs before this method returns, so callers must be
    // ready for it. The unloading comes after it, as it clears the field being handed over.
    if (m_texture) {
        callback(m_texture);
        if (autoUnload)
            UnloadTexture();
        return;
    }
    // Queued before the check below, so that a request made during a load is answered by that
    // load. The autoUnload of the request that started the load decides for everyone in the queue.
    m_OnTextureLoadedCallbacks.push_back(callback);
    if (std::exchange(m_IsTextureLoading, true))
        return;
    const Load<Texture> load = Assets::LoadLater<Texture>(m_TextureAddressableID);
    load.WhenDone({this, [this, load, autoUnload] { FinishTextureLoad(load, autoUnload); }});
}

void AvatarComponentWithTexture::FinishTextureLoad(const Load<Texture>& load, bool autoUnload) {
    m_texture = load.GetResult();
    // Cleared before the callbacks run: one that asks again after a failed load then starts a new
    // load instead of joining a queue that nobody will serve.
    m_IsTextureLoading = false;
    if (!load.HasSucceeded())
        ReportFailedLoad(load, m_TextureAddressableID);
    ServeWaitingCallbacks(m_OnTextureLoadedCallbacks, m_texture, "texture");
    // Reached even if a callback threw a standard exception, since ServeWaitingCallbacks catches
    // it.
    if (autoUnload)
        UnloadTexture();
}

void AvatarComponentWithTexture::UnloadTexture() {
    // Without an address the texture could not be loaded again.
    if (!m_TextureAddressableID.empty())
        m_texture = nullptr;
}

std::string TextureComponent::GetDebugLog() const {
    return fmt::format("[{}] texture component has value [{}]", GetName(), NameOrNull(m_texture));
}

void ClothingMeshComponent::SetMesh(Ref<SceneObject> object) {
    // The assignment builds a new PartModel from the renderer, so a template held before is
    // dropped too.
    m_ClothingMesh = object->GetComponentInChildren<SkinnedMeshRenderer>();
}

SlotMask ClothingMeshComponent::GetIncompatibleClothing() const {
    // A top whose stored mask is BOTTOM (2) gives 3 here, and 2 from GetOtherIncompatibleClothing.
    return BitFlagHelper::SetFlag(m_IncompatibleClothing, GetComponentType());
}

SlotMask ClothingMeshComponent::GetOtherIncompatibleClothing() const {
    // The item's own slot is taken out even where the stored mask already contains it.
    return BitFlagHelper::RemoveFlag(m_IncompatibleClothing, GetComponentType());
}

std::string ClothingMeshComponent::GetDebugLog() const {
    return fmt::format("[{}] clothing component has: \nMesh [{}] \nTexture [{}] \nIcon [{}]",
                       GetName(), NameOrNull(GetClothingMesh()), NameOrNull(m_texture),
                       NameOrNull(m_Icon));
}

namespace {

/// The model of the first fit that lists the hair's model, if it can be had.
Ref<SkinnedMeshRenderer> FitOverHair(const std::vector<HairFit>& fits, const Ref<Mesh>& hair) {
    for (const HairFit& fit : fits) {
        // No hair fits nothing; without that test it could match an empty entry in the list.
        if (!hair || std::ranges::find(fit.m_Hairs, hair) == fit.m_Hairs.end())
            continue;
        // If this model cannot be had, the search goes on, and a later fit that lists the same
        // hair may still serve.
        if (const Ref<SkinnedMeshRenderer> model = fit.m_Model.GetWearable())
            return model;
    }
    return nullptr;
}

}

Ref<SkinnedMeshRenderer>
ClothingHatMeshComponent::GetMeshOver(Ref<SkinnedMeshComponent> hair,
                                      Ref<SkinnedMeshComponent> head) const {
    const Ref<Mesh> hairShape = SkinnedMeshComponent::ShapeOf(hair);
    // Head fits come first because they are chosen by head and hair together, while the fits below
    // know only the hair.
    if (const Ref<SkinnedMeshRenderer> model =
            HeadFit::Choose(m_FitsOverHead, SkinnedMeshComponent::ShapeOf(head), hairShape))
        return model;
    if (const Ref<SkinnedMeshRenderer> model = FitOverHair(m_FitsOverHair, hairShape))
        return model;
    return GetClothingMesh();
}

Ref<SkinnedMeshRenderer>
ClothingHatMeshComponent::GetCustomHairMeshOn(Ref<SkinnedMeshComponent> head) const {
    const Ref<SkinnedMeshRenderer> plain = GetCustomHairMesh();
    // The hair to match is the hat's own, not the avatar's, because that is the hair being worn
    // under this hat.
    const Ref<SkinnedMeshRenderer> fitted =
        HeadFit::Choose(m_CustomHairOverHead, SkinnedMeshComponent::ShapeOf(head),
                        plain ? plain->GetMesh() : nullptr);
    return fitted ? fitted : plain;
}

std::string ClothingHatMeshComponent::GetDebugLog() const {
    return fmt::format(
        "[{}] Hat component has: \nHat Mesh [{}] \nHair Mesh [{}] \nTexture [{}] \nIcon [{}]",
        GetName(), NameOrNull(GetClothingMesh()), NameOrNull(GetCustomHairMesh()),
        NameOrNull(m_texture), NameOrNull(m_Icon));
}

}
