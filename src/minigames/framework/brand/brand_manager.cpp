#include "minigames/framework/brand/brand_manager.h"

LUM_DESCRIBE(Dudu::BrandMiniGameBaseManager, Minigames::MiniGameBase, Fields(isStandalone),
             Methods(Pause, Resume))

namespace Dudu {

void BrandMiniGameBaseManager::Pause() {
    SetPauseablesPaused(true, PauseSearch());
}

void BrandMiniGameBaseManager::Resume() {
    SetPauseablesPaused(false, PauseSearch());
}

void BrandMiniGameBaseManager::DoTogglePause(bool) {
    throw std::logic_error("A brand's games pause by Pause and Resume, not by the hub's toggle");
}

}
