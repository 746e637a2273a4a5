/*
 * Points the player to things in the room in two separate ways. The marker manager keeps one edge
 * marker per fire target, fed by the targets already in the room and then by the game manager's
 * events, and shows a marker while its target is off the screen. SceneArrowMarker hangs a bouncing
 * arrow over a single target and destroys itself when that target is gone. Both do their placing
 * in the late frame, after the frame's ordinary updates.
 */
#include "minigames/brinkwell/fire_rescue/markers.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "minigames/brinkwell/fire_rescue/fire.h"
#include "minigames/brinkwell/fire_rescue/game_manager.h"
#include "minigames/brinkwell/fire_rescue/scene_environment.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/transform_extensions.h"

LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueTargetLocationMarker, Engine::Behaviour,
             Fields(canvasGroup, arrowTransform, iconTransform), Watched(target, isVisible))
LUM_DESCRIBE(Brinkwell::FireRescue::FireRescueTargetLocationMarkerManager,
             Dudu::DisabledWhilePaused, Fields(MarkerTemplate, localPosition, screenEdgeOffset),
             Watched(currentLocationMarkers))
LUM_DESCRIBE(Brinkwell::FireRescue::SceneArrowMarker, Dudu::DisabledWhilePaused,
             Fields(id, canvasGroup, arrowTransform, targetTransform, targetOffset,
                    anchorLocalOffset))

