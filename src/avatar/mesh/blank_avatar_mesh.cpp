/*
 * Dresses the avatar rig part by part and decides what of it is visible. UpdateAppearance copies a
 * look into m_SetAppearanceData and sends each part on to a renderer, to a colour of the shared
 * stage one material, or to the face generator, whose picture comes back later through
 * SetFaceTexture. The record and the material instance must exist before any part is changed;
 * OnCreate and UpdateAppearance each see to that, whichever runs first. m_hasInitialised marks
 * that a look has arrived, and m_bSuccessfulCombine tells the showing methods whether the separate
 * parts or the merged mesh is on display.
 */
#include "avatar/mesh/blank_avatar_mesh.h"

#include "avatar/mesh/avatar_face_generator.h"
#include "avatar/mesh/outfit_trophies.h"
#include "avatar/mesh/part_skinning.h"
#include "core/mesh/skinned_mesh_combiner.h"
#include "engine/render/texture.h"
#include "hub/animation/animation_events.h"

LUM_DESCRIBE(Avatar::BlankAvatarMesh, Engine::Behaviour,
             Fields(m_combiner, m_FaceGeneratorTemplate, m_avatarAnimator, m_AnimationEventManager,
                    m_individualComponentsRoot, m_defaultHair, m_defaultHead, m_defaultNose,
                    m_defaultTop, m_defaultBottom, m_defaultShoes, m_stage01Material,
                    m_stage02Material, m_AccessoryMaterial, m_fullBodySMR, m_avatarHairSMR,
                    m_avatarHeadSMR, m_avatarNoseSMR, m_avatarTopSMR, m_avatarBottomSMR,
                    m_avatarShoesSMR, m_AccessorySMRs, m_headBone, m_LeftHand, m_RightHand,
                    m_SafetyCheckDelay),
             Watched(m_hasInitialised, m_bSuccessfulCombine),
             Methods(ShowPlayerModel, ApplySetAppearanceData, DebugCheckMaterialInstance,
                     DebugPrintSetAppearanceData, ToggleRandomColor, ToggleFaceTexture,
                     FireReadyEvent))

