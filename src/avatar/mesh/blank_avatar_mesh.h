#pragma once

#include "avatar/appearance/avatar_appearance_data.h"

namespace Engine {
class Animator;
class Material;
class RenderTexture;
}
namespace Core {
class SkinnedMeshCombiner;
}
namespace Hub {
class AnimationEventManager;
}

namespace Avatar {

class AvatarFaceGenerator;

/// Shows a look on the avatar rig (the template "avatar/blank_avatar"), and keeps the rules of what
/// can be worn together. In stage one every part has a renderer of its own; stage two merges all
/// but the accessories into one mesh. It stays hidden until it is given a look.
class BlankAvatarMesh : public Behaviour {
public:
    /// The vertices that one part brought into the merged mesh. The body's piece is INVALID.
    struct MeshSection {
        AVATARPIECE piece;
        int firstVertex;
        int vertexCount;
    };

    /// Each time that a new face reaches this avatar.
    Event<> OnFaceGenerated;

    // Dressing

    /// Copies the look; with none, a default one. `callback` runs once the clothes' textures are
    /// in.
    void UpdateAppearance(const AppearancePtr& appearance, const Action<>& callback = {});
    /// A face texture, a colour, the nose, the head or the hair. Throws for any other piece.
    bool ChangePersonalComponenet(AVATARPIECE piece, Ref<AvatarComponent> part);
    /// Puts on an item, takes off what clashes with it and refills empty slots. An accessory that
    /// is worn already comes off, which gives false. `callback` may then run twice.
    bool ChangeWardrobeComponent(AVATARPIECE piece, Clothing item, const Action<>& callback = {});
    Clothing GetWardrobeComponent(AVATARPIECE piece) const;
    void UnequipAllAccessories();
    /// The avatar's own record of what it wears.
    const AppearancePtr& GetSetAppearanceData() const { return m_SetAppearanceData; }

    /// At once when it has been given a look.
    void WhenReady(const Action<>& action);
    void RemoveFromWhenReady(const Action<>& action) { m_OnReadyEvent.Remove(action); }
    bool HasInitialised() const { return m_hasInitialised; }

    // Showing

    /// During a combine this waits for its end.
    void ShowPlayerModel(bool visible);
    void ShowPlayerAccessories(bool visible);
    bool IsHidden() const;
    void SetLayerForAvatar(int layer);
    /// With none, only the rotation is reset.
    void SetParent(Ref<SceneObject> parent);
    /// Only the avatar that the local player walks about in earns the outfit trophies.
    void SetLocalPlayersOwn(bool isOwn) { m_IsLocalPlayersOwn = isOwn; }
    void CreateNewMaterialInstanceForStage01Assets();

    // Stage two

    /// `action` runs once: when the combine has ended, or at once when it is refused.
    bool CombineSkinnedMeshesToOneAsync(const Action<>& action);
    bool IsCombining() const { return m_bCombiningCharacter; }
    bool IsSuccessfulCombine() const { return m_bSuccessfulCombine; }
    Ref<SkinnedMeshRenderer> GetCombinedMeshStage2() const { return m_combinedMesh; }
    /// The body, then those of top, bottoms, shoes, head, hair and nose that were showing.
    const std::vector<MeshSection>& GetMeshSections() const { return m_MeshSections; }
    /// The first vertex of each section.
    std::vector<int> GetMeshIndices() const;
    Ref<SkinnedMeshCombiner> GetCombiner() const { return m_combiner; }
    void SetCombiner(Ref<SkinnedMeshCombiner> combiner) { m_combiner = combiner; }

    // The rig

    Ref<Animator> GetAnimator() const { return m_avatarAnimator; }
    Ref<Hub::AnimationEventManager> GetAnimationEventManager() const {
        return m_AnimationEventManager;
    }
    Ref<SceneObject> GetHeadBone() const { return m_headBone; }
    Ref<SceneObject> GetLeftHand() const { return m_LeftHand; }
    Ref<SceneObject> GetRightHand() const { return m_RightHand; }
    Ref<Material> GetStage1Material() const { return m_Stage01MaterialInstance; }
    /// Slots 0 to 2.
    Ref<Material> GetAccessoryMaterial(int slot) const { return m_AccessoryMatInstances.at(slot); }
    /// An accessory that is worn, and its slot's renderer, which wears it on the body's bones.
    struct WornAccessory {
        int slot;
        Clothing item;
        Ref<SkinnedMeshRenderer> renderer;
    };
    /// In the order of their slots.
    std::vector<WornAccessory> GetWornAccessories() const;
    Ref<RenderTexture> GetFaceTexture() const { return m_FaceTexture; }

    // For developers

    void ApplySetAppearanceData();
    void DebugCheckMaterialInstance() const;
    void DebugPrintSetAppearanceData() const;
    void ToggleRandomColor();
    void ToggleFaceTexture() { m_drawCurrentFaceTexture = !m_drawCurrentFaceTexture; }
    void FireReadyEvent();

private:
    static constexpr int AccessorySlots = AvatarAppearanceData::AccessorySlots;

