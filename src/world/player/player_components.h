#pragma once

// The small components that stand on a player, or that a player looks for.

#include "engine/engine.h"

namespace Engine {
class Camera;
class Graphic;
class Renderer;
}

namespace Hub {
class SoundDefinition;
}

namespace World {

/// Where things attach to an avatar.
class PlayerAnchors : public Behaviour {
public:
    Ref<SceneObject> NameAnchor;
    Ref<SceneObject> ChatBubbleAnchor;
    Ref<SceneObject> InteractionMenuAnchor;
    Ref<SceneObject> LabelAnchor;

    LUM_TYPE(PlayerAnchors)
};

/// A player's figure as a camera sees it.
struct FigureOnScreen {
    /// From its feet, where the object that holds its name's anchor stands, up to the top of its
    /// head, a little over the anchor, and half as wide as it is tall, its head and all.
    Rect rect;
    /// Where the middle of its head, the name's anchor, stands on the screen.
    Vector2 head;
    /// How far from the camera its head stands.
    float depth = 0;
};
/// None where it has no name's anchor, or stands behind the camera.
std::optional<FigureOnScreen> FindFigureOnScreen(const PlayerAnchors& player, const Camera& camera);
/// Whether enough of the figure stands on the `screen` for a child to see someone there, whose
/// name and words belong over it: its head within the screen's height, and a quarter of its
/// width or more within its left and right edges, as where half of its head and body show by the
/// edge; one that `wasInSight` stays so down to a sixth, so that what stands over a figure still
/// by the edge, as it sways, does not come and go.
bool IsFigureInSight(const FigureOnScreen& figure, const Rect& screen, bool wasInSight = false);

/// What a first-person camera hides of its player.
class FirstPersonComponents : public Behaviour {
public:
    void SetRenderersEnabled(bool enabled);

private:
    std::vector<Ref<Renderer>> m_disabledRenderers;
    std::vector<Ref<Graphic>> m_disabledGraphics;

    LUM_TYPE(FirstPersonComponents)
};

/// Names the sound of a step on this piece of ground, which lies on the layer "Foreground".
class FootstepSound : public Behaviour {
public:
    Ref<Hub::SoundDefinition> GetSound() const { return m_Sound; }

private:
    Ref<Hub::SoundDefinition> m_Sound;

    LUM_TYPE(FootstepSound)
};

/// Keeps a sign in the world parallel to the screen.
class FaceMainCamera : public Behaviour {
    void OnLateFrame() override;

    LUM_TYPE(FaceMainCamera)
};

}
