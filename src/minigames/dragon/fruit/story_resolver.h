#pragma once

#include "minigames/dragon/base/skarnel_story_resolver.h"
#include "minigames/dragon/fruit/game_data.h"
#include "minigames/host/story/views/story_messages_list.h"

namespace FindingFruit {

class FindingFruitGridCell;

/// Stages the fruit game's story scenes: the dragon's side, a match or a hint shown on the board,
/// the hint button bouncing, and the game's pause around the lines. The dragon speaks from the top
/// of the screen, or from its foot where her words would lie over the fruit that she points at.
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

    /// Whether she speaks from the foot of the screen, rising, rather than from its top: where her
    /// words would lie over fewer of the fruit that she points at, or else of the line that their
    /// move makes; where neither tells, from the foot when a fruit that she points at lies in the
    /// board's upper half.
    static bool SpeaksFromFoot(const std::vector<Ref<FindingFruitGridCell>>& pointed,
                               const std::vector<Ref<FindingFruitGridCell>>& line);

private:
    /// The dragon's side, and where she speaks from: the fruit that the story will point at are
    /// chosen as it begins, so that her words stand clear of them from her first line.
    void AlignClearOfTheBoard(const EventData& eventData);
    /// From the foot of the screen or from its top, as `SpeaksFromFoot` tells.
    void SpeakClearOf(const std::vector<Ref<FindingFruitGridCell>>& pointed,
                      const std::vector<Ref<FindingFruitGridCell>>& line);
    void OnCellsMatched(int count);

    Ref<FindingFruitGridCell> m_ShownA;
    Ref<FindingFruitGridCell> m_ShownB;
    Ref<FindingFruitGridCell> m_Hint;
    Ref<RectTransform> m_Speaking;
    Ref<Decisions::Story::DialogueMessageAlignmentPosition> m_SpeakingSide;
    Vector2 m_TopAnchor;
    Vector2 m_TopPosition;

    LUM_TYPE(FindingFruitStoryEventResolver)
};

}
