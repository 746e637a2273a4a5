/*
 * Edits a line or block of text from keystrokes, the clipboard and the pointer. Once a frame,
 * TakeTyping hands keystrokes to the selected field, whose Type sends them on to edit the text,
 * move the caret or end the editing. The editor holds the caret and selection, and edits return
 * through SetText, which applies the limit and raises OnValueChanged. Show then brings the label,
 * placeholder, caret and scrolling in line with that state. The editor counts whole characters
 * while the label and public caret count 16-bit units, so ToPosition and ToPlace convert between
 * them.
 */
#include "engine/ui/widgets/input_field.h"

#include "engine/base/text.h"
#include "engine/platform/clipboard.h"
#include "engine/runtime/frame_loop.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/immediate/gui_pass.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/text_caret.h"

LUM_DESCRIBE_ENUM(Engine::FieldContent, Any, Password, Integer, Decimal, LettersAndDigits, Email)
LUM_DESCRIBE(Engine::InputField, Engine::Widget,
             Fields(m_Text, m_Limit, m_Content, m_MultiLine, m_ReadOnly, m_Label, m_Placeholder,
                    OnValueChanged, OnEndEdit, OnSubmit),
             Methods(SetText, BeginEditing, EndEditing))
LUM_FRAME_STEP(Pointer, &Engine::InputField::TakeTyping)

