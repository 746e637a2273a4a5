#pragma once

#include "engine/physics2d/collider2d.h"
#include "minigames/escape_ride/scene_contracts.h"
#include "minigames/framework/brand/brand_story_resolver.h"

namespace Dudu {
class PressButton;
class TutorialMessage;
class TutorialUIArrow;
}

namespace Dudu::Gorvane::EscapeQuelmont {

class GameHelpMessage;
class Laser;
class LaserActivationTrigger;
class SceneEventTrigger;

/// Gives the ride's story events their meaning. Most serve the first ride's tutorial: a wait hides
/// and locks the story while the rider rides to a marked spot of the track or knocks a Vorpuff
/// off, and the hints show captions, light up the touch buttons and point at the lasers and the
/// Vorpuffs. Only the story's own pause and resume events stop and start the ride.
class EscapeQuelmontStoryEventResolver : public Dudu::BrandStoryEventResolver {
public:
    /// After the story's own events.
    enum EventId {
        WAIT_FOR_GAME_STARTED = 9,
        SHOW_VORPUFF_HERE_MESSAGE = 10,
        WAIT_FOR_VORPUFF_REMOVED = 11,
        HIDE_HUD = 12,
        SHOW_HUD = 13,
        WAIT_FOR_JUMP = 14,
        WAIT_FOR_LASER = 15,
        HIGHLIGHT_ACCELERATION_BUTTONS = 16,
        HIGHLIGHT_SPIN_BUTTONS = 17,
        SHOW_LASER_HERE_MESSAGE = 18,
        ADD_ACCELERATION_KEYS_PRESS_MESSAGE = 19,
        ADD_SPIN_KEYS_PRESS_MESSAGE = 20,
        HIGHLIGHT_TAP_VORPUFF_MESSAGE = 21,
        SET_BACKGROUND_FRAME_HIDDEN = 22,
        SET_BACKGROUND_FRAME_SHOWN = 23,
        SET_BACKGROUND_BARS_HIDDEN = 24,
    };
    enum ConditionId { IS_TOUCH_CONTROLS = 1 };

    Ref<Template> TutorialMessageTemplate;
    Ref<Template> TutorialUIArrowTemplate;

    void Startup() override;

    /// Under the HUD's messages, at that anchored position; the caller animates it in.
    Ref<TutorialMessage> ShowTutorialMessage(const std::string& label, Vector3 position);
    Ref<TutorialUIArrow> ShowTutorialArrow(Ref<RectTransform> parentTransform,
                                           Vector3 anchoredPosition, Quaternion localRotation);
    void RemoveAllTutorialMessages();

private:
    /// What one hint or wait keeps while it listens: the listener itself, and what it changes.
    struct Step {
        Action<> listener;
        /// A second event that ends the step.
        Action<> endListener;
        Ref<TutorialMessage> message;
        std::vector<Ref<PressButton>> buttons;
        Ref<TutorialUIArrow> arrow;
        Ref<GameHelpMessage> helpMessage;
        Ref<LaserActivationTrigger> laserTrigger;
        Ref<Laser> laser;
    };

    void OnDestroy() override;
    void SetGameInteractionEnabled(bool value) override;
    void SetGamePaused(bool paused) override;

    void SetCharacterAlignment(const EventData& eventData);
    void WaitForGameStarted(const EventData&);
    void WaitForJump(const EventData&);
    void WaitForLaser(const EventData&);
    void WaitForVorpuffRemoved(const EventData&);
    void ShowVorpuffHereMessage(const EventData&);
    void ShowLaserHereMessage(const EventData&);
    void HideHud(const EventData&);
    void ShowHud(const EventData&);
    void HighlightAccelerationButtons(const EventData&);
    void HighlightSpinButtons(const EventData&);
    void AddAccelerationKeysPressMessage(const EventData&);
    void AddSpinKeysPressMessage(const EventData&);
    void HighlightTapVorpuffsMessage(const EventData&);

    /// Hides and locks the story, and takes its messages away.
    void Hold();
    void Release();
    /// Holds the story until the rider first enters the track's trigger of that id.
    Ref<SceneEventTrigger> HoldUntilTrigger(std::string_view id);
    Step& NewStep();
    /// The events of the game manager that end a hint: the throttle and the brake, or the spin.
    std::vector<Event<>*> AccelerationEvents() const;
    std::vector<Event<>*> SpinEvents() const;
    void HighlightButtons(std::vector<Ref<PressButton>> buttons, std::vector<Event<>*> events);
    void AddKeysPressMessage(const std::string& text, std::vector<Event<>*> events);
    /// The help marker of that id nearest to the rider, hidden ones too; none without one.
    Ref<GameHelpMessage> NearestHelpMessage(std::string_view id) const;

    /// Each lives as long as the resolver, and its listener no longer than the resolver.
    std::vector<std::unique_ptr<Step>> m_Steps;

    LUM_TYPE(EscapeQuelmontStoryEventResolver)
};

/// Plays a story node once for each player, the first time the rider rides through it.
class PlayStoryEventTrigger : public Behaviour, public TriggerListener2D, public ISceneResettable {
public:
    bool isTriggered = false;
    std::string storyNodeName;

    void InitialiseReset() override {}
    void ResetToStart() override { isTriggered = false; }

private:
    void OnOverlapBegin(Ref<Collider2D> other) override;

    LUM_TYPE(PlayStoryEventTrigger)
};

}
