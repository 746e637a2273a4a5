#pragma once

// What the mission games' frame figures share: a challenge played straight from the game's own
// scene, its training already had.

#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/missions/hub/vantrix_minigame.h"

namespace Lumtree::Bench {

/// Loads the game's scene and the challenge `level`, and runs on until `isPlaying` says so. The
/// objectives are put away as a press of their button would.
template <class Manager, class IsPlaying>
Ref<Manager> PlayChallenge(const char* scene, Dudu::Vantrix::GameType game, int level,
                           std::string_view what, IsPlaying isPlaying) {
    Dudu::Vantrix::VantrixPlayerUtil::GetPlayer().SetTrainingComplete(game);
    Scenes::LoadNow(scene);
    FrameLoop::RunFrames(2);
    const Ref<Manager> manager = Manager::Instance();
    manager->SetLevel(1, level);
    manager->DoLoadGame();
    for (int frame = 0; !isPlaying(*manager); ++frame) {
        if (frame > 20'000)
            throw std::runtime_error(fmt::format("the {} never started", what));
        if (const Ref<Dudu::ObjectivesRangeMessage> objectives =
                FindComponent<Dudu::ObjectivesRangeMessage>()) {
            Destroy(objectives->GetObject());
            manager->Resume();
            manager->sessionData.isStarted = true;
        }
        FrameLoop::RunFrames(1);
    }
    return manager;
}

}
