#pragma once

#include "minigames/dragon/hidden_objects/game_data.h"

namespace Engine {
class CanvasGroup;
}

namespace Camouflage {

class HiddenObjectSceneContainer;
class SceneScrollableView;

/// Against tapping at random: taps are counted in fixed windows of two seconds, and ten in one
/// window freeze the scene's input for a while and cost time on the clock. It sits on the view's
/// object while objects are being searched for; whoever adds it routes each found object to
/// `OnItemFound` and the penalty to the clock.
class CamouflageInputFreezeHandler : public Behaviour {
public:
    int currentClickNum = 0;
    float passedTime = 0;
    /// Input is frozen.
    bool isActive = false;
    /// The overlay shown while frozen, and where it goes (the HUD's freeze container).
    Ref<Template> overlayTemplate;
    Ref<SceneObject> overlayContainer;
    Ref<SceneScrollableView> scrollableView;
    Ref<HiddenObjectSceneContainer> sceneContainer;
    /// Seconds added to the clock by a freeze.
    Action<float> onPenalty;

    /// A found object clears the count.
    void OnItemFound(const CamouflageHiddenSceneItemData& itemData);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Freeze();
    void Thaw();

    LUM_TYPE(CamouflageInputFreezeHandler)
};

/// Shown while input is frozen: it pulses for a while, then fades and goes.
class CamouflageInputFreezeOverlay : public Behaviour {
public:
    Action<> onComplete;
    float passedTime = 0;
    float waitTime = 1;
    float pulsePosition = 0;
    float pulseSpeed = 10;
    Ref<CanvasGroup> canvasGroup;
    /// The overlay's opacity, given to its canvas group.
    float alpha = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetAlpha(float value);

    LUM_TYPE(CamouflageInputFreezeOverlay)
};

}
