#pragma once

#include "minigames/fennick/scene_contracts.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
}

namespace Fennick {

/// The marker that follows the press and tells why clay cannot be laid there.
class PlayerCursor : public Behaviour, public Dudu::IPauseable {
public:
    enum class CursorType { NONE = -1, NO_DRAW = 0, NO_CLAY = 1 };

    Ref<Template> NoDrawIconTemplate;
    Ref<Template> NoClayIconTemplate;
    CursorType currentType = CursorType::NONE;
    bool isDragging = false;
    float dragSpeed = 40;
    /// Above the press, in world units.
    float offsetY = 0.5f;
    bool isVisible = true;
    Ref<SceneObject> containerObject;

    void SetParent(Ref<SceneObject> parent);
    void SetVisible(bool value);
    void SetContent(CursorType type);
    void ClearContents();
    void ClearContentsAfterDelay(float delayTime);
    void PlayBounce();
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnFrame() override;

    LUM_TYPE(PlayerCursor)
};

/// "No clay left", which bobs while it shows.
class PlayerCursorNoClayIcon : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;

    void Pause() override;
    void Resume() override;

protected:
    void OnStart() override;

    LUM_TYPE(PlayerCursorNoClayIcon)
};

/// "No drawing here".
class PlayerCursorNoDrawIcon : public Behaviour {
protected:
    void OnStart() override;

    LUM_TYPE(PlayerCursorNoDrawIcon)
};

}
