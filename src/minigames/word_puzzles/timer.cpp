/*
 * Keeps a number of seconds and writes it out as minutes and seconds.
 */
#include "minigames/word_puzzles/timer.h"

#include "engine/ui/text/text.h"

LUM_DESCRIBE(WordPuzzles::Timer, Engine::Behaviour, Fields(time, display))

namespace WordPuzzles {

void Timer::SetTime(float seconds) {
    time = seconds;
    // Fractions are cut off and negative times show as 0:00, while `time` keeps the exact value.
    const int whole = std::max(0, int(seconds));
    display->SetText(fmt::format("{}:{:02}", whole / 60, whole % 60));
}

}
