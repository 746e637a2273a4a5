#pragma once

#include "minigames/fennick/game_data.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
}

namespace Dudu {
class MotionManager;
}

namespace Fennick {

/// A level button of the ball puzzle, which a blueprint level dresses in its special look.
class SuperColliderLevelSelectMenuButton : public Dudu::LevelSelectStarMenuButton,
                                           public Dudu::IPauseable {
public:
    Ref<SceneObject> defaultActiveObject;
    Ref<SceneObject> specialActiveObject;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> defaultContainerTransform;
    Ref<SceneObject> specialContainerTransform;
    Ref<Animator> currentAnimator;
    bool isSpecial = false;

    void SetIsSpecial(bool value);
    /// The button tumbles in and lands in its place.
    void PlayRevealBounce(float startDelay, Action<> onComplete);
    void Pause() override;
    void Resume() override;

private:
    Ref<Dudu::MotionManager> Motions();

    LUM_TYPE(SuperColliderLevelSelectMenuButton)
};

}
