/*
 * Keeps markers at the screen's edge that point at gems and places outside the camera's view, and
 * animates the label of earned points. In each late frame the marker manager and the target marker
 * build a new MarkerView from the main camera and test a flattened box against its view box. When
 * the box is outside, EdgeToward gives a spot on the inset box and an angle, and PlaceOnCanvas
 * moves the marker there. Both need the Canvas that OnCreate looks up among their parents; without
 * it nothing is placed. The score label stands apart and moves when its own animate methods are
 * called.
 */
#include "minigames/carpet_ride/markers.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/scene_environment.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideCollectableMarker, Engine::Behaviour,
             Fields(collectable, canvasGroup, arrowTransform), Watched(isVisible))
LUM_DESCRIBE_RECORD(Tellmoor::MagicCarpetRide::MagicCarpetRideCollectableMarkerManager::
                        CollectableMarkerTemplateItem,
                    Fields(type, Template))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideCollectableMarkerManager,
             Dudu::DisabledWhilePaused,
             Fields(CollectableMarkerTemplates, localPosition, screenEdgeOffset),
             Methods(SetAsLastSibling))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideTargetMarker, Dudu::DisabledWhilePaused,
             Fields(target, targetSize, localPosition, screenEdgeOffset, canvasGroup,
                    contentTransform, labelTransform))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideCollectedScoreLabel, Engine::Behaviour,
             Fields(valueTextField))

namespace Tellmoor::MagicCarpetRide {

namespace {

/// Places `marker` on the canvas at a world point, turned by `degrees`.
void PlaceOnCanvas(Ref<Canvas> canvas, Ref<SceneObject> marker, Vector3 world, float degrees) {
    if (const Ref<RectTransform> rect = marker->GetRect()) {
        const Vector3 point = Dudu::CanvasExtensions::WorldToCanvasPosition(canvas, world);
        rect->SetAnchoredPosition(point.XY());
    }
    marker->SetLocalRotation(Quaternion::Euler(0, 0, degrees));
}

}

MarkerView MarkerView::Of(const Camera& camera, float planeZ, Vector3 edgeOffset) {
    // Depth is measured along z, which suits a camera that looks along z: with planeZ 0 and the
    // camera at z -10, the distance is 10.
    const float distance = planeZ - camera.GetObject()->GetPosition().z;
    const Vector3 low = camera.ViewportToWorldPoint({0, 0, distance});
    const Vector3 high = camera.ViewportToWorldPoint({1, 1, distance});
    Bounds view = Bounds::FromMinMax(Vector3::Min(low, high), Vector3::Max(low, high));
    // Flattened before the copy below, so both boxes lie at z 0 and overlap tests depend on x and
    // y alone.
    view.center.z = 0;
    view.extents.z = 0;
    Bounds inset = view;
    // Extents are half sizes, so the offset comes off each side: 5 less 0.6 gives 4.4. The clamp
    // keeps a view smaller than the offset from turning the box inside out.
    inset.extents = Vector3::Max(view.extents - edgeOffset, {});
    return {view, inset};
}

std::pair<Vector3, float> MarkerView::EdgeToward(Vector3 point) const {
    const Vector3 flat{point.x, point.y, 0};
    // The ray runs from the centre away from the point. For an inset box centred at the origin
    // with extents (4, 2) and a point at (0, 5), away is (0, -1), the signed distance is -2 and
    // the result is (0, 2); the angle is -90 + 180 = 90, straight up.
    const Vector3 away = (insetBounds.center - flat).Normalized();
    const Ray ray(insetBounds.center, away);
    // From inside, the signed distance lies behind the ray's origin: on the point's side.
    const float distance = insetBounds.SignedRaycast(ray).value_or(0);
    return {ray.GetPoint(distance), std::atan2(away.y, away.x) * Math::RadToDeg + 180};
}

void MagicCarpetRideCollectableMarker::SetVisible(bool value) {
    if (isVisible == value)
        return;
    isVisible = value;
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void MagicCarpetRideCollectableMarkerManager::OnCreate() {
    m_Canvas = GetComponentInParent<Canvas>();
    const Ref<SceneEnvironment> environment = SceneEnvironment::Find();
    if (!environment)
        return;
    for (const Ref<Collectable>& gem : environment->FindUnder<Collectable>()) {
        // The first template of the gem's type is used; a gem whose type has none gets no marker.
        const auto item = std::ranges::find(CollectableMarkerTemplates, gem->type,
                                            &CollectableMarkerTemplateItem::type);
        if (item == CollectableMarkerTemplates.end() || !item->Template)
            continue;
        const Ref<SceneObject> object = Instantiate(item->Template, GetObject());
        const auto marker = object->GetComponent<MagicCarpetRideCollectableMarker>();
        if (!marker)
            continue;
        marker->collectable = gem;
        collectableMarkers.push_back(marker);
    }
}

void MagicCarpetRideCollectableMarkerManager::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !m_Canvas)
        return;
    const MarkerView view = MarkerView::Of(*camera, localPosition.z, screenEdgeOffset);
    // Erasing inside the loop would invalidate its iterators, so finished markers are gathered
    // here and removed afterwards.
    std::vector<Ref<MagicCarpetRideCollectableMarker>> finished;
    for (const Ref<MagicCarpetRideCollectableMarker>& marker : collectableMarkers) {
        if (!marker)
            continue;
        const Ref<Collectable> gem = marker->collectable;
        if (!gem || gem->isCollected) {
            finished.push_back(marker);
            continue;
        }
        Bounds gemBounds = gem->WorldBounds();
        gemBounds.center.z = 0;
        gemBounds.extents.z = 0;
        // Tested against the whole view, not the inset box, so a gem that shows even in part has
        // no marker.
        marker->SetVisible(!gemBounds.Intersects(view.viewBounds));
        if (!marker->isVisible)
            continue;
        const auto [point, degrees] = view.EdgeToward(gem->WorldPosition());
        // The marker itself stays at 0 degrees so that its picture is upright; the arrow alone
        // takes the angle.
        PlaceOnCanvas(m_Canvas, marker->GetObject(), point, 0);
        if (marker->arrowTransform)
            marker->arrowTransform->SetLocalRotation(Quaternion::Euler(0, 0, degrees));
    }
    for (const Ref<MagicCarpetRideCollectableMarker>& marker : finished) {
        std::erase(collectableMarkers, marker);
        if (marker)
            Destroy(marker->GetObject());
    }
    std::erase_if(collectableMarkers,
                  [](const Ref<MagicCarpetRideCollectableMarker>& marker) { return !marker; });
    // This also ends a manager whose OnCreate made no markers, on its first late frame with a
    // camera and a canvas.
    if (collectableMarkers.empty())
        Destroy(GetObject());
}

