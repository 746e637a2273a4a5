#include "minigames/dragon/fruit/story_resolver.h"

#include "minigames/dragon/fruit/game_manager.h"
#include "minigames/dragon/fruit/grid.h"
#include "minigames/dragon/fruit/hud.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(FindingFruit::FindingFruitStoryEventResolver, Skarnel::SkarnelStoryEventResolver)

namespace FindingFruit {
namespace {

constexpr float ResumeDelay = 0.5f;
/// From the foot of the screen she speaks above the bar that says how to go on, right of the
/// juice bar as at the top.
constexpr Vector2 FootAnchor{0, 0};
constexpr float FootHeight = 76;
/// Her words at the top lie over the board's rows up to this one, and from its foot over those
/// from this one down.
constexpr int TopCoveredRow = -2;
constexpr int FootCoveredRow = 2;

using Cells = std::vector<Ref<FindingFruitGridCell>>;

bool IsOnBoard(const Ref<FindingFruitGridCell>& cell) {
    return cell && !cell->IsDoomed();
}

/// How many of the cells her words would lie over, at the top and from the foot.
std::pair<int, int> CoveredAtTopAndFoot(const Cells& cells) {
    std::pair<int, int> covered;
    for (const Ref<FindingFruitGridCell>& cell : cells) {
        if (!IsOnBoard(cell))
            continue;
        covered.first += cell->coord.row <= TopCoveredRow;
        covered.second += cell->coord.row >= FootCoveredRow;
    }
    return covered;
}

Ref<FindingFruitGrid> Grid() {
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    return manager ? manager->fruitGrid : Ref<FindingFruitGrid>();
}

}

void FindingFruitStoryEventResolver::Startup() {
    using Self = FindingFruitStoryEventResolver;
    eventItems = {
        {CHARACTER_SPEAK_ALIGNMENTS, {this, &Self::AlignClearOfTheBoard}},
        {SHOW_MATCH, {this, &Self::ShowMatch}},
        {HIGHLIGHT_HINT_BUTTON, {this, &Self::HighlightHintButton}},
        {SHOW_HINT, {this, &Self::ShowHint}},
        {STORY_STOP, {this, &Self::StoryStop}},
        {STORY_PLAY, {this, &Self::StoryPlay}},
        {PAUSE_GAME, {this, &Self::PauseGame}},
        {RESUME_GAME, {this, &Self::ResumeGame}},
        {STORY_ENDED, {this, &Self::StoryCompleted}},
    };
    for (const Ref<Decisions::Story::DialogueMessageAlignmentPosition>& side :
         GetObject()->GetComponentsInChildren<Decisions::Story::DialogueMessageAlignmentPosition>(
             Search::WithInactive)) {
        if (side->speakingSide != Decisions::Story::StoryCharacterSpeakSide::LEFT)
            continue;
        m_SpeakingSide = side;
        m_Speaking = side->GetObject()->GetRect();
        if (m_Speaking) {
            m_TopAnchor = m_Speaking->GetAnchorMin();
            m_TopPosition = m_Speaking->GetAnchoredPosition();
        }
    }
}

void FindingFruitStoryEventResolver::AlignClearOfTheBoard(const EventData& eventData) {
    SetCharacterAlignment(eventData);
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    const Ref<FindingFruitGrid> grid = Grid();
    if (!manager || !grid)
        return;
    // Once play has begun a story points at one fruit to move, as a slow match's does; the lesson
    // before it at two to swap. The line that the move makes is what she speaks of too.
    if (manager->sessionData.isStarted) {
        Ref<FindingFruitGridCell> partner;
        if (grid->GetCellSwapMatch(m_Hint)) {
            MatchResultInfo made;
            FindingFruitUtil::HasSwapMatch(m_Hint->coord, grid->itemsMap, made, partner);
        }
        SpeakClearOf({m_Hint}, FindingFruitUtil::GetLineMadeBy(m_Hint, partner, grid->itemsMap));
    } else {
        grid->GetCellSwapMatchInfo(m_ShownA, m_ShownB);
        SpeakClearOf({m_ShownA, m_ShownB},
                     FindingFruitUtil::GetLineMadeBy(m_ShownA, m_ShownB, grid->itemsMap));
    }
}

bool FindingFruitStoryEventResolver::SpeaksFromFoot(const Cells& pointed, const Cells& line) {
    // The fruit that she points at stand clear first, then the line that their move makes, which
    // from a middle row may reach two rows up or down.
    for (const Cells* cells : {&pointed, &line}) {
        const auto [top, foot] = CoveredAtTopAndFoot(*cells);
        if (top != foot)
            return top > foot;
    }
    return std::ranges::any_of(pointed, [](const Ref<FindingFruitGridCell>& cell) {
        return IsOnBoard(cell) && cell->coord.row < 0;
    });
}

void FindingFruitStoryEventResolver::SpeakClearOf(const Cells& pointed, const Cells& line) {
    if (!m_Speaking || !m_SpeakingSide)
        return;
    const bool fromFoot = SpeaksFromFoot(pointed, line);
    m_Speaking->SetAnchors(fromFoot ? FootAnchor : m_TopAnchor,
                           fromFoot ? FootAnchor : m_TopAnchor);
    m_Speaking->SetAnchoredPosition(fromFoot ? Vector2{m_TopPosition.x, FootHeight}
                                             : m_TopPosition);
    m_SpeakingSide->rises = fromFoot;
}

void FindingFruitStoryEventResolver::ShowMatch(const EventData&) {
    const Ref<FindingFruitGrid> grid = Grid();
    if (!grid)
        return;
    grid->RemoveHelp();
    // The two that the story began with, unless one has left the board since.
    if ((IsOnBoard(m_ShownA) && IsOnBoard(m_ShownB)) ||
        grid->GetCellSwapMatchInfo(m_ShownA, m_ShownB)) {
        for (const Ref<FindingFruitGridCell>& cell : {m_ShownA, m_ShownB}) {
            cell->Bounce();
            cell->SetHelpHighlighted(true);
        }
    }
    grid->onCellsMatched.Add(this, &FindingFruitStoryEventResolver::OnCellsMatched);
}

void FindingFruitStoryEventResolver::OnCellsMatched(int) {
    if (const Ref<FindingFruitGrid> grid = Grid())
        grid->onCellsMatched.Remove(this, &FindingFruitStoryEventResolver::OnCellsMatched);
    for (const Ref<FindingFruitGridCell>& cell : {m_ShownA, m_ShownB}) {
        if (cell && !cell->IsDoomed())
            cell->SetHelpHighlighted(false);
    }
    ResumeDialogueAfter(ResumeDelay);
}

void FindingFruitStoryEventResolver::ShowHint(const EventData&) {
    const Ref<FindingFruitGrid> grid = Grid();
    if (!grid)
        return;
    grid->RemoveHelp();
    if (IsOnBoard(m_Hint) || grid->GetCellSwapMatch(m_Hint)) {
        m_Hint->SetHelpHighlighted(true);
        m_Hint->Bounce();
    }
}

void FindingFruitStoryEventResolver::HighlightHintButton(const EventData&) {
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    if (!manager || !manager->hud || !manager->hud->hintButton)
        return;
    manager->hud->hintButton->PlayBounce();
    // The line speaks of the button, which the story would shade.
    if (storyManager)
        storyManager->ShowOverStory(manager->hud->hintButton->GetObject());
}

}
