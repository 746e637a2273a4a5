/*
 * Keeps one line of text up for a few seconds: a new one destroys the last, unscaled time ages and
 * fades it, and late in the frame it is fitted into a free place.
 */
#include "engine/platform/notice.h"

#include "engine/engine.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"

LUM_DESCRIBE(Engine::Notice, Engine::Behaviour,
             Fields(m_Label, m_Fader, m_Bar, m_NarrowSize, m_Seconds))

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

void Notice::OnCreate() {
    if (m_Bar)
        m_WideSize = m_Bar->GetSizeDelta();
}

void Notice::OnFrame() {
    m_Age += Time::UnscaledDelta();
    // With 6 seconds and an age of 5.8, alpha is 0.2 / 0.4 = 0.5; earlier the clamp holds it at 1.
    m_Fader->SetAlpha(Math::Clamp01((m_Seconds - m_Age) / FadeSeconds));
    if (m_Age >= m_Seconds)
        Destroy(GetObject());
}

void Notice::OnLateFrame() {
    if (!Place || !m_Bar)
        return;
    const Vector2 was = m_Bar->GetSizeDelta();
    for (const Vector2 size : {m_WideSize, m_NarrowSize}) {
        if (size.x <= 0 || size.y <= 0)
            continue;
        m_Bar->SetSizeDelta(size);
        if (Place(m_Bar))
            return;
    }
    // The failed tries changed the size, so the old one is put back.
    m_Bar->SetSizeDelta(was);
}

}
