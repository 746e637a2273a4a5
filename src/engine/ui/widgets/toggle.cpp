/*
 * Switches a two-state control and keeps the toggles of one group exclusive. SetOn, SetOnQuietly,
 * a tap and the group all go through Change, which sets the value, then the marks, then switches
 * off the rest of the group, and raises the event last. Join and Quit keep the group's member list
 * as toggles are enabled, disabled or moved.
 */
#include "engine/ui/widgets/toggle.h"

LUM_DESCRIBE(Engine::Toggle, Engine::Widget,
             Fields(m_IsOn, m_OnMark, m_OffMark, m_Group, OnValueChanged), Methods(SetOn))
LUM_DESCRIBE(Engine::ToggleGroup, Engine::Component, Fields(m_AllowsNone), Methods(SwitchAllOff))

namespace Engine {

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnQuietly(bool on) {
    Change(on, false);
}

Ref<ToggleGroup> Toggle::GetGroup() const {
    return m_Group ? m_Group : GetComponentInParent<ToggleGroup>(Search::WithInactive);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    m_Group = group;
    if (IsRunning())
        Join();
}

void Toggle::OnEnable() {
    Widget::OnEnable();
    ShowValue();
    Join();
}

void Toggle::OnDisable() {
    Widget::OnDisable();
    Quit();
}

void Toggle::OnFieldsChanged() {
    Widget::OnFieldsChanged();
    ShowValue();
}

void Toggle::OnParentChanged() {
    Join();
}

void Toggle::OnPointerClick(const PointerEvent& pointer) {
    if (!Accepts(pointer))
        return;
    PlaySound();
    // A tap does not leave a set of choices without one; code may.
    if (!m_IsOn || !m_JoinedGroup || m_JoinedGroup->m_AllowsNone)
        SetOn(!m_IsOn);
}

void Toggle::Change(bool on, bool notify) {
    // Stopping at an unchanged value keeps a listener that sets the same value again from looping.
    if (std::exchange(m_IsOn, on) == on)
        return;
    ShowValue();
    if (on && m_JoinedGroup)
        m_JoinedGroup->SwitchOffAllBut(this, notify);
    if (notify)
        OnValueChanged(on);
}

void Toggle::Join() {
    // Leaving first keeps the toggle from being listed twice or staying in its former group.
    Quit();
    m_JoinedGroup = GetGroup();
    if (!m_JoinedGroup)
        return;
    m_JoinedGroup->m_Members.push_back(this);
    // A toggle that arrives switched on wins over the one that was on before.
    if (m_IsOn)
        m_JoinedGroup->SwitchOffAllBut(this, true);
}

void Toggle::Quit() {
    if (const Ref<ToggleGroup> group = std::exchange(m_JoinedGroup, {}))
        std::erase(group->m_Members, this);
}

void Toggle::ShowValue() {
    if (m_OnMark)
        m_OnMark->SetActive(m_IsOn);
    if (m_OffMark)
        m_OffMark->SetActive(!m_IsOn);
}

Ref<Toggle> ToggleGroup::GetChosen() const {
    const auto chosen = std::ranges::find_if(m_Members, &Toggle::IsOn);
    return chosen == m_Members.end() ? Ref<Toggle>() : *chosen;
}

void ToggleGroup::SwitchAllOff() {
    SwitchOffAllBut(nullptr, true);
}

void ToggleGroup::SwitchOffAllBut(const Toggle* kept, bool notify) {
    // Walks a copy, because listeners told by Change may enable, disable or move toggles and so
    // alter m_Members.
    for (const Ref<Toggle>& member : std::vector(m_Members)) {
        if (member && member != kept)
            member->Change(false, notify);
    }
}

}
