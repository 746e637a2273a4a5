#pragma once

#include "minigames/carpet_ride/collectables.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
class Text;
}

namespace Tellmoor::MagicCarpetRide {

/// What a marker at the screen's edge works out each frame: the box that the camera sees on the
/// plane of the play, and the box inset from it on which the markers stand.
struct MarkerView {
    Bounds viewBounds;
    Bounds insetBounds;

    /// The camera's view at depth `planeZ`, inset by `edgeOffset` world units.
    static MarkerView Of(const Camera& camera, float planeZ, Vector3 edgeOffset);
    /// Where the line from the view's centre toward `point` leaves the inset box, and the angle,
    /// in degrees, of an arrow there that points at it.
    std::pair<Vector3, float> EdgeToward(Vector3 point) const;
};

/// One edge marker of a gem; its look says which fruit.
class MagicCarpetRideCollectableMarker : public Behaviour {
public:
    Ref<Collectable> collectable;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> arrowTransform;
    bool isVisible = true;

    void SetVisible(bool value);

    LUM_TYPE(MagicCarpetRideCollectableMarker)
};

/// Points at the room's gems that are off screen, from the screen's edge, once few are left. It
/// goes when the last of them is taken.
class MagicCarpetRideCollectableMarkerManager : public Dudu::DisabledWhilePaused {
public:
    struct CollectableMarkerTemplateItem {
        CollectableType type = CollectableType::STRAWBERRY;
        Ref<Template> Template;

        LUM_RECORD(CollectableMarkerTemplateItem)
    };

    std::vector<CollectableMarkerTemplateItem> CollectableMarkerTemplates;
    std::vector<Ref<MagicCarpetRideCollectableMarker>> collectableMarkers;
    /// Its z is the depth of the plane of the play.
    Vector3 localPosition;
    /// The markers' inset from the view's edges, in world units.
    Vector3 screenEdgeOffset{0.6f, 0.6f, 0};

    void SetAsLastSibling() { GetObject()->SetAsLastSibling(); }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Canvas> m_Canvas;

    LUM_TYPE(MagicCarpetRideCollectableMarkerManager)
};

/// Points at a place to reach from the screen's edge while the place is off screen.
class MagicCarpetRideTargetMarker : public Dudu::DisabledWhilePaused {
public:
    Ref<SceneObject> target;
    Vector3 targetSize{1, 1, 0};
    Vector3 localPosition;
    Vector3 screenEdgeOffset{0.6f, 0.6f, 0};
    Ref<CanvasGroup> canvasGroup;
    /// What turns to point.
    Ref<SceneObject> contentTransform;
    /// Kept upright.
    Ref<SceneObject> labelTransform;

    void SetVisible(bool value);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Canvas> m_Canvas;

    LUM_TYPE(MagicCarpetRideTargetMarker)
};

/// The points a gem earned, on the screen.
class MagicCarpetRideCollectedScoreLabel : public Behaviour {
public:
    Ref<Text> valueTextField;

    void SetCurrentValue(float value);
    void AnimateIn();
    void AnimateValueTo(float from, float to, float duration);

    LUM_TYPE(MagicCarpetRideCollectedScoreLabel)
};

}
