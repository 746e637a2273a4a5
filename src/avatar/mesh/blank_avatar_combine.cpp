// Stage two of `BlankAvatarMesh`: one mesh and one material for all but the accessories.

#include "avatar/mesh/blank_avatar_mesh.h"

#include "avatar/mesh/part_skinning.h"
#include "core/mesh/skinned_mesh_combiner.h"
#include "engine/render/texture.h"

namespace Avatar {

using enum AVATARPIECE;

namespace {

/// Gives the face and the clothes' textures time to arrive.
constexpr int FramesBeforeCombining = 3;

// The start of a phrase for the log. Everything but TOP and BOTTOM reads as shoes, so it suits
// only the three garments.
const char* SubjectOf(AVATARPIECE garment) {
    return garment == TOP ? "Top is" : garment == BOTTOM ? "Bottoms are" : "Shoes are";
}

}

// False means refused, with the action already run. True means that EndCombine runs the action,
// which for an inactive object has happened before this returns.
bool BlankAvatarMesh::CombineSkinnedMeshesToOneAsync(const Action<>& action) {
    Log::Info("[Blank Avatar Mesh] {} Combined to one request received", GetName());
    // There is room for one waiting action only, so a second request is turned down and not
    // queued.
    if (m_bCombiningCharacter || !m_SetAppearanceData) {
        action();
        return false;
    }
    // Both are set before the routine starts, because EndCombine clears the flag and uses up the
    // action.
    m_bCombiningCharacter = true;
    m_OnCombineEnded = action;
    if (GetObject()->IsActive())
        StartRoutine(CombineRoutine());
    else
        EndCombine(false);
    return true;
}

void BlankAvatarMesh::OnDisable() {
    // Deactivation ends the routine, and whoever waits for the combine would wait for ever.
    if (m_bCombiningCharacter && !GetObject()->IsActive())
        CallLater(0, {this, [this] { EndCombine(false); }});
}

// Runs the combine from start to end: wait, check, bake the colours, merge, then set the textures.
// Each failure skips the steps that are left but still reaches EndCombine, which brings stage one
// back.
Routine BlankAvatarMesh::CombineRoutine() {
    co_await Frames(FramesBeforeCombining);
    m_MeshSections.clear();
    // MergeSections takes only the parts whose renderers are enabled, so a hidden avatar has to be
    // shown first or it would lose its clothes and hair in the merge.
    SetStage1Visibility(true);
    SetStage2Visibility(false);

    // Shared, because LoadCombinedTexture is a routine of its own and reports its result through
    // it.
    const auto succeeded = std::make_shared<bool>(CheckBlankAvatarMesh());
    if (*succeeded) {
        // The merge copies the vertices, so the colours must be in them by then. A missing face
        // fails the combine even when the merge has worked.
        BakeColours();
        *succeeded = MergeSections() && m_FaceTexture;
    }
    if (*succeeded)
        m_CombinedCharacterMaterial->SetTexture(m_FaceTexture);
    // The garments load one after another, and the first that fails keeps the rest from loading.
    for (const GarmentSlot& slot : GetGarmentSlots()) {
        if (*succeeded && slot.renderer->IsEnabled())
            co_await LoadCombinedTexture(slot, succeeded);
    }
    EndCombine(*succeeded);
}

// Vouches for what the later steps use without a check of their own. The renderers of top, bottoms
// and shoes must exist even when nothing is worn on them.
bool BlankAvatarMesh::CheckBlankAvatarMesh() const {
    const std::array renderers = {m_fullBodySMR,    m_avatarTopSMR,  m_avatarBottomSMR,
                                  m_avatarShoesSMR, m_avatarNoseSMR, m_avatarHeadSMR,
                                  m_avatarHairSMR};
    const Ref<Material> material = m_Stage01MaterialInstance;
    return m_combiner && m_stage01Material && m_stage02Material && material &&
           material->Has("_HairColor") && material->Has("_Color") &&
           m_SetAppearanceData->SkinColor && m_SetAppearanceData->HairColor &&
           std::ranges::all_of(renderers, [](const Ref<SkinnedMeshRenderer>& renderer) {
               return renderer && PartSkinning::CheckBoneWeights(renderer);
           });
}

// In stage one the skin and hair colours are material properties. The merged mesh has a single
// material, so here they are written into the vertices of the parts they belong to.
void BlankAvatarMesh::BakeColours() {
    const auto bake = [&](Ref<ColorComponent> part, std::string_view what,
                          std::initializer_list<Ref<SkinnedMeshRenderer>> renderers) {
        const Color color = part->GetColor();
        if (!ColorComponent::IsUsable(color)) {
            Log::Error("[Blank Avatar Mesh] {} Combining to stage 2 error, retrieved {} color is "
                       "[{}]",
                       GetName(), what, ColorComponent::Describe(color));
            // Leaves only this call of the lambda: the other colour is still baked and the combine
            // goes on.
            return;
        }
        for (const Ref<SkinnedMeshRenderer>& renderer : renderers) {
            if (renderer->GetMesh())
                SkinnedMeshCombiner::BakeColourIntoVertices(renderer->GetMesh(), color);
        }
    };
    // All avatars share the body mesh; the merge copies it before another can bake into it.
    bake(m_SetAppearanceData->SkinColor, "body", {m_fullBodySMR, m_avatarHeadSMR, m_avatarNoseSMR});
    bake(m_SetAppearanceData->HairColor, "hair", {m_avatarHairSMR});
}

bool BlankAvatarMesh::MergeSections() {
    std::vector<Ref<SkinnedMeshRenderer>> parts;
    // The body comes first, and each part is then added to both lists together, so that entry i of
    // the merge result belongs to section i. With only a top and a head showing, the sections are
    // body, top, head, and firstVertices[2] is the head's.
    std::vector<MeshSection> sections = {{INVALID, 0, m_fullBodySMR->GetMesh()->GetVertexCount()}};
    for (const auto& [piece, renderer] : {std::pair(TOP, m_avatarTopSMR),
                                          {BOTTOM, m_avatarBottomSMR},
                                          {SHOES, m_avatarShoesSMR},
                                          {HEAD, m_avatarHeadSMR},
                                          {HAIR, m_avatarHairSMR},
                                          {NOSE, m_avatarNoseSMR}}) {
        if (renderer->IsEnabled() && renderer->GetMesh()) {
            parts.push_back(renderer);
            sections.push_back({piece, 0, renderer->GetMesh()->GetVertexCount()});
        }
    }

    // The renderer is made by the first combine and reused by later ones, which replace only its
    // mesh and material.
    if (!m_combinedMesh) {
        const Ref<SceneObject> body = m_fullBodySMR->GetObject();
        const Ref<SceneObject> host = SceneObject::Create("CombinedMeshStage02", body->GetParent());
        host->SetLayer(body->GetLayer());
        m_combinedMesh = host->AddComponent<SkinnedMeshRenderer>();
    }
    // It shows once its textures are in.
    m_combinedMesh->SetEnabled(false);
    if (const Ref<Mesh> previous = m_combinedMesh->GetMesh())
        Destroy(previous);
    const std::vector<int> firstVertices =
        m_combiner->CombineMeshes(m_combinedMesh, m_fullBodySMR, parts);
    // On failure m_MeshSections stays empty, as CombineRoutine cleared it.
    if (firstVertices.empty())
        return false;
    for (size_t i = 0; i < sections.size(); ++i)
        sections[i].firstVertex = firstVertices[i];
    m_MeshSections = std::move(sections);

    // A new copy for each combine, so that no texture of the last look stays behind, such as that
    // of shoes no longer worn. For this reason the textures can be set only after the merge.
    if (m_CombinedCharacterMaterial)
        Destroy(m_CombinedCharacterMaterial);
    m_CombinedCharacterMaterial = m_stage02Material->Copy(this);
    m_combinedMesh->SetMaterial(m_CombinedCharacterMaterial);
    return true;
}

Routine BlankAvatarMesh::LoadCombinedTexture(GarmentSlot slot, std::shared_ptr<bool> succeeded) {
    // The optional tells a load that is still running (empty) from one that ended without a
    // texture (holds null), so a failed load does not wait for ever.
    const auto arrived = std::make_shared<std::optional<Ref<Texture>>>();
    if (const Clothing item = m_SetAppearanceData->Garment(slot.piece)) {
        item->LoadTextureFromAddressables(
            {Forever, [arrived](Ref<Texture> texture) { *arrived = texture; }});
        while (!*arrived)
            co_await NextFrame();
    }
    const Ref<Texture> texture = arrived->value_or(nullptr);
    *succeeded = bool(texture);
    if (texture)
        m_CombinedCharacterMaterial->SetTexture(slot.textureName, texture);
    else
        Log::Error("[Blank Avatar Mesh] [Avatar Combining Stage Two] {} {} enabled but error "
                   "setting texture",
                   GetName(), SubjectOf(slot.piece));
}

// Every accepted combine ends here. The flag is cleared first, so that a ShowPlayerModel call made
// by the action takes effect and is not put off.
void BlankAvatarMesh::EndCombine(bool succeeded) {
    m_bCombiningCharacter = false;
    m_bSuccessfulCombine = succeeded;
    SetStage1Visibility(!succeeded);
    SetStage2Visibility(succeeded);
    if (succeeded) {
        m_combinedMesh->SetCastsShadows(true);
        m_combinedMesh->SetReceivesShadows(true);
    } else {
        Log::Warning("[Blank Avatar Mesh]  {} combine to one failed!", GetName());
    }
    // The action is taken out before it runs, so it may start another combine and store a new
    // action without losing it.
    Guarded(std::exchange(m_OnCombineEnded, {}));
    CheckForVisibilityRequest();
}

void BlankAvatarMesh::CheckForVisibilityRequest() {
    // Taken out before it is used: if the action has started another combine, ShowPlayerModel
    // stores the request again for the end of that one.
    if (const std::optional<bool> visible = std::exchange(m_SetVisibilityRequest, std::nullopt))
        ShowPlayerModel(*visible);
}

std::vector<int> BlankAvatarMesh::GetMeshIndices() const {
    std::vector<int> indices;
    for (const MeshSection& section : m_MeshSections)
        indices.push_back(section.firstVertex);
    return indices;
}

}
