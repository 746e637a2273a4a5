#pragma once

#include "minigames/brinkwell/base/brinkwell_base.h"
#include "minigames/brinkwell/base/story_tutorial.h"
#include "minigames/brinkwell/fire_rescue/game_data.h"

namespace Dudu {
class DelayedCallbackBehaviour;
class TutorialHighlightArea;
class TutorialPointerArrow;
}

namespace Brinkwell::FireRescue {

class CharacterAreaTrigger;
class ExtinguisherPickupArea;
class FireRescueGameManager;
class FireTarget;
class Pickup;
class PickupDropArea;

/// The fire rescue's story scenes. Their events pause the game, hide the HUD and the story's
/// frame, light up the character's bars, bring the drill's cabinet, bin and barrels into the room,
/// and hold the story while the player does each step of the drill, with a note that follows
/// what the player is doing; at start their conditions say which difficulty is still to finish.
class FireRescueStoryEventResolver : public BrinkwellHudStoryEventResolver<FireRescueGameManager> {
public:
    /// After the brand's own events.
    enum EventId {
        WAIT_FOR_MOVE_TO_POSITION = 8,
        WAIT_FOR_FIRE_EXTINGUISHER_COLLECTED = 9,
        WAIT_FOR_FIRES_PUT_OUT = 10,
        WAIT_FOR_BOMB_COLLECTED = 11,
        WAIT_FOR_MOVE_TO_EXIT = 12,
        SET_BACKGROUND_FRAME_HIDDEN = 13,
        SET_BACKGROUND_FRAME_SHOWN = 14,
        SET_BACKGROUND_BARS_HIDDEN = 15,
        SET_BACKGROUND_BARS_SHOWN = 16,
        HIGHLIGHT_HEALTH_BAR = 17,
        HIGHLIGHT_EXTINGUISHER_BAR = 18,
        SHOW_BOMBS = 19,
        WAIT_FOR_ALL_BOMBS_COLLECTED = 20,
        HIDE_CHARACTER_INFO_HIGHLIGHTS = 21,
        SHOW_HIGHLIGHTED_MOVEMENT_AREA = 22,
        SHOW_EXTINGUISHER_PICKUP_AREA = 23,
        WAIT_FOR_FIRE_ALARM_RING = 24,
    };

    struct MarkerArrowId {
        static constexpr char MOVE_AREA[] = "moveArea";
        static constexpr char EXTINGUISHER[] = "extinguisher";
        static constexpr char BOMB[] = "bomb";
    };
    struct FloorTileId {
        static constexpr char EXTINGUISHER_PICKUP_AREA[] = "extinguisher pickup area";
        static constexpr char BOMB_DROP_OFF_AREA[] = "bomb drop off area";
    };
    struct HighlightAreaId {
        static constexpr char MOVE_AREA[] = "move area";
        static constexpr char DROP_BOMB_AREA[] = "drop bomb area";
        static constexpr char COLLECT_EXTINGUISHER[] = "collect extinguisher";
    };
    struct TriggerAreaId {
        static constexpr char MOVE_AREA[] = "move area";
    };

    static constexpr Vector2 MessagePosition{0, -670};
    static constexpr Vector2 MarkerAnchorOffset{0, 40};
    static constexpr float RevealRise = 0.3f;

    Ref<Dudu::TutorialMessage> tutorialMessage;
    /// Bobs over the cabinet, the bin and the door while the drill sends the player to them.
    Ref<Template> pointerArrowTemplate;

    void Startup() override;

    /// The game takes no input while the story shows.
    void StoryPlay(const Decisions::Story::StoryNodeEventData& eventData);
    void SetBackgroundBarsShown(const Decisions::Story::StoryNodeEventData& eventData);
    void HighlightPlayerHealthBar(const Decisions::Story::StoryNodeEventData& eventData);
    void HighlightExtinguisherBar(const Decisions::Story::StoryNodeEventData& eventData);
    void HideCharacterInfoHighlights(const Decisions::Story::StoryNodeEventData& eventData);
    void ShowHighlighedMovementArea(const Decisions::Story::StoryNodeEventData& eventData);
    void ShowExtinguisherPickupArea(const Decisions::Story::StoryNodeEventData& eventData);
    void ShowBombs(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitForMoveToPosition(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitForFireExtinguisherCollected(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitForAlaramRing(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitForFiresPutOut(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitForBombCollected(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitForAllBombsCollected(const Decisions::Story::StoryNodeEventData& eventData);
    void WaitForMoveToExit(const Decisions::Story::StoryNodeEventData& eventData);

    Ref<Dudu::TutorialMessage> ShowTutorialMessage(std::string label, Vector2 position);
    void RemoveAllTutorialMessages();

    /// The texts that the drill's notes follow, for keys or for touch.
    static std::string MoveText(bool isTouch);
    static std::string RequestText(bool isTouch);
    static std::string PickupExtinguisherText(bool isTouch);
    static std::string PickupBarrelText(bool isTouch);
    static std::string DropText(bool isTouch);
    static std::string DepositText(bool isTouch);

protected:
    void OnDestroy() override;

private:
    FireRescueGameManager& Manager() const;
    bool IsTouch() const;
    void BeginWait();
    void EndWaitAfter(float seconds);
    /// Changes the note only when its text differs, with a pulse.
    void FollowText(const std::string& text);
    void StopAllSteps();
    void RevealDrop(Ref<SceneObject> object, float startDelay, float duration,
                    Action<> onStart = {}, Action<> onComplete = {});
    void Flash();
    Ref<Dudu::TutorialHighlightArea> HighlightArea(std::string_view id) const;
    Ref<CharacterAreaTrigger> TriggerArea(std::string_view id) const;
    Ref<ExtinguisherPickupArea> FirstPickupArea() const;
    Ref<PickupDropArea> FirstDropArea() const;
    /// One arrow at a time, standing at the thing and bobbing `height` up the screen from it; a
    /// second call for the same thing keeps the arrow as it bobs.
    void ShowPointerArrow(const Ref<SceneObject>& over, float height);
    void HidePointerArrow();

    void OnMoveAreaEntered();
    void OnMoveStarted();
    void FollowRequestText();
    void OnActionButtonFirstPress();
    void OnRequestStarted();
    void OnRequestCompleted();
    void FollowExtinguisherPickupText();
    void OnPickupStarted(Ref<Pickup> pickup);
    void OnAlarmHudIn();
    void OnFireIntensified();
    void FollowFireText();
    void OnFireTargetRemoved(Ref<FireTarget> target);
    void CheckFiresLeft();
    void FollowBarrelText();
    void OnBarrelPickupStarted(Ref<Pickup> pickup);
    void OnBinCollectStarted();
    void OnRoomDoorOpened();
    void OnRoomDoorClosed();

    Ref<Dudu::TutorialHighlightArea> m_HighlightArea;
    Ref<CharacterAreaTrigger> m_TriggerArea;
    Ref<ExtinguisherPickupArea> m_PickupArea;
    Ref<PickupDropArea> m_DropArea;
    Ref<Pickup> m_Extinguisher;
    Ref<Dudu::TutorialPointerArrow> m_PointerArrow;
    Ref<Dudu::DelayedCallbackBehaviour> m_LabelTimer;

    LUM_TYPE(FireRescueStoryEventResolver)
};

}
