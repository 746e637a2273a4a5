#pragma once

#include "avatar/store/store_item.h"

namespace World {

enum class CatapultSlidePrize { Nothing, Item, XP, Token };

/// The terms of the slide, which it shares with its screen. The chances are weights.
class CatapultSlidePrizeChances : public DataAsset {
public:
    float NothingChance = 0, XPChance = 0, TokenChance = 0, ItemChance = 0;
    /// Tokens.
    int PaidSlidePrice = 0;
    float CommonItemChance = 0, RareItemChance = 0, LegendaryItemChance = 0;
    /// The maxima are never reached.
    int GivenTokensMin = 0, GivenTokensMax = 0, GivenXPMin = 0, GivenXPMax = 0;

    CatapultSlidePrize GetFreePrize() const;
    /// The rarity of an item prize, paid for or not.
    Avatar::Rarity GetPaidPrize() const;
    /// Given with an item.
    int GetAdditionalPrizeXP(Avatar::Rarity rarity) const;
    // Given when there is no item left to give.
    int GetConsolationPrizeXP(Avatar::Rarity rarity) const;
    int GetConsolationPrizeToken(Avatar::Rarity rarity) const;

private:
    int CommonItemAdditionalXP = 0, RareItemAdditionalXP = 0, LegendaryItemAdditionalXP = 0;
    int GivenConsolationXPCommon = 0, GivenConsolationXPRare = 0, GivenConsolationXPLegendary = 0;
    int GivenConsolationTokenCommon = 0, GivenConsolationTokenRare = 0,
        GivenConsolationTokenLegendary = 0;

    LUM_TYPE(CatapultSlidePrizeChances)
};

}
