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
LUM_DESCRIBE_RECORD(Avatar::HeadFit, Fields(m_Heads, m_Hairs, m_Model))
LUM_DESCRIBE(Avatar::ClothingHatMeshComponent, Avatar::ClothingMeshComponent,
             Fields(CustomHairMesh, m_FitsOverHair, m_FitsOverHead))

namespace Avatar {

void AvatarComponentWithTexture::LoadTextureFromAddressables(const TextureCallback& callback,
                                                             bool autoUnload) {
    if (m_texture) {
        callback(m_texture);
        if (autoUnload)
            UnloadTexture();
        return;
    }
    m_OnTextureLoadedCallbacks.push_back(callback);
    if (std::exchange(m_IsTextureLoading, true))
        return;
    const Load<Texture> load = Assets::LoadLater<Texture>(m_TextureAddressableID);
    load.WhenDone({this, [this, load, autoUnload] { FinishTextureLoad(load, autoUnload); }});
}

void AvatarComponentWithTexture::FinishTextureLoad(const Load<Texture>& load, bool autoUnload) {
    m_texture = load.GetResult();
    m_IsTextureLoading = false;
    if (!load.HasSucceeded())
        ReportFailedLoad(load, m_TextureAddressableID);
    ServeWaitingCallbacks(m_OnTextureLoadedCallbacks, m_texture, "texture");
    if (autoUnload)
        UnloadTexture();
}

void AvatarComponentWithTexture::UnloadTexture() {
    if (!m_TextureAddressableID.empty())
        m_texture = nullptr;
}

std::string TextureComponent::GetDebugLog() const {
    return fmt::format("[{}] texture component has value [{}]", GetName(), NameOrNull(m_texture));
}

void ClothingMeshComponent::SetMesh(Ref<SceneObject> object) {
    m_ClothingMesh = object->GetComponentInChildren<SkinnedMeshRenderer>();
}

SlotMask ClothingMeshComponent::GetIncompatibleClothing() const {
    return BitFlagHelper::SetFlag(m_IncompatibleClothing, GetComponentType());
}

SlotMask ClothingMeshComponent::GetOtherIncompatibleClothing() const {
    return BitFlagHelper::RemoveFlag(m_IncompatibleClothing, GetComponentType());
}

std::string ClothingMeshComponent::GetDebugLog() const {
    return fmt::format("[{}] clothing component has: \nMesh [{}] \nTexture [{}] \nIcon [{}]",
                       GetName(), NameOrNull(GetClothingMesh()), NameOrNull(m_texture),
                       NameOrNull(m_Icon));
}

namespace {

Ref<Mesh> ShapeOf(Ref<SkinnedMeshComponent> part) {
    const Ref<SkinnedMeshRenderer> worn = part ? part->GetAvatarMesh() : nullptr;
    return worn ? worn->GetMesh() : nullptr;
}

bool Lists(const std::vector<Ref<Mesh>>& shapes, const Ref<Mesh>& shape) {
    return shape && std::ranges::find(shapes, shape) != shapes.end();
}

/// The model of the first fit that `takes` takes, if it can be had.
template <typename Fit, typename Takes>
Ref<SkinnedMeshRenderer> FirstFit(const std::vector<Fit>& fits, Takes takes) {
    for (const Fit& fit : fits) {
        if (!takes(fit))
            continue;
        // A fitted model that cannot be had has said why; the plain one keeps the hat on.
        if (const Ref<SkinnedMeshRenderer> model = fit.m_Model.Get(); model && model->GetMesh())
            return model;
    }
    return nullptr;
}

}

Ref<SkinnedMeshRenderer>
ClothingHatMeshComponent::GetMeshOver(Ref<SkinnedMeshComponent> hair,
                                      Ref<SkinnedMeshComponent> head) const {
    const Ref<Mesh> hairShape = ShapeOf(hair);
    const Ref<Mesh> headShape = ShapeOf(head);
    if (const Ref<SkinnedMeshRenderer> model = FirstFit(m_FitsOverHead, [&](const HeadFit& fit) {
            return Lists(fit.m_Heads, headShape) &&
                   (fit.m_Hairs.empty() || Lists(fit.m_Hairs, hairShape));
        }))
        return model;
    if (const Ref<SkinnedMeshRenderer> model = FirstFit(
            m_FitsOverHair, [&](const HairFit& fit) { return Lists(fit.m_Hairs, hairShape); }))
        return model;
    return GetClothingMesh();
}

std::string ClothingHatMeshComponent::GetDebugLog() const {
    return fmt::format(
        "[{}] Hat component has: \nHat Mesh [{}] \nHair Mesh [{}] \nTexture [{}] \nIcon [{}]",
        GetName(), NameOrNull(GetClothingMesh()), NameOrNull(GetCustomHairMesh()),
        NameOrNull(m_texture), NameOrNull(m_Icon));
}

}
