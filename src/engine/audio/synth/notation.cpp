/*
 * Turns lines of text into timed notes, drum strokes and chords. `Expand` first writes out the
 * repeats and drops the bar lines; note and chord lines are then split into words with lengths,
 * while a drum line is read letter by letter. The readers place an item at the length summed so
 * far, so items stand in order of their start and rests count toward the total. Text that does not
 * fit ends in `Fail` on its node.
 */
#include "engine/audio/synth/notation.h"

#include "engine/base/text.h"

namespace Engine::Synth {

namespace {

constexpr size_t NotFound = std::string_view::npos;
constexpr size_t MaxLineSize = 100'000;
constexpr float AccentLevel = 1.4f;
constexpr float SoftLevel = 0.5f;
constexpr int HighestDegree = 15;

constexpr std::pair<std::string_view, std::array<int, 7>> ChordKinds[] = {
    {"", {0, 2, 4, 5, 7, 9, 11}},    {"m", {0, 2, 3, 5, 7, 9, 10}},  {"7", {0, 2, 4, 5, 7, 9, 10}},
    {"sus", {0, 2, 5, 5, 7, 9, 10}}, {"dim", {0, 2, 3, 5, 6, 8, 9}},
};

/// The text with each "[...]x3" written out, and without its bar lines.
std::string Expand(const Node& node) {
    std::string text = Strings::Replace(node.AsText(), "|", " ");
    // The first "]" and the nearest "[" before it are an innermost pair, so nested repeats unfold
    // from the inside: "[a [b]x2]x3" first becomes "[a  b  b ]x3".
    for (size_t close; (close = text.find(']')) != NotFound;) {
        const size_t open = text.rfind('[', close);
        // A "]" at the very end is covered: a search from beyond the text finds nothing, and
        // `text[close + 1]` reads the string's closing null, which is not 'x'.
        const size_t end = std::min(text.find_first_not_of("0123456789", close + 2), text.size());
        const bool isWhole = open != NotFound && text[close + 1] == 'x';
        const auto count =
            isWhole ? Strings::TryParseInt(text.substr(close + 2, end - close - 2)) : std::nullopt;
        if (!count)
            node.Fail("a repeat is written [...]x2");
        // The added spaces keep the copies apart; without them "[C4]x2" would become the one word
        // "C4C4".
        const std::string inside = " " + text.substr(open + 1, close - open - 1) + " ";
        // Checked before the copies are made, so a huge count takes no memory.
        if (text.size() + inside.size() * size_t(*count) > MaxLineSize)
            node.Fail("the repeats make the line too long");
        text.replace(open, end - open, Strings::Join(std::vector(size_t(*count), inside), ""));
    }
    return text;
}

/// A word of a line, without the ":length" at its end.
struct Word {
    std::string text;
    double length;
};

std::vector<Word> SplitWords(const Node& node, double step) {
    std::vector<Word> words;
    for (const auto& word : Strings::SplitAny(Expand(node), " \n", Strings::EmptyParts::Drop)) {
        const size_t colon = word.find(':');
        // The length counts steps: "C4:3" with a step of 0.5 lasts 1.5 beats.
        const double steps =
            colon == NotFound ? 1 : ReadLength(node.ScalarHere(word.substr(colon + 1)));
        words.push_back({word.substr(0, colon), steps * step});
    }
    if (words.empty())
        node.Fail("the line is empty");
    return words;
}

/// Takes a letter and its sharp or flat off the front of `text`; gives semitones above C.
std::optional<int> TakeNoteName(std::string_view& text) {
    // A letter's place in this string is its semitone: C 0, D 2, E 4, F 5, G 7, A 9, B 11.
    constexpr std::string_view Keys = "C D EF G A B";
    const size_t key = text.empty() ? NotFound : Keys.find(text[0]);
    if (key == NotFound)
        return std::nullopt;
    text.remove_prefix(1);
    const int shift = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(shift != 0);
    return int(key) + shift;
}

float ReadPitch(const Node& line, std::string_view text) {
    std::string_view rest = text;
    const auto name = TakeNoteName(rest);
    if (!name || rest.size() != 1 || !Strings::IsDigit(rest[0]))
        line.Fail(fmt::format("\"{}\" is not a note such as C4, F#5 or Bb3", text));
    // C4 gives 0 + 12 * 5 = 60, and A4 gives 69, which the renderer plays at 440 Hz.
    return float(*name + 12 * (rest[0] - '0' + 1));
}

WrittenNote ReadTone(const Node& line, std::string_view text, WrittenNote note) {
    // An empty optional compares less than 1, so text that is no number goes on to be read as a
    // pitch, as does 16, which then fails. A degree leaves the pitch at 0, and the arranger adds
    // the chord tone to it.
    if (const auto degree = Strings::TryParseInt(text); degree >= 1 && degree <= HighestDegree) {
        note.degree = *degree;
        return note;
    }
    const size_t slide = text.find('>');
    note.pitch = ReadPitch(line, text.substr(0, slide));
    note.endPitch = slide == NotFound ? note.pitch : ReadPitch(line, text.substr(slide + 1));
    return note;
}

/// The notes of one word, which sound together.
std::vector<WrittenNote> ReadTones(const Node& line, const Word& word, double start) {
    const std::string bare = Strings::TrimEnd(word.text, "!?");
    const auto tones = Strings::Split(bare == "*" ? "1+3+5" : bare, '+');
    const float mark = word.text.ends_with('!')   ? AccentLevel
                       : word.text.ends_with('?') ? SoftLevel
                                                  : 1;
    // Dividing by the root keeps the power of a chord near that of one note: three tones get 0.58
    // each, or 0.81 with "!".
    const WrittenNote shared{start, word.length, mark / std::sqrt(float(tones.size()))};
    std::vector<WrittenNote> notes;
    for (const std::string& tone : tones)
        notes.push_back(ReadTone(line, tone, shared));
    return notes;
}

}

double ReadLength(const Node& text) {
    const auto parts = Strings::Split(text.AsText(), '/');
    const double top = Strings::TryParseDouble(parts[0]).value_or(0);
    const double bottom = parts.size() == 1 ? 1 : Strings::TryParseDouble(parts[1]).value_or(0);
    if (parts.size() > 2 || !(top > 0 && bottom > 0) || !std::isnormal(top / bottom))
        text.Fail(fmt::format("\"{}\" is not a length such as 2, 0.5 or 1/3", text.AsText()));
    return top / bottom;
}

Line<WrittenNote> ReadNotes(const Node& text, double step) {
    Line<WrittenNote> line;
    // Where the notes of the latest word begin. "-" lengthens them together, and a rest moves the
    // mark past them: "C4+E4 - . -" at step 1 gives two notes of 2 beats in a line of 4.
    size_t firstSounding = 0;
    for (const Word& word : SplitWords(text, step)) {
        if (word.text == "-") {
            for (WrittenNote& note : std::span(line.items).subspan(firstSounding))
                note.length += word.length;
        } else {
            firstSounding = line.items.size();
            if (word.text != ".")
                std::ranges::copy(ReadTones(text, word, line.length), back_inserter(line.items));
        }
        line.length += word.length;
    }
    return line;
}

Line<WrittenNote> ReadStrokes(const Node& text, double step, float pitch) {
    Line<WrittenNote> line;
    for (char stroke : Expand(text)) {
        if (Strings::IsWhiteSpace(char32_t(stroke)))
            continue;
        if (stroke == 'x' || stroke == 'X' || stroke == 'o') {
            const float level = stroke == 'X' ? AccentLevel : stroke == 'o' ? SoftLevel : 1;
            line.items.push_back({line.length, step, level, pitch, pitch});
        } else if (stroke != '.') {
            text.Fail("a drum line is made of x, X (loud), o (soft) and . (rest)");
        }
        // Rests advance the time too: "x..x" at step 0.25 strikes at 0 and 0.75 and is 1 beat
        // long.
        line.length += step;
    }
    if (line.length == 0)
        text.Fail("the line is empty");
    return line;
}

Line<Chord> ReadChords(const Node& text, double step) {
    Line<Chord> line;
    for (const Word& word : SplitWords(text, step)) {
        std::string_view rest = word.text;
        const auto root = TakeNoteName(rest);
        const auto kind =
            std::ranges::find_if(ChordKinds, [&](auto& it) { return it.first == rest; });
        if (!root || kind == std::end(ChordKinds))
            text.Fail(
                fmt::format("\"{}\" is not a chord such as C, F#m, G7, Dsus or Bdim", word.text));
        // The first chord starts at 0 and the others ascend, which the arranger's binary search
        // relies on.
        line.items.push_back({line.length, *root, kind->second});
        line.length += word.length;
    }
    return line;
}

}
