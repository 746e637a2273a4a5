#pragma once

#include "minigames/brinkwell/maze/game_data.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Material;
class Mesh;
class MeshRenderer;
class Text;
}

namespace Brinkwell::MazeNavigation {

/// Warning beacons on the maze's walls that spin up in the last seconds.
class LockdownLights : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;

    void Show();
    void Hide();
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

    LUM_TYPE(LockdownLights)
};

/// A screen in the maze that comes on for the lockdown: hazard stripes running across it and its
/// messages in turn.
class LockdownScreen : public Behaviour, public Dudu::IPauseable {
public:
    /// Texture offset added each frame.
    float scrollSpeed = 0.01f;
    Vector2 mainTextureOffset;
    int messageIndex = 0;
    std::vector<Ref<SceneObject>> messageObjects;
    Ref<SceneObject> currentMessageObject;
    /// Seconds for each message.
    float waitTime = 1;
    float passedTime = 0;
    /// The screen's content, shown only during the lockdown.
    Ref<SceneObject> containerObject;
    bool isShown = false;
    Ref<MeshRenderer> screenMeshRenderer;
    Ref<Material> currentMaterial;

    void Show();
    void Hide();
    void SetCurrentMessage(int value);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    LUM_TYPE(LockdownScreen)
};

/// The seconds left, on a lockdown screen.
class LockdownScreenCountdownClock : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Text> timeTextField;

    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnEnable() override { Show(); }
    void OnFrame() override { Show(); }

private:
    void Show();

    LUM_TYPE(LockdownScreenCountdownClock)
};

/// A lockdown screen that shows one of its warnings, drawn anew each time it lights, on the panel
/// that goes with that warning.
class LockdownScreenInfoMessage : public Behaviour, public Dudu::IPauseable {
public:
    std::vector<Ref<SceneObject>> messageObjects;
    /// One for each message, in the same order.
    std::vector<Ref<Mesh>> screenMeshes;
    Ref<MeshRenderer> screenMeshFilter;
    int messageIndex = 0;
    Ref<SceneObject> currentMessageObject;

    /// Throws for a message that the screen does not have.
    void SetCurrentMessage(int value);
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

protected:
    void OnEnable() override;

    LUM_TYPE(LockdownScreenInfoMessage)
};

}
