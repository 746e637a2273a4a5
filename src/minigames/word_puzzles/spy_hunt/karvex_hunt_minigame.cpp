#include "minigames/word_puzzles/spy_hunt/karvex_hunt_minigame.h"

#include "minigames/word_puzzles/spy_hunt/game_manager.h"

LUM_DESCRIBE(KarvexHunt::KarvexHuntMinigame, Minigames::MiniGameBase)

namespace KarvexHunt {

void KarvexHuntMinigame::DoStartGame() {
    if (const Ref<GameManager> manager = GameManager::Instance())
        manager->PlayAgainAfterHunt();
}

}
