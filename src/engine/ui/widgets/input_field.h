#pragma once

#include "engine/ui/widgets/text_editor.h"
#include "engine/ui/widgets/widget.h"

namespace Engine {

class Text;
class TextCaret;

/// A box in which the player types. Editing lasts while it is the selected widget.
class InputField : public Widget, public ClickHandler, public DragHandler {
public:
    /// Also for a change made by `SetText`.
    Event<std::string> OnValueChanged;
    /// When editing ends in any way: Return, Escape, Tab or a press elsewhere.
    Event<std::string> OnEndEdit;
    /// Return in a one-line field. It comes before `OnEndEdit`.
    Event<std::string> OnSubmit;

    const std::string& GetText() const { return m_Text; }
    /// Cuts the text to the limit.
    void SetText(std::string text);
    void SetTextQuietly(std::string text);

    /// In 16-bit units; 0 for none.
    int GetLimit() const { return m_Limit; }
    void SetLimit(int limit);
    FieldContent GetContent() const { return m_Content; }
    void SetContent(FieldContent content);
    void SetReadOnly(bool readOnly) { m_ReadOnly = readOnly; }

    /// With the caret at the end.
    void BeginEditing();
    void EndEditing() { Deselect(); }
    bool IsEditing() const { return IsSelected(); }

    /// In 16-bit units, like the positions of `Strings`.
    int GetCaret() const;
    void SetCaret(int position);
    void MoveCaretToEnd();

    Ref<Text> GetLabel() const { return m_Label; }
    Ref<Text> GetPlaceholder() const { return m_Placeholder; }

    /// Hands this frame's typing to the field that is being edited. The frame loop calls it.
    static void TakeTyping();

protected:
    void OnEnable() override;
    void OnFieldsChanged() override;
    void OnSelectionChanged(bool selected) override;
    void OnPointerDown(const PointerEvent& pointer) override;
    /// Keeps the click from the objects above.
    void OnPointerClick(const PointerEvent& pointer) override {}
    void OnDrag(const PointerEvent& pointer) override;

private:
    void Type(const Keystroke& stroke);
    void UseShortcut(Key key);
    void MoveCaretByKey(const Keystroke& stroke);
    void MoveCaretTo(const PointerEvent& pointer, bool extend);
    void Insert(std::string_view text);
    void Erase(int direction, bool byWord);
    void Submit();
    void SelectNeighbour(int direction);
    void Show();
    void AddCaret();
    void ScrollToCaret(const Rect& caret);
    std::string GetShownText() const;

    std::string m_Text;
    int m_Limit = 0;
    FieldContent m_Content = FieldContent::Any;
    bool m_MultiLine = false;
    bool m_ReadOnly = false;
    /// Fills a parent that clips it, and is moved there to keep the caret in sight.
    Ref<Text> m_Label;
    /// Shown while the field is empty.
    Ref<Text> m_Placeholder;

    TextEditor m_Editor;
    Ref<TextCaret> m_Caret;
    /// Where the label stands while it is not scrolled.
    Vector2 m_LabelHome;

    LUM_TYPE(InputField)
};

}
