#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Graphic;
}

namespace Dudu {
class MotionManager;
}

namespace Vornash::ZoboRacers {

class ZoboRacersTelephone;

/// Before the race: the police station's telephones ring with the chosen rider's name, are
/// answered, and the panel is thrown away. A tap or a key sends it off early.
class ZoboRacersStartGameMessage : public Behaviour, public ClickHandler, public Dudu::IPauseable {
public:
    Action<> onClosed;
    Ref<SceneObject> tabbetLabelObject;
    Ref<SceneObject> bristlecapLabelObject;
    Ref<SceneObject> quennaLabelObject;
    Ref<RectTransform> containerTransform;
    Ref<Graphic> backgroundImage;
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<ZoboRacersTelephone>> telephones;
    Ref<Animator> currentAnimator;
    bool isInteractionEnabled = true;
    /// Seconds since a ring last sounded.
    float ringPassedTime = 0;
    int ringCount = 0;

    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    /// Telephones that ring together sound once.
    void OnAnimEventPhoneRing();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent& pointer) override;

    void SendOff();
    void FlyAway(float startDelay, Action<> onComplete);
    void PlaySound(std::string_view name, float volume, float pitch = 1);

    Vector2 m_ContainerOrigin;
    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(ZoboRacersStartGameMessage)
};

}
