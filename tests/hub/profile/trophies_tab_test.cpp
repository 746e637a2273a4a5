#include "hub/profile/tabs/trophies_tab.h"

using Hub::Play_PlayerProfile_TrophiesScreen;

TEST(TrophiesTab, TheShareIsInWholePercentAndOneTrophyIsNeverNone) {
    const std::tuple<int, int, int> cases[] = {
        {0, 104, 0},    {1, 104, 1},     {2, 104, 1}, {52, 104, 50},
        {103, 104, 99}, {104, 104, 100}, {0, 0, 0},
    };
    for (const auto& [earned, active, percent] : cases)
        EXPECT_EQ(Play_PlayerProfile_TrophiesScreen::PercentEarned(earned, active), percent)
            << earned << " of " << active;
}