namespace Avatar {

using enum AVATARPIECE;

void BlankAvatarMesh::OnCreate() {
    // One that was dressed while still inactive keeps its look.
    if (m_hasInitialised) {
        SetStage1Visibility(true);
        // Going on would replace the record and put the defaults over the look.
        return;
    }
    // The record comes first, since PutOnDefaults writes into it and SetStage1Visibility reads it.
    m_SetAppearanceData = std::make_shared<AvatarAppearanceData>();
    AvatarFaceGenerator::GetOrCreate(m_FaceGeneratorTemplate);
    CreateNewMaterialInstanceForStage01Assets();
    PutOnDefaults();
    SetStage1Visibility(false);
    // No look has come yet, so this is stored and runs with the ready event. That comes from the
    // first UpdateAppearance or, if there is none before the delay is over, from
    // SafetyAppearanceCheck.
    WhenReady({this, [this] { SetStage1Visibility(true); }});
    CallLater(m_SafetyCheckDelay, {this, &BlankAvatarMesh::SafetyAppearanceCheck});
}

// The body and the six parts on it share one copy of the material, so that a single SetColor or
// SetTexture reaches them all. Each accessory slot gets its own copy, as accessories have textures
// of their own.
void BlankAvatarMesh::CreateNewMaterialInstanceForStage01Assets() {
    // Called again with every look; a second copy would lose the colours and the face already set.
    if (m_Stage01MaterialInstance)
        return;
    m_Stage01MaterialInstance = m_stage01Material->Copy(this);
    m_Stage01MaterialInstance->SetName("[Stage 1 Instanced Material]");
    for (const Ref<SkinnedMeshRenderer>& renderer :
         {m_fullBodySMR, m_avatarHairSMR, m_avatarHeadSMR, m_avatarNoseSMR, m_avatarTopSMR,
          m_avatarBottomSMR, m_avatarShoesSMR})
        renderer->SetMaterial(m_Stage01MaterialInstance);
    for (int slot = 0; slot < AccessorySlots; ++slot) {
        m_AccessoryMatInstances[slot] = m_AccessoryMaterial->Copy(this);
        m_AccessorySMRs[slot]->SetMaterial(m_AccessoryMatInstances[slot]);
    }
}

void BlankAvatarMesh::PutOnDefaults() {
    // The default hair is fitted to the default head that it goes on, and not to the random head
    // that a new record drew, which is never worn and whose model would be made for nothing.
    m_SetAppearanceData->SelectedHair = nullptr;
    ChangePersonalComponenet(HEAD, m_defaultHead);
    ChangePersonalComponenet(HAIR, m_defaultHair);
    ChangePersonalComponenet(NOSE, m_defaultNose);
    for (const GarmentSlot& slot : GetGarmentSlots())
        SetWardrobeComponent(slot.piece, slot.fallback);
}

// The fallback for an avatar that is never given a look. It leaves m_hasInitialised false, so the
// first real look still counts as the first and raises the ready event.
void BlankAvatarMesh::SafetyAppearanceCheck() {
    if (m_hasInitialised)
        return;
    Log::Warning("[Blank Avatar Mesh] Calling SafetyAppearanceCheck method! This avatar hasn't had "
                 "it's UpdateAppearance called. Using default appearance.");
    PutOnDefaults();
    SetStage1Visibility(true);
    RequestFaceTexture();
    m_OnReadyEvent();
}

void BlankAvatarMesh::WhenReady(const Action<>& action) {
    if (m_hasInitialised)
        action();
    else
        m_OnReadyEvent.Add(action);
}

// Applies a whole look. The parts are read from the copy and not from the record, because putting
// on one part can change others in the record.
void BlankAvatarMesh::UpdateAppearance(const AppearancePtr& appearance, const Action<>& callback) {
    // A copy, because the caller may have passed the avatar's own record, which changes below.
    const AvatarAppearanceData look = appearance ? *appearance : AvatarAppearanceData();
    // Copies into the existing record, so that whoever holds it from GetSetAppearanceData sees the
    // new look.
    if (m_SetAppearanceData)
        m_SetAppearanceData->CopyAppearanceData(look);
    else
        m_SetAppearanceData = std::make_shared<AvatarAppearanceData>(look);
    // An avatar that is dressed while inactive gets here before OnCreate, and the colours below
    // need the material.
    CreateNewMaterialInstanceForStage01Assets();

    ApplyCheckedPart(EYEBROWS, look.SelectedEyebrows, "eyebrows", "eyebrow");
    ApplyCheckedPart(EYE_SHAPE, look.SelectedEyeShape, "eye shape", "eye shape");
    ApplyCheckedPart(EYE_PUPILS, look.SelectedEyePupils, "eye pupils", "eye pupil");
    ApplyCheckedPart(MOUTH, look.SelectedMouth, "mouth", "mouth");
    // Unlike the parts around them, these three are passed over without a log entry when they are
    // missing or of the wrong kind. The head goes on before the hair, whose model depends on it.
    for (const auto& [piece, part] : {std::pair(NOSE, look.SelectedNose),
                                      {HEAD, look.SelectedHead},
                                      {HAIR, look.SelectedHair}}) {
        if (part && part->GetComponentType() == piece)
            ChangePersonalComponenet(piece, part);
    }
    ApplyCheckedPart(HAIR_COLOR, look.HairColor, "Hair Color", "hair color");
    ApplyCheckedPart(SKIN_COLOR, look.SkinColor, "Skin Color", "skin color");
    ApplyCheckedPart(PUPIL_COLOR, look.PupilColor, "Pupil Color", "pupil color");
    // Has to follow the hair, because putting on hair takes off any hat. In the other order the
    // look's own hat would be lost.
    ApplyWardrobe(look);

    // Has to follow ApplyWardrobe, which resets the marks. Before it, those of the last look could
    // all be set and end the wait too early.
    if (callback)
        StartRoutine(WaitForTextures(callback));
    // The changes above asked for faces while the look was still incomplete. This request is made
    // with the finished one, and SetFaceTexture drops answers that do not match it.
    RequestFaceTexture();
    if (!std::exchange(m_hasInitialised, true))
        m_OnReadyEvent();
}

// A missing part, or one of another kind such as a mouth given for the eyebrows, is logged and
// leaves what the avatar shows as it was.
void BlankAvatarMesh::ApplyCheckedPart(AVATARPIECE piece, Ref<AvatarComponent> part,
                                       std::string_view label, std::string_view kind) {
    if (!part)
        Log::Error("[Blank Avatar Mesh] Call to update {} invalid as it is null", label);
    else if (part->GetComponentType() != piece)
        Log::Error("[Blank Avatar Mesh] Invalid update to {} as {}|{} is not {} component", label,
                   part->GetName(), EnumName(part->GetComponentType()), kind);
    else
        ChangePersonalComponenet(piece, part);
}

// Puts on the look's clothes and accessories, and gives each a callback that sets its own mark in
// m_TextureLoaded for WaitForTextures. A mark can be set twice without being counted twice, which
// matters because a wardrobe callback may run more than once.
void BlankAvatarMesh::ApplyWardrobe(const AvatarAppearanceData& look) {
    m_TextureLoaded.fill(false);
    size_t flag = 0;
    // Hands out the marks in the order of the calls: bottoms 0, shoes 1, top 2, and the
    // accessories from 3, so the second accessory gets 4.
    const auto nextMark = [&] {
        return Action<>(this, [this, index = flag++] { m_TextureLoaded[index] = true; });
    };

    for (const AVATARPIECE piece : {BOTTOM, SHOES, TOP}) {
        const Clothing item = look.GetWorn(piece);
        // An item of the wrong kind is treated as none. The call is made all the same, so that the
        // mark is handed on for an empty slot too.
        ChangeWardrobeComponent(piece, item && item->GetComponentType() == piece ? item : nullptr,
                                nextMark());
    }

    // Items move up into empty slots, so a renderer may be left over from the look before.
    for (int slot = 0; slot < AccessorySlots; ++slot) {
        // Only the avatar's own record is emptied. The loop below reads the accessories from the
        // look, which is a separate copy.
        m_SetAppearanceData->Accessory(slot) = nullptr;
        UnequipAccessory(slot);
    }
    for (const Clothing& item : look.GetAccessories())
        ChangeWardrobeComponent(item ? item->GetComponentType() : INVALID, item, nextMark());
}

// Looks at the marks once a frame. They belong to the avatar and not to one look, so if another
// look arrives meanwhile, this callback waits for the textures of that one.
Routine BlankAvatarMesh::WaitForTextures(Action<> callback) {
    while (std::ranges::count(m_TextureLoaded, false) > 0)
        co_await EndOfFrame();
    callback();
}

// Sends a part to the method for its kind and returns whether it was put on. A null part gives
// false before the piece is looked at, so it does not throw even for a piece that is not handled
// here.
bool BlankAvatarMesh::ChangePersonalComponenet(AVATARPIECE piece, Ref<AvatarComponent> part) {
    if (!part)
        return false;
    AvatarAppearanceData& worn = *m_SetAppearanceData;
    switch (piece) {
    case EYEBROWS:
        return ChangeFaceTexture(piece, part, worn.SelectedEyebrows);
    case EYE_SHAPE:
        return ChangeFaceTexture(piece, part, worn.SelectedEyeShape);
    case EYE_PUPILS:
        return ChangeFaceTexture(piece, part, worn.SelectedEyePupils);
    case MOUTH:
        return ChangeFaceTexture(piece, part, worn.SelectedMouth);
    case HAIR_COLOR:
    case SKIN_COLOR:
    case PUPIL_COLOR:
        return ChangeColor(piece, part.As<ColorComponent>());
    case NOSE:
        return ChangeShape(m_avatarNoseSMR, part.As<SkinnedMeshComponent>(), worn.SelectedNose);
    case HEAD:
        if (!ChangeShape(m_avatarHeadSMR, part.As<SkinnedMeshComponent>(), worn.SelectedHead))
            return false;
        // Only after the new head is in the record. The hair and hats that stay on need the models
        // that go with it.
        FitToHead();
        return true;
    case HAIR:
        if (!EquipHair(part.As<SkinnedMeshComponent>()))
            return false;
        // With null no hat is kept, so newly chosen hair is not left under a hat.
        UnequipAnyHatButThis(nullptr);
        return true;
    default:
        // Reached by garments and accessories, for example TOP, which go through
        // ChangeWardrobeComponent instead.
        throw std::invalid_argument(fmt::format("[Blank Avatar Mesh] - Unaccounted "
                                                "ChangePersonalComponent Update Request! {} using "
                                                "asset {}",
                                                EnumName(piece), part->GetName()));
    }
}

bool BlankAvatarMesh::ChangeFaceTexture(AVATARPIECE piece, Ref<AvatarComponent> part,
                                        Ref<TextureComponent>& slot) {
    const Ref<TextureComponent> texture = part.As<TextureComponent>();
    if (!texture) {
        Log::Error("[Avatar Component Mismatch!] {} is set to {} but is not Texture Component!",
                   part->GetName(), EnumName(piece));
        return false;
    }
    // The slot is a field of the record, and the request hands over the record, so the field must
    // be set first. Nothing changes on screen until the generator answers.
    slot = texture;
    RequestFaceTexture();
    return true;
}

// A colour that cannot be used changes neither the material nor the record, and no new face is
// asked for.
bool BlankAvatarMesh::ChangeColor(AVATARPIECE piece, Ref<ColorComponent> part) {
    const Color color = part->GetColor();
    if (!ColorComponent::IsUsable(color)) {
        const std::string shown = ColorComponent::Describe(color);
        if (piece == PUPIL_COLOR)
            Log::Warning("[Blank Avatar Mesh] Pupil color cannot be set to [{}]", shown);
        else
            Log::Error("[Blank Avatar Mesh] Error setting {} Color, cannot be {}",
                       piece == HAIR_COLOR ? "Hair" : "Skin", shown);
        return false;
    }
    AvatarAppearanceData& worn = *m_SetAppearanceData;
    // Pairs the material property with the record's field. Whatever is neither hair nor skin
    // counts as the pupils, so this may be called for the three colour pieces only.
    const auto [property, slot] = piece == HAIR_COLOR   ? std::pair("_HairColor", &worn.HairColor)
                                  : piece == SKIN_COLOR ? std::pair("_Color", &worn.SkinColor)
                                                        : std::pair("_EyeColor", &worn.PupilColor);
    m_Stage01MaterialInstance->SetColor(property, color);
    *slot = part;
    RequestFaceTexture();
    return true;
}

bool BlankAvatarMesh::ChangeShape(Ref<SkinnedMeshRenderer> renderer, Ref<SkinnedMeshComponent> part,
                                  Ref<SkinnedMeshComponent>& slot) {
    // The record is changed only when the renderer has taken the model, so the two stay in step.
    if (!UpdateSkinnedMeshRenderer(renderer, part->GetAvatarMesh()))
        return false;
    slot = part;
    return true;
}

bool BlankAvatarMesh::UpdateSkinnedMeshRenderer(Ref<SkinnedMeshRenderer> slot,
                                                Ref<SkinnedMeshRenderer> part) {
    return PartSkinning::Wear(slot, part, m_fullBodySMR, BoneMap::Shared(m_fullBodySMR));
}

// Asks for a face drawn from the current record. The answer comes through SetFaceTexture, possibly
// after the look has changed again.
void BlankAvatarMesh::RequestFaceTexture() {
    AvatarFaceGenerator::GetOrCreate(m_FaceGeneratorTemplate)
        ->CreateFaceTextureRequest(m_SetAppearanceData, this,
                                   {this, &BlankAvatarMesh::SetFaceTexture});
}

// Takes a face only if the look it was drawn from is still the current one. If the mouth is
// changed twice in a row, the picture with the first mouth is not shown when it arrives late.
void BlankAvatarMesh::SetFaceTexture(Ref<RenderTexture> texture, const AppearancePtr& used) {
    if (IsSameLook(used, m_SetAppearanceData)) {
        // The avatar owns the face it shows, so the old one is destroyed when a new one takes its
        // place.
        if (m_FaceTexture)
            Destroy(m_FaceTexture);
        m_FaceTexture = texture;
        m_Stage01MaterialInstance->SetTexture(texture);
        // After a combine the merged mesh shows the face, so a later change has to reach its
        // material as well.
        if (m_CombinedCharacterMaterial)
            m_CombinedCharacterMaterial->SetTexture(texture);
    }
    // Raised for a face that was passed over too.
    OnFaceGenerated();
}

// Body, head and nose follow the argument. Hair and garments also need something to show: hair
// that is chosen or brought by a hat, or a garment that is worn. The combine reads these enabled
// states to decide which parts to merge.
void BlankAvatarMesh::SetStage1Visibility(bool visible) {
    for (const Ref<SkinnedMeshRenderer>& renderer :
         {m_fullBodySMR, m_avatarHeadSMR, m_avatarNoseSMR})
        renderer->SetEnabled(visible);
    m_avatarHairSMR->SetEnabled(
        visible && (m_SetAppearanceData->SelectedHair || IsWearingHatWithCustomHair()));
    for (const GarmentSlot& slot : GetGarmentSlots())
        slot.renderer->SetEnabled(visible && m_SetAppearanceData->Garment(slot.piece));
}

void BlankAvatarMesh::SetStage2Visibility(bool visible) {
    // There is no merged mesh until the first combine has got as far as making one.
    if (m_combinedMesh)
        m_combinedMesh->SetEnabled(visible);
}

void BlankAvatarMesh::ShowPlayerModel(bool visible) {
    // A combine switches the renderers itself, so the wish is kept for EndCombine. Only the last
    // one counts: show followed by hide ends hidden.
    if (m_bCombiningCharacter) {
        m_SetVisibilityRequest = visible;
        return;
    }
    // At most one stage is visible. After a successful combine, true gives stage one off and stage
    // two on; false turns both off.
    SetStage1Visibility(visible && !m_bSuccessfulCombine);
    SetStage2Visibility(visible && m_bSuccessfulCombine);
    ShowPlayerAccessories(visible);
}

void BlankAvatarMesh::ShowPlayerAccessories(bool visible) {
    if (!m_SetAppearanceData)
        return;
    // Accessories are not merged, so their renderers are switched separately in both stages. Empty
    // slots are left alone.
    for (int slot = 0; slot < AccessorySlots; ++slot) {
        if (m_SetAppearanceData->Accessory(slot))
            m_AccessorySMRs[slot]->SetEnabled(visible);
    }
    ClothingTrophyCheck();
}

void BlankAvatarMesh::ClothingTrophyCheck() const {
    if (m_IsLocalPlayersOwn)
        OutfitTrophies::Credit(*m_SetAppearanceData, Scenes::GetActive()->GetName());
}

// Judged by a single renderer: the merged mesh after a successful combine, otherwise the head,
// which, unlike hair and garments, is shown or hidden whatever is worn.
bool BlankAvatarMesh::IsHidden() const {
    return !(m_bSuccessfulCombine ? m_combinedMesh : m_avatarHeadSMR)->IsEnabled();
}

void BlankAvatarMesh::SetLayerForAvatar(int layer) {
    m_avatarAnimator->GetObject()->SetLayerWithChildren(layer);
    m_individualComponentsRoot->SetLayerWithChildren(layer);
}

void BlankAvatarMesh::SetParent(Ref<SceneObject> parent) {
    if (parent) {
        GetObject()->SetParent(parent);
        GetObject()->SetLocalPosition({});
    }
    GetObject()->SetLocalRotation(Quaternion::Identity);
}

void BlankAvatarMesh::ApplySetAppearanceData() {
    // Passing the avatar's own record works because UpdateAppearance copies it before changing
    // anything.
    if (m_SetAppearanceData)
        UpdateAppearance(m_SetAppearanceData);
    else
        Log::Error("[Blank Avatar Mesh] ERROR Cannot Set Appearance Data! Is Null!");
}

void BlankAvatarMesh::DebugCheckMaterialInstance() const {
    const Ref<Material> material = m_Stage01MaterialInstance;
    if (!material) {
        Log::Error("[Blank Avatar Mesh] Material instance is null!");
        return;
    }
    Log::Info(
        "[Blank Avatar Mesh] Material Instance Check\nTexture: {}\n_Color: {}\n_HairColor: {}",
        material->GetTexture() ? material->GetTexture()->GetName() : "NULL TEXTURE",
        ColorComponent::Describe(material->GetColor()),
        ColorComponent::Describe(material->GetColor("_HairColor")));
}

void BlankAvatarMesh::DebugPrintSetAppearanceData() const {
    if (m_SetAppearanceData)
        Log::Info(m_SetAppearanceData->LogSelections());
    else
        Log::Error("[Blank Avatar Mesh] Set appearance data is null!");
}

// Changes only the stage one material. The record keeps the real colours, so the next look brings
// them back, and a merged mesh, which has its colours in its vertices, stays as it is.
void BlankAvatarMesh::ToggleRandomColor() {
    for (const char* property : {"_Color", "_HairColor"})
        m_Stage01MaterialInstance->SetColor(property,
                                            {Random::Value(), Random::Value(), Random::Value(), 1});
}

// Runs the waiting actions without a look, among them the one from OnCreate that shows the avatar.
// Once a look has arrived it does nothing.
void BlankAvatarMesh::FireReadyEvent() {
    if (!m_hasInitialised)
        m_OnReadyEvent();
}

}
