/*
 * Checks how experience turns into levels, tokens, prizes and announcements, against a level table
 * and a trophy list written for the test. The content is added before the game starts, and
 * accounts are signed in per test because the results hang on who is playing. Most effects take
 * frames to arrive, so Play stands between an action and its check, and is left out where the
 * point is what happens before the frames run.
 */
#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/store/store_items.h"
#include "hub/profile/experience/experience_manager.h"
#include "support/signed_in_test.h"
#include "support/tutorial_flags_kept.h"
#include "world/tutorial/tutorial_flags.h"

using namespace Hub;
using Avatar::AvatarAssetsManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

class Experience : public SignedInTest {
protected:
    Experience() {
        // Each entry holds what it takes to leave a level and what reaching the next one pays.
        // Three entries thus make level 4 the highest.
        AddContent("hub/profile/player_levels.asset.yaml", R"(
class: Hub.PlayerLevelDefinitions
address: Player Level Definitions
m_LevelDefinitions:
  - {XPRequirement: 100, TokenReward: 1, ItemRarity: Legendary}
  - {XPRequirement: 200, TokenReward: 20, SpecificItemID: NoSuchHat}
  - {XPRequirement: 300, TokenReward: 300, ItemRarity: Rare}
)");
        AddContent("hub/progress/trophies/trophy_list.asset.yaml", R"(
class: Hub.TrophyList
address: Misc/Trophy List.asset
m_Trophies: [{Key: THIRD, ProgressKey: FIRST_LEVEL_UP, Requirement: 2, XPReward: 300}]
)");
        StartGame();
    }

    void Listen() {
        // Registered under this fixture. Until it is called nobody hears of a level, which one
        // test below relies on.
        ExperienceManager::OnLevelUp.Add(this, [this](int level, int tokens, Ref<Sprite>) {
            m_Announced.emplace_back(level, tokens);
        });
    }

    /// Leaves only one common outfit to be won, and gives its id.
    static std::string OwnAllButOne() {
        Avatar::StoreItems::UpdateStoreItems();
        Play();
        std::string spared;
        for (const Avatar::StoreItem& item : *Avatar::StoreItems::GetItems()) {
            // The first common outfit found is spared and every other item granted, later common
            // outfits included.
            if (spared.empty() && item.IsOutfit() && item.Rarity == Avatar::Rarity::Common)
                spared = item.UniqueID;
            else
                AvatarAssetsManager::GrantItem(item.UniqueID);
        }
        return spared;
    }

    static std::pair<int, int> LevelAndXP() {
        return {ExperienceManager::GetCurrentLevel(), ExperienceManager::GetCurrentXP()};
    }

    std::vector<std::pair<int, int>> m_Announced;

    // Lives as long as the fixture, around the test below that writes the static tutorial flags.
    const TutorialFlagsKept m_TutorialFlags;
};

TEST_F(Experience, LevelsArePaidOnceEvenWhenTheirTrophyGivesMoreExperience) {
    PlayAs("bluefox1");
    const std::string spared = OwnAllButOne();
    Listen();
    ExperienceManager::AddXP(300);
    Play();

    // 300 points use up 100 and 200 and reach level 3. The trophy then adds 300, which is just
    // what level 3 needs, so level 4 starts at 0. Tokens add up to 1 + 20 + 300 = 321.
    EXPECT_THAT(LevelAndXP(), Pair(4, 0));
    EXPECT_EQ(Tokens::GetCurrentTokens(), 321);
    EXPECT_EQ(CountReports("Current Player Level"), 3);
    // Level 2 asks for a legendary prize, but only a common outfit is left; that it gets won shows
    // the choice falls back to another rarity.
    EXPECT_TRUE(AvatarAssetsManager::GetOwnedItems().contains(spared));
    EXPECT_TRUE(AvatarAssetsManager::GetOwnedItems().contains("NoSuchHat"));
    // Nothing was left to win for level 4.
    EXPECT_THAT(m_Announced, testing::UnorderedElementsAre(Pair(2, 1), Pair(3, 20)));

    // At the highest level experience piles up without a further level, and the requirement reads
    // 0.
    ExperienceManager::AddXP(5000);
    EXPECT_THAT(LevelAndXP(), Pair(4, 5000));
    EXPECT_EQ(ExperienceManager::GetXPRequirement(), 0);
}

TEST_F(Experience, ALevelWhosePrizesPictureComesAfterASignOutIsNotAnnouncedToTheNextPlayer) {
    PlayAs("bluefox1");
    Avatar::StoreItems::UpdateStoreItems();
    Play();
    Listen();
    ExperienceManager::AddXP(100);
    ASSERT_THAT(m_Announced, IsEmpty()) << "the prize's picture is on its way";
    LoginManager::Logout();
    Play();
    PlayAs("bluefox2");
    Play();
    EXPECT_THAT(m_Announced, IsEmpty());
}

TEST_F(Experience, AnUnheardLevelWaitsUntilTheTutorialAllowsIt) {
    PlayAsGuest();
    ExperienceManager::AddXP(100);
    Play();
    // Listening starts only after the level was reached, so the level is still pending when the
    // checks begin.
    Listen();
    World::TutorialFlags::TutorialActive = true;
    ExperienceManager::CheckPendingLevelsToShow();
    Play();
    EXPECT_THAT(m_Announced, IsEmpty());

    // TutorialActive stays set; having played the tutorial's minigame is enough to let the
    // announcement through.
    World::TutorialFlags::PlayedTutorialMinigame = true;
    ExperienceManager::CheckPendingLevelsToShow();
    Play();
    EXPECT_THAT(m_Announced, ElementsAre(Pair(2, 1)));
    EXPECT_FALSE(ExperienceManager::HasLevelsPendingToShow());
}

TEST_F(Experience, EarlyExperienceIsHeldAndOthersCanReadTheRecord) {
    // Given with nobody signed in, these 7 points are not counted. The 30 given inside the login
    // event, as early as a player can earn them, are.
    ExperienceManager::AddXP(7);
    LoginManager::Event_LoginSuccess.Add(this, [] { ExperienceManager::AddXP(30); });
    PlayAs("bluefox1");
    EXPECT_THAT(LevelAndXP(), Pair(1, 30));
    LoginManager::Logout();
    Play();
    // This account is signed up but earns nothing, so asking for its level gives -1 for both
    // values.
    SignUp("bluefox3");
    R2UServerManager::LogOut();

    PlayAs("bluefox2");
    std::vector<std::pair<int, int>> read;
    const auto ask = [&](const char* name) {
        ExperienceManager::GetLevelDataForRemoteUser(
            name, {this, [&](const ExperienceManager::LevelData& data) {
                       read.emplace_back(data.Level, data.Experience);
                   }});
    };
    for (const char* name : {"bluefox1", "bluefox3"}) {
        ask(name);
        Play();
    }
    // No frames run after this call, so its answer has to come at once from what was read before.
    ask("bluefox1");
    EXPECT_THAT(read, ElementsAre(Pair(1, 30), Pair(-1, -1), Pair(1, 30)));
}

}
