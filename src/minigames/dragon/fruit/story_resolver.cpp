#include "minigames/dragon/fruit/story_resolver.h"

#include "minigames/dragon/fruit/game_manager.h"
#include "minigames/dragon/fruit/grid.h"
#include "minigames/dragon/fruit/hud.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(FindingFruit::FindingFruitStoryEventResolver, Skarnel::SkarnelStoryEventResolver)

namespace FindingFruit {
namespace {

constexpr float ResumeDelay = 0.5f;

Ref<FindingFruitGrid> Grid() {
    const Ref<FindingFruitGameManager> manager = FindingFruitGameManager::Instance();
    return manager ? manager->fruitGrid : Ref<FindingFruitGrid>();
}

}

void FindingFruitStoryEventResolver::Startup() {
    using Self = FindingFruitStoryEventResolver;
    eventItems = {
        {CHARACTER_SPEAK_ALIGNMENTS, {this, &Self::SetCharacterAlignment}},
        {SHOW_MATCH, {this, &Self::ShowMatch}},
        {HIGHLIGHT_HINT_BUTTON, {this, &Self::HighlightHintButton}},
        {SHOW_HINT, {this, &Self::ShowHint}},
        {STORY_STOP, {this, &Self::StoryStop}},
        {STORY_PLAY, {this, &Self::StoryPlay}},
        {PAUSE_GAME, {this, &Self::PauseGame}},
        {RESUME_GAME, {this, &Self::ResumeGame}},
        {STORY_ENDED, {this, &Self::StoryCompleted}},
    };
}

void FindingFruitStoryEventResolver::ShowMatch(const EventData&) {
    const Ref<FindingFruitGrid> grid = Grid();
    if (!grid)
        return;
    grid->RemoveHelp();
    if (grid->GetCellSwapMatchInfo(m_ShownA, m_ShownB)) {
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
    Ref<FindingFruitGridCell> cell;
    if (grid->GetCellSwapMatch(cell)) {
        cell->SetHelpHighlighted(true);
        cell->Bounce();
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
