// Small components of the menus, which only content refers to.

#include "core/build_info/vyx_build_info.h"
#include "core/events/component_extentions.h"
#include "engine/ui/text/text.h"
#include "hub/audio/audio_manager.h"
#include "ui/screens/screen_canvas.h"

namespace Hub {

class VersionNumberText : public Behaviour {
    void OnEnable() override {
        GetComponentIfNull(this, m_TextField);
        const Ref<vyxBuildInfo> build = vyxBuildInfo::Instance();
        if (m_TextField)
            m_TextField->SetText(fmt::format("Version {} ({})", build->GetFullBuildVersion(),
                                             build->GetVersionControlRevision()));
    }

    /// By default the one on this object.
    Ref<Text> m_TextField;

    LUM_TYPE(VersionNumberText)
};

/// The sounds of a screen's opening and closing.
class MenuAudio : public Behaviour {
    void OnCreate() override {
        GetComponentIfNull(this, m_ScreenCanvas);
        m_ScreenCanvas->OnOpenScreenEvent.Add(this, [this] { AudioManager::Play(m_OnOpen); });
        m_ScreenCanvas->OnCloseScreenEvent.Add(this, [this] { AudioManager::Play(m_OnClose); });
    }

    /// By default the one on this object.
    Ref<vyxEventUI_ScreenCanvas> m_ScreenCanvas;
    Ref<SoundDefinition> m_OnOpen;
    Ref<SoundDefinition> m_OnClose;

    LUM_TYPE(MenuAudio)
};

}

LUM_DESCRIBE(Hub::VersionNumberText, Engine::Behaviour, Fields(m_TextField))
LUM_DESCRIBE(Hub::MenuAudio, Engine::Behaviour, Fields(m_ScreenCanvas, m_OnOpen, m_OnClose))
