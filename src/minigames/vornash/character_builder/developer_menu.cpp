/*
 * Fills the developer menu with three options and carries them out on the running game. Each
 * handler looks up the manager or the scene's drop areas when pressed, since the menu holds no
 * reference to either. The three options close the menu when they have done their work; the reset
 * of the saved record leaves it open.
 */
#include "minigames/vornash/character_builder/developer_menu.h"

#include "minigames/vornash/character_builder/character.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/hud.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeConfigMenu, Dudu::MinigameConfigMenu,
             Methods(ShowHowToPlay, PlayTutorialAgain, OnEventResetPlayerDataPress,
                     ToggleHitAreaEdges))
LUM_DESCRIBE(Vornash::How2Make::How2MakeTestHud, Dudu::MinigameTestHud)

namespace Vornash::How2Make {

void How2MakeConfigMenu::OnCreate() {
    AddOption(HowToPlayOption, {this, &How2MakeConfigMenu::ShowHowToPlay});
    AddOption(TutorialOption, {this, &How2MakeConfigMenu::PlayTutorialAgain});
    AddOption(HitAreaEdgesOption, {this, &How2MakeConfigMenu::ToggleHitAreaEdges});
}

void How2MakeConfigMenu::ShowHowToPlay() {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    // Without a manager or its HUD there is nowhere to show the card, so the menu stays open and
    // nothing happens.
    if (!manager || !manager->hud)
        return;
    manager->hud->ShowHowToPlayMessage(0, {manager, [] {}});
    Destroy(GetObject());
}

void How2MakeConfigMenu::PlayTutorialAgain() {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    if (!manager)
        return;
    // The progress is reset before the level starts, so that the tutorial doesn't begin with the
    // old progress.
    manager->ResetPlayerTutorialProgress();
    manager->PlayTutorialLevel();
    Destroy(GetObject());
}

void How2MakeConfigMenu::OnEventResetPlayerDataPress() {
    How2MakeUtils::ClearPlayer();
    // The check of the record needs the level data, which comes from the manager. With no manager
    // the record is still cleared, but not checked.
    if (const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance())
        How2MakeUtils::InvalidatePlayer(*manager->gameData);
}

void How2MakeConfigMenu::ToggleHitAreaEdges() {
    const std::vector<Ref<CharacterHitArea>> areas =
        FindComponents<CharacterHitArea>(Search::WithInactive);
    // The first area decides for the whole set, which brings mixed areas into step: if the first
    // is shown and the second hidden, both end up hidden. With no areas the menu simply closes.
    const bool show = !areas.empty() && !areas.front()->IsEdgeShown();
    for (const Ref<CharacterHitArea>& area : areas) {
        // The points are carried over before the edge is turned on, so it is drawn from the
        // current outline. Hiding doesn't need them.
        if (show)
            area->TrensferColliderPoints();
        area->SetEdgeShown(show);
    }
    Destroy(GetObject());
}

}
