/*
 * Turns times, numbers, medals and difficulties into what the player reads, and compares the real
 * screen with the one that minigames are laid out for. The functions keep no state: the screen
 * ratios ask `Screen` afresh on each call, so a result held by a caller goes stale when the window
 * changes.
 */
#include "minigames/framework/util/game_util.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/platform/window.h"
#include "minigames/host/mini_game_type.h"

#include <cmath>

namespace Dudu {

namespace GameUtil {

namespace {

// 2048 / 1536, about 1.333.
constexpr float ReferenceAspect = GetScreenDims().x / GetScreenDims().y;
constexpr float LeastBelievablePpi = 25;
constexpr float MostBelievablePpi = 1000;
constexpr float UsualPpi = 150;

}

TimeParts GetTimeParts(float seconds) {
    // Cut to a ten-millionth of a second, then to whole milliseconds: rounding there first would
    // round the hundredths twice.
    const long long ticks = std::llround(std::trunc(double(seconds) * 1e7));
    const int milliseconds = int(ticks / 10'000);
    // 65.25 s is 65250 ms: 1 minute, 65 % 60 = 5 seconds and 25 hundredths. 1.999 s would round to
    // 100 hundredths, and the cap holds it at 99 instead of carrying into the seconds.
    return {milliseconds / 60'000, milliseconds / 1000 % 60,
            std::min(99, Math::RoundToInt(milliseconds % 1000 / 10.0))};
}

std::string GetTime(float seconds) {
    const TimeParts parts = GetTimeParts(seconds);
    // Two digits are a minimum, so 100 minutes and more simply print wider.
    return fmt::format("{:02}:{:02}.{:02}", parts.minutes, parts.seconds, parts.hundredths);
}

namespace {

constexpr int64_t Minute = 60;

/// "{seconds} s", after the whole minutes when there are any.
std::string InWords(int64_t seconds, std::string_view rest) {
    return seconds < Minute ? fmt::format("{} s", rest)
                            : fmt::format("{} min {} s", seconds / Minute, rest);
}

}

std::string GetSecondsInWords(int64_t seconds) {
    return InWords(seconds, std::to_string(seconds < Minute ? seconds : seconds % Minute));
}

std::string GetTimeInWords(float seconds) {
    // Everything is derived from one count of tenths, so the parts cannot disagree: 59.97 becomes
    // 599 and reads "59.9 s", never "60.0 s". Negative times count as zero.
    const int64_t tenths = int64_t(std::floor(std::max(seconds, 0.0f) * 10));
    const int64_t whole = tenths / 10;
    return InWords(whole, fmt::format("{}.{}", whole % Minute, tenths % 10));
}

float RoundTo(float value, float divisor) {
    // 7 to a divisor of 5 gives 10, -7 gives -5, and a multiple stays put. The divisor must not be
    // zero.
    return divisor * std::ceil(value / divisor);
}

float GetScreenPPI() {
    // With no window open the 0 falls below the believable range, so the usual value is returned.
    const float reported = Window::GetOpen() ? Window::GetOpen()->GetDpi() : 0;
    return reported < LeastBelievablePpi || reported > MostBelievablePpi ? UsualPpi : reported;
}

float GetScreenAspectRatio() {
    // The inverse of `GetScreenXAspectRatio`, apart from the guard against dividing by a zero
    // aspect.
    return Screen::GetAspect() == 0 ? 1 : ReferenceAspect / Screen::GetAspect();
}

float GetScreenXAspectRatio() {
    return Screen::GetAspect() / ReferenceAspect;
}

float GetScreenMinAspectRatio() {
    // Gives the same value for a screen and for that screen turned on its side. At the reference
    // aspect it is 0.75 / 1.333 = 0.5625 and not 1.
    return std::min(Screen::GetAspect(), 1 / Screen::GetAspect()) / ReferenceAspect;
}

float GetScreenMaxAspectRatio() {
    return std::max(Screen::GetAspect(), 1 / Screen::GetAspect()) / ReferenceAspect;
}

float GetScreenScaleXRatio() {
    return Screen::GetSize().x / GetScreenDims().x;
}

float GetScreenScaleYRatio() {
    return Screen::GetSize().y / GetScreenDims().y;
}

bool ContainsBuildScene(std::string_view name) {
    return std::ranges::any_of(Scenes::GetAllNames(), [&](const std::string& scene) {
        // Only the last part is compared, exactly, so a `name` that itself contains a slash never
        // matches.
        return Strings::Split(scene, '/').back() == name;
    });
}

}

namespace StringUtil {

std::string ToCamelCase(std::string_view text) {
    std::string joined;
    for (const std::string& word : Strings::Split(text, ' ', Strings::EmptyParts::Drop)) {
        size_t rest = 0;
        // `Next` moves `rest` past the whole first character, so a letter of several bytes is not
        // split. The remainder keeps its case: "big RED" becomes "BigRED".
        Utf8::Append(joined, Strings::ToUpper(Utf8::Next(word, rest)));
        joined += word.substr(rest);
    }
    return joined;
}

std::string ToNumber(float value) {
    return Format::Number(Math::RoundToInt(value), "N0");
}

std::string GetMedalPicture(int count) {
    static constexpr std::array Pictures = {"emoji:👍", "emoji:🥉", "emoji:🥈", "emoji:🥇"};
    // Counts outside the table take the nearest end: -1 shows the thumbs-up and 5 the gold medal.
    return Pictures[Math::Clamp(count, 0, int(Pictures.size()) - 1)];
}

std::string GetMedalName(DifficultyOption difficulty) {
    return Minigames::DescribeMedal(difficulty > DifficultyOption::HARD ? 0 : int(difficulty) + 1);
}

std::string GetMedalPicture(DifficultyOption difficulty) {
    // HARD is 2 and so picks picture 3, gold. Without the test a value past HARD would be clamped
    // to gold as well, instead of getting the thumbs-up.
    return GetMedalPicture(difficulty > DifficultyOption::HARD ? 0 : int(difficulty) + 1);
}

std::string GetDifficultyName(DifficultyOption difficulty) {
    static constexpr std::array Names = {"Easy", "Medium", "Hard"};
    // The cast turns a negative value into a huge one, so a single comparison rejects both ends.
    return size_t(difficulty) < Names.size() ? Names[size_t(difficulty)] : "";
}

}

}
