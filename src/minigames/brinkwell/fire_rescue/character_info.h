#pragma once

#include "minigames/brinkwell/fire_rescue/info_bars.h"

namespace Engine {
class Camera;
class RenderTexture;
class SkinnedMeshRenderer;
}

namespace Brinkwell::FireRescue {

/// A short note over the character, "FUEL ADDED" say, that rises in and fades away.
class PlayerCharacterInfoMessage : public Behaviour {
public:
    static constexpr float RiseFrom = 50;

    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> contentsTransform;
    Ref<Text> labelTextField;

    void SetLabelText(std::string text);
    void AnimateIn(float startDelay = 0, Action<> onComplete = {});
    void AnimateOut(float startDelay = 0, Action<> onComplete = {});

protected:
    void OnCreate() override;

private:
    Vector2 m_ContentsOriginPosition;

    LUM_TYPE(PlayerCharacterInfoMessage)
};

/// The panel over the character's head: its health, the fuel of the extinguisher it carries, the
/// tutorial's frames around both, and short notes.
class PlayerCharacterInfo : public WorldAnchoredInfo {
public:
    static constexpr float FadeSeconds = 0.3f;
    static constexpr float MessageShowSeconds = 1;

    Ref<Template> InfoMessageTemplate;
    Ref<PlayerCharacterHealthBar> healthBar;
    Ref<ExtinguisherFuelBar> extinguisherFuelBar;
    Ref<SceneObject> healthHighlightObject;
    Ref<SceneObject> extinguisherHighlightObject;
    Ref<SceneObject> messagesTransform;
    bool isShown = false;

    void Show(float startDelay = 0, Action<> onComplete = {});
    void Hide(float startDelay = 0, Action<> onComplete = {});
    void SetVisible(bool value);
    void SetHealthHighlightActive(bool value);
    void SetExtinguisherHighlightActive(bool value);
    void ShowInfoMessage(const std::string& label, float startDelay = 0);

    LUM_TYPE(PlayerCharacterInfo)
};

/// The face of the character's portrait, whose shapes are found by name.
class CharacterHudStatusProfile : public Behaviour {
public:
    static constexpr char ShapePrefix[] = "BlendShapes1.";

    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    std::unordered_map<std::string, int> blendShapes;

protected:
    void OnCreate() override;

    LUM_TYPE(CharacterHudStatusProfile)
};

/// Draws the portrait's face into its picture each frame, and nowhere else. It draws as the
/// frame is drawn, after the frame's movement, so a frame that nobody sees costs no drawing.
class CharacterHudTextureRender : public Behaviour {
public:
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    Ref<Camera> renderCamera;
    Ref<RenderTexture> cameraRenderTexture;

    /// Every enabled portrait draws its face; the engine calls it before it draws a frame.
    static void DrawAll();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Draw();

    LUM_TYPE(CharacterHudTextureRender)
};

}
