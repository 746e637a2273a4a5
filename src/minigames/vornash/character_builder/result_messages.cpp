/*
 * Supplies the count-up panel with the numbers of the play that has just ended. The base class
 * asks for target, duration, stars and best mark through overrides, and these read the game
 * manager's session on each call instead of keeping a copy. The passed variant also takes its star
 * thresholds from the level's rewards and answers each star with confetti and a shake.
 */
#include "minigames/vornash/character_builder/result_messages.h"

#include "engine/ui/text/text.h"
#include "minigames/framework/effects/scene_effects.h"
#include "minigames/vornash/base/confetti_cannon.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/template_manager.h"

LUM_DESCRIBE(Vornash::How2Make::How2MakeResultMessage, Dudu::CountUpResultMessage,
             Fields(scoreTextField, characterNameContainerTransform))
LUM_DESCRIBE(Vornash::How2Make::How2MakeResultPassedMessage,
             Vornash::How2Make::How2MakeResultMessage, Fields(ConfettiCannonTemplate, cannonCount),
             Methods(AddShake))
LUM_DESCRIBE(Vornash::How2Make::How2MakeResultFailedMessage,
             Vornash::How2Make::How2MakeResultMessage)

namespace Vornash::How2Make {

namespace {

// Seconds that the count of a zero score takes.
constexpr float CountMinTime = 0.3f;
constexpr float ConfettiShake = 20;
constexpr float ShakeTime = 0.25f;

}

// Without a manager this returns one shared default session, so callers get a valid reference
// either way.
const How2MakeSessionData& How2MakeResultMessage::Session() const {
    static const How2MakeSessionData none;
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    return manager ? manager->sessionData : none;
}

void How2MakeResultMessage::OnCreate() {
    CountUpResultMessage::OnCreate();
    // Sets the text and stars to zero before the count begins, which happens only once the panel
    // has arrived.
    ShowValue(0);
    if (starResultContainer)
        starResultContainer->SetCurrentValue(0);
    const Ref<How2MakeTemplateManager> templates = How2MakeTemplateManager::Instance();
    if (characterNameContainerTransform && templates)
        if (const Ref<Template> label =
                templates->GetCharacterLabelTemplate(Session().characterType))
            Instantiate(label, characterNameContainerTransform);
}

float How2MakeResultMessage::GetCountTarget() const {
    return Session().score;
}

float How2MakeResultMessage::GetCountDuration(float target) const {
    // The time grows with the score, and scores above 100 take no longer than 100. A score of 50
    // counts for 0.3 + 3.7 × 0.5 = 2.15 seconds with the usual maximum of 4, and for 1.15 seconds
    // on the failed message with its maximum of 2.
    return Math::Lerp(CountMinTime, CountMaxTime(), Math::Clamp01(target / 100));
}

void How2MakeResultMessage::ShowValue(float shown) {
    if (scoreTextField)
        scoreTextField->SetText(fmt::format("{:.1f}%", shown));
}

int How2MakeResultMessage::GetStars() const {
    return Session().stars;
}

bool How2MakeResultMessage::IsBestScore() const {
    return Session().isBestScore;
}

std::optional<float> How2MakeResultPassedMessage::GetStarTarget(int tier) const {
    // The rewards are listed from three stars down, so the first star is the last reward.
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    if (!manager)
        return std::nullopt;
    const std::vector<How2MakeResultRewardData>& rewards = manager->levelData.resultRewards;
    // With three rewards, tier 0 reads index 2 and tier 2 reads index 0. With only two rewards,
    // tier 2 gives -1 and so has no target.
    const int index = int(rewards.size()) - 1 - tier;
    if (index < 0 || index >= int(rewards.size()))
        return std::nullopt;
    return rewards[index].passTarget;
}

void How2MakeResultPassedMessage::ShowConfettiCannon() {
    // Adds the number of cannons actually returned, so the total grows with every star reached.
    cannonCount +=
        int(ConfettiCannon::FireFromBothEdges(ConfettiCannonTemplate, GetObject()).size());
    AddShake(ConfettiShake);
}

void How2MakeResultPassedMessage::AddShake(float shakeAmount) {
    Dudu::CameraShakeEffect::AddTo(GetObject(), shakeAmount, ShakeTime);
}

}
