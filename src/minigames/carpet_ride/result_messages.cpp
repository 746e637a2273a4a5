/*
 * Fills the two result panels from the game's session data and moves them in and out. `OnStart`
 * calls the panel's own `Fill`; `AnimateIn` then raises the panel from below, with hooks at its
 * start and end that the passed panel uses to hold back and reveal its status message.
 * `AnimateOut` drops the panel, destroys the whole message and calls the caller back.
 */
#include "minigames/carpet_ride/result_messages.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/character_select.h"
#include "minigames/carpet_ride/game_manager.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"
#include "minigames/framework/util/if_present.h"

LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideResultMessage, Dudu::ResultMessage,
             Fields(starResultContainer, characterContainer))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideResultPassedMessage,
             Tellmoor::MagicCarpetRide::MagicCarpetRideResultMessage,
             Fields(titleTextField, scoreTextField, playAgainButtonTextField, resultStatusMessage))
LUM_DESCRIBE(Tellmoor::MagicCarpetRide::MagicCarpetRideResultFailedMessage,
             Tellmoor::MagicCarpetRide::MagicCarpetRideResultMessage, Fields(reamingTimeTextField))

namespace Tellmoor::MagicCarpetRide {

namespace {

using namespace Dudu;

// How far below its resting place the panel starts and ends, in anchored units.
constexpr float Drop = 400;
// The highest number of seconds that the failed panel shows.
constexpr int LongestTime = 999;

Ref<MotionManager> ResultMotionsOf(Ref<Component> component) {
    // The manager is added on first use, so the message object need not carry one; later calls get
    // the same one.
    return component->GetObject()->GetOrAddComponent<MotionManager>();
}

}

void MagicCarpetRideResultMessage::OnStart() {
    Fill();
}

void MagicCarpetRideResultMessage::AnimateIn() {
    OnAnimateInStarted();
    // The panel's present position is taken as its resting place, so it must stand there when this
    // is called. From a place of (0, 50) it starts at (0, -350) and rises back to (0, 50).
    const Vector2 place = panelTransform->GetAnchoredPosition();
    panelTransform->SetAnchoredPosition(place + Vector2(0, -Drop));
    backgroundImage->SetAlpha(0);
    const auto group = MakeGroup({MakeMotion<UIPositionMotion>({0.4f}, place, panelTransform),
                                  MakeMotion<AlphaImageMotion>({1}, 0.6f, backgroundImage)},
                                 this);
    group->onComplete = {this, [this] { OnAnimateInEnded(); }};
    ResultMotionsOf(this)->Add(group);
    // The character is optional, here and in both `Fill` methods.
    if (characterContainer)
        characterContainer->AnimateIn(0.5f);
    if (IsPassed())
        IfPresent::PlayAudio(*this, "show");
    IfPresent::PlayAudio(*this, "whooshIn");
}

void MagicCarpetRideResultMessage::AnimateOut(Action<> onComplete) {
    const Vector2 place = panelTransform->GetAnchoredPosition();
    const auto drop =
        MakeMotion<UIPositionMotion>({0.2f}, place + Vector2(0, -Drop), panelTransform);
    // The panel is hidden as soon as its own drop ends, without waiting for the rest of the group.
    drop->onComplete = {this, [this] { panelTransform->GetObject()->SetActive(false); }};
    const auto group = MakeGroup({drop, MakeMotion<AlphaImageMotion>({0.3f}, 0, backgroundImage),
                                  MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 0, panelCanvasGroup)},
                                 this);
    // `onComplete` is captured by copy because the parameter is gone by the time the group ends.
    // Destruction is requested before the callback runs, so the callback should not count on this
    // message.
    group->onComplete = {this, [this, onComplete] {
                             Destroy(GetObject());
                             onComplete();
                         }};
    IfPresent::PlayAudio(*this, "whooshOut");
    ResultMotionsOf(this)->Add(group);
}

void MagicCarpetRideResultPassedMessage::Fill() {
    const auto manager = MagicCarpetRideGameManager::Instance();
    const MagicCarpetRideSessionData& s = manager->sessionData;
    const MagicCarpetRideLevelData& played = manager->gameData->GetLevel(s.playedLevelId);
    titleTextField->SetText(fmt::format("Level {} Completed", played.num));
    scoreTextField->SetText(StringUtil::ToNumber(float(s.totalScore)) + " pts");
    starResultContainer->SetCurrentValue(s.stars);
    if (characterContainer)
        characterContainer->SetCharacter(s.characterType);
    // Stars and the reward flag are kept for the animation hooks, which run later and do not read
    // the session again.
    m_Stars = s.stars;
    // The level played, not the next one that a first pass has already moved on to.
    m_HasRewards = played.hasResultRewards;
    if (!resultStatusMessage)
        return;
    if (!m_HasRewards) {
        resultStatusMessage->SetVisible(false);
        return;
    }
    resultStatusMessage->SetVisible(true);
    // With three stars there is no higher score to aim for, so no target is worked out.
    if (s.stars >= 3) {
        resultStatusMessage->ShowTargetReachedInfoMessage();
        return;
    }
    std::vector<MagicCarpetRideResultRewardData> rewards =
        manager->gameData->GetLevelRewards(s.playedLevelId, played.difficulty);
    // Most stars first, so the front entry holds the score to aim for: entries of 1, 2 and 3 stars
    // with scores 100, 200 and 300 give 300. The text names 3 stars outright, so the top entry has
    // to be the three-star one. The sort works on a local list and leaves the game data's order
    // alone.
    std::ranges::stable_sort(rewards, std::greater<>(), &MagicCarpetRideResultRewardData::stars);
    // Without rewards the score text stays as it was, though the target message is still shown.
    if (!rewards.empty())
        resultStatusMessage->SetScoreResultText(
            fmt::format("Get a score of <color=red>{}+ pts</color> to collect 3 stars",
                        StringUtil::ToNumber(float(rewards.front().score))));
    resultStatusMessage->ShowScoreTargetInfoMessage();
}

void MagicCarpetRideResultPassedMessage::OnAnimateInStarted() {
    // The status message waits out of view while the panel rises, and `OnAnimateInEnded` brings it
    // in. The flag is false until `Fill` has run, so `Fill` must come before `AnimateIn`.
    if (m_HasRewards && resultStatusMessage)
        resultStatusMessage->SetAnimatedOut();
}

void MagicCarpetRideResultPassedMessage::OnAnimateInEnded() {
    if (!m_HasRewards || !resultStatusMessage)
        return;
    if (m_Stars >= 3)
        resultStatusMessage->PlayBounceAnimateIn();
    else
        resultStatusMessage->PlayFadeAnimateIn();
}

void MagicCarpetRideResultFailedMessage::Fill() {
    const auto manager = MagicCarpetRideGameManager::Instance();
    const MagicCarpetRideSessionData& s = manager->sessionData;
    // Rounded up, then capped: 12.1 shows as "13s" and 1200.4 as "999s". The number is the time
    // the ride took.
    const int seconds = std::min(int(std::ceil(s.passedTime)), LongestTime);
    reamingTimeTextField->SetText(fmt::format("{}s", seconds));
    starResultContainer->SetCurrentValue(s.stars);
    if (characterContainer)
        characterContainer->SetCharacter(s.characterType);
}

}
