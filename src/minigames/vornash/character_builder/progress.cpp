/*
 * Turns a finished play into changes of the game's save. Recording works on one local copy of the
 * player data: the old result is compared with the session first, events and unlocks are queued on
 * the way, and the best values are raised and saved last, so the order of the steps matters. The
 * tutorial's end and its stories sit in the brand save, which is loaded and written separately.
 */
#include "minigames/vornash/character_builder/progress.h"

namespace Vornash::How2Make {

namespace {

using EventType = How2MakePlayerEventType;

/// The tutorial's own nodes; the menu's nodes are not among them.
constexpr std::array TutorialStories = {
    StoryNames::REMEMBER_CHARACTER_APPEARANCE,
    StoryNames::MAKING_CHARACTER,
    StoryNames::FIRST_PIECE_ADDED,
    StoryNames::FIRST_CHARACTER_COMPLETED,
    StoryNames::FIRST_CHARACTER_PERFECT_RESULT,
    StoryNames::FIRST_CHARACTER_GOOD_RESULT,
    StoryNames::FIRST_CHARACTER_BAD_RESULT,
};

// Counts the results at full stars, taking `now` as one of them although its stars are raised only
// later. `now` is matched by address, so it must be an element of `player.levelResults`, not a
// copy. With two older results at full stars and `now` still at two stars, the count is 3.
int CompletedCount(const How2MakePlayerData& player, const Dudu::GamePlayerLevelResultData& now) {
    int count = 0;
    for (const Dudu::GamePlayerLevelResultData& result : player.levelResults)
        if (&result == &now || result.statusScore == GameConstants::maxStars)
            ++count;
    return count;
}

}

PlayRecordOutcome How2MakeProgress::RecordPlay(const How2MakeDataAsset& gameData,
                                               const How2MakeLevelData& played, int currentLevel,
                                               DifficultyOption difficulty,
                                               How2MakeSessionData& session) {
    How2MakePlayerData player = How2MakeUtils::GetPlayer();
    // A reference into the local `player`: what is written through it lasts only because
    // `SavePlayer` stores the whole copy below.
    auto& result = player.GetOrAddLevelResult(0, currentLevel, difficulty);
    ++result.playCount;
    ++session.playCount;
    const bool isThreeStars = session.stars == GameConstants::maxStars;
    if (isThreeStars && result.statusScore != GameConstants::maxStars)
        player.QueueEvent(EventType::CHARACTER_COMPLETED, int(played.characterType));

    PlayRecordOutcome outcome;
    if (!result.hasPassed && session.IsResultPassed()) {
        // The last level has no successor, so the step is capped: with a highest id of 5, passing
        // level 5 gives min(6, 5) = 5.
        const int next = std::min(currentLevel + 1, gameData.GetMaxLevelId());
        // If the next level has already been passed on this difficulty, `nextLevel` stays empty
        // and the saved selection is left alone.
        if (!player.HasPassedLevel(0, next, difficulty))
            outcome.nextLevel = player.selectedLevelId = next;
        result.hasPassed = true;
        session.newLevelPassed = true;
    }

    // Playing again skips the menu that shows the unlocks, so one may still be waiting.
    if (session.IsResultPassed())
        for (const How2MakeLevelData& level : gameData.levels)
            if (level.unlockedByCharacter == played.characterType &&
                !player.HasUnlockedCharacter(level.characterType) &&
                !player.HasEvent(EventType::CHARACTER_UNLOCKED, int(level.characterType)))
                player.QueueEvent(EventType::CHARACTER_UNLOCKED, int(level.characterType));

    // The count was raised above, so a first play has 1 here and is not called a new best. The old
    // best must still be in place for this comparison.
    if (result.playCount > 1 && session.score > result.bestScore)
        session.isBestScore = true;

    // True only the first time this result gets its three stars, because `statusScore` is raised
    // further down.
    if (isThreeStars && result.statusScore < GameConstants::maxStars) {
        player.QueueEvent(EventType::CHARACTERS_COMPLETE_CHANGED, int(session.characterType));
        if (CompletedCount(player, result) == gameData.GetPlayableLevelsCount())
            player.QueueEvent(EventType::ALL_CHARACTERS_COMPLETED, 0);
    }
    // Taking the larger value keeps a weaker replay from lowering what was reached before.
    result.bestScore = std::max(result.bestScore, session.score);
    result.statusScore = std::max(result.statusScore, session.stars);
    How2MakeUtils::SavePlayer(player);

    // The tutorial counts as done after any recorded play, passed or not.
    if (played.isTutorial)
        How2MakeBrandUtil::SaveTutorialComplete(GameType::HOW_2_MAKE);
    return outcome;
}

void How2MakeProgress::ResetTutorialProgress() {
    How2MakePlayerData player = How2MakeUtils::GetPlayer();
    player.RemoveMessageShown({HelpMessageNames::DRAG_PART, HelpMessageNames::ROTATION_HELP});
    How2MakeUtils::SavePlayer(player);

    // The one-time help is in the game's save and the rest in the brand save, hence the second
    // load and save.
    Dudu::BrandPlayerGameData brand = How2MakeBrandUtil::GetPlayer();
    brand.RemoveTutorialComplete(int(GameType::HOW_2_MAKE));
    std::vector<std::string> keys;
    for (const char* node : TutorialStories)
        keys.push_back(How2MakeBrandUtil::StoryKey(node));
    brand.RemoveStoryPlayed(keys);
    How2MakeBrandUtil::SavePlayer(brand);
}

bool How2MakeProgress::AreAllCharactersUnlocked(const How2MakeDataAsset& gameData,
                                                const How2MakePlayerData& player) {
    // Disabled levels count as fulfilled, so a locked character there does not hold the answer
    // back; an empty list gives true.
    return std::ranges::all_of(gameData.levels, [&](const How2MakeLevelData& level) {
        return !level.isEnabled || player.HasUnlockedCharacter(level.characterType);
    });
}

}
