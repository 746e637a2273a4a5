#pragma once

#include "minigames/fennick/game_data.h"
#include "minigames/framework/messages/count_up_result_message.h"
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
    /// The balls met with too little clay left for a star.
    bool isFailed = false;
    bool isBestScore = false;
    std::vector<SuperColliderSessionUnlockedCharacterCustomisationData> unlocked;
    /// Stored for 3, 2 and 1 stars.
    std::vector<SuperColliderResultRewardData> resultRewards;
    int ownedOptions = 0;
    int totalOptions = 0;
};

/// The end of a level: the professor, the clay left counting up, the stars, a new record and the
/// ball options won. A level whose balls met with too little clay left says so in its title.
class SuperColliderResultMessage : public Dudu::CountUpResultMessage {
public:
    Ref<Text> clayRemainingTextField;
    Ref<Text> titleTextField;
    std::string failedTitle;
    Ref<SuperColliderResultsGearUnlockedInfoContainer> gearUnlockedInfoContainer;
    Ref<SuperColliderProfessorWendelCharacter> character;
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

protected:
    void OnCreate() override;
    float GetCountTarget() const override;
    float GetCountDuration(float target) const override { return CountDuration(target); }
    float GetShownValue(float count) const override { return float(CountPercent(count)); }
    void ShowValue(float shown) override;
    std::optional<float> GetStarTarget(int tier) const override;
    int GetStars() const override { return summary.stars; }
    bool IsBestScore() const override { return summary.isBestScore; }
    Ref<SceneObject> GetFlashParent() const override;
    void OnPanelArrived() override;
    void OnCountCompleted() override;

private:
    void ShowUnlockedOptions();
    void PlayHit();

    LUM_TYPE(SuperColliderResultMessage)
};

}
