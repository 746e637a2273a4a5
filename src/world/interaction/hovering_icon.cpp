#include "world/interaction/hovering_icon.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "ui/screens/event_ui_screen.h"
#include "world/cameras/selfie_camera.h"
#include "world/fading/fade_under_interface.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::HoveringIcon, Engine::Behaviour,
             Fields(m_UIScreen, m_Sprite, m_PressedSprite, m_AltSprite, m_AltPressedSprite,
                    m_VisibleDistance, m_Interactable, m_ShowNormally, m_ShowInWorldMap,
                    m_FadeOnProximity, m_FadeDistance, m_HoveringIconScale, m_IsInteractable,
                    m_Notification, m_ClearOf),
             Watched(InRange, m_Visible), Methods(SetVisible, SetNotification))

namespace World {
namespace {

constexpr int FramesWithoutPlayer = 60;
constexpr int FramesWhenFar = 10;
/// Pixels between the name that a button keeps clear of and the button's foot: the camera may
/// move between the frame's placing of the button and the name's own measure.
constexpr float ClearOfName = 3;

}

Ref<IHoveringIconScreen> HoveringIcon::RequireScreen() const {
    if (!s_UIScreen && m_UIScreen)
        s_UIScreen = m_UIScreen->Open()->GetComponentInChildren<IHoveringIconScreen>();
    return s_UIScreen;
}

void HoveringIcon::OnStart() {
    if (const Ref<IHoveringIconScreen> screen = RequireScreen()) {
        screen->AddIcon(this, m_HoveringIconScale);
        screen->SetNotification(this, m_Notification);
    }
}

void HoveringIcon::OnFrame() {
    if (m_NumFrameDelay > 0) {
        --m_NumFrameDelay;
        return;
    }
    const Ref<IslandPlayer> player = IslandManager::LocalPlayer();
    if (!player) {
        m_NumFrameDelay = FramesWithoutPlayer;
        return;
    }
    Distance = Vector3::Distance(player->GetPosition(), GetObject()->GetPosition());
    InRange = Distance <= m_VisibleDistance;
    if (Distance > 2 * m_VisibleDistance)
        m_NumFrameDelay = FramesWhenFar;
}

namespace {

bool IsInSelfieMode() {
    const Ref<SelfieCamera> camera = SelfieCamera::Instance();
    return camera && camera->IsSwitchedOn();
}

}

std::optional<Vector2> HoveringIcon::FindScreenPoint(const Camera& camera, Vector2 size) const {
    const Vector3 seen = camera.WorldToScreenPoint(GetObject()->GetPosition());
    if (seen.z <= 0)
        return std::nullopt;
    Vector2 foot = seen.XY();
    // Its foot at the rim of the button at most, where it still reads as over its prop, or over
    // the name that has slid along its board into sight with it; past the edge, it slides out
    // with its prop.
    const Rect screen = camera.GetPixelRect();
    const float half = size.x / 2;
    const float inside = size.x <= screen.width
                             ? Math::Clamp(foot.x, screen.x + half, screen.XMax() - half)
                             : foot.x;
    foot.x = Math::Clamp(inside, foot.x - half, foot.x + half);
    if (!m_ClearOf || !m_ClearOf->IsRunning())
        return foot;
    // The room that the name keeps clear round its letters, wherever it has slid or risen to.
    const std::optional<Rect> name = m_ClearOf->FindShownRoom();
    const Rect button({foot.x - size.x / 2, foot.y}, size);
    if (name && name->Overlaps(button))
        foot.y = name->YMax() + ClearOfName;
    return foot;
}

void HoveringIcon::SetVisible(bool visible) {
    if (IsInSelfieMode())
        return;
    if (std::exchange(m_Visible, visible) == visible || !s_UIScreen)
        return;
    if (visible)
        s_UIScreen->ShowIcon(this);
    else
        s_UIScreen->HideIcon(this);
}

void HoveringIcon::SetNotification(bool show) {
    m_Notification = show;
    if (s_UIScreen)
        s_UIScreen->SetNotification(this, show);
}

void HoveringIcon::DisplayAltSprites() {
    if (const Ref<IHoveringIconScreen> screen = RequireScreen())
        screen->ChangeToAltIcon(this);
}

}
