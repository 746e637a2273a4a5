#include "engine/platform/notice.h"

#include "engine/engine.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE(Engine::Notice, Engine::Behaviour, Fields(m_Label, m_Fader, m_Seconds))

namespace Engine {

namespace {

constexpr float FadeSeconds = 0.4f;

Ref<SceneObject> Shown;

}

void Notice::Show(const std::string& text) {
    Destroy(Shown);
    const auto notice = Instantiate<Notice>(Assets::Load<Template>("platform/notice"));
    notice->m_Label->SetText(text);
    Shown = notice->GetObject();
    Scenes::Keep(Shown);
}

void Notice::OnFrame() {
    m_Age += Time::UnscaledDelta();
    m_Fader->SetAlpha(Math::Clamp01((m_Seconds - m_Age) / FadeSeconds));
    if (m_Age >= m_Seconds)
        Destroy(GetObject());
}

}
