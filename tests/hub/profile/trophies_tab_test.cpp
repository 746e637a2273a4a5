/*
 * Checks the trophies tab in two parts: the sum behind the share of earned trophies, which needs
 * no engine, and the rows built from the real trophy list and row template. Each row is made
 * twice, once without progress and once with all that the trophy requires, and the texts and
 * pictures of its named children are compared with the trophy's own data.
 */
#include "hub/profile/tabs/trophies_tab.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"

#include <set>

using Hub::Play_PlayerProfile_TrophiesScreen;
using Hub::Play_PlayerProfile_Trophy;
using Hub::Trophy;
using Hub::TrophyList;

TEST(TrophiesTab, TheShareIsInWholePercentAndOneTrophyIsNeverNone) {
    // 1 of 104 is 0.96 percent and would be cut to 0, but is raised to 1. The others are cut: 2 of
    // 104 is 1.92 and gives 1, 103 of 104 is 99.04 and gives 99. With no active trophies the share
    // is 0, not a division by zero.
    const std::tuple<int, int, int> cases[] = {
        {0, 104, 0},    {1, 104, 1},     {2, 104, 1}, {52, 104, 50},
        {103, 104, 99}, {104, 104, 100}, {0, 0, 0},
    };
    for (const auto& [earned, active, percent] : cases)
        EXPECT_EQ(Play_PlayerProfile_TrophiesScreen::PercentEarned(earned, active), percent)
            << earned << " of " << active;
}

namespace {

class TrophyRows : public EngineTest {
protected:
    static Ref<Play_PlayerProfile_Trophy> Row(const Trophy& trophy, int progress) {
        // A new row for each call, so a locked and an earned one can be compared without sharing
        // state.
        const auto row = Instantiate<Play_PlayerProfile_Trophy>(
            Assets::Load<Template>("hub/profile/rows/trophy"));
        row->Initialize(trophy, progress, true);
        return row;
    }
    static Ref<Image> Picture(const Ref<Play_PlayerProfile_Trophy>& row, std::string_view name) {
        return row->GetObject()->FindChild(name)->GetComponent<Image>();
    }
};

// A new player sees the whole list locked: each row must still be told apart by its name and its
// own picture, while a mystery trophy keeps its picture a secret until it is won.
TEST_F(TrophyRows, EachRowOfTheListShowsItsOwnNameAndPicture) {
    std::set<std::string> names;
    for (const Trophy& trophy : Assets::Load<TrophyList>(TrophyList::Address)->m_Trophies) {
        if (!trophy.ShownToPlayer)
            continue;
        SCOPED_TRACE(trophy.Key);
        // insert reports false when the name is already in the set, so two rows with one name fail
        // here.
        EXPECT_TRUE(names.insert(trophy.Name).second) << "a second row reads " << trophy.Name;
        const auto locked = Row(trophy, 0);
        EXPECT_EQ(locked->GetObject()->FindChild("Name")->GetComponent<Text>()->GetText(),
                  trophy.Name);
        // Without a picture the comparisons below would prove nothing, so the test stops here.
        ASSERT_TRUE(trophy.UnlockedImage);
        EXPECT_TRUE(Picture(locked, "Locked")->GetObject()->IsActiveSelf());
        // Compares two truths: the locked picture is the trophy's own for a plain trophy, and must
        // be something else for a mystery one.
        EXPECT_EQ(Picture(locked, "Locked")->GetSprite() == trophy.UnlockedImage,
                  !trophy.MysteryTrophy);

        const auto earned = Row(trophy, trophy.Requirement);
        EXPECT_FALSE(Picture(earned, "Locked")->GetObject()->IsActiveSelf());
        EXPECT_EQ(Picture(earned, "Unlocked")->GetSprite(), trophy.UnlockedImage);
    }
}

}