namespace Brinkwell::FireRescue {

using namespace Dudu;

// The alpha is written on a change alone, so a marker template must start with an alpha that
// agrees with the initial isVisible.
void FireRescueTargetLocationMarker::SetVisible(bool value) {
    if (value == isVisible)
        return;
    isVisible = value;
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
}

void FireRescueTargetLocationMarkerManager::OnCreate() {
    m_Canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    m_MainCamera = Camera::Main();
    const Ref<FireRescueGameManager> manager = FireRescueGameManager::Instance();
    if (!manager)
        return;
    // Targets that were in the room before this object get their markers here; those that come
    // later arrive through the event below.
    if (manager->sceneEnvironment) {
        for (const Ref<FireTarget>& target :
             manager->sceneEnvironment->GetComponentsInChildren<FireTarget>())
            AddMarker(target);
    }
    manager->onFireTargetAdded.Add(
        this, static_cast<void (FireRescueTargetLocationMarkerManager::*)(Ref<FireTarget>)>(
                  &FireRescueTargetLocationMarkerManager::AddMarker));
    // RemoveMarker has one overload for a target and one for a marker, so the cast names the one
    // to bind.
    manager->onFireTargetRemoved.Add(
        this, static_cast<void (FireRescueTargetLocationMarkerManager::*)(Ref<FireTarget>)>(
                  &FireRescueTargetLocationMarkerManager::RemoveMarker));
}

void FireRescueTargetLocationMarkerManager::OnDestroy() {
    // The game manager may already be gone at teardown. If it is still there, it must not keep
    // handlers that point to this destroyed object.
    if (const Ref<FireRescueGameManager> manager = FireRescueGameManager::Instance()) {
        manager->onFireTargetAdded.RemoveAllOf(ActionOwner(this));
        manager->onFireTargetRemoved.RemoveAllOf(ActionOwner(this));
    }
}

void FireRescueTargetLocationMarkerManager::AddMarker(Ref<FireTarget> target) {
    if (!MarkerTemplate)
        return;
    const auto marker = Instantiate<FireRescueTargetLocationMarker>(MarkerTemplate, GetObject());
    marker->target = target;
    currentLocationMarkers.push_back(marker);
}

void FireRescueTargetLocationMarkerManager::RemoveMarker(Ref<FireTarget> target) {
    const auto found =
        std::ranges::find(currentLocationMarkers, target, &FireRescueTargetLocationMarker::target);
    if (found != currentLocationMarkers.end())
        RemoveMarker(*found);
}

// The marker is taken by value because a caller may pass an element of the very list that is
// erased from here. A reference parameter would change its meaning during the erase and the wrong
// object could be destroyed.
void FireRescueTargetLocationMarkerManager::RemoveMarker(
    Ref<FireRescueTargetLocationMarker> marker) {
    std::erase(currentLocationMarkers, marker);
    if (marker)
        Destroy(marker->GetObject());
}

// Finds where the line from the box's centre through the point meets the border. For a box from
// (0, 0) to (200, 100) and the point (300, 100), away is (200, 50), the sides allow stretches of
// 0.5 and 1, and the smaller gives (200, 75). A point inside the box is pushed outwards to the
// border in the same way.
Vector2 FireRescueTargetLocationMarkerManager::EdgePoint(const Rect& box, Vector2 point) {
    const Vector2 centre = box.Center();
    const Vector2 away = point - centre;
    const Vector2 half = box.Size() / 2;
    // The least stretch of `away` that reaches a side.
    float stretch = Math::Infinity;
    if (away.x != 0)
        stretch = std::min(stretch, half.x / std::abs(away.x));
    if (away.y != 0)
        stretch = std::min(stretch, half.y / std::abs(away.y));
    // Stretch stays infinite when the point is the centre itself. Multiplying it by zero would
    // give NaN, so the centre is returned.
    return std::isinf(stretch) ? centre : centre + away * stretch;
}

void FireRescueTargetLocationMarkerManager::OnLateFrame() {
    if (currentLocationMarkers.empty())
        return;
    const Ref<Camera> camera = m_MainCamera ? m_MainCamera : Camera::Main();
    if (!camera)
        return;
    // Distance along the z axis alone, which fits a camera that looks along z. With the camera at
    // z -10 and localPosition.z at 0, the depth is 10.
    const float depth = localPosition.z - camera->GetObject()->GetPosition().z;
    const Vector3 low = camera->ViewportToScreenPoint({0, 0, depth});
    const Vector3 high = camera->ViewportToScreenPoint({1, 1, depth});
    const Rect screen = Rect::FromMinMax({low.x, low.y}, {high.x, high.y});
    // The full screen decides whether a target is seen, and this smaller box decides where its
    // marker sits, so markers keep clear of the edge.
    const Rect padded =
        Rect::FromMinMax({low.x + screenEdgeOffset.x, low.y + screenEdgeOffset.y},
                         {high.x - screenEdgeOffset.x, high.y - screenEdgeOffset.y});
    // Removal waits until after the loop, because RemoveMarker erases from the list that is being
    // walked.
    std::vector<Ref<FireRescueTargetLocationMarker>> gone;
    for (const Ref<FireRescueTargetLocationMarker>& marker : currentLocationMarkers) {
        if (!marker || !marker->target || marker->target->health == 0) {
            gone.push_back(marker);
            continue;
        }
        const Bounds bounds = marker->target->WorldBounds();
        const Vector3 least = camera->WorldToScreenPoint(bounds.Min());
        const Vector3 most = camera->WorldToScreenPoint(bounds.Max());
        // The projected corners may come out in either order, so they are sorted before they make
        // a rectangle.
        const Rect seen = Rect::FromMinMax({std::min(least.x, most.x), std::min(least.y, most.y)},
                                           {std::max(least.x, most.x), std::max(least.y, most.y)});
        // A target that shows even partly on the screen counts as seen and hides its marker.
        marker->SetVisible(!seen.Overlaps(screen));
        if (marker->isVisible)
            Place(*marker, padded, camera->WorldToScreenPoint(marker->target->WorldPosition()));
    }
    for (const Ref<FireRescueTargetLocationMarker>& marker : gone)
        RemoveMarker(marker);
}

void FireRescueTargetLocationMarkerManager::Place(FireRescueTargetLocationMarker& marker,
                                                  const Rect& padded, Vector3 screen) {
    const Vector2 point{screen.x, screen.y};
    const Vector2 towards = (padded.Center() - point).Normalized();
    const Vector2 edge = EdgePoint(padded, point);
    if (m_Canvas) {
        const Vector3 onCanvas =
            CanvasExtensions::ScreenToCanvasPosition(m_Canvas, {edge.x, edge.y, 0});
        marker.GetObject()->SetLocalPosition({onCanvas.x, onCanvas.y, 0});
    }
    // The direction runs from the target to the centre, so 180 degrees turn the arrow back out
    // towards the target. For a target straight to the right it is (-1, 0), which gives 180 + 180
    // = 360, so the arrow art has to point right when unrotated.
    if (marker.arrowTransform)
        marker.arrowTransform->GetObject()->SetLocalEulerAngles(
            {0, 0, std::atan2(towards.y, towards.x) * Math::RadToDeg + 180});
    // Set in world angles and after the arrow, so the icon stays upright even if it is nested
    // under the arrow.
    if (marker.iconTransform)
        marker.iconTransform->GetObject()->SetEulerAngles(Vector3::Zero);
}

void SceneArrowMarker::OnCreate() {
    m_Rect = GetObject()->GetComponent<RectTransform>();
    // The resting place must be read before the bounce starts, since both ends of the bounce are
    // worked out from it.
    if (arrowTransform)
        m_ArrowOriginPosition = arrowTransform->GetAnchoredPosition();
    PlayArrowBounce();
}

void SceneArrowMarker::OnStart() {
    m_MainCamera = Camera::Main();
    // The search starts at the parent, so a canvas on the marker itself is not the one used.
    if (const Ref<SceneObject> parent = GetObject()->GetParent())
        m_Canvas = parent->GetComponentInParent<Canvas>();
}

void SceneArrowMarker::PlayArrowBounce() {
    if (!arrowTransform)
        return;
    // One leg up by BounceHeight and one back to rest, so a round takes twice BounceSeconds. It
    // repeats until StopArrowBounce removes it by its id.
    const auto bounce =
        MakeSequence({MakeMotion<AnchoredPositionMotion>(
                          {BounceSeconds, Linear::easeNone},
                          m_ArrowOriginPosition + Vector2::Up * BounceHeight, arrowTransform),
                      MakeMotion<AnchoredPositionMotion>({BounceSeconds, Linear::easeNone},
                                                         m_ArrowOriginPosition, arrowTransform)});
    bounce->repeatTotal = -1;
    ComponentExtensions::AddMotionBehaviour(this, bounce, BounceMotionId);
}

void SceneArrowMarker::StopArrowBounce() {
    if (!arrowTransform)
        return;
    // The bounce is removed first, as it and the settling motion move the same transform. The
    // settling motion brings the arrow back to rest from wherever it was, and takes the same id so
    // that another stop replaces it.
    ComponentExtensions::RemoveMotionBehavioursById(this, BounceMotionId);
    ComponentExtensions::AddMotionBehaviour(
        this,
        MakeMotion<AnchoredPositionMotion>({SettleSeconds, Linear::easeNone}, m_ArrowOriginPosition,
                                           arrowTransform),
        BounceMotionId);
}

void SceneArrowMarker::OnFrame() {
    if (!targetTransform)
        Destroy(GetObject());
}

void SceneArrowMarker::OnLateFrame() {
    if (!targetTransform || !m_Canvas || !m_Rect)
        return;
    // targetOffset is added in the world before the projection, and anchorLocalOffset on the
    // canvas after it, so the second shift stays the same size however far away the target is.
    const Vector3 onCanvas = CanvasExtensions::WorldToCanvasPosition(
        m_Canvas, targetTransform->GetPosition() + targetOffset,
        m_MainCamera ? m_MainCamera : Camera::Main(), {-0.5f, -0.5f});
    m_Rect->SetAnchoredPosition(Vector2(onCanvas.x, onCanvas.y) + anchorLocalOffset);
}

}
