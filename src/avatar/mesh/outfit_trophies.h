#pragma once

#include "avatar/appearance/avatar_appearance_data.h"

/// The trophies for wearing certain store items, some of them only on their brand's island.
namespace Avatar::OutfitTrophies {

std::vector<std::string> GetEarned(const AvatarAppearanceData& look, std::string_view sceneName);
/// Adds 1 to each of them for the signed-in player.
void Credit(const AvatarAppearanceData& look, std::string_view sceneName);

}
