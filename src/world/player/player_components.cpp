#include "world/player/player_components.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/graphic.h"
#include "hub/audio/sound_definition.h"

LUM_DESCRIBE(World::PlayerAnchors, Engine::Behaviour,
             Fields(NameAnchor, ChatBubbleAnchor, InteractionMenuAnchor, LabelAnchor))
LUM_DESCRIBE(World::FirstPersonComponents, Engine::Behaviour,
             Fields(m_disabledRenderers, m_disabledGraphics))
LUM_DESCRIBE(World::FootstepSound, Engine::Behaviour, Fields(m_Sound))
LUM_DESCRIBE(World::FaceMainCamera, Engine::Behaviour)

namespace World {

std::optional<FigureOnScreen> FindFigureOnScreen(const PlayerAnchors& player,
                                                 const Camera& camera) {
    // The top of the head stands a fifth over the anchor, of its height over the feet.
    constexpr float HeadTop = 1.2f;
    const Ref<SceneObject> anchor = player.NameAnchor;
    if (!anchor || !anchor->IsActive() || !anchor->GetParent())
        return std::nullopt;
    const Vector3 feet = anchor->GetParent()->GetPosition();
    const float tall = (anchor->GetPosition().y - feet.y) * HeadTop;
    const Vector3 top = feet + Vector3::Up * tall;
    const Vector3 low = camera.WorldToScreenPoint(feet), high = camera.WorldToScreenPoint(top);
    const Vector3 head = camera.WorldToScreenPoint(anchor->GetPosition());
    if (tall <= 0 || low.z <= 0 || high.z <= 0 || head.z <= 0)
        return std::nullopt;
    const float half = Vector2::Distance(
        camera.WorldToScreenPoint(top + camera.GetObject()->GetRight() * (tall / 4)).XY(),
        high.XY());
    return FigureOnScreen{Rect::FromMinMax(Vector2::Min(low.XY(), high.XY()) - Vector2(half, 0),
                                           Vector2::Max(low.XY(), high.XY()) + Vector2(half, 0)),
                          head.XY(), head.z};
}

bool IsFigureInSight(const FigureOnScreen& figure, const Rect& screen, bool wasInSight) {
    const float across =
        std::min(figure.rect.XMax(), screen.XMax()) - std::max(figure.rect.x, screen.x);
    return figure.head.y >= screen.y && figure.head.y <= screen.YMax() &&
           across >= figure.rect.width / (wasInSight ? 6 : 4);
}

void FirstPersonComponents::SetRenderersEnabled(bool enabled) {
    const auto switchAll = [enabled](const auto& components) {
        for (const auto& component : components) {
            if (component)
                component->SetEnabled(enabled);
        }
    };
    switchAll(m_disabledRenderers);
    switchAll(m_disabledGraphics);
}

void FaceMainCamera::OnLateFrame() {
    if (const Ref<Camera> camera = Camera::Main())
        GetObject()->SetRotation(camera->GetObject()->GetRotation());
}

}
