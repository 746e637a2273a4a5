#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "minigames/fennick/game_data.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/messages/result_parts.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
class LayoutGroup;
class Text;
}

namespace Dudu {
class AudioChannel;
class MotionManager;
class NumberMotion;
}

namespace Fennick {

class SuperColliderGameManager;
class SuperColliderProfessorWendelCharacter;

/// One ball option won in this attempt, popping into the gear box.
class SuperColliderUnlockCustomisationItem : public Dudu::ResultPanelPart {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> shadowObject;
    Ref<SceneObject> containerTransform;
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> effectObject;

    void SetContent(CharacterFeatureType featureType, const std::string& id);
    void SetVisible(bool value);
    void AnimateIn(float startDelay);
    void SetToFront() { GetObject()->SetAsLastSibling(); }

    LUM_TYPE(SuperColliderUnlockCustomisationItem)
};

/// The box below the score that shows the ball options this attempt won.
class SuperColliderResultsGearUnlockedInfoContainer : public Dudu::ResultPanelPart {
public:
    Ref<Template> UnlockCustomisationItemTemplate;
    Action<> onAnimateInComplete;
    Ref<Animator> currentAnimator;
    Ref<LayoutGroup> layoutGroup;
    Ref<SceneObject> unlockedContainerTransform;
    Ref<Text> progressTextField;
    std::vector<Ref<SuperColliderUnlockCustomisationItem>> unlockCustomisationItems;

    /// "3 OF 12 COLLECTED".
    void SetProgress(int owned, int total);
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void AddContent(CharacterFeatureType featureType, const std::string& id);
    void PlayTransitionIn();
    void OnAnimEventOnUnlocked();
    void OnAnimEventOnContentShown();
    void Pause() override;
    void Resume() override;

private:
    Routine PopItemsIn();

    LUM_TYPE(SuperColliderResultsGearUnlockedInfoContainer)
};

/// What the panel shows: the attempt, the thresholds of the level that was played, and the ball
/// options owned.
struct SuperColliderResultSummary {
    float clayUsed = 0;
    float clayTotal = 0;
    int stars = 0;
    bool isBestScore = false;
    std::vector<SuperColliderSessionUnlockedCharacterCustomisationData> unlocked;
    /// Stored for 3, 2 and 1 stars.
    std::vector<SuperColliderResultRewardData> resultRewards;
    int ownedOptions = 0;
    int totalOptions = 0;
};

/// The end of a passed level: the professor, the clay left counting up, the stars, a new record
/// and the ball options won.
class SuperColliderResultMessage : public Dudu::ResultMessage,
                                   public Dudu::IPauseable,
                                   public ClickHandler {
public:
    static constexpr int MaxCountSpeed = 3;

    Ref<Template> ScreenFlashTemplate;
    Ref<Text> clayRemainingTextField;
    Ref<Dudu::StarResultContainer> starResultContainer;
    Ref<SuperColliderResultsGearUnlockedInfoContainer> gearUnlockedInfoContainer;
    Ref<Dudu::ResultItem> scoreResultItem;
    Ref<Dudu::NewRecordMessage> newRecordMessage;
    Ref<SuperColliderProfessorWendelCharacter> character;
    bool isScoreAnimatingIn = false;
    std::shared_ptr<Dudu::NumberMotion> scoreMotion;
    SuperColliderResultSummary summary;

    /// The attempt just played, scored against the level it played.
    static SuperColliderResultSummary Summarise(const SuperColliderGameManager& manager);
    /// The share of clay left, 0 to 1.
    static float ResultValue(float clayUsed, float clayTotal);
    /// Seconds the counter takes to reach `value`.
    static float CountDuration(float value);
    /// The percentage shown for a counter value, rounded up.
    static int CountPercent(float value);

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    void AnimateInResults();
    void PlayScreenFlash(float duration, float startDelay);
    void OnPointerClick(const PointerEvent& pointer) override;
    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

private:
    void ShowUnlockedOptions();
    void OnPanelArrived();
    void OnCountUpdate();
    void OnCountComplete();
    void PlayScoreLoop();
    void PlayHit();

    Vector3 m_PanelOrigin;
    std::array<bool, 3> m_TierReached{};
    Ref<Dudu::AudioChannel> m_ScoreLoop;

    LUM_TYPE(SuperColliderResultMessage)
};

}
