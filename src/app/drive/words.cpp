/*
 * Splits a command line into words once, in the constructor, and then hands them out from the
 * left. The Take methods move one shared index, m_Next, forward, so each word is given once and
 * the calls must follow the order of the command; a closing ExpectEnd catches leftovers.
 */
#include "app/drive/words.h"

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace App {

using namespace Engine;

namespace {

constexpr std::string_view Spaces = " \t\r";

size_t FindEndOfQuoted(std::string_view line, size_t start) {
    // A backslash skips the character after it, so in "a\"b" the middle quote does not end the
    // word.
    for (size_t index = start + 1; index < line.size(); index += line[index] == '\\' ? 2 : 1) {
        if (line[index] == '"')
            return index + 1;
    }
    throw std::runtime_error("a quoted word is not closed");
}

}

Words::Words(std::string_view line) {
    size_t start = line.find_first_not_of(Spaces);
    while (start != line.npos) {
        const bool isQuoted = line[start] == '"';
        // An unquoted last word ends at npos; substr cuts that at the line's end, and the next
        // search returns npos, which ends the loop.
        const size_t end =
            isQuoted ? FindEndOfQuoted(line, start) : line.find_first_of(Spaces, start);
        const std::string_view word = line.substr(start, end - start);
        m_Words.push_back(isQuoted ? Json::Parse(word).AsText() : std::string(word));
        start = line.find_first_not_of(Spaces, end);
    }
}

std::string Words::Take(std::string_view meaning) {
    if (IsEmpty())
        throw std::runtime_error(fmt::format("{} is missing", meaning));
    return m_Words[m_Next++];
}

double Words::TakeNumber(std::string_view meaning) {
    const std::string word = Take(meaning);
    const std::optional<double> number = Strings::TryParseDouble(word);
    if (!number || !std::isfinite(*number))
        throw std::runtime_error(fmt::format("{} must be a number, not '{}'", meaning, word));
    return *number;
}

std::optional<std::string> Words::TakeOptional() {
    return IsEmpty() ? std::nullopt : std::optional(m_Words[m_Next++]);
}

std::string Words::TakeRest(std::string_view meaning) {
    std::string text = Take(meaning);
    while (const auto word = TakeOptional())
        text += " " + *word;
    return text;
}

void Words::ExpectEnd() const {
    if (!IsEmpty())
        throw std::runtime_error(fmt::format("'{}' is one word too many", m_Words[m_Next]));
}

}
