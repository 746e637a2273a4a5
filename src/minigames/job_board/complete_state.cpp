/*
 * Turns a finished level into saved progress and pay. On entry it rates the cash, updates and
 * saves the player's record and remembers the next level; after a short delay it plays at most one
 * story scene, then shows the result, where the trophy and the payment are handled. The later
 * steps read the saved player again, so the save must come before them. The manager keeps the
 * level just played until the player leaves the result, because the payment depends on it.
 */
#include "minigames/job_board/complete_state.h"

#include "minigames/job_board/active_state.h"

#include "core/save/vyx_prefs.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/host/story/story_manager.h"

LUM_DESCRIBE(Tullova::BabysitterHeroesCompleteState, Tullova::BabysitterHeroesGameState)

namespace Tullova {

using namespace Dudu::ComponentExtensions;
using ResultType = BabysitterHeroesSessionResultType;

namespace {

// Results are filed and looked up under this one area, so reads and writes must both use it.
constexpr int Area = 0;
constexpr int FullStars = 3;

}

// Takes the tiers by value because it sorts them. With targets of 100, 200 and 300 for one, two
// and three stars, a cash of 250 fails the 300 tier, meets the 200 tier and gives 2.
int BabysitterHeroesCompleteState::StarsFor(std::vector<BabysitterHeroesResultRewardData> tiers,
                                            int cash) {
    std::ranges::stable_sort(tiers, std::greater(), &BabysitterHeroesResultRewardData::stars);
    const auto reached =
        std::ranges::find_if(tiers, [cash](const auto& tier) { return tier.passTarget <= cash; });
    return reached == tiers.end() ? 0 : reached->stars;
}

// Each star tier has its own saved flag, so a tier is paid once per level. A first result of 3
// stars pays all three tiers together; 3 stars after an earlier 1 pays only the tiers for 3 and 2.
Minigames::Payment BabysitterHeroesCompleteState::PayStars(int levelId, int stars,
                                                           const Minigames::RewardAmounts& row) {
    struct FirstTime {
        int stars;
        int tokens;
        int xp;
    };
    Minigames::Payment payment;
    for (const FirstTime& tier :
         {FirstTime{3, row.Star3Token, row.Star3XP}, FirstTime{2, row.Star2Token, row.Star2XP},
          FirstTime{1, row.Star1Token, row.Star1XP}}) {
        const std::string key = BabysitterHeroesUtils::GetStarFlagKey(levelId, tier.stars);
        if (stars >= tier.stars && !vyxPrefs::HasKey(key)) {
            vyxPrefs::Set(key, true);
            payment.tokens += tier.tokens;
            payment.xp += tier.xp;
        }
    }
    // At least one star is needed here, as zero would make the index below -1. With 2 stars and
    // both flags already set, the index is 1, the second repeat row.
    if (stars >= 1 && payment.tokens == 0) {
        const std::array<Minigames::Payment, 3> repeats = {
            Minigames::Payment{row.RepeatStar1Token, row.RepeatStar1XP},
            Minigames::Payment{row.RepeatStar2Token, row.RepeatStar2XP},
            Minigames::Payment{row.RepeatStar3Token, row.RepeatStar3XP}};
        const Minigames::Payment repeat = repeats[std::min(stars, FullStars) - 1];
        payment.tokens = repeat.tokens;
        // Experience is added rather than replaced, since a new tier worth no tokens may already
        // have put some in.
        payment.xp += repeat.xp;
    }
    return payment;
}

bool BabysitterHeroesCompleteState::HasAllStars(const BabysitterHeroesDataAsset& gameData,
                                                const BabysitterHeroesPlayerData& player,
                                                DifficultyOption difficulty) {
    const std::vector<BabysitterHeroesLevelData> levels = gameData.GetLevels();
    // Without this an empty list would pass the loop and count as complete.
    if (levels.empty())
        return false;
    for (const BabysitterHeroesLevelData& level : levels) {
        const Dudu::GamePlayerLevelResultData* result =
            player.FindLevelResult(Area, level.id, difficulty);
        if (!result)
            return false;
        // The tiers from the last: the first that the best cash reaches says the stars.
        bool isFull = false;
        // Unlike StarsFor this does not sort, so it relies on tiers stored from lowest to highest.
        // With targets 100, 200 and 300 and a best of 250, it stops at 200 and the level is not
        // full. A level without tiers is not full either.
        for (auto tier = level.resultRewards.rbegin(); tier != level.resultRewards.rend(); ++tier) {
            if (result->bestScore >= float(tier->passTarget)) {
                isFull = tier->stars >= FullStars;
                break;
            }
        }
        if (!isFull)
            return false;
    }
    return true;
}

void BabysitterHeroesCompleteState::Startup() {
    BabysitterHeroesGameManager& manager = *gameManager;
    BabysitterHeroesSessionData& session = manager.sessionData;
    const BabysitterHeroesLevelData& level = manager.levelData;
    if (level.hasResultRewards) {
        session.stars = StarsFor(level.resultRewards, session.cash);
        session.resultType = session.stars > 0 ? ResultType::PASSED : ResultType::FAILED;
    }

    BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
    // A reference into the local player copy: what is changed through it lasts only once
    // SavePlayer runs below.
    Dudu::GamePlayerLevelResultData& result =
        player.GetOrAddLevelResult(Area, manager.currentLevel, manager.currentDifficulty);
    ++result.playCount;
    if (!result.hasPassed && session.IsResultPassed()) {
        // On the highest level the minimum keeps the id at that level instead of running past the
        // end.
        const int next = std::min(manager.currentLevel + 1, manager.gameData->GetMaxLevelId());
        if (!player.HasPassedLevel(Area, next, manager.currentDifficulty)) {
            if (const BabysitterHeroesLevelData* nextLevel = manager.gameData->FindLevel(next)) {
                player.selectedLevelId = nextLevel->id;
                player.selectedDifficulty = nextLevel->difficulty;
                m_NextLevel = *nextLevel;
            }
        }
        result.hasPassed = true;
        session.newLevelPassed = true;
    }
    // A first play is never a new best.
    if (result.playCount > 1 && result.bestScore < float(session.cash))
        session.isBestScore = true;
    // Raised only after the comparison above, which needs the old best.
    result.bestScore = std::max(result.bestScore, float(session.cash));
    result.statusScore = std::max(result.statusScore, session.stars);
    BabysitterHeroesUtils::SavePlayer(player);

    DelayCallback(this, StoryDelay,
                  {this, &BabysitterHeroesCompleteState::AttemptPlayCompletedAllLevelsStoryScene});
}

void BabysitterHeroesCompleteState::Shutdown() {
    // Keeps the delayed story step from firing once this state has been left.
    StopAllDelayCallbacks(this);
}

void BabysitterHeroesCompleteState::AttemptPlayCompletedAllLevelsStoryScene() {
    const BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
    // The tutorial is no level of the menu, and so does not count among those to pass.
    const int playable = int(gameManager->gameData->GetLevels().size());
    if (player.GetLevelCompleteCount(Area, gameManager->currentDifficulty) >= playable &&
        !TullovaUtil::HasPlayedStory(StoryNames::COMPLETED_ALL_LEVELS)) {
        // Marked before the scene starts. The scene's end leads straight to the results, so a
        // full-stars story that is also due waits for a later full-star result.
        TullovaUtil::SetStoryPlayed(StoryNames::COMPLETED_ALL_LEVELS);
        gameManager->PlayStoryScene(StoryNames::COMPLETED_ALL_LEVELS,
                                    {this, &BabysitterHeroesCompleteState::ShowResults});
        return;
    }
    AttemptPlayGotFullStarsScene();
}

void BabysitterHeroesCompleteState::AttemptPlayGotFullStarsScene() {
    if (gameManager->sessionData.stars == FullStars &&
        !TullovaUtil::HasPlayedStory(StoryNames::GOT_FULL_STARS)) {
        TullovaUtil::SetStoryPlayed(StoryNames::GOT_FULL_STARS);
        gameManager->PlayStoryScene(StoryNames::GOT_FULL_STARS,
                                    {this, &BabysitterHeroesCompleteState::ShowResults});
        return;
    }
    ShowResults();
}

void BabysitterHeroesCompleteState::ShowResults() {
    BabysitterHeroesGameManager& manager = *gameManager;
    manager.PlayMusic(manager.gameResultsBridgeMusicAudioClip, 1, false, true);
    const Ref<Dudu::ResultMessage> message =
        Instantiate<Dudu::ResultMessage>(manager.ResultMessageTemplate, manager.canvasTransform);
    Minigames::MiniGameManager::LogMinigameComplete();

    const BabysitterHeroesPlayerData player = BabysitterHeroesUtils::GetPlayer();
    if (HasAllStars(*manager.gameData, player, manager.currentDifficulty))
        Hub::TrophyProgress::Add(TrophyIds::ALL_STARS, 1);

    // A scene opened by itself has no hub, and so no table of rewards.
    if (Minigames::MiniGameManager::Instance()) {
        // PayStars sets the star flags as it counts, so it runs only where a hub can pay;
        // otherwise first-time rewards would be used up unpaid.
        const Minigames::Payment payment = PayStars(manager.currentLevel, manager.sessionData.stars,
                                                    Minigames::MiniGameManager::GetCurrentReward());
        if (payment.tokens != 0)
            Minigames::MiniGameBase::Pay(payment);
    }

    message->onMainMenuPressed = {
        this, [this, message] {
            LeaveResults();
            // The callback is bound to the manager and holds it itself, so it does not depend on
            // this state.
            message->AnimateOut({gameManager, [manager = gameManager] {
                                     if (const auto hub = Minigames::MiniGameManager::Instance())
                                         hub->ShowBookAdUI(
                                             {manager, &BabysitterHeroesGameManager::QuitGame});
                                     else
                                         manager->QuitGame();
                                 }});
        }};
    message->onPlayAgainPressed = {
        this, [this, message] {
            LeaveResults();
            // LeaveResults has run by now, so after a first pass the active state starts with the
            // next level in the manager.
            message->AnimateOut({gameManager, [manager = gameManager] {
                                     manager->SetState<BabysitterHeroesActiveGameState>();
                                 }});
        }};
    message->AnimateIn();
}

void BabysitterHeroesCompleteState::LeaveResults() {
    // With no new level remembered, the manager keeps the current one and playing again repeats
    // it.
    if (!m_NextLevel)
        return;
    // Done this late because ShowResults pays by the manager's current level; an earlier switch
    // would set the star flags of the wrong level. The three fields change together to describe
    // one level.
    gameManager->currentLevel = m_NextLevel->id;
    gameManager->currentDifficulty = m_NextLevel->difficulty;
    gameManager->levelData = *m_NextLevel;
}

}
