#pragma once

#include "avatar/appearance/avatar_appearance_data.h"

namespace Avatar {

/// Counts a look that was confirmed in the avatar creator toward the daily goal and the trophies
/// for changing and keeping clothes. Nothing counts before the tutorial has been finished.
void CountOutfitChangeTrophies(const AvatarAppearanceData& start,
                               const AvatarAppearanceData& edited);

}
