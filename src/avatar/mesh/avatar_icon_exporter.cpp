/*
 * Photographs avatar parts on a mannequin and saves each picture as a PNG. Export starts one
 * routine that walks the bundles in m_BundleSettings and, for each part that needs an icon, awaits
 * ExportIcon, which undresses the mannequin, puts the part on and renders it with the camera
 * chosen for its kind. Every icon goes through the same m_RenderTexture, which DrawPreview also
 * shows on screen. m_IsExporting keeps a second run from starting while one is under way.
 */
#include "avatar/mesh/avatar_icon_exporter.h"

#include "avatar/mesh/part_skinning.h"
#include "engine/base/files.h"
#include "engine/render/camera.h"
#include "engine/ui/immediate/gui.h"

LUM_DESCRIBE(Avatar::AvatarIconExporter, Engine::Behaviour,
             Fields(IconRootFolder, m_IconWidth, m_IconHeight, m_TorsoCamera, m_BackCamera,
                    m_FullBodyCamera, m_HairCamera, m_HeadCamera, m_HatCamera, m_LegsCamera,
                    m_ShoesCamera, m_HandsCamera, m_defaultHair, m_defaultHead, m_defaultNose,
                    m_characterNoseMR, m_characterHeadMR, m_characterHairMR, m_characterBottomSMR,
                    m_characterShoesSMR, m_characterTopSMR, m_characterWholeBodySMR, m_AccessorySMR,
                    m_BundleSettings),
             Watched(m_NewFiles, m_IsExporting), Methods(Export))

