#pragma once

#include "minigames/framework/loading/asset_loaders.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/missions/hub/vantrix_data.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class Text;
}

namespace Dudu {
class AlphaGraphicMotion;
}

namespace Dudu::Vantrix {

/// A white flash over the screen that fades and goes.
class ClueScreenFlash : public Behaviour {
public:
    float duration = 0.3f;
    float startDelay = 0.1f;

    void SetAlpha(float alpha);

private:
    void OnEnable() override;
    void OnFrame() override;

    std::shared_ptr<AlphaGraphicMotion> m_FadeOutMotion;

    LUM_TYPE(ClueScreenFlash)
};

/// Swells and glows about the pose that it found: only the height pulses.
class GlowPulseImageEffect : public Behaviour {
public:
    float minScale = 0.9f;
    float maxScale = 1.2f;
    /// Radians a second.
    float scalePulseSpeed = 5;
    float scalePosition = 0;
    float minAlpha = 0.5f;
    float maxAlpha = 0.5f;
    float alphaPulseSpeed = 5;
    float alphaPulsePosition = 0;
    Ref<Image> currentImage;

    /// Takes the present scale and colour as the ones to pulse about.
    void Invalidate();

private:
    void OnCreate() override;
    void OnFrame() override;

    Vector3 m_StartScale = Vector3::One;
    Color m_StartColor = Color::White;

    LUM_TYPE(GlowPulseImageEffect)
};

/// Turns its object about the screen's axis.
class KeySpinner : public Behaviour {
public:
    /// Degrees a second.
    float spinSpeed = 180;

private:
    void OnCreate() override;
    void OnFrame() override;

    Quaternion m_Rotation;

    LUM_TYPE(KeySpinner)
};

/// Presents the clue that a mission has just won.
class ClueAwardedMessage : public Behaviour {
public:
    Ref<Template> ScreenFlashTemplate;
    Action<> onClosed;
    Ref<Text> numTextField;
    Ref<Text> nameTextField;
    Ref<Text> titleTextField;
    Ref<Text> locationTextField;
    Ref<Text> branchTextField;
    Ref<Text> infoTextField;
    Ref<SceneObject> iconContainerTransform;
    Ref<SceneObject> infoContainerTransform;
    Ref<SceneObject> panelTransform;
    Ref<Image> backgroundImage;
    Ref<CanvasGroup> infoContainerCanvasGroup;
    Ref<CanvasGroup> panelCanvasGroup;
    Ref<CanvasGroup> infoCanvasGroup;
    Ref<DefaultButton> okButton;
    bool isInteractionEnabled = true;

    void SetData(const VantrixInfoData& info, const VantrixFamilyBranchData& branch);
    void AnimateIn();
    void AnimateOut();
    void OnEventClosePress();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowIcon();

    std::unique_ptr<ResourcesLoader> m_Loader;
    Vector3 m_PanelOrigin;
    Vector3 m_OkButtonOrigin;
    Vector3 m_InfoOrigin;

    LUM_TYPE(ClueAwardedMessage)
};

/// Says once that the collection is whole, and stays with its screen.
class ClueAllCollectedMessage : public Behaviour {
public:
    Ref<Text> infoTextField;
    Ref<SceneObject> panelTransform;
    Ref<CanvasGroup> panelCanvasGroup;

    void AnimateIn();

private:
    LUM_TYPE(ClueAllCollectedMessage)
};

struct BranchTemplateItem {
    FamilyBranchType branchType = FamilyBranchType::NONE;
    Ref<Template> IconTemplate;
    Ref<Template> NameTemplate;

    LUM_RECORD(BranchTemplateItem)
};

/// Reveals the family branch that the intro's answers gave: its badge lands with a flash, its clip
/// plays, and then its glows pulse until OK.
class ClueFamilyBranchSelectedMessage : public Behaviour {
public:
    Action<> onClosed;
    Ref<Template> ScreenFlashTemplate;
    std::vector<BranchTemplateItem> branchTemplateItems;
    Ref<SceneObject> branchIconContainerObject;
    Ref<SceneObject> branchNameContainerObject;
    Ref<SceneObject> branchIconTransform;
    Ref<SceneObject> branchNameTransform;
    Ref<SceneObject> contentTransform;
    Ref<Animator> currentAnimator;
    bool isInteractionEnabled = true;

    /// Throws for a branch without templates.
    void SetData(FamilyBranchType branchType);
    void AnimateIn();
    void AnimateOut();
    void OnEventOkPress();
    void OnAnimEventOnPlayCompleted();

private:
    LUM_TYPE(ClueFamilyBranchSelectedMessage)
};

}
