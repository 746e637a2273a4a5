/*
 * The constructor copies the engine's global settings, and Restore writes the copies back, so the
 * record has to be made before a game changes them.
 */
#include "minigames/host/hub_settings.h"

#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "hub/audio/audio_manager.h"

namespace Minigames {

HubSettings::HubSettings()
    : m_Physics2D(Physics2D::Settings()), m_Physics3D(Physics3D::Settings()),
      m_StepLength(Time::GetStepLength()), m_FrameRate(Application::GetTargetFrameRate()),
      m_QualityLevel(Quality::GetLevel()), m_Quality(Quality::GetSettings()),
      m_ShaderDetailLimit(Quality::GetShaderDetailLimit()),
      m_RenderScale(Quality::GetRenderScale()), m_ListenerVolume(AudioListener::GetVolume()) {
    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    // Having no audio manager counts as music that was not disabled.
    m_IsMusicDisabled = audio && audio->IsMusicDisabled();
}

void HubSettings::Restore() const {
    // The time scale is not recorded; it goes back to 1 whatever it was.
    Time::SetScale(1);
    Physics2D::Settings() = m_Physics2D;
    Physics3D::Settings() = m_Physics3D;
    Time::SetStepLength(m_StepLength);
    Application::SetTargetFrameRate(m_FrameRate);
    Quality::SetLevel(m_QualityLevel);
    // Written after the level, so that the recorded values have the last word.
    Quality::GetSettings() = m_Quality;
    Quality::SetShaderDetailLimit(m_ShaderDetailLimit);
    Quality::SetRenderScale(m_RenderScale);
    AudioListener::SetVolume(m_ListenerVolume);

    const Ref<Hub::AudioManager> audio = Hub::AudioManager::Instance();
    // Music that was already off at recording stays off.
    if (audio && audio->IsMusicDisabled() && !m_IsMusicDisabled)
        audio->EnableMusic();
}

}
