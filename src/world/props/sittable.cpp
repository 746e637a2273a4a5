/*
 * Turns a tap on a seat into a sitting pose and sends it to the room. OnInteract takes the tapped
 * point from the interactable, and GetClosestPoint picks the nearest area and the spot on its
 * line. The search runs in the seat's own space, and the result is turned into world space at the
 * end.
 */
#include "world/props/sittable.h"

#include "world/interaction/player_interactable.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE_RECORD(World::SitArea, Fields(startPosition, endPosition, sitDirection, outDirection))
LUM_DESCRIBE(World::Sittable, Engine::Behaviour, Fields(areas))

namespace World {

// Projects the point onto the line and clamps it to the ends: from (0, 0, 0) to (2, 0, 0), the
// point (3, 1, 0) projects to 3 and gives (2, 0, 0).
Vector3 SitArea::GetClosestPoint(Vector3 point) const {
    const Vector3 span = endPosition - startPosition;
    const Vector3 way = span.Normalized();
    return startPosition +
           way * std::clamp(Vector3::Dot(point - startPosition, way), 0.0f, span.Length());
}

void Sittable::OnCreate() {
    GetComponent<PlayerInteractable>()->OnInteract_PlayerParam.Add(this, &Sittable::OnInteract);
}

std::string Sittable::GetID() const {
    const Vector3 position = GetObject()->GetPosition();
    return fmt::format("{}_{} (({:.2f}, {:.2f}, {:.2f}))", GetObject()->GetScene()->GetName(),
                       GetObject()->GetName(), position.x, position.y, position.z);
}

SeatPose Sittable::GetClosestPoint(Vector3 clickPoint) const {
    const SceneObject& seat = *GetObject();
    // A seat without areas gives just its own position; the search below needs at least one area.
    if (areas.empty())
        return {.position = seat.GetPosition()};
    const Vector3 click = seat.InverseTransformPoint(clickPoint);
    const SitArea& best = *std::ranges::min_element(areas, {}, [&](const SitArea& area) {
        return (area.GetClosestPoint(click) - click).Length();
    });
    const Vector3 out = best.outDirection.Length() > 0 ? best.outDirection : best.sitDirection;
    return {seat.TransformPoint(best.GetClosestPoint(click)),
            seat.TransformDirection(best.sitDirection), seat.TransformDirection(out)};
}

void Sittable::OnInteract(Ref<IslandPlayer> player) {
    player->currentSitID = GetID();
    IslandPlayerManager::GetPlayerNetworkManager().SitAtPoint(
        *player, GetClosestPoint(GetComponent<PlayerInteractable>()->InteractionPoint));
}

}