namespace Engine {

namespace {

constexpr char32_t Bullet = U'•';
/// Kept free beside the caret when the text scrolls.
constexpr float CaretRoom = 4;

/// From a count of characters to one of 16-bit units, and back.
int ToPosition(std::string_view text, int place) {
    return Strings::Length(Utf8::Encode(Utf8::Decode(text).substr(0, place)));
}

// Negative positions count as 0.
int ToPlace(std::string_view text, int position) {
    return int(Utf8::Decode(Strings::Truncate(text, std::max(position, 0))).size());
}

}

void InputField::SetText(std::string text) {
    const std::string before = m_Text;
    SetTextQuietly(std::move(text));
    // Compared after the limit is applied, so typing into a full field that leaves the text the
    // same raises nothing.
    if (m_Text != before)
        OnValueChanged(m_Text);
}

void InputField::SetTextQuietly(std::string text) {
    // A limit of 0 means none. The editor is given the shortened text, so that both hold the same
    // characters.
    m_Text = m_Limit > 0 ? Strings::Truncate(text, m_Limit) : std::move(text);
    m_Editor.SetText(m_Text);
    Show();
}

void InputField::SetLimit(int limit) {
    m_Limit = std::max(limit, 0);
    // Goes through SetText so that listeners hear of it when the new limit shortens the text.
    SetText(m_Text);
}

void InputField::SetContent(FieldContent content) {
    // Text already in the field is not filtered again; the new kind governs later insertions and
    // whether bullets are shown.
    m_Content = content;
    Show();
}

void InputField::BeginEditing() {
    if (IsEditing() || !IsUsable())
        return;
    Select();
    MoveCaretToEnd();
}

int InputField::GetCaret() const {
    return ToPosition(m_Text, m_Editor.GetCaret());
}

void InputField::SetCaret(int position) {
    m_Editor.MoveCaret(ToPlace(m_Text, position));
    Show();
}

void InputField::MoveCaretToEnd() {
    SetCaret(Strings::Length(m_Text));
}

void InputField::TakeTyping() {
    for (const Keystroke& stroke : Input::GetKeystrokes()) {
        // Looked up anew for each keystroke, because one may move the selection: with "a", Tab and
        // "b" in the same frame, "b" goes to the next field.
        const Ref<InputField> field = GetSelected().As<InputField>();
        if (field && field->IsUsable() && !GuiPass::IsTyping())
            field->Type(stroke);
    }
    // Set after the loop, so that it reflects any field just entered or left.
    Input::SetTextEntryActive(GetSelected().As<InputField>() || GuiPass::IsTyping());
}

void InputField::OnEnable() {
    Widget::OnEnable();
    SetTextQuietly(m_Text);
}

void InputField::OnFieldsChanged() {
    Widget::OnFieldsChanged();
    SetTextQuietly(m_Text);
}

void InputField::OnSelectionChanged(bool selected) {
    // The caret is already gone when OnEndEdit is raised. A field that is being destroyed raises
    // nothing.
    Show();
    if (!selected && !IsDoomed())
        OnEndEdit(m_Text);
}

void InputField::OnPointerDown(const PointerEvent& pointer) {
    // The base class handles the press first, since MoveCaretTo does nothing unless the field is
    // being edited.
    Widget::OnPointerDown(pointer);
    MoveCaretTo(pointer, Input::IsShiftHeld());
}

void InputField::OnDrag(const PointerEvent& pointer) {
    MoveCaretTo(pointer, true);
}

// Keystrokes without a key carry typed text. A key with control held passes through both
// UseShortcut and MoveCaretByKey: control with an arrow is no shortcut but moves by word, and
// after control with A the second call redraws the selection.
void InputField::Type(const Keystroke& stroke) {
    switch (stroke.key) {
    case Key::None:
        return Insert(stroke.text);
    case Key::Backspace:
    case Key::Delete:
        return Erase(stroke.key == Key::Delete ? 1 : -1, stroke.control);
    case Key::Return:
    case Key::KeypadEnter:
        if (m_MultiLine)
            return Insert("\n");
        return Submit();
    case Key::Escape:
        return EndEditing();
    case Key::Tab:
        return SelectNeighbour(stroke.shift ? -1 : 1);
    default:
        if (stroke.control)
            UseShortcut(stroke.key);
        MoveCaretByKey(stroke);
    }
}

void InputField::UseShortcut(Key key) {
    // Passwords can be neither copied nor cut. In a read-only field, cutting only copies, because
    // Erase refuses.
    const bool mayCopy = m_Editor.HasSelection() && m_Content != FieldContent::Password;
    if (key == Key::A)
        m_Editor.SelectAll();
    if ((key == Key::C || key == Key::X) && mayCopy)
        Clipboard::SetText(m_Editor.GetSelectedText());
    if (key == Key::X && mayCopy)
        Erase(-1, false);
    if (key == Key::V)
        Insert(Clipboard::GetText());
}

void InputField::MoveCaretByKey(const Keystroke& stroke) {
    const int direction = stroke.key == Key::Left || stroke.key == Key::Up ? -1 : 1;
    if (stroke.key == Key::Home || stroke.key == Key::End) {
        m_Editor.MoveCaret(stroke.key == Key::End ? m_Editor.GetLength() : 0, stroke.shift);
    } else if (stroke.key == Key::Left || stroke.key == Key::Right) {
        // Without shift, an arrow first collapses the selection to its near edge: from places 2 to
        // 5, Left goes to 2 and Right to 5.
        const int edge = direction < 0 ? m_Editor.GetSelectionStart() : m_Editor.GetSelectionEnd();
        const bool leavesSelection = m_Editor.HasSelection() && !stroke.shift;
        m_Editor.MoveCaret(leavesSelection ? edge
                                           : m_Editor.FindNeighbour(direction, stroke.control),
                           stroke.shift);
    } else if ((stroke.key == Key::Up || stroke.key == Key::Down) && m_MultiLine && m_Label) {
        const std::string shown = GetShownText();
        const Rect caret = m_Label->GetCaretRect(ToPosition(shown, m_Editor.GetCaret()));
        // Aims one caret height above or below the caret's middle and lets the label find the
        // nearest place. Y grows upwards, so Up, with direction -1, adds the height.
        const Vector2 point = caret.Center() - Vector2(0, direction * caret.height);
        m_Editor.MoveCaret(ToPlace(shown, m_Label->FindCaretPosition(point)), stroke.shift);
    }
    // Reached for other keys too, which only redraws.
    Show();
}

// Places are found in the shown text, which is what the label measures. A password has one bullet
// for each character, so its places match the real text.
void InputField::MoveCaretTo(const PointerEvent& pointer, bool extend) {
    if (!IsEditing() || !pointer.IsPrimary() || !m_Label)
        return;
    if (const std::optional<Vector2> point = pointer.PositionIn(*m_Label->GetRect())) {
        m_Editor.MoveCaret(ToPlace(GetShownText(), m_Label->FindCaretPosition(*point)), extend);
        Show();
    }
}

void InputField::Insert(std::string_view text) {
    if (m_ReadOnly || text.empty())
        return;
    // The editor applies the field's rules to the new text; SetText then stores the result and
    // tells listeners.
    m_Editor.Insert(text, {m_Content, m_Limit, m_MultiLine});
    SetText(m_Editor.GetText());
}

void InputField::Erase(int direction, bool byWord) {
    if (m_ReadOnly)
        return;
    m_Editor.Erase(direction, byWord);
    SetText(m_Editor.GetText());
}

void InputField::Submit() {
    // Raised while the field is still being edited.
    OnSubmit(m_Text);
    EndEditing();
}

void InputField::SelectNeighbour(int direction) {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    std::vector<Ref<InputField>> fields = canvas->GetComponentsInChildren<InputField>();
    std::erase_if(fields, [](const Ref<InputField>& field) { return !field->IsUsable(); });
    const int count = int(fields.size());
    // This field must be usable to be found here, which TakeTyping ensures before it passes on a
    // key.
    const int own = int(std::ranges::find(fields, Ref(this)) - fields.begin());
    // Adding the count keeps the index from going negative: in 3 fields, going back from 0 gives
    // (0 - 1 + 3) % 3 = 2. A lone field comes back to itself, and BeginEditing then does nothing.
    fields[(own + direction + count) % count]->BeginEditing();
}

std::string InputField::GetShownText() const {
    if (m_Content != FieldContent::Password)
        return m_Text;
    return Utf8::Encode(std::u32string(m_Editor.GetLength(), Bullet));
}

// The label must have its new text before the caret is measured, because the caret's place comes
// from the label's layout.
void InputField::Show() {
    if (m_Placeholder)
        m_Placeholder->SetEnabled(m_Text.empty());
    if (!m_Label)
        return;
    const std::string shown = GetShownText();
    // Typed tags must appear as plain characters, or the caret's positions would not match the
    // text.
    m_Label->SetRich(false);
    m_Label->SetWrap(m_MultiLine);
    m_Label->SetText(shown);
    if (!IsEditing()) {
        // The caret exists only during editing. When it goes, the label returns to the place it
        // had before any scrolling.
        if (m_Caret) {
            Destroy(std::exchange(m_Caret, {})->GetObject());
            m_Label->GetRect()->SetAnchoredPosition(m_LabelHome);
        }
        return;
    }
    if (!m_Caret)
        AddCaret();
    const Rect caret = m_Label->GetCaretRect(ToPosition(shown, m_Editor.GetCaret()));
    std::vector<Rect> selection;
    if (m_Editor.HasSelection())
        selection = m_Label->GetSelectionRects(ToPosition(shown, m_Editor.GetSelectionStart()),
                                               ToPosition(shown, m_Editor.GetSelectionEnd()));
    m_Caret->Show(caret, std::move(selection));
    ScrollToCaret(caret);
}

void InputField::AddCaret() {
    const Ref<SceneObject> object = SceneObject::Create("Caret", m_Label->GetObject());
    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    // With the label's pivot and size, the caret object shares its local coordinates, so
    // rectangles measured there can be drawn unchanged.
    rect->SetPivot(m_Label->GetRect()->GetPivot());
    rect->Fill();
    m_Caret = object->AddComponent<TextCaret>();
    m_Caret->SetColor(m_Label->GetColor());
    m_Caret->SetTakesPointer(false);
    // Taken before the first scroll; later shifts are measured from here, and so do not add up.
    m_LabelHome = m_Label->GetRect()->GetAnchoredPosition();
}

void InputField::ScrollToCaret(const Rect& caret) {
    const Rect box = m_Label->GetLocalRect();
    const Rect end = m_Label->GetCaretRect(Strings::Length(m_Label->GetText()));
    Vector2 shift = m_Label->GetRect()->GetAnchoredPosition() - m_LabelHome;
    // The caret must be inside the box, and the text is shifted no further than its end needs.
    if (m_MultiLine) {
        // The last step wins, so the caret's lower edge stays in the box. If the text ends 40
        // below the box with the caret there, the shift becomes 40; moving the caret to the first
        // line brings it back to 0.
        shift.y = std::min({shift.y, box.y - end.y, box.YMax() - caret.YMax()});
        shift.y = std::max({shift.y, box.y - caret.y, 0.0f});
    } else {
        const float right = box.XMax() - CaretRoom;
        // In a box from 0 to 200 the right edge is 196. A caret at the end of text 300 long gives
        // a shift of -104; moved back to 50 it gives -50, just inside the left edge. Once the text
        // is shorter than the box, the shift returns to 0.
        shift.x = std::max({shift.x, right - end.x, box.x - caret.x});
        shift.x = std::min({shift.x, right - caret.x, 0.0f});
    }
    m_Label->GetRect()->SetAnchoredPosition(m_LabelHome + shift);
}

}
