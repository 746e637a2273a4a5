/*
 * Notes the streak's own lifetime on creation, makes it infinite while paused so that the streak
 * doesn't fade, and puts the noted value back on resume.
 */
#include "minigames/job_board/trailed_icon.h"

#include "engine/render/line_renderer.h"

LUM_DESCRIBE(Tullova::TrailedIcon, Engine::Behaviour)

namespace Tullova {

void TrailedIcon::OnCreate() {
    if (trailRenderer)
        defaultTrailTime = trailRenderer->GetLifetime();
}

void TrailedIcon::Pause() {
    m_IsPaused = true;
    if (trailRenderer)
        trailRenderer->SetLifetime(Math::Infinity);
}

void TrailedIcon::Resume() {
    m_IsPaused = false;
    if (trailRenderer)
        trailRenderer->SetLifetime(defaultTrailTime);
}

}
