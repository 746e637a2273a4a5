#pragma once

#include "minigames/framework/data/game_player_data.h"

namespace Dudu {

namespace GameUtil {
struct TimeParts {
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;
};

TimeParts GetTimeParts(float seconds);
/// "01:05.25".
std::string GetTime(float seconds);
/// Whole seconds as the games' results and the hub's board read them to the player: "45 s",
/// "2 min 5 s".
std::string GetSecondsInWords(int64_t seconds);
/// A time in the same words to the tenth of a second, cut down rather than rounded ("45.9 s",
/// "2 min 5.3 s"), so that a row under a board's "45 s" gives its tenths and never a second more.
std::string GetTimeInWords(float seconds);
/// Up to the next multiple.
float RoundTo(float value, float divisor);

float GetScreenPPI();
/// The game's window, in pixels.
inline Vector2 GetScreenSize() {
    return Screen::GetSize();
}
/// The screen that minigames are laid out for. The ratios below compare the real one with it.
constexpr Vector2 GetScreenDims() {
    return {2048, 1536};
}
/// Below 1 on a wider screen.
float GetScreenAspectRatio();
/// Above 1 on a wider screen.
float GetScreenXAspectRatio();
float GetScreenMinAspectRatio();
float GetScreenMaxAspectRatio();
float GetScreenScaleXRatio();
float GetScreenScaleYRatio();

/// By the last part of a scene's name or address.
bool ContainsBuildScene(std::string_view name);
/// For a game with one level a difficulty, whose id is the difficulty's: Hard 2, Medium 1,
/// anything else 0.
inline int GetLevelForDifficulty(DifficultyOption option) {
    return std::max(int(option), 0);
}
}

namespace StringUtil {
/// "big red bus" is "BigRedBus".
std::string ToCamelCase(std::string_view text);
/// Rounded, with commas between the thousands.
std::string ToNumber(float value);
/// The picture that goes beside a medal's name: the medal itself, or a thumbs-up for a good try
/// that won none, so that "None" never stands beside a medal and a loss is not cheered.
std::string GetMedalPicture(int count);
/// The medal that the difficulty wins, in the hub's words for a medal: "Gold".
std::string GetMedalName(DifficultyOption difficulty);
/// The picture of the medal that the difficulty wins.
std::string GetMedalPicture(DifficultyOption difficulty);
std::string GetDifficultyName(DifficultyOption difficulty);
}

}
