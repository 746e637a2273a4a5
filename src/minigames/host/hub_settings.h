#pragma once

#include "engine/physics/physics_settings.h"
#include "engine/render/quality.h"
#include "floors.h"

namespace Minigames {

/// The engine-wide settings that a game may change, as they were when this record was made. The
/// player's own volumes are not among them: the pause screen changes those for good.
class HubSettings {
public:
    HubSettings();
    void Restore() const;

private:
    PhysicsSettings m_Physics2D;
    PhysicsSettings m_Physics3D;
    float m_StepLength;
    int m_FrameRate;
    int m_QualityLevel;
    Quality::Settings m_Quality;
    int m_ShaderDetailLimit;
    Vector2 m_RenderScale;
    float m_ListenerVolume;
    bool m_IsMusicDisabled;
};

}
