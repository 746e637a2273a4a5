#pragma once

// What the frame figures of the games that start from a menu scene share: the game started as the
// hub starts it, up to its level.

#include "minigames/host/mini_game_base.h"

namespace Lumtree::Bench {

/// Opens the game's first scene, starts the game from it and runs on until the level shows.
inline void StartUntilLevel(const char* startScene, std::string_view levelScene) {
    Scenes::LoadNow(startScene);
    FrameLoop::RunFrames(2);
    Minigames::MiniGameBase::Instance()->StartGame();
    for (int frame = 0; Scenes::GetActive()->GetName() != levelScene || Scenes::IsLoading();
         ++frame) {
        if (frame > 2'000)
            throw std::runtime_error(fmt::format("the level {} never came", levelScene));
        FrameLoop::RunFrames(1);
    }
}

}