void MagicCarpetRideTargetMarker::OnCreate() {
    m_Canvas = GetComponentInParent<Canvas>();
}

void MagicCarpetRideTargetMarker::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void MagicCarpetRideTargetMarker::OnLateFrame() {
    if (!target) {
        Destroy(this);
        return;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !m_Canvas)
        return;
    const MarkerView view = MarkerView::Of(*camera, localPosition.z, screenEdgeOffset);
    const Vector3 at = target->GetPosition();
    // The size is split around the position: a target at x 5.4 with width 1 reaches back to 4.9,
    // so it counts as seen when the view ends at 5.
    const Bounds box = Bounds::FromSize({at.x, at.y, 0}, {targetSize.x, targetSize.y, 0});
    const bool seen = box.Intersects(view.viewBounds);
    SetVisible(!seen);
    if (seen || !contentTransform)
        return;
    const auto [point, degrees] = view.EdgeToward(at);
    PlaceOnCanvas(m_Canvas, contentTransform, point, degrees);
    // Set after the content has turned; done earlier, the turn would tilt a label that hangs under
    // the content.
    if (labelTransform)
        labelTransform->SetRotation({});
}

void MagicCarpetRideCollectedScoreLabel::SetCurrentValue(float value) {
    valueTextField->SetText(Dudu::StringUtil::ToNumber(value));
}

void MagicCarpetRideCollectedScoreLabel::AnimateIn() {
    const Ref<SceneObject> label = GetObject();
    label->SetLocalRotation(Quaternion::Euler(0, 0, Dudu::RandomUtil::GetRangeDirection(5, 10)));
    label->SetLocalScale(
        {Dudu::RandomUtil::GetRange(1.5f, 1.8f), Dudu::RandomUtil::GetRange(0.7f, 0.8f), 1});
    const auto group = Dudu::MakeGroup(
        {Dudu::MakeMotion<Dudu::ScaleMotion>({0.3f, Dudu::Elastic::easeOut}, Vector3::One, label),
         Dudu::MakeMotion<Dudu::RotationMotion>({0.3f}, Vector3(), label, true)},
        this);
    Dudu::ComponentExtensions::AddMotionBehaviour(this, group, "transition");
}

void MagicCarpetRideCollectedScoreLabel::AnimateValueTo(float from, float to, float duration) {
    const auto count = Dudu::MakeMotion<Dudu::NumberMotion>({duration}, from, to);
    // Rounding keeps fractions off the label while it counts: 12.6 on the way to 50 shows as 13.
    count->onApply.Add(this, [this](float value) { SetCurrentValue(std::round(value)); });
    Dudu::ComponentExtensions::AddMotionBehaviour(this, count, "valueTo");
}

}
