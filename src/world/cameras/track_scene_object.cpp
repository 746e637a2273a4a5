#include "world/cameras/track_scene_object.h"

#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_points.h"
#include "world/fading/fade_under_interface.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::TrackSceneObject, Engine::Behaviour,
             Fields(TrackObject, m_Offset, m_worldOffset, m_ClampToScreenEdge, m_GivesWayToIcons))
LUM_DESCRIBE(World::TrackLocalPlayer, World::TrackSceneObject)

namespace World {

namespace {

/// Pixels that an element giving way keeps between itself and an icon or another such element.
constexpr float ClearGap = 2;

}

void TrackSceneObject::OnEnable() {
    if (m_GivesWayToIcons)
        s_GivingWay.push_back(this);
}

void TrackSceneObject::OnDisable() {
    std::erase(s_GivingWay, Ref<TrackSceneObject>(this));
}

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
    if (m_GivesWayToIcons && GetRect()) {
        const Rect shown = ScreenPoints::GetScreenRect(GetRect());
        if (const float rise = FindRoomBesideTheIcons(shown); rise != 0) {
            // The screen's y and that of its rects run the same way, from its foot.
            point.y += rise;
            GetObject()->SetPosition(point);
        }
    }
}

float TrackSceneObject::FindRoomBesideTheIcons(const Rect& shown) const {
    if (shown.width <= 0 || shown.height <= 0)
        return 0;
    const std::vector<Rect> icons = FadeUnderInterface::FindIconRooms();
    if (std::ranges::none_of(icons, [&](const Rect& icon) { return icon.Overlaps(shown); }))
        return 0;
    // Where it had best not stand either: over the others that give way, as the labels of the
    // landmarks beside, and over the names on the boards below the icons, as the portals'.
    std::vector<Rect> others = FadeUnderInterface::FindBoardNameRooms();
    for (const Ref<TrackSceneObject>& other : s_GivingWay)
        if (other && other.Get() != this && other->GetRect() && other->GetObject()->IsActive())
            others.push_back(ScreenPoints::GetScreenRect(other->GetRect()));
    // Standing clear nearest its own place, it stands with an edge beside an icon's or another's:
    // just above or just below one of them.
    std::vector<float> rises;
    for (const std::span<const Rect> rects :
         {std::span<const Rect>(icons), std::span<const Rect>(others)})
        for (const Rect& rect : rects) {
            rises.push_back(rect.YMax() + ClearGap - shown.y);
            rises.push_back(rect.y - ClearGap - shown.YMax());
        }
    std::ranges::sort(rises, {}, [](float rise) { return std::abs(rise); });
    const float height = float(Screen::GetSize().y);
    std::optional<float> clearOfIcons;
    for (const float rise : rises) {
        Rect moved = shown;
        moved.y += rise;
        if (moved.y < 0 || moved.YMax() > height ||
            std::ranges::any_of(icons, [&](const Rect& icon) { return icon.Overlaps(moved); }))
            continue;
        if (std::ranges::none_of(others, [&](const Rect& other) { return other.Overlaps(moved); }))
            return rise;
        if (!clearOfIcons)
            clearOfIcons = rise;
    }
    // Where no place leaves it clear of them all, the icons come first: a way into a game is what
    // a child looks for.
    return clearOfIcons.value_or(0.f);
}

void TrackLocalPlayer::OnEnable() {
    TrackSceneObject::OnEnable();
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (player && player->GetAvatarMesh())
        TrackObject = player->GetAvatarMesh()->GetObject();
}

}
