#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Which characters a text field takes from the player.
enum class FieldContent { Any, Password, Integer, Decimal, LettersAndDigits, Email };

/// The text of a field with its caret and selection. Places count characters.
class TextEditor {
public:
    struct Rules {
        FieldContent content = FieldContent::Any;
        /// In 16-bit units; 0 for none.
        int limit = 0;
        bool multiLine = false;
    };

    std::string GetText() const;
    int GetLength() const { return int(m_Text.size()); }
    /// The caret and the selection stay where they were, as far as the text reaches.
    void SetText(std::string_view text);

    int GetCaret() const { return m_Caret; }
    /// With `extend`, the selection reaches from where it began to the new place.
    void MoveCaret(int place, bool extend = false);
    /// The place one character, or one word, before (-1) or after (1) the caret.
    int FindNeighbour(int direction, bool byWord) const;

    bool HasSelection() const { return m_Caret != m_Anchor; }
    int GetSelectionStart() const { return std::min(m_Caret, m_Anchor); }
    int GetSelectionEnd() const { return std::max(m_Caret, m_Anchor); }
    std::string GetSelectedText() const;
    void SelectAll();

    /// Replaces the selection with as much of `text` as the rules allow.
    void Insert(std::string_view text, const Rules& rules);
    /// Removes the selection or, without one, up to the neighbouring place.
    void Erase(int direction, bool byWord = false);

private:
    bool Accepts(char32_t character, const Rules& rules) const;
    void EraseSelection();

    std::u32string m_Text;
    int m_Caret = 0;
    int m_Anchor = 0;
};

}
