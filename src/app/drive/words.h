#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

/// The words of one command, taken from the left. Spaces part them; a word in double quotes is a
/// JSON text. Every fault throws std::runtime_error.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return m_Next == m_Words.size(); }
    /// `meaning` names the word in the error when it is missing or wrong.
    std::string Take(std::string_view meaning);
    double TakeNumber(std::string_view meaning);
    std::optional<std::string> TakeOptional();
    /// All that is left, with single spaces between.
    std::string TakeRest(std::string_view meaning);
    void ExpectEnd() const;

private:
    std::vector<std::string> m_Words;
    size_t m_Next = 0;
};

}
