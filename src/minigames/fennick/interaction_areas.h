#pragma once

#include "minigames/fennick/scene_contracts.h"
#include "minigames/framework/pauseable.h"
#include "minigames/framework/util/math_util.h"

namespace Dudu {
class AudioPlayer;
}

namespace Fennick {

class LocalPlayer;

/// A draggable area of the level: it follows one press from its start to its release.
class InteractionArea : public Behaviour, public Dudu::IPauseable, public ISceneInteractable {
public:
    /// A drag started.
    Event<> onPressed;
    /// The drag moved what the area sets.
    Event<> onChanged;
    Event<> onReleased;
    bool isInteractionEnabled = true;
    bool isDragging = false;
    Ref<SceneObject> handleTransform;
    Ref<Collider2D> hitAreaCollider;

    void Pause() override;
    void Resume() override;
    void SetInteractionEnabled(bool value) override { isInteractionEnabled = value; }
    bool InputHitTest(Vector3 position) const override;
    void SetVisible(bool value) override;
    void PlayAnimateIn(float startDelay) override;
    bool IsPressed() const override;

    /// The press has ended: the mouse is up, or the one finger left has lifted.
    static bool IsReleased();
    /// The mouse, or the first finger, in screen coordinates.
    static Vector3 PressPosition();
    /// The press on the level's plane.
    static Vector3 WorldPressPosition();

protected:
    void OnCreate() override;
    /// Plays "pressed", "released" or "moved" through the area's own player.
    void PlaySound(std::string_view name, float volume) const;

    Ref<SceneObject> currentTransform;

    LUM_TYPE(InteractionArea)
};

/// An area turned around its handle, as a lever is. Launchers fill in what the angle does.
class FaceDirectionInteractionArea : public InteractionArea, public ISceneResettable {
public:
    int priority = 0;
    MinMaxRange angleLimits;
    float moveSpeed = 30;
    float minMoveAngle = 0.1f;
    float angleOffset = 0;
    float lastPressAngle = 0;
    float dragAngle = 0;
    float dragVelocity = 0;
    float dragTargetAngle = 0;
    float lastChangePlayedAudioTime = 0;

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override {}
    void ResetToStart() override {}
    /// Called when the drag has turned the handle.
    virtual void OnContentMoved() {}

    /// From the handle to the press, in degrees growing clockwise on screen.
    float PressAngle() const;

protected:
    void OnFrame() override;

    LUM_TYPE(FaceDirectionInteractionArea)
};

/// An area slid along x between two marks.
class SlideInteractionArea : public InteractionArea, public ISceneResettable {
public:
    int priority = 0;
    Ref<SceneObject> startTransform;
    Ref<SceneObject> endTransform;
    float moveSpeed = 30;
    float minMoveDistance = 0.1f;
    float dragOffset = 0;
    float lastPosition = 0;
    float dragVelocity = 0;
    float dragValue = 0;
    float dragTargetValue = 0;
    float lastChangePlayedAudioTime = 0;

    int ResetPriority() const override { return priority; }
    void InitialiseReset() override {}
    void ResetToStart() override {}
    /// Every frame, after the drag.
    virtual void OnUpdate() {}
    /// Called when the drag has moved the handle by `dragDelta` along x.
    virtual void OnContentMoved(float dragDelta) {}

    Vector3 StartLimit() const;
    Vector3 EndLimit() const;
    float StartLimitX() const { return StartLimit().x; }
    float EndLimitX() const { return EndLimit().x; }

protected:
    void OnFrame() override;

private:
    bool m_HasStart = false;

    LUM_TYPE(SlideInteractionArea)
};

/// Where clay may not be laid. Shows the no-draw cursor while the player presses on it.
class BlockDrawingInteractionArea : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Collider2D> hitAreaCollider;
    Ref<LocalPlayer> currentPlayer;
    bool hasActivePlayer = false;
    bool isPressing = false;
    bool isInteractionEnabled = true;
    bool hasShownCursor = false;

    bool InputHitTest(Vector3 position) const;
    void ShowCursor();
    void HideCursor();
    void OnPlayerAdded();
    void OnPlayerRemoved();
    void Pause() override;
    void Resume() override;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    std::vector<Ref<ISceneInteractable>> m_SceneInteractables;

    LUM_TYPE(BlockDrawingInteractionArea)
};

}
