/*
 * Edits a string held as one 32-bit value per character, so places count characters while text
 * goes in and out as UTF-8. The caret and the anchor both stay between 0 and the length, and the
 * selection is what lies between them. Insert and Erase both remove text through EraseSelection,
 * which leaves the two together where the gap was.
 */
#include "engine/ui/widgets/text_editor.h"

#include "engine/base/text.h"

namespace Engine {

namespace {

int UnitsOf(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

}

std::string TextEditor::GetText() const {
    return Utf8::Encode(m_Text);
}

void TextEditor::SetText(std::string_view text) {
    m_Text = Utf8::Decode(text);
    m_Caret = std::min(m_Caret, GetLength());
    m_Anchor = std::min(m_Anchor, GetLength());
}

void TextEditor::MoveCaret(int place, bool extend) {
    m_Caret = std::clamp(place, 0, GetLength());
    if (!extend)
        m_Anchor = m_Caret;
}

int TextEditor::FindNeighbour(int direction, bool byWord) const {
    if (!byWord)
        return std::clamp(m_Caret + direction, 0, GetLength());
    int place = m_Caret;
    // The first pass steps over spaces, the second over the word beyond them; going back, the
    // character tested is the one before the place. In "ab cd" with the caret at 3, going back
    // passes 2, then 1 and 0.
    for (const bool spaces : {true, false}) {
        for (int next = place + std::min(direction, 0);
             next >= 0 && next < GetLength() && Strings::IsWhiteSpace(m_Text[next]) == spaces;
             next += direction)
            place += direction;
    }
    return place;
}

std::string TextEditor::GetSelectedText() const {
    return Utf8::Encode(
        m_Text.substr(GetSelectionStart(), GetSelectionEnd() - GetSelectionStart()));
}

void TextEditor::SelectAll() {
    m_Anchor = 0;
    m_Caret = GetLength();
}

void TextEditor::Insert(std::string_view text, const Rules& rules) {
    EraseSelection();
    // Counted once the selection is gone, so replaced text gives its room back. With a limit of 5
    // and "abc" kept, "d" makes 4; a character above 0xFFFF would then make 6, which ends the
    // insertion.
    int units = Strings::Length(GetText());
    for (const char32_t character : Utf8::Decode(text)) {
        if (!Accepts(character, rules))
            continue;
        units += UnitsOf(character);
        if (rules.limit > 0 && units > rules.limit)
            return;
        m_Text.insert(m_Caret, 1, character);
        MoveCaret(m_Caret + 1);
    }
}

void TextEditor::Erase(int direction, bool byWord) {
    // At an end of the text the neighbour is the caret itself, so nothing is erased.
    if (!HasSelection())
        MoveCaret(FindNeighbour(direction, byWord), true);
    EraseSelection();
}

bool TextEditor::Accepts(char32_t character, const Rules& rules) const {
    if (character < ' ' || character == 0x7F)
        return character == '\n' && rules.multiLine;
    const auto lacks = [this](char32_t sign) { return m_Text.find(sign) == m_Text.npos; };
    switch (rules.content) {
    case FieldContent::Integer:
    case FieldContent::Decimal:
        // Nothing may go in front of a minus sign.
        if (m_Caret == 0 && !lacks('-'))
            return false;
        return (character >= '0' && character <= '9') || (character == '-' && m_Caret == 0) ||
               (character == '.' && rules.content == FieldContent::Decimal && lacks('.'));
    case FieldContent::LettersAndDigits:
        return Strings::IsLetterOrDigit(character);
    case FieldContent::Email:
        return !Strings::IsWhiteSpace(character) && (character != '@' || lacks('@'));
    default:
        return true;
    }
}

void TextEditor::EraseSelection() {
    const int start = GetSelectionStart();
    m_Text.erase(start, GetSelectionEnd() - start);
    MoveCaret(start);
}

}