namespace Avatar {

using enum AVATARPIECE;

void AvatarIconExporter::OnEnable() {
    Gui::OnPass.Add(this, &AvatarIconExporter::DrawPreview);
}

// Stopping the routines cuts ExportRoutine off before its last line, so the flag has to be cleared
// here. Otherwise Export would refuse to start after the component is enabled again.
void AvatarIconExporter::OnDisable() {
    Gui::OnPass.Remove(this, &AvatarIconExporter::DrawPreview);
    StopAllRoutines();
    m_IsExporting = false;
}

void AvatarIconExporter::DrawPreview() const {
    if (!m_RenderTexture)
        return;
    // Fits the icon into the screen without distorting it and centres it. A 256 x 256 icon on a
    // 1920 x 1080 screen is scaled by min(7.5, 4.21875), which gives 1080 x 1080 with its corner
    // at (420, 0).
    const Vector2 screen(Screen::GetWidth(), Screen::GetHeight()), icon(m_IconWidth, m_IconHeight);
    const Vector2 size = icon * std::min(screen.x / icon.x, screen.y / icon.y);
    const Vector2 corner = (screen - size) / 2;
    Gui::Picture({corner.x, corner.y, size.x, size.y}, m_RenderTexture->GetImage());
}

void AvatarIconExporter::Export() {
    // The exchange returns the old value, so a call during a running export finds true and starts
    // nothing.
    if (!std::exchange(m_IsExporting, true))
        StartRoutine(ExportRoutine());
}

Routine AvatarIconExporter::ExportRoutine() {
    m_NewFiles.clear();
    // The texture is made on the first export and kept for later ones, so the preview goes on
    // showing the last icon between runs.
    if (!m_RenderTexture) {
        m_RenderTexture = RenderTexture::Create(m_IconWidth, m_IconHeight);
        DestroyWith(GetObject(), m_RenderTexture);
    }
    const std::filesystem::path folder = Application::GetDataFolder() / IconRootFolder;
    // Loops over a copy, because the routine is suspended inside the loop and m_BundleSettings is
    // public: a change to it meanwhile would invalidate the iteration.
    for (const auto [bundle, setting] : std::vector(m_BundleSettings)) {
        if (setting == IconGenerationSettingEnum::SKIP_ENTIRELY)
            continue;
        for (const Ref<AvatarComponent> part : bundle->GetAllComponents()) {
            const std::filesystem::path file = folder / (part->GetName() + ".png");
            // A part with no camera is passed over. Unless the bundle is set to ALL_OVERWRITE, so
            // is a part whose file exists, which lets a later run fill in just the missing icons.
            if (GetCamera(part) && (setting == IconGenerationSettingEnum::ALL_OVERWRITE ||
                                    !std::filesystem::exists(file)))
                co_await ExportIcon(part, file);
        }
    }
    Log::Info("[Icon Exporter] Wrote {} icons to {}", m_NewFiles.size(), folder.string());
    m_IsExporting = false;
}

Routine AvatarIconExporter::ExportIcon(Ref<AvatarComponent> part, std::filesystem::path file) {
    // The mannequin still wears the part before this one, which would show up in the picture.
    UndressMannequin();
    // Starts as false, since make_shared value-initialises the bool.
    const RefBool isWorn = std::make_shared<bool>();
    co_await UpdateComponent(part, isWorn);
    if (!*isWorn) {
        Log::Error("[Icon Exporter] {} does not fit the mannequin", part->GetName());
        co_return;
    }
    // Not null, because ExportRoutine made the same call before it came here.
    const Ref<Camera> camera = GetCamera(part);
    camera->SetTarget(m_RenderTexture);
    camera->Render();
    Guarded([&] {
        Files::WriteAtomically(file, m_RenderTexture->GetPicture().EncodePng());
        // Comes after the write, so a file whose writing throws is not listed as new.
        m_NewFiles.push_back(file);
    });
}

void AvatarIconExporter::UndressMannequin() {
    for (const AVATARPIECE piece : {TOP, BOTTOM, SHOES, HAT})
        UpdateSkinnedMeshRenderer(GetSlot(piece), nullptr);
    // Hair, head and nose go back to the defaults instead of being emptied, so that a garment or
    // hat is shown on a complete head.
    for (const Ref<SkinnedMeshComponent>& own : {m_defaultHair, m_defaultHead, m_defaultNose})
        UpdateSkinnedMeshRenderer(GetSlot(own->GetComponentType()), own->GetAvatarMesh());
}

// Handles two kinds of part. One with an avatar mesh is put on at once, while clothing first waits
// for its texture and then puts on its mesh. A part that is neither, or that has no slot, leaves
// the status false.
Routine AvatarIconExporter::UpdateComponent(Ref<AvatarComponent> part, RefBool status) {
    const AVATARPIECE piece = part->GetComponentType();
    const Ref<SkinnedMeshRenderer> slot = GetSlot(piece);
    const Ref<SkinnedMeshComponent> feature = part.As<SkinnedMeshComponent>();
    const Clothing item = part.As<ClothingMeshComponent>();
    *status = slot && feature && UpdateSkinnedMeshRenderer(slot, feature->GetAvatarMesh());
    if (!slot || !item)
        co_return;

    co_await ApplyTexture(item, slot,
                          piece == TOP      ? "_TopTex"
                          : piece == BOTTOM ? "_BottomTex"
                          : piece == SHOES  ? "_ShoeTex"
                                            : "_MainTex");
    *status = UpdateSkinnedMeshRenderer(slot, item->GetClothingMesh());
    // A hat also replaces the mannequin's hair with the hair made for it, and the status is then
    // that of the hair. UndressMannequin restores the default hair before the next part.
    if (const auto hat = item.As<ClothingHatMeshComponent>(); hat && *status) {
        Log::Info("[Icon Exporter] Updating custom hair for hat {}", hat->GetName());
        *status = UpdateSkinnedMeshRenderer(m_characterHairMR, hat->GetCustomHairMesh());
    }
}

// Turns the loader's callback into something a routine can await. The flag is shared, so it
// outlives whichever of the two finishes first.
Routine AvatarIconExporter::ApplyTexture(Clothing item, Ref<SkinnedMeshRenderer> slot,
                                         std::string property) {
    const RefBool arrived = std::make_shared<bool>();
    item->LoadTextureFromAddressables({slot, [slot, property, arrived](Ref<Texture> texture) {
                                           slot->GetMaterial()->SetTexture(property, texture);
                                           *arrived = true;
                                       }});
    while (!*arrived)
        co_await NextFrame();
}

// Without a whole body renderer there are no bones to wear a part on, and the result is false.
bool AvatarIconExporter::UpdateSkinnedMeshRenderer(Ref<SkinnedMeshRenderer> slot,
                                                   Ref<SkinnedMeshRenderer> part) {
    return m_characterWholeBodySMR && PartSkinning::Wear(slot, part, m_characterWholeBodySMR,
                                                         BoneMap(m_characterWholeBodySMR, false));
}

// All accessories share one renderer, so the mannequin wears one at a time. A piece that is
// neither an accessory nor in the table gives null.
Ref<SkinnedMeshRenderer> AvatarIconExporter::GetSlot(AVATARPIECE piece) const {
    const std::map<AVATARPIECE, Ref<SkinnedMeshRenderer>> slots = {
        {NOSE, m_characterNoseMR}, {HEAD, m_characterHeadMR},      {HAIR, m_characterHairMR},
        {TOP, m_characterTopSMR},  {BOTTOM, m_characterBottomSMR}, {SHOES, m_characterShoesSMR}};
    if (IsAccessoryPiece(piece))
        return m_AccessorySMR;
    return slots.contains(piece) ? slots.at(piece) : nullptr;
}

Ref<Camera> AvatarIconExporter::GetCamera(Ref<AvatarComponent> part) const {
    // Checked before the table, so that a top that rules out bottoms, as a dress would, is taken
    // with the full body camera and not cut off by the torso camera.
    if (const Clothing item = part.As<ClothingMeshComponent>();
        item && BitFlagHelper::IsFlagSet(item->GetOtherIncompatibleClothing(), SlotMask::BOTTOM))
        return m_FullBodyCamera;
    const std::map<AVATARPIECE, Ref<Camera>> cameras = {
        {NOSE, m_HeadCamera},   {HEAD, m_HeadCamera},  {FACE, m_HeadCamera},
        {HAIR, m_HairCamera},   {HAT, m_HatCamera},    {TOP, m_TorsoCamera},
        {FRONT, m_TorsoCamera}, {BACK, m_BackCamera},  {HANDS, m_HandsCamera},
        {BOTTOM, m_LegsCamera}, {WAIST, m_LegsCamera}, {SHOES, m_ShoesCamera}};
    const auto found = cameras.find(part->GetComponentType());
    return found == cameras.end() ? nullptr : found->second;
}

}
