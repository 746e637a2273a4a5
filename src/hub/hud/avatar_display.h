#pragma once

#include "avatar/appearance/avatar_appearance_data.h"

namespace Avatar {
class BlankAvatarMesh;
}

namespace Hub {

/// A figure of the local player for a screen's own camera. It has a base look, over which clothes
/// can be tried on.
class Play_Avatar_Display : public Behaviour {
public:
    /// Runs once the figure exists, which is after the player has appeared on the island.
    void ListenForSetup(const Action<>& action);
    /// With none, only goes back to the base.
    void UpdateBlankAvatar(const Avatar::AppearancePtr& appearance);

    // The callbacks run when the textures have loaded, and never without a figure.
    void ResetToBase(const Action<>& a_OnTextureLoadCallback);
    void ResetBase(const Avatar::AppearancePtr& a_newBase, const Action<>& a_OnTextureLoadCallback);
    bool ChangeAvatarClothing(Avatar::Clothing a_ClothingMesh,
                              const Action<>& a_OnTextureLoadCallback);

private:
    void OnCreate() override;
    Routine WaitForLocalPlayer();
    void Setup();

    Ref<Avatar::BlankAvatarMesh> m_BlankAvatarMeshTemplate;
    Ref<SceneObject> m_AvatarTransform;

    Ref<Avatar::BlankAvatarMesh> m_BlankAvatarMesh;
    Avatar::AppearancePtr m_DefaultAvatarAppearanceData;
    Event<> m_OnSetup;

    LUM_TYPE(Play_Avatar_Display)
};

}
