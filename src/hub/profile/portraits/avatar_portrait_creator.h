#pragma once

#include "avatar/appearance/avatar_appearance_data.h"

namespace Engine {
class Camera;
class RenderTexture;
class Sprite;
}
namespace Avatar {
class BlankAvatarMesh;
}

namespace Hub {

/// Makes the small pictures of players' faces. Each creator dresses one avatar far below the world,
/// draws it once and goes. Other players' portraits are kept for the run.
class AvatarPortraitCreator : public Behaviour {
public:
    using Callback = Action<Ref<Sprite>>;

    /// With each new portrait of the local player.
    [[clang::no_destroy]] static inline constinit Event<Ref<Sprite>> OnPortraitCreated;

    static void Initialise();

    /// The local player's; none until it is drawn, and after a logout.
    static Ref<Sprite> GetPortrait();
    /// None for a player whose look cannot be had; a later call tries again.
    static void GetPlayerAvatarPortrait(const std::string& userName, const Callback& callback);
    /// Draws the local player anew.
    static void CreateLocal(const Avatar::AppearancePtr& appearance);

private:
    static Ref<AvatarPortraitCreator> Spawn(const std::string& userName);

    void Create(Avatar::AppearancePtr appearance);
    void DrawWhenComplete();
    Ref<Sprite> Draw();
    void Finish(Ref<Sprite> portrait);

    Ref<Camera> m_Camera;
    /// Gives the portrait's size.
    Ref<RenderTexture> m_RenderTexture;
    Ref<SceneObject> m_AvatarParent;
    Ref<Avatar::BlankAvatarMesh> m_AvatarMeshTemplate;

    std::string m_UserName;
    bool m_HasFace = false;
    bool m_HasClothes = false;
    bool m_IsFinished = false;

    LUM_TYPE(AvatarPortraitCreator)
};

}
