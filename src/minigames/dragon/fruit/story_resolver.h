#pragma once

#include "minigames/dragon/base/skarnel_story_resolver.h"
#include "minigames/dragon/fruit/game_data.h"

namespace FindingFruit {

class FindingFruitGridCell;

/// Stages the fruit game's story scenes: the dragon's side, a match or a hint shown on the board,
/// the hint button bouncing, and the game's pause around the lines.
class FindingFruitStoryEventResolver : public Skarnel::SkarnelStoryEventResolver {
public:
    enum EventId {
        CHARACTER_SPEAK_ALIGNMENTS = 0,
        SHOW_MATCH = 1,
        HIGHLIGHT_HINT_BUTTON = 2,
        SHOW_HINT = 3,
        STORY_STOP = 4,
        STORY_PLAY = 5,
        PAUSE_GAME = 6,
        RESUME_GAME = 7,
        STORY_ENDED = 8,
    };

    void Startup() override;

    /// Marks two cells whose swap makes a line, and plays on after the first match.
    void ShowMatch(const EventData& eventData);
    void HighlightHintButton(const EventData& eventData);
    void ShowHint(const EventData& eventData);

private:
    void OnCellsMatched(int count);

    Ref<FindingFruitGridCell> m_ShownA;
    Ref<FindingFruitGridCell> m_ShownB;

    LUM_TYPE(FindingFruitStoryEventResolver)
};

}
