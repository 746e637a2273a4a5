#include "world/rides/slide_prizes.h"

LUM_DESCRIBE_ENUM(World::CatapultSlidePrize, Nothing, Item, XP, Token)
LUM_DESCRIBE(World::CatapultSlidePrizeChances, Engine::DataAsset, Fields(PaidSlidePrice))
