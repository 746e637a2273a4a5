/*
 * Feeds a finished day's figures to the counting result panel. OnCreate copies the manager's
 * session and level data into summary once, and the overrides answer the base class from that
 * copy. The manager is looked up again only for the flash's parent and the closing music, and both
 * cope with its absence.
 */
#include "minigames/job_board/result_message.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/job_board/game_manager.h"

LUM_DESCRIBE(Tullova::BabysitterHeroesResultMessage, Dudu::CountUpResultMessage,
             Fields(cashTextField, titleLabel, titleIcon, lostTitle, lostIcon))

namespace Tullova {
namespace {

constexpr float CountMinTime = 0.3f;
constexpr float CountMaxTime = 2;
/// The cash that takes the longest count.
constexpr float CountLongestCash = 500;

// The cast drops the fraction, so a count at 12.9 shows $12 and a dollar appears only once it is
// fully reached.
std::string CashText(float cash) {
    return fmt::format("${}", int(cash));
}

}

BabysitterHeroesResultSummary
BabysitterHeroesResultMessage::Summarise(const BabysitterHeroesGameManager& manager) {
    return {.cash = manager.sessionData.cash,
            .stars = manager.sessionData.stars,
            .isBestScore = manager.sessionData.isBestScore,
            .resultRewards = manager.levelData.resultRewards};
}

// Cash of 250 is half of 500 and takes 0.3 + 1.7 * 0.5 = 1.15 seconds; zero or less takes 0.3, and
// 500 or more takes 2.
float BabysitterHeroesResultMessage::CountDuration(float cash) {
    return Math::Lerp(CountMinTime, CountMaxTime, Math::Clamp01(cash / CountLongestCash));
}

void BabysitterHeroesResultMessage::OnCreate() {
    CountUpResultMessage::OnCreate();
    if (cashTextField)
        cashTextField->SetText(CashText(0));
    if (starResultContainer)
        starResultContainer->SetCurrentValue(0);
    // Without a manager, summary keeps its defaults, so the stars stay 0 and the check below picks
    // the lost title and icon.
    if (BabysitterHeroesGameManager::IsAvailable())
        summary = Summarise(*BabysitterHeroesGameManager::Instance());
    if (summary.stars <= 0 && titleLabel && titleIcon) {
        titleLabel->SetText(lostTitle);
        titleIcon->SetSprite(lostIcon);
    }
}

void BabysitterHeroesResultMessage::ShowValue(float shown) {
    if (cashTextField)
        cashTextField->SetText(CashText(shown));
}

// No value means that the level stores no such tier.
std::optional<float> BabysitterHeroesResultMessage::GetStarTarget(int tier) const {
    if (tier >= int(summary.resultRewards.size()))
        return std::nullopt;
    return float(summary.resultRewards[tier].passTarget);
}

Ref<SceneObject> BabysitterHeroesResultMessage::GetFlashParent() const {
    if (BabysitterHeroesGameManager::IsAvailable())
        if (const Ref<SceneObject> canvas =
                BabysitterHeroesGameManager::Instance()->canvasTransform)
            return canvas;
    return CountUpResultMessage::GetFlashParent();
}

void BabysitterHeroesResultMessage::OnCountCompleted() {
    if (!BabysitterHeroesGameManager::IsAvailable())
        return;
    const Ref<BabysitterHeroesGameManager> manager = BabysitterHeroesGameManager::Instance();
    manager->PlayMusic(manager->gameResultsLoopMusicAudioClip, 1, true, true);
}

}
