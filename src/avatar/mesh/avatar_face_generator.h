#pragma once

#include "avatar/appearance/avatar_appearance_data.h"
#include "core/singletons/component_singleton.h"

namespace Engine {
class Camera;
class Material;
class Renderer;
class RenderTexture;
}

namespace Avatar {

class BlankAvatarMesh;

/// Draws every avatar's face, one at a time, from its four face parts and three colours. A face is
/// drawn once for all the avatars, portraits and scenes that show it: the latest faces are kept.
class AvatarFaceGenerator : public ComponentSingleton<AvatarFaceGenerator> {
public:
    /// The new face, which goes when the requester does, and the record that it was drawn from.
    using OnFaceReady = Action<Ref<RenderTexture>, AppearancePtr>;

    /// The one generator, made from `source` and kept across scenes when there is none yet.
    static Ref<AvatarFaceGenerator> GetOrCreate(Ref<AvatarFaceGenerator> source);

    /// Does nothing when that avatar is waiting already: its record is read when its turn comes.
    void CreateFaceTextureRequest(const AppearancePtr& appearance, Ref<BlankAvatarMesh> requester,
                                  const OnFaceReady& callback);

    /// Loads a record into the face material; `onComplete` runs when its textures are set.
    void UpdateAppearance(const AppearancePtr& appearance, const Action<>& onComplete);
    /// Changes the material from one part, without drawing. Throws for a piece that is not facial.
    void ChangeAvatarComponent(Ref<AvatarComponent> part);

    /// Pure white, pure black and missing textures are refused with an error.
    void SetHairColor(Color color);
    void SetEyeColor(Color color);
    void SetSkinColor(Color color);
    void SetEyebrowTexture(Ref<Texture> texture);
    void SetEyeShapeTexture(Ref<Texture> texture);
    void SetEyePupilTexture(Ref<Texture> texture);
    void SetMouthTexture(Ref<Texture> texture);

    void InitialiseFaceGenerator();
    Ref<Material> GetFaceMaterialInstance() const { return m_FaceMaterialInstance; }

private:
    struct CreateFaceRequest {
        AppearancePtr AppearanceData;
        Ref<BlankAvatarMesh> Requester;
        OnFaceReady Callback;
    };
    /// A face kept, and what it was drawn from.
    struct DrawnFace {
        std::string Look;
        Ref<RenderTexture> Face;
    };
    using TextureSetter = void (AvatarFaceGenerator::*)(Ref<Texture>);

    /// As many as a full island's players, and a few more.
    static constexpr size_t KeptFaces = 24;
    /// Names the parts and colours that a face is drawn from; empty where a part has no address.
    static std::string LookOf(const AppearancePtr& appearance);

    void OnCreate() override;
    void OnFrame() override;
    void DrawFace();
    void Hand(const CreateFaceRequest& request, const Ref<RenderTexture>& face);
    void Keep(const Ref<RenderTexture>& face);
    bool SetColor(std::string_view property, std::string_view label, Color color);
    void SetTexture(std::string_view property, std::string_view label, Ref<Texture> texture);
    void LoadTexture(Ref<TextureComponent> part, TextureSetter setter, const Action<>& then = {});

    Ref<Material> m_FaceMaterial;
    Ref<Renderer> m_FaceMesh;
    Ref<Camera> m_faceGeneratorCamera;
    int m_RenderTextureWidth = 256;
    int m_RenderTextureHeight = 128;

    Ref<Material> m_FaceMaterialInstance;
    std::deque<CreateFaceRequest> m_CreateFaceRequests;
    /// Taken out of the queue, so that its avatar can ask again meanwhile.
    std::optional<CreateFaceRequest> m_RequestBeingServed;
    /// What the face being drawn is drawn from, and whether all of it could be used.
    std::string m_LookBeingDrawn;
    bool m_IsDrawWhole = false;
    /// The latest first.
    std::deque<DrawnFace> m_DrawnFaces;

    LUM_TYPE(AvatarFaceGenerator)
};

}
