/*
 * Connects the widgets of the cheats panel with the game's variables, in both directions. On each
 * frame a control reads its variable through the getter and shows it quietly, so that showing is
 * not taken for a change. Edits by the user go to the setter, from a field by way of Submit, which
 * the slider overrides to apply its limits.
 */
#include "ui/developer/cheats/cheat_controls.h"

#include "engine/base/text.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

LUM_DESCRIBE(Ui::vyxUIControl, Engine::Behaviour)
LUM_DESCRIBE(Ui::vyxCheatsButton, Ui::vyxUIControl, Fields(m_Button, m_Text))
LUM_DESCRIBE(Ui::vyxCheatsToggle, Ui::vyxUIControl, Fields(m_Text, m_Toggle), Methods(UpdateValue))
LUM_DESCRIBE(Ui::vyxCheatsInputField, Engine::Behaviour, Fields(m_Text, m_InputField))
LUM_DESCRIBE(Ui::vyxCheatsSlider, Ui::vyxCheatsInputField, Fields(m_Slider))
LUM_DESCRIBE(Ui::vyxCheatsContent, Engine::Behaviour, Fields(m_ContentParent))

namespace Ui {

using Kind = Value::Kind;

// Other actions leave the selection alone, so callers can pass on whatever they get.
void vyxUIControl::FollowSelection(Widget& widget, UIInputAction action) {
    if (action == UIInputAction::SELECT)
        widget.Select();
    else if (action == UIInputAction::DESELECT)
        widget.Deselect();
}

void vyxCheatsButton::SendInputAction(UIInputAction action) {
    FollowSelection(*m_Button, action);
    if (action == UIInputAction::CONFIRM)
        m_Button->OnClick();
}

void vyxCheatsToggle::SendInputAction(UIInputAction action) {
    FollowSelection(*m_Toggle, action);
    if (action == UIInputAction::CONFIRM)
        m_Toggle->SetOn(!m_Toggle->IsOn());
}

void vyxCheatsToggle::OnFrame() {
    // When the getter gives null, the toggle keeps its present state.
    m_Toggle->SetOnQuietly(m_Variable.get().BoolOr(m_Toggle->IsOn()));
}

void vyxCheatsInputField::OnCreate() {
    m_InputField->OnEndEdit.Add(this, &vyxCheatsInputField::OnEndEdit);
}

void vyxCheatsInputField::SetVariable(CheatVariable variable) {
    m_Variable = std::move(variable);
    m_InputField->SetContent(m_Variable.kind == Kind::Int     ? FieldContent::Integer
                             : m_Variable.kind == Kind::Float ? FieldContent::Decimal
                                                              : FieldContent::Any);
    // Named with its class to bypass the slider's override: the panel sets a slider's limits after
    // its variable, so the override would place the slider by the old ones.
    vyxCheatsInputField::OnFrame();
}

void vyxCheatsInputField::OnFrame() {
    // Skipped during editing, or the text being typed would be overwritten on the next frame.
    if (const Value value = m_Variable.get(); !value.IsNull() && !m_InputField->IsEditing())
        m_InputField->SetTextQuietly(value.ToString());
}

void vyxCheatsInputField::OnEndEdit(const std::string& text) {
    const Value value = m_Variable.kind == Kind::Int     ? Value(Strings::TryParseInt(text))
                        : m_Variable.kind == Kind::Float ? Value(Strings::TryParseFloat(text))
                                                         : Value(text);
    // A number that does not parse is dropped, and OnFrame brings back the variable's value.
    if (!value.IsNull())
        Submit(value);
}

void vyxCheatsSlider::OnCreate() {
    // The override replaces the field's OnCreate, so without this call typed values would go
    // unheard.
    vyxCheatsInputField::OnCreate();
    m_Slider->OnValueChanged.Add(this, &vyxCheatsSlider::OnSliderMoved);
}

void vyxCheatsSlider::SetValueLimit(float min, float max) {
    m_MinValue = min;
    m_MaxValue = max;
}

void vyxCheatsSlider::OnFrame() {
    vyxCheatsInputField::OnFrame();
    // The reverse of OnSliderMoved: 50 between limits 0 and 200 puts the slider at 0.25.
    if (const Value value = m_Variable.get(); !value.IsNull() && !m_InputField->IsEditing())
        m_Slider->SetValueQuietly(Math::InverseLerp(m_MinValue, m_MaxValue, value.AsFloat()));
}

// Typed numbers are brought within the limits, not refused: 25 with limits 0 and 10 sets 10.
void vyxCheatsSlider::Submit(const Value& value) {
    const float clamped = Math::Clamp(value.AsFloat(), m_MinValue, m_MaxValue);
    m_Variable.set(m_Variable.kind == Kind::Int ? std::trunc(clamped) : clamped);
}

// An integer variable rounds what it is given.
void vyxCheatsSlider::OnSliderMoved(float position) {
    m_Variable.set(Math::Lerp(m_MinValue, m_MaxValue, position));
}

}
