#include "world/cameras/track_scene_object.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/render/camera.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::TrackSceneObject, Engine::Behaviour,
             Fields(TrackObject, m_Offset, m_worldOffset, m_ClampToScreenEdge))
LUM_DESCRIBE(World::TrackLocalPlayer, World::TrackSceneObject)

namespace World {

void TrackSceneObject::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!TrackObject || !camera)
        return;
    Vector3 point =
        camera->WorldToScreenPoint(TrackObject->GetPosition() + m_worldOffset) + m_Offset;
    if (m_ClampToScreenEdge && GetRect()) {
        if (point.z < 0)
            point = -point;
        const Vector2 half =
            Vector2::Scale(GetRect()->GetSize(), GetObject()->GetWorldScale().XY()) / 2;
        for (const int axis : {0, 1})
            point[axis] =
                Math::Clamp(point[axis], half[axis], Screen::GetSize()[axis] - half[axis]);
    }
    GetObject()->SetPosition(point);
}

void TrackLocalPlayer::OnEnable() {
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (player && player->GetAvatarMesh())
        TrackObject = player->GetAvatarMesh()->GetObject();
}

}
