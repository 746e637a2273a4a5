#pragma once

#include "avatar/appearance/avatar_appearance_data.h"
#include "ui/developer/cheats/vyx_cheats.h"

namespace Engine {
class Button;
class Camera;
class Graphic;
class RawImage;
class RenderTexture;
}

namespace Ui {
class CustomHandledProgressContainer;
class vyxEventUI_ScreenCanvas;
}

namespace Avatar {

class AvatarOpenSelectionGridButton;
class BlankAvatarMesh;

/// The screen on which the player shapes their avatar. In the scene "AvatarCreator" its done button
/// leads on to an island; anywhere else it saves and stays open.
class AvatarCreatorPanel : public Behaviour, public ICheatMenuDrawer {
public:
    static constexpr std::string_view SceneName = "AvatarCreator";

    /// Raised at every press of the done button, before the look is saved.
    [[clang::no_destroy]] static inline constinit Event<> OnAppearanceChanged;

    /// Puts one part on the doll and into the edited look.
    void ChangeAsset(Ref<AvatarComponent> part);
    void FaceEditorButtonClicked() { ShowEditor(true); }
    void WardrobeEditorButtonClicked() { ShowEditor(false); }

    void SetupBlankAvatar(AppearancePtr appearance);
    /// Makes it the edited look.
    void UpdateBlankAvatar(const AppearancePtr& appearance);
    const AppearancePtr& GetEditedAppearance() const { return m_TemporaryAppearanceData; }

    bool DrawCheatMenu() const override { return true; }
    void CheatMenuDraw() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnOpened();
    void OnClosed();
    void SetupUIForUseWithPlayerProfileUI();
    void SafetySetupCheck();

    void SpawnDoll();
    void RevealDoll();
    void GreetNewPlayer();
    void OnRandomiseAppearanceData();
    void ChangeClothing(AVATARPIECE piece, Clothing item);
    void TakeLookFromDoll();
    void ShowSpinner(bool shown);

    void ShowEditor(bool face);
    void ToggleAvatarCamera(bool face);
    void ToggleAvatarBackground(bool face);
    Routine WatchDisplaySize();
    void RecreateAvatarDisplayTexture(int width, int height);

    void OnDone();
    void LeaveForIsland();
    Routine PlaySavedAnimation();

    Ref<BlankAvatarMesh> m_blankAvatarTemplate;
    /// The doll's stage. It leaves the canvas when the panel is created.
    Ref<SceneObject> m_WorldSpaceContent;
    Ref<SceneObject> m_avatarDisplayPosition;
    Ref<Camera> m_FaceCamera;
    Ref<Camera> m_WardrobeCamera;
    Ref<RawImage> m_AvatarDisplayImage;
    Ref<SceneObject> m_LoadingObject;
    Ref<Graphic> m_FaceBackground;
    Ref<Graphic> m_WardrobeBackground;
    Ref<SceneObject> m_BackgroundImage;
    Ref<RectTransform> m_CharacterArea;
    Ref<RectTransform> m_AvatarCreator;
    /// How much of the screen's height the panel takes inside the profile.
    float m_AnchorHeightMax = 0.855f;
    float m_DelayToInvokeSafetyCheck = 5;

    Ref<AvatarOpenSelectionGridButton> m_IntialAssetsToShow;
    Ref<AvatarOpenSelectionGridButton> m_FirstFaceCategoryButton;
    Ref<AvatarOpenSelectionGridButton> m_FirstWardrobeCategoryButton;
    Ref<SceneObject> m_FaceSideMenu;
    Ref<SceneObject> m_WardrobeSideMenu;
    /// Each editor has a button that leads to it (left) and one that shows it is open (right).
    Ref<SceneObject> m_FaceEditorButtonLeft;
    Ref<SceneObject> m_FaceEditorButtonRight;
    Ref<SceneObject> m_WardrobeEditorButtonLeft;
    Ref<SceneObject> m_WardrobeEditorButtonRight;
    Ref<Button> m_RandomiserButton;
    Ref<Button> m_DoneButton;
    Ref<SceneObject> m_BackButton;
    Ref<Graphic> m_SaveButtonText;
    Ref<Graphic> m_SavedButtonText;
    Ref<Graphic> m_DoneButtonTick;

    Ref<BlankAvatarMesh> m_blankAvatarReference;
    Ref<RenderTexture> m_AvatarCreatorDisplayTexture;
    RoutineHandle m_DisplaySizeWatcher;
    std::shared_ptr<CustomHandledProgressContainer> m_LoadingScreen;
    /// What changes are counted against. Once there is a saved look it is that very record.
    AppearancePtr m_startCheckedAppearanceData;
    AppearancePtr m_TemporaryAppearanceData;
    bool m_IsInCreatorScene = false;
    bool m_HasUpdatedBlankAvatar = false;
    bool m_hasDoneEventBeenCalled = false;
    bool m_IsPlayingSavedTextAnim = false;
    Color m_TextNormalColor;
    Color m_TickNormalColor;

    LUM_TYPE(AvatarCreatorPanel)
};

}