    /// One of top, bottoms and shoes.
    struct GarmentSlot {
        AVATARPIECE piece;
        Ref<SkinnedMeshRenderer> renderer;
        Clothing fallback;
        const char* textureName;
    };

    void OnCreate() override;
    void OnDisable() override;
    void PutOnDefaults();
    void SafetyAppearanceCheck();
    void ApplyCheckedPart(AVATARPIECE piece, Ref<AvatarComponent> part, std::string_view label,
                          std::string_view kind);
    void ApplyWardrobe(const AvatarAppearanceData& look);
    Routine WaitForTextures(Action<> callback);
    bool ChangeFaceTexture(AVATARPIECE piece, Ref<AvatarComponent> part,
                           Ref<TextureComponent>& slot);
    bool ChangeColor(AVATARPIECE piece, Ref<ColorComponent> part);
    bool ChangeShape(Ref<SkinnedMeshRenderer> renderer, Ref<SkinnedMeshComponent> part,
                     Ref<SkinnedMeshComponent>& slot);
    bool UpdateSkinnedMeshRenderer(Ref<SkinnedMeshRenderer> slot, Ref<SkinnedMeshRenderer> part);
    void RequestFaceTexture();
    void SetFaceTexture(Ref<RenderTexture> texture, const AppearancePtr& used);
    void SetStage1Visibility(bool visible);
    void SetStage2Visibility(bool visible);
    void ClothingTrophyCheck() const;

    std::array<GarmentSlot, 3> GetGarmentSlots() const;
    bool SetWardrobeComponent(AVATARPIECE piece, Clothing item, const Action<>& callback = {});
    bool SetGarment(const GarmentSlot& slot, Clothing item, const Action<>& callback);
    bool SetHat(Clothing hat, const Action<>& callback);
    bool UpdateAccessory(Clothing item, const Action<>& callback);
    std::optional<int> ChooseAccessorySlot() const;
    SlotMask TakeOffWhatClashesWith(AVATARPIECE piece, Clothing item);
    bool HoldsAccessory(int slot, AVATARPIECE piece) const;
    void UnequipAccessory(int slot);
    /// Gives the hair and each worn hat, with the hair it brings, their models for the head that
    /// they are on, where the ears of some heads would poke through the plain ones.
    void FitToHead();
    void UnequipAccessoryByType(AVATARPIECE piece);
    void UnequipAnyHatButThis(Clothing kept);
    bool EquipHair(Ref<SkinnedMeshComponent> hair);
    void EquipLastHair();
    bool IsWearingHatWithCustomHair() const;

    Routine CombineRoutine();
    Routine LoadCombinedTexture(GarmentSlot slot, std::shared_ptr<bool> succeeded);
    bool CheckBlankAvatarMesh() const;
    void BakeColours();
    bool MergeSections();
    void EndCombine(bool succeeded);
    void CheckForVisibilityRequest();

    Ref<SkinnedMeshCombiner> m_combiner;
    Ref<AvatarFaceGenerator> m_FaceGeneratorTemplate;
    Ref<Animator> m_avatarAnimator;
    Ref<Hub::AnimationEventManager> m_AnimationEventManager;
    Ref<SceneObject> m_individualComponentsRoot;
    Ref<SkinnedMeshComponent> m_defaultHair, m_defaultHead, m_defaultNose;
    Clothing m_defaultTop, m_defaultBottom, m_defaultShoes;
    Ref<Material> m_stage01Material, m_stage02Material, m_AccessoryMaterial;
    Ref<SkinnedMeshRenderer> m_fullBodySMR;
    Ref<SkinnedMeshRenderer> m_avatarHairSMR, m_avatarHeadSMR, m_avatarNoseSMR;
    Ref<SkinnedMeshRenderer> m_avatarTopSMR, m_avatarBottomSMR, m_avatarShoesSMR;
    std::array<Ref<SkinnedMeshRenderer>, AccessorySlots> m_AccessorySMRs;
    Ref<SceneObject> m_headBone, m_LeftHand, m_RightHand;
    float m_SafetyCheckDelay = 3;

    AppearancePtr m_SetAppearanceData;
    Clothing m_LastEquippedAccessory;
    Ref<Material> m_Stage01MaterialInstance;
    std::array<Ref<Material>, AccessorySlots> m_AccessoryMatInstances;
    Ref<RenderTexture> m_FaceTexture;
    Event<> m_OnReadyEvent;
    /// Bottoms, shoes, top and the three accessories of the last whole look.
    std::array<bool, 3 + AccessorySlots> m_TextureLoaded{};
    bool m_hasInitialised = false;
    bool m_IsLocalPlayersOwn = false;
    bool m_drawCurrentFaceTexture = false;

    Ref<SkinnedMeshRenderer> m_combinedMesh;
    Ref<Material> m_CombinedCharacterMaterial;
    std::vector<MeshSection> m_MeshSections;
    Action<> m_OnCombineEnded;
    std::optional<bool> m_SetVisibilityRequest;
    bool m_bCombiningCharacter = false;
    bool m_bSuccessfulCombine = false;

    LUM_TYPE(BlankAvatarMesh)
};

}
