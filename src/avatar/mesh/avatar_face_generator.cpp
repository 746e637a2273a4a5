/*
 * Serves face requests one at a time, because all faces are drawn with the same material and
 * camera. OnFrame takes the next request and describes its look as a string; a kept face with that
 * look is shared at once. Otherwise UpdateAppearance sets the colours, loads four textures and,
 * after the last has arrived, lets DrawFace render, keep and hand over the result.
 * m_RequestBeingServed stays set over all the frames that this takes and holds back the next
 * request, so each path must empty it. m_LookBeingDrawn and m_IsDrawWhole belong to that same
 * request.
 */
#include "avatar/mesh/avatar_face_generator.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/picture/texture_content.h"
#include "engine/render/renderer.h"

LUM_DESCRIBE(Avatar::AvatarFaceGenerator, Engine::Behaviour,
             Fields(m_FaceMaterial, m_FaceMesh, m_faceGeneratorCamera, m_RenderTextureWidth,
                    m_RenderTextureHeight))

namespace Avatar {

using enum AVATARPIECE;

namespace {

// Texture properties of the face material. The setters fill them and DrawFace frees their device
// copies, so both must use the same names.
constexpr const char* EyebrowLayer = "_EyebrowTex";
constexpr const char* EyeShapeLayer = "_EyeShapeTex";
constexpr const char* PupilLayer = "_EyeIrisTex";
constexpr const char* MouthLayer = "_MouthTex";

}

// Once an instance exists, `source` is ignored.
Ref<AvatarFaceGenerator> AvatarFaceGenerator::GetOrCreate(Ref<AvatarFaceGenerator> source) {
    if (!Instance())
        Scenes::Keep(Instantiate(source)->GetObject());
    return Instance();
}

// Initialising comes first, so a template without a material throws before the singleton's own
// OnCreate runs.
void AvatarFaceGenerator::OnCreate() {
    InitialiseFaceGenerator();
    ComponentSingleton::OnCreate();
}

// May run repeatedly, and does so before each face: the material is copied only once. Colours and
// textures go into the copy, which leaves the template's material unchanged. The camera stays
// disabled, so it draws only when DrawFace calls Render.
void AvatarFaceGenerator::InitialiseFaceGenerator() {
    if (!m_FaceMaterial)
        throw std::logic_error(
            "[Avatar Face Generator] The face material reference must be set on the template");
    if (!m_FaceMaterialInstance) {
        m_FaceMaterialInstance = m_FaceMaterial->Copy(this);
        m_FaceMaterialInstance->SetName("[Face Material Instance]");
        m_FaceMesh->SetMaterial(m_FaceMaterialInstance);
    }
    m_faceGeneratorCamera->SetEnabled(false);
}

// A second request from a waiting avatar is dropped with its record and callback; the first one's
// are used. The request being served is no longer in the queue and does not count, so a change
// made during drawing gets a new turn.
void AvatarFaceGenerator::CreateFaceTextureRequest(const AppearancePtr& appearance,
                                                   Ref<BlankAvatarMesh> requester,
                                                   const OnFaceReady& callback) {
    if (std::ranges::count(m_CreateFaceRequests, requester, &CreateFaceRequest::Requester) == 0)
        m_CreateFaceRequests.push_back({appearance, requester, callback});
}

void AvatarFaceGenerator::OnFrame() {
    if (m_RequestBeingServed)
        return;
    // An avatar may have been destroyed while it waited.
    std::erase_if(m_CreateFaceRequests, [](const auto& request) { return !request.Requester; });
    if (m_CreateFaceRequests.empty())
        return;
    m_RequestBeingServed = m_CreateFaceRequests.front();
    m_CreateFaceRequests.pop_front();
    InitialiseFaceGenerator();
    // The record is read now, as the parts are.
    m_LookBeingDrawn = LookOf(m_RequestBeingServed->AppearanceData);
    std::erase_if(m_DrawnFaces, [](const DrawnFace& kept) { return !kept.Face; });
    const auto drawn = std::ranges::find(m_DrawnFaces, m_LookBeingDrawn, &DrawnFace::Look);
    // An empty look means that the face cannot be identified, so it is never matched.
    if (!m_LookBeingDrawn.empty() && drawn != m_DrawnFaces.end()) {
        // The share is taken before the rotation, which moves the match to the front and leaves
        // `drawn` on another entry: with A, B, C and a match on C, the order becomes C, A, B and
        // `drawn` points to B.
        const Ref<RenderTexture> face = drawn->Face->Share();
        std::rotate(m_DrawnFaces.begin(), drawn, std::next(drawn));
        Hand(*std::exchange(m_RequestBeingServed, std::nullopt), face);
        return;
    }
    // Set before loading starts, as a setter that refuses a value turns it off.
    m_IsDrawWhole = true;
    // Passes its own copy of the pointer, because DrawFace may run within this call and empties
    // m_RequestBeingServed, which would leave a reference into it dangling.
    UpdateAppearance(AppearancePtr(m_RequestBeingServed->AppearanceData),
                     {this, &AvatarFaceGenerator::DrawFace});
}

// Builds the key for kept faces from four addresses and three colours in a fixed order. The line
// breaks keep neighbours apart: without them "ab", "c" and "a", "bc" would read the same.
std::string AvatarFaceGenerator::LookOf(const AppearancePtr& appearance) {
    if (!appearance)
        return "";
    std::string look;
    for (const Ref<TextureComponent>& part :
         {appearance->SelectedEyebrows, appearance->SelectedEyeShape, appearance->SelectedEyePupils,
          appearance->SelectedMouth}) {
        if (!part || part->GetTextureAddress().empty())
            return "";
        look += part->GetTextureAddress() + '\n';
    }
    for (const Ref<ColorComponent>& part :
         {appearance->PupilColor, appearance->HairColor, appearance->SkinColor}) {
        // White stands for a missing colour, as in UpdateAppearance, where it is refused; such a
        // face is therefore not kept.
        const Color color = part ? part->GetColor() : Color::White;
        look += fmt::format("{} {} {} {}\n", color.r, color.g, color.b, color.a);
    }
    return look;
}

// Takes the request out first, so that the next frame can serve another even when this one's
// avatar has gone during loading.
void AvatarFaceGenerator::DrawFace() {
    const CreateFaceRequest request = *std::exchange(m_RequestBeingServed, std::nullopt);
    if (!request.Requester)
        return;
    const Ref<RenderTexture> face =
        RenderTexture::Create(m_RenderTextureWidth, m_RenderTextureHeight);
    m_faceGeneratorCamera->SetTarget(face);
    m_faceGeneratorCamera->Render();
    // The face is drawn once, and shown as a picture.
    face->FreeDepth();
    // The parts are only ever drawn into faces, and would each hold the device's memory for good.
    for (const char* layer : {EyebrowLayer, EyeShapeLayer, PupilLayer, MouthLayer}) {
        if (TextureContent* content = m_FaceMaterialInstance->GetTextureContent(layer))
            content->FreeDeviceCopy();
    }
    // A face drawn without a part or a colour that was refused is drawn again, and refused again.
    if (m_IsDrawWhole && !m_LookBeingDrawn.empty())
        Keep(face);
    Hand(request, face);
}

// Stores a share separate from the one handed out, because their lives differ: that one ends with
// the requester, this one with the generator or when it is pushed out.
void AvatarFaceGenerator::Keep(const Ref<RenderTexture>& face) {
    const Ref<RenderTexture> kept = face->Share();
    kept->SetName("[Kept Face Texture]");
    DestroyWith(Ref(this), kept);
    m_DrawnFaces.push_front({m_LookBeingDrawn, kept});
    // New and reused faces go to the front, so the last entry is the one unused for longest. With
    // 24 kept, the 25th pushes it out.
    if (m_DrawnFaces.size() > KeptFaces) {
        Destroy(m_DrawnFaces.back().Face);
        m_DrawnFaces.pop_back();
    }
}

// Needs a living requester. The face is tied to it before the callback runs, so its lifetime is
// settled even if the callback fails.
void AvatarFaceGenerator::Hand(const CreateFaceRequest& request, const Ref<RenderTexture>& face) {
    DestroyWith(request.Requester, face);
    face->SetName(fmt::format("[{} - Generated Face Texture]", request.Requester->GetName()));
    // This runs among the callbacks of a part's texture, which a failure must not cut short.
    Guarded([&] { request.Callback(face, request.AppearanceData); });
}

void AvatarFaceGenerator::UpdateAppearance(const AppearancePtr& appearance,
                                           const Action<>& onComplete) {
    if (!appearance) {
        Log::Error("[Avatar Face Generator] Update Appearance called, but no appearance data!!!");
        // Completion is reported even without a record; otherwise the request would stay in
        // service and OnFrame would never take another.
        onComplete();
        return;
    }
    // A missing colour is refused like one that was never chosen.
    const auto colorOf = [](Ref<ColorComponent> part) {
        return part ? part->GetColor() : Color::White;
    };
    SetEyeColor(colorOf(appearance->PupilColor));
    SetHairColor(colorOf(appearance->HairColor));
    SetSkinColor(colorOf(appearance->SkinColor));

    const std::pair<Ref<TextureComponent>, TextureSetter> layers[] = {
        {appearance->SelectedEyebrows, &AvatarFaceGenerator::SetEyebrowTexture},
        {appearance->SelectedEyeShape, &AvatarFaceGenerator::SetEyeShapeTexture},
        {appearance->SelectedEyePupils, &AvatarFaceGenerator::SetEyePupilTexture},
        {appearance->SelectedMouth, &AvatarFaceGenerator::SetMouthTexture},
    };
    // The four textures may arrive in any order, and after this function has returned, so the
    // callbacks share one counter on the heap. It starts at 4, and the arrival that brings it to 0
    // runs `onComplete`.
    const Action<> countArrival(
        this, [outstanding = std::make_shared<size_t>(std::size(layers)), onComplete] {
            if (--*outstanding == 0)
                onComplete();
        });
    for (const auto& [part, setter] : layers)
        LoadTexture(part, setter, countArrival);
}

// The setter runs before `then`, so the last arrival is counted only when its texture is in the
// material. A missing part takes the same path with null: it is refused, but still counted.
void AvatarFaceGenerator::LoadTexture(Ref<TextureComponent> part, TextureSetter setter,
                                      const Action<>& then) {
    const Action<Ref<Texture>> onArrival(this, [this, setter, then](Ref<Texture> texture) {
        (this->*setter)(texture);
        then();
    });
    if (part)
        part->LoadTextureFromAddressables(onArrival);
    else
        onArrival(nullptr);
}

// The piece type, not the class, picks the setter. The change stays in the shared material until
// the next face to be drawn loads its own record over it.
void AvatarFaceGenerator::ChangeAvatarComponent(Ref<AvatarComponent> part) {
    const Ref<TextureComponent> texture = part.As<TextureComponent>();
    const Ref<ColorComponent> color = part.As<ColorComponent>();
    if (!texture && !color)
        Log::Error("[Avatar Face Generator] Error! Non Texture/Color Component provided! - {}",
                   part->GetName());
    switch (const AVATARPIECE piece = part->GetComponentType()) {
    case EYEBROWS:
        return LoadTexture(texture, &AvatarFaceGenerator::SetEyebrowTexture);
    case EYE_SHAPE:
        return LoadTexture(texture, &AvatarFaceGenerator::SetEyeShapeTexture);
    case EYE_PUPILS:
        return LoadTexture(texture, &AvatarFaceGenerator::SetEyePupilTexture);
    case MOUTH:
        return LoadTexture(texture, &AvatarFaceGenerator::SetMouthTexture);
    case HAIR_COLOR:
        return SetHairColor(color->GetColor());
    case SKIN_COLOR:
        return SetSkinColor(color->GetColor());
    case PUPIL_COLOR:
        return SetEyeColor(color->GetColor());
    default:
        throw std::invalid_argument(
            "[Avatar Face Generator] - Unaccounted ChangeAvatarComponent Update Request! " +
            EnumName(piece));
    }
}

// A refused colour leaves the former one in the material, possibly from another avatar's face.
// Clearing m_IsDrawWhole keeps such a mixture from being stored under this look.
bool AvatarFaceGenerator::SetColor(std::string_view property, std::string_view label, Color color) {
    if (!ColorComponent::IsUsable(color)) {
        Log::Error("[Avatar Face Generator] Error setting {} Color, cannot be {}", label,
                   ColorComponent::Describe(color));
        m_IsDrawWhole = false;
        return false;
    }
    m_FaceMaterialInstance->SetColor(property, color);
    return true;
}

void AvatarFaceGenerator::SetHairColor(Color color) {
    SetColor("_HairColor", "Hair", color);
}

void AvatarFaceGenerator::SetEyeColor(Color color) {
    SetColor("_EyeColor", "Eye", color);
}

void AvatarFaceGenerator::SetSkinColor(Color color) {
    if (!SetColor("_Color", "Skin", color))
        return;
    // The background takes the skin's colour with zero alpha, so texels that the face leaves
    // uncovered are transparent but not of a foreign colour. A refused skin colour leaves the
    // background alone, too.
    if (m_faceGeneratorCamera)
        m_faceGeneratorCamera->SetBackground(color.WithAlpha(0));
    else
        Log::Error("[Avatar Face Generator] Setting skin colour, face camera is null");
}

// Null leaves the layer's former texture in place, so the face is marked as not whole, as for a
// refused colour.
void AvatarFaceGenerator::SetTexture(std::string_view property, std::string_view label,
                                     Ref<Texture> texture) {
    if (texture) {
        m_FaceMaterialInstance->SetTexture(property, texture);
    } else {
        Log::Error("[Avatar Face Generator] Unable to set {} texture, given null!", label);
        m_IsDrawWhole = false;
    }
}

// This and the next three share one signature, so that LoadTexture can take any of them as a
// TextureSetter.
void AvatarFaceGenerator::SetEyebrowTexture(Ref<Texture> texture) {
    SetTexture(EyebrowLayer, "eyebrow", texture);
}

void AvatarFaceGenerator::SetEyeShapeTexture(Ref<Texture> texture) {
    SetTexture(EyeShapeLayer, "eye shape", texture);
}

void AvatarFaceGenerator::SetEyePupilTexture(Ref<Texture> texture) {
    SetTexture(PupilLayer, "eye pupil", texture);
}

void AvatarFaceGenerator::SetMouthTexture(Ref<Texture> texture) {
    SetTexture(MouthLayer, "mouth", texture);
}

}
