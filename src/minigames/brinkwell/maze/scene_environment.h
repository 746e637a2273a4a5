#pragma once

#include "engine/physics3d/collider.h"
#include "minigames/brinkwell/maze/pathfinding.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class Material;
class Mesh;
class MeshRenderer;
}

namespace Dudu {
class AudioPlayer;
class ColorMotion;
class MotionManager;
}

namespace Brinkwell::MazeNavigation {

class ExitGate;

/// A lamp on a mesh that eases to its own colour on a copy of one of the mesh's materials, so
/// that its neighbours keep theirs.
class MaterialLamp : public Behaviour, public Dudu::IPauseable {
public:
    Ref<MeshRenderer> meshRenderer;
    /// Which of the mesh's materials is the lamp.
    int materialIndex = 0;
    Ref<Material> currentMaterial;
    /// The mesh's materials with the lamp's own copy in its place.
    std::vector<Ref<Material>> currentMaterials;

    /// Eases the lamp from its present colour; the mesh takes the copy as the motion starts.
    std::shared_ptr<Dudu::ColorMotion> GetColorMotion(Color targetColor, float duration,
                                                      float startDelay);
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    Ref<Dudu::MotionManager> GetMotionManager();

    LUM_TYPE(MaterialLamp)
};

/// A lamp of a fail-safe switch, lit when the switch is pressed.
class WaypointSwitchLight : public MaterialLamp {
public:
    Color onColor = Color::FromRgb(0x7BCB5C);

    void PlayOn(float startDelay, Action<> onComplete);

    LUM_TYPE(WaypointSwitchLight)
};

/// The sign by a switch that reads offline until the switch is pressed.
class WaypointSwitchStatusPanel : public Behaviour, public Dudu::IPauseable {
public:
    Ref<SceneObject> onlineLabelObject;
    Ref<SceneObject> offlineLabelObject;

    void ShowOnlineMessage();
    void Pause() override {}
    void Resume() override {}

protected:
    void OnCreate() override;

    LUM_TYPE(WaypointSwitchStatusPanel)
};

/// A fail-safe switch. One not in play is hidden and a plain wall stands in its place; a press is
/// for good, until the maze is loaded anew.
class WaypointSwitch : public Behaviour {
public:
    struct AnimatorTriggerNames {
        static constexpr char PRESSED[] = "Pressed";
    };

    Action<> onPressComplete;
    /// Its place among the maze's switches, from the far left.
    int id = 0;
    Ref<SceneObject> wallObject;
    Ref<SceneObject> lookAtTarget;
    bool isActivated = false;
    bool isAvailable = true;
    Ref<Animator> currentAnimator;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void SetIsAvailable(bool value);
    void PlayPressed();
    void OnAnimEventPressStarted();
    void OnAnimEventPressCompleted();

protected:
    void OnCreate() override;

    LUM_TYPE(WaypointSwitch)
};

/// An arrow on a junction's marker, lit toward each way that the character can go from there.
class IntersectionPointDirectionLight : public MaterialLamp {
public:
    Color onColor = Color::FromRgb(0xFFC933);
    Color offColor = Color::FromRgb(0x7C7A9C);
    bool isSwitchedOn = false;

    void TurnOn();
    void TurnOff();

    LUM_TYPE(IntersectionPointDirectionLight)
};

/// The marker on the floor of a junction. It lights up while the character stands on it, with
/// arrows toward the ways open at the moment it arrived.
class IntersectionPointTrigger : public MaterialLamp, public TriggerListener {
public:
    static constexpr float ColorSeconds = 1;

    Color onColor = Color::FromRgb(0xFFC933);
    Color offColor = Color::FromRgb(0xF4DDA0);
    Ref<IntersectionPointDirectionLight> forwardLight;
    Ref<IntersectionPointDirectionLight> backLight;
    Ref<IntersectionPointDirectionLight> leftLight;
    Ref<IntersectionPointDirectionLight> rightLight;
    LayerMask rayCastLayerMask = LayerMask::All;
    bool isSwitchedOn = false;
    Ref<Dudu::AudioPlayer> audioPlayer;

    void TurnOn();
    void TurnOff();

protected:
    void OnOverlapBegin(Ref<Collider> other) override;
    void OnOverlapEnd(Ref<Collider> other) override;

    LUM_TYPE(IntersectionPointTrigger)
};

/// A coloured block of a monument's plinth, which takes the monument's colour.
class LandmarkMonumentBlock : public Behaviour {
public:
    int materialIndex = 0;

    void SetMaterial(Ref<Material> material);

    LUM_TYPE(LandmarkMonumentBlock)
};

/// A landmark in a maze wall: a plinth with a statue of one kind in one colour. One not used in a
/// run stands aside for a plain wall piece.
class LandmarkMonument : public Behaviour {
public:
    int id = -1;
    MonumentStatueType statueType = MonumentStatueType::UNKNOWN;
    MonumentColorType colorType = MonumentColorType::UNKNOWN;
    Ref<Mesh> angledBaseMesh;
    Ref<Mesh> flatBaseMesh;
    bool isAvailable = true;
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> wallObject;
    Ref<MeshRenderer> meshRenderer;

    void SetIsAvailable(bool value);
    void SetContent(MonumentStatueType statue, MonumentColorType color);

protected:
    void OnCreate() override;

private:
    void PlaceHolder();

    LUM_TYPE(LandmarkMonument)
};

/// The root of a maze: it finds the maze's pieces, and numbers its switches from the far left.
class SceneEnvironment : public Behaviour {
public:
    /// Around the maze's walls: the maze's size, for its map.
    Ref<BoxCollider> wallBoundsCollider;

    /// Of the switches on shown objects, in scene order.
    std::vector<Ref<WaypointSwitch>> ActiveWaypointSwitches() const;
    int ActiveSwitchesTotal() const { return int(ActiveWaypointSwitches().size()); }
    std::vector<Ref<IntersectionPointTrigger>> IntersectionLocations() const;
    std::vector<Ref<LandmarkMonument>> ActiveMonuments() const;
    std::map<int, Ref<LandmarkMonument>> GetActiveLandmarkMonuments() const;
    Ref<ExitGate> ActiveExitGate() const;
    Vector3 BoundsSize() const;
    std::map<int, Ref<WaypointSwitch>> GetActiveWaypointSwitches() const;

protected:
    void OnCreate() override;

    LUM_TYPE(SceneEnvironment)
};

}
