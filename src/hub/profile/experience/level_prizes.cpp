#include "hub/profile/experience/level_prizes.h"

#include "hub/profile/experience/experience_manager.h"
#include "hub/profile/experience/player_level_definitions.h"

namespace Hub::LevelPrizes {

namespace {

std::vector<int> m_LevelsToAward;
std::vector<int> m_LevelsToShow;

}

void Earn(int level) {
    m_LevelsToAward.push_back(level);
}

void GrantSpecificItems(int level) {
    // TODO(wire): AvatarAssetsManager::GetOwnedItems
}

void DrawWhenStoreIsKnown() {
    // TODO(wire): StoreItems::UpdateStoreItems
}

bool HasUnannounced() {
    return !m_LevelsToShow.empty();
}

void AnnounceWaiting() {
    // TODO(wire): AvatarComponentWithIcon::LoadIconFromAddressables
}

void Forget() {
    m_LevelsToAward.clear();
    m_LevelsToShow.clear();
}

}
