/*
 * Turns pointer events, selection and the interactable flag into the look of a control. The
 * handlers only set flags and call React, which starts a routine that moves the scale towards the
 * wanted one frame by frame and ends when it is reached. One selected widget is shared by the
 * whole program; a press outside it, disabling it or making it not interactable deselects it.
 */
#include "engine/ui/widgets/widget.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/pointer/pointers.h"

LUM_DESCRIBE(Engine::Widget, Engine::Behaviour,
             Fields(m_Interactable, m_GreyWhenDisabled, m_ChosenMark, m_Face, m_HoverScale,
                    m_PressScale, m_Sound),
             Methods(SetInteractable, Select))

namespace Engine {

namespace {

/// Of the scale factor, each second.
constexpr float ReactionSpeed = 1.2f;
// Swelling from rest takes 0.04 / 1.2, about 0.03 seconds; going from there down to the pressed
// scale takes 0.1 / 1.2, about 0.08.
constexpr float ButtonHoverScale = 1.04f;
constexpr float ButtonPressScale = 0.94f;

Ref<Widget> selected;

void DeselectOnPressElsewhere(const PointerEvent& pointer) {
    const Ref<SceneObject> hit = pointer.hit.object;
    if (selected && !(hit && hit->IsUnder(selected->GetObject())))
        selected->Deselect();
}

}

void Widget::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    ShowInteractable();
}

bool Widget::IsUsable() const {
    return IsRunning() && m_Interactable && CanvasGroup::GetEffectOn(GetObject()).isInteractable;
}

void Widget::Select() {
    if (IsSelected() || !IsRunning())
        return;
    if (!Pointers::OnAnyPress.Contains(DeselectOnPressElsewhere))
        Pointers::OnAnyPress.Add(DeselectOnPressElsewhere);
    if (selected)
        selected->Deselect();
    // Whoever heard of that may have selected yet another, who then keeps it.
    if (selected)
        return;
    selected = this;
    // A widget selected by a press is not highlighted, so it does not stay swollen after the
    // release. This needs OnPointerDown to set m_IsPressed before it calls Select.
    m_IsHighlighted = !m_IsPressed;
    React();
    OnSelectionChanged(true);
}

void Widget::Deselect() {
    if (!IsSelected())
        return;
    // Cleared before the hook runs, so that the hook finds nothing selected and may select another
    // widget.
    selected = {};
    m_IsHighlighted = false;
    React();
    OnSelectionChanged(false);
}

Ref<Widget> Widget::GetSelected() {
    return selected;
}

Ref<AudioSource> Widget::GetSoundSource() {
    static Ref<AudioSource> source;
    if (!source) {
        source = SceneObject::Create("Widget Sounds")->AddComponent<AudioSource>();
        Scenes::Keep(source->GetObject());
    }
    return source;
}

void Widget::OnEnable() {
    ShowInteractable();
}

void Widget::OnDisable() {
    // The flags and the scale are reset before Deselect, whose React then finds the wanted scale
    // of 1 already reached and starts no routine.
    m_IsHovered = m_IsPressed = m_IsHighlighted = false;
    m_Reaction.Stop();
    ApplyScale(1);
    Deselect();
}

void Widget::OnFieldsChanged() {
    ShowInteractable();
}

void Widget::OnPointerDown(const PointerEvent& pointer) {
    if (!Accepts(pointer))
        return;
    m_IsPressed = true;
    Select();
    React();
}

void Widget::OnPointerUp(const PointerEvent& pointer) {
    if (pointer.IsPrimary())
        m_IsPressed = false;
    React();
}

void Widget::OnPointerEnter(const PointerEvent& pointer) {
    // Only the mouse hovers; a finger that enters does not swell the widget.
    m_IsHovered = pointer.id == PointerEvent::MouseId;
    React();
}

void Widget::OnPointerExit(const PointerEvent& pointer) {
    m_IsHovered = false;
    React();
}

void Widget::PlaySound() const {
    if (m_Sound)
        GetSoundSource()->PlayOnce(m_Sound);
}

void Widget::ReactLikeButton() {
    m_HoverScale = ButtonHoverScale;
    m_PressScale = ButtonPressScale;
}

void Widget::ShowInteractable() {
    const bool disabled = !m_Interactable && m_GreyWhenDisabled;
    // The graphics are visited only when the look flips, not at each call.
    if (std::exchange(m_LooksDisabled, disabled) != disabled) {
        for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(Search::WithInactive))
            graphic->SetGrey(disabled);
    }
    if (m_ChosenMark)
        m_ChosenMark->SetActive(!m_Interactable);
    if (!m_Interactable)
        Deselect();
    React();
}

void Widget::React() {
    // A routine under way reads the wanted scale anew each frame, so it follows a change by itself
    // and needs no second one beside it.
    if (IsRunning() && !m_Reaction.IsRunning() && GetWantedScale() != m_ScaleFactor)
        m_Reaction = StartRoutine(FollowWantedScale());
}

Routine Widget::FollowWantedScale() {
    while (GetWantedScale() != m_ScaleFactor) {
        ApplyScale(Math::MoveTowards(m_ScaleFactor, GetWantedScale(),
                                     ReactionSpeed * Time::UnscaledDelta()));
        co_await NextFrame();
    }
}

float Widget::GetWantedScale() const {
    if (!(m_IsPressed || m_IsHovered || m_IsHighlighted) || !IsUsable())
        return 1;
    return m_IsPressed ? m_PressScale : m_HoverScale;
}

void Widget::ApplyScale(float factor) {
    if (factor == m_ScaleFactor)
        return;
    SceneObject& face = m_Face ? *m_Face : *GetObject();
    // The game may scale the same object; what it wrote last is the scale to return to.
    if (m_ScaleFactor == 1 || face.GetLocalScale() != m_WrittenScale)
        m_RestingScale = face.GetLocalScale();
    m_ScaleFactor = factor;
    m_WrittenScale = m_RestingScale * factor;
    face.SetLocalScale(m_WrittenScale);
}

}
