/*
 * Closes a mission run: it turns the score into stars, merges them into the player's record, pays
 * for them and picks what the player sees next. Startup runs these steps in a fixed order, because
 * each feeds the next: Rate may rewrite the run's stars, UpdateLevelResult compares them with the
 * stored ones, and StarRewards pays by its answer. ChooseOutcome then leads, directly or through
 * story scenes and the clue message, to ShowResults. The flag m_SkipPostGameMenu, set on the way
 * there, decides between the main menu and the post-game screen.
 */
#include "minigames/missions/shared/mission_completion.h"

#include "backend/login/tokens.h"
#include "core/save/vyx_prefs.h"
#include "hub/profile/experience/experience_manager.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/missions/hub/award_messages.h"
#include "minigames/missions/hub/scene_loader.h"
#include "minigames/missions/hub/vantrix_minigame.h"
#include "minigames/missions/shared/vantrix_game_manager.h"

namespace Dudu::Vantrix {

namespace {

using Minigames::MiniGameBase;
using Minigames::MiniGameManager;
using Minigames::Payment;

// These endings become part of the keys under which played stories are recorded. Changing one
// makes a story that was already played count as new.
constexpr std::string_view TutorialKey = "tutorial_completed";
constexpr std::string_view FullMedalsKey = "got_full_medals";
constexpr std::string_view FirstClueKey = "completed_clue_level";
constexpr std::string_view FailedMissionKey = "failed_mission";

constexpr std::string_view CompletedTutorialNode = "Completed Tutorial Level Start";
constexpr std::string_view FullMedalsNode = "Got Full Medals Start";
constexpr std::string_view FailedMissionNode = "Failed Clue Mission Start";
constexpr std::string_view CompletedAllCluesNode = "Completed All Clues Start";
constexpr std::string_view CompletedClueNode = "Completed Clue Level Start";
constexpr std::string_view AllCluesCollectedNode = "All Clues Collected Start";

// Indexed by the number of stars, from 0 to 3.
constexpr std::array<std::string_view, 4> StarFlagEndings = {"_0Star", "_1Star", "_2Star",
                                                             "_3Star"};
constexpr int MostStars = 3;

/// The hub's reward row; none for a game scene opened by itself, without the host.
Minigames::MinigameReward HostReward() {
    return MiniGameManager::Instance() ? MiniGameManager::GetCurrentReward()
                                       : Minigames::MinigameReward();
}

// The returned reference points into a static row that the next call overwrites, so use it before
// calling again. Without the host it refers to an empty entry, and an index past the end of the
// row throws.
const Minigames::SubMinigameReward& SubReward(int index) {
    static Minigames::MinigameReward row;
    row = HostReward();
    if (!MiniGameManager::Instance()) {
        static const Minigames::SubMinigameReward nothing;
        return nothing;
    }
    if (index >= int(row.SubGameRewards.size()))
        throw std::out_of_range(
            fmt::format("The hub's reward row has no entry {} of a mission game", index));
    return row.SubGameRewards[index];
}

}

// Level 4 with 2 stars ends in "4_2Star". A star count outside the table makes at() throw.
std::string MissionCompletion::StarFlagKey(int level, int stars) const {
    return fmt::format("{}{}{}{}", EnumName(MiniGameManager::GetCurrentMinigameType()),
                       m_Rules.flagInfix, level, StarFlagEndings.at(stars));
}

std::string MissionCompletion::StoryKey(std::string_view ending) const {
    return fmt::format("{}_{}", m_Rules.storyPrefix, ending);
}

MissionRating MissionCompletion::Rate(MissionRun& run) const {
    MissionRating rating;
    const bool rated = run.areaHasResultRewards && !run.thresholds.empty() &&
                       (!m_Rules.ratesOnlyWhenPassed || run.IsPassed());
    if (!rated) {
        // A run that wasn't passed loses the stars it came with when the rules rate passes only.
        // In the other unrated cases the run keeps the stars that the game gave it.
        if (m_Rules.ratesOnlyWhenPassed && !run.thresholds.empty() && run.areaHasResultRewards)
            run.stars = 0;
        rating.newStars = m_Rules.countsOwnStarsWithoutThresholds ? run.stars : 0;
        return rating;
    }
    // Sorted from hardest to easiest, so the first threshold met is the best one. With higher
    // scores better, thresholds of 100, 50 and 20 and a score of 60, the search passes over 100
    // and takes the stars of 50. A score equal to a threshold meets it.
    std::vector<MissionThreshold> sorted = run.thresholds;
    const bool higher = m_Rules.higherScoreIsBetter;
    std::ranges::stable_sort(sorted, [higher](const auto& a, const auto& b) {
        return higher ? a.score > b.score : a.score < b.score;
    });
    const auto meets = [&](const MissionThreshold& threshold) {
        return higher ? threshold.score <= run.score : threshold.score >= run.score;
    };
    const auto match = std::ranges::find_if(sorted, meets);
    if (match == sorted.end()) {
        if (!m_Rules.keepsStarsWithoutMatch)
            run.stars = 0;
        return rating;
    }
    run.stars = match->stars;
    rating.newStars = match->stars;
    // True only when the hardest threshold was met, which ChooseOutcome needs for the full medals
    // story.
    rating.reachedTop = match == sorted.begin();
    return rating;
}

int MissionCompletion::UpdateLevelResult(PlayerGameData& player, int newStars) const {
    // The record holds a whole number, so the scale decides how many decimals survive: 12.34 with
    // a scale of 100 is kept as 1234.
    const int best = Math::RoundToInt(m_Run.score * m_Rules.bestScoreScale);
    const GameType game = m_Rules.gameType;
    if (!player.HasLevelResult(game, m_Run.areaId, m_Run.levelId)) {
        player.AddLevelResult(
            {game, m_Run.areaId, m_Run.levelId, 1, best, m_Run.stars, m_Run.IsPassed()});
        return newStars;
    }
    PlayerGameLevelResultData& result = player.GetLevelResult(game, m_Run.areaId, m_Run.levelId);
    // The answer is the full star count and not the difference: going from 1 star to 3 gives 3,
    // while equal or fewer stars give 0.
    const int improvement = m_Run.stars > result.stars ? m_Run.stars : 0;
    const bool isBetter =
        m_Rules.higherScoreIsBetter ? best > result.bestScore : best < result.bestScore;
    if (isBetter)
        result.bestScore = best;
    // Score, stars and pass are each kept at their best separately, so the record can combine
    // several runs and a worse replay takes nothing away.
    result.stars = std::max(result.stars, m_Run.stars);
    ++result.playCount;
    result.hasPassed = result.hasPassed || m_Run.IsPassed();
    return improvement;
}

// Pays each star tier once, guarded by a saved flag, and otherwise a repeat reward. With no flags
// set, 2 new stars pay tiers 2, 1 and 0; reaching 3 later pays tier 3 alone. The loop runs down to
// 0, so the zero-star tier is also paid the first time.
Payment MissionCompletion::StarRewards(int newStars) const {
    const Minigames::SubMinigameReward& reward = SubReward(m_Rules.subRewardIndex);
    Payment total;
    for (int stars = MostStars; stars >= 0; --stars) {
        const std::string key = StarFlagKey(m_Run.levelId, stars);
        if (newStars < stars || vyxPrefs::HasKey(key))
            continue;
        vyxPrefs::Set(key, true);
        const Payment first = reward.ForStars(stars, false);
        total.tokens += first.tokens;
        total.xp += first.xp;
    }
    // A replay that didn't improve the record, such as 2 stars where 3 are stored, earns the
    // repeat amount for its own 2 stars.
    if (newStars == 0 && m_Run.stars > 0) {
        // More stars than a level can give count as none.
        const Payment repeat = reward.ForStars(m_Run.stars > MostStars ? 0 : m_Run.stars, true);
        total.tokens += repeat.tokens;
        total.xp += repeat.xp;
    }
    return total;
}

void MissionCompletion::Startup(MissionRun run) {
    m_Run = std::move(run);
    const MissionRating rating = Rate(m_Run);
    PlayerGameData& player = VantrixPlayerUtil::GetPlayer();
    const int newStars = UpdateLevelResult(player, rating.newStars);
    const Payment pay = StarRewards(newStars);
    if (pay.tokens != 0)
        MiniGameBase::Pay(pay);
    ChooseOutcome(player, rating);
    // Saved after the outcome is chosen, because that step can add a clue, a story mark or the
    // completed training to the same record.
    VantrixPlayerUtil::SavePlayer(player);
    m_Manager->DoEndGame();
}

// The first matching case wins: tutorial, pass with a clue the player lacks, other pass, unpassed
// clue mission, anything else. A pass that brings a new clue skips the full medals story without
// marking it, so a later top rating can still play it.
void MissionCompletion::ChooseOutcome(PlayerGameData& player, const MissionRating& rating) {
    if (m_Run.isTutorial) {
        m_SkipPostGameMenu = m_Rules.tutorialAlwaysReturns;
        if (m_Run.IsPassed() && !player.GetTrainingComplete(m_Rules.gameType)) {
            m_SkipPostGameMenu = true;
            player.SetTrainingComplete(m_Rules.gameType);
            m_Manager->PlayStoryScene(std::string(CompletedTutorialNode),
                                      {m_Owner, [this] {
                                           VantrixPlayerUtil::GetPlayer().SetStoryPlayed(
                                               StoryKey(TutorialKey));
                                           ShowResults();
                                       }});
        } else {
            ShowResults();
        }
        return;
    }
    if (m_Run.IsPassed() && m_Run.HasClue() && !player.HasClue(m_Run.clueName)) {
        AwardClue(player);
        return;
    }
    if (m_Run.IsPassed()) {
        if (rating.reachedTop && !player.HasPlayedStory(StoryKey(FullMedalsKey))) {
            // Marked as played before the scene starts, so it is shown once.
            player.SetStoryPlayed(StoryKey(FullMedalsKey));
            PlayThenShowResults(std::string(FullMedalsNode));
        } else {
            ShowResults();
        }
        return;
    }
    // Passed runs have all returned above. An unpassed clue mission goes back to the main menu,
    // whether or not its story is still to be played.
    if (m_Run.HasClue()) {
        m_SkipPostGameMenu = true;
        if (!player.HasPlayedStory(StoryKey(FailedMissionKey))) {
            player.SetStoryPlayed(StoryKey(FailedMissionKey));
            PlayThenShowResults(std::string(FailedMissionNode));
        } else {
            ShowResults();
        }
        return;
    }
    ShowResults();
}

void MissionCompletion::AwardClue(PlayerGameData& player) {
    // Added before the checks below, which have to count the new clue to notice that a set is
    // complete.
    player.AddClue(m_Run.clueName);
    player.UpdateLastTimeMissionPlayed();
    m_SkipPostGameMenu = true;
    const Minigames::MinigameReward row = HostReward();
    Backend::Tokens::AddOrRemoveTokens(row.ClueTokens);
    Hub::ExperienceManager::AddXP(row.ClueXP);
    if (m_Rules.logsClueReward) {
        MiniGameManager::LogMingameTokensEarned(row.ClueTokens);
        MiniGameManager::LogMingameXPEarned(row.ClueXP);
    }
    // The check over all clue names comes before the one for this game's clues. A player who
    // completes both sets at once would otherwise get only the scene for this game.
    if (player.HasClues(m_Manager->appData->ClueNames())) {
        ShowClue({m_Owner, [this] {
                      m_Manager->PlayMissionStoryScene(std::string(AllCluesCollectedNode),
                                                       {m_Owner, [this] { ShowResults(); }});
                  }});
    } else if (player.HasClues(m_Manager->appData->GetClues(m_Rules.gameType))) {
        ShowClue({m_Owner, [this] { PlayThenShowResults(std::string(CompletedAllCluesNode)); }});
    } else if (player.HasPlayedStory(StoryKey(FirstClueKey))) {
        ShowClue({m_Owner, [this] { ShowResults(); }});
    } else {
        // Here the story comes first and the clue message follows it; in the other branches the
        // message is closed before anything else happens.
        player.SetStoryPlayed(StoryKey(FirstClueKey));
        m_Manager->PlayStoryScene(
            std::string(CompletedClueNode),
            {m_Owner, [this] { ShowClue({m_Owner, [this] { ShowResults(); }}); }});
    }
}

void MissionCompletion::PlayThenShowResults(std::string node) {
    m_Manager->PlayStoryScene(std::move(node), {m_Owner, [this] { ShowResults(); }});
}

void MissionCompletion::ShowClue(Action<> onClosed) {
    const auto message = Instantiate<ClueAwardedMessage>(m_Manager->ClueAwardedMessageTemplate,
                                                         m_Manager->canvasTransform);
    const VantrixInfoData& info = m_Manager->appData->GetClueInfo(m_Run.clueName);
    message->SetData(info, m_Manager->appData->GetFamilyBranch(info.branchType));
    message->AnimateIn();
    message->onClosed = std::move(onClosed);
}

void MissionCompletion::ShowResults() {
    // A game scene opened by itself has no post-game screen to show.
    if (m_SkipPostGameMenu || !MiniGameManager::Instance()) {
        // Cleared on use, so that the choice doesn't carry over to the next call.
        m_SkipPostGameMenu = false;
        m_Manager->ReturnToMainMenu();
        return;
    }
    Minigames::MinigameOutputData result(MiniGameManager::GetMinigameSaveID());
    result.SetStars(m_Run.stars);
    for (const auto& [name, value] : m_Run.resultRows)
        result.SetOutputValue(name, value);
    // A result that is neither failed nor passed leaves the message unset.
    if (m_Run.result == MissionResultType::FAILED)
        result.SetMessage("Try Again");
    else if (m_Run.IsPassed())
        result.SetMessage(
            ResourcePathNames::Format(m_Rules.starsText, std::to_string(m_Run.stars)));
    // The buttons' actions are bound to the manager and not to this completion, so they don't rely
    // on it still existing when pressed.
    const Ref<VantrixMiniGameBaseManager> manager = m_Manager;
    // Replay plays the level again, also inside the hub, where the level was handed over once
    // and is loaded again as the options' restart loads it.
    const Action<> replay = manager->isStandalone
                                ? Action<>{manager, &VantrixMiniGameBaseManager::DoLoadGame}
                                : Action<>{manager, &VantrixMiniGameBaseManager::RestartGame};
    // The last action is tied to no object and looks the hub up when it runs, doing nothing if
    // there is none by then.
    MiniGameManager::ShowPostGameUI(result, replay,
                                    {manager, &VantrixMiniGameBaseManager::DoQuitGame},
                                    {Forever, [] {
                                         if (const Ref<MiniGameBase> hub = MiniGameBase::Instance())
                                             hub->QuitGame();
                                     }});
}

}
