/*
 * Draws the slide's prizes and looks up the amounts that go with them. Both draws lay the weights
 * end to end and take the stretch in which a random number falls, so the weights need not add up
 * to 1 or 100. The amounts all pass through one lookup by rarity, and nothing here changes the
 * asset.
 */
#include "world/rides/slide_prizes.h"

LUM_DESCRIBE_ENUM(World::CatapultSlidePrize, Nothing, Item, XP, Token)
LUM_DESCRIBE(World::CatapultSlidePrizeChances, Engine::DataAsset,
             Fields(NothingChance, XPChance, TokenChance, ItemChance, PaidSlidePrice,
                    CommonItemChance, RareItemChance, LegendaryItemChance, GivenTokensMin,
                    GivenTokensMax, GivenXPMin, GivenXPMax, CommonItemAdditionalXP,
                    RareItemAdditionalXP, LegendaryItemAdditionalXP, GivenConsolationXPCommon,
                    GivenConsolationXPRare, GivenConsolationXPLegendary,
                    GivenConsolationTokenCommon, GivenConsolationTokenRare,
                    GivenConsolationTokenLegendary))

namespace World {

using Avatar::Rarity;

namespace {

// The amounts must stand in the order of the numeric values of `Rarity`, because the value is the
// index. A rarity past the third yields 0 instead of reading beyond the array.
int ByRarity(Rarity rarity, std::array<int, 3> amounts) {
    return size_t(rarity) < amounts.size() ? amounts[size_t(rarity)] : 0;
}

}

CatapultSlidePrize CatapultSlidePrizeChances::GetFreePrize() const {
    // With weights of 50, 30, 15 and 5 for nothing, XP, tokens and items, a draw of 85 is past 50
    // and 80 but below 95, so it gives tokens.
    const float draw = Random::Range(0.0f, NothingChance + XPChance + TokenChance + ItemChance);
    if (draw < NothingChance)
        return CatapultSlidePrize::Nothing;
    if (draw < NothingChance + XPChance)
        return CatapultSlidePrize::XP;
    // The item takes whatever remains, so a draw equal to the total still gives a prize.
    return draw < NothingChance + XPChance + TokenChance ? CatapultSlidePrize::Token
                                                         : CatapultSlidePrize::Item;
}

Rarity CatapultSlidePrizeChances::GetPaidPrize() const {
    const float draw = Random::Range(0.0f, CommonItemChance + RareItemChance + LegendaryItemChance);
    // With weights 70, 25 and 5, a draw of 90 is past 70 but below 95, hence rare.
    if (draw < CommonItemChance)
        return Rarity::Common;
    return draw < CommonItemChance + RareItemChance ? Rarity::Rare : Rarity::Legendary;
}

int CatapultSlidePrizeChances::GetAdditionalPrizeXP(Rarity rarity) const {
    return ByRarity(rarity,
                    {CommonItemAdditionalXP, RareItemAdditionalXP, LegendaryItemAdditionalXP});
}

int CatapultSlidePrizeChances::GetConsolationPrizeXP(Rarity rarity) const {
    return ByRarity(
        rarity, {GivenConsolationXPCommon, GivenConsolationXPRare, GivenConsolationXPLegendary});
}

int CatapultSlidePrizeChances::GetConsolationPrizeToken(Rarity rarity) const {
    return ByRarity(rarity, {GivenConsolationTokenCommon, GivenConsolationTokenRare,
                             GivenConsolationTokenLegendary});
}

}
