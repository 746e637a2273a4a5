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
