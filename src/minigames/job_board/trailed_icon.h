#pragma once

#include "minigames/framework/pauseable.h"
#include "minigames/job_board/game_data.h"

namespace Engine {
class TrailRenderer;
}

namespace Tullova {

/// An icon that flies across the board with a streak behind it, which stays where it is while the
/// game is paused.
class TrailedIcon : public Behaviour, public Dudu::IPauseable {
public:
    /// The streak behind it as it flies.
    Ref<TrailRenderer> trailRenderer;
    /// Seconds, as the template gives them.
    float defaultTrailTime = 0;

    void Pause() override;
    void Resume() override;

protected:
    /// Notes the streak's own lifetime.
    void OnCreate() override;

    bool m_IsPaused = false;

    LUM_TYPE(TrailedIcon)
};

}
