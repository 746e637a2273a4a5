/*
 * Declares the object that turns numbered story events into actions of the carpet ride, such as
 * tutorial messages, gems, camera moves and HUD changes. An event reaches one of the private
 * handlers together with its node's data. Handlers for the two gem groups pass a group id on to a
 * shared method. A handler that has to hold the story back uses `Wait` first, and `Resume` later
 * lets it go on, so the two belong together.
 */
#pragma once

#include "minigames/carpet_ride/game_data.h"
#include "minigames/framework/brand/brand_story_resolver.h"

namespace Dudu {
class TutorialMessage;
}

namespace Tellmoor::MagicCarpetRide {

class MagicCarpetRideGameManager;

/// Gives the carpet ride's story events their meaning. Most serve the tutorial: a wait hides and
/// locks the story, lets the player fly, and lets the story go on once the thing asked for is done.
class MagicCarpetRideStoryEventResolver : public Dudu::BrandStoryEventResolver {
public:
    /// After the story's own events.
    enum EventId {
        // The values are written out and run without a gap from 6 to 33. A new event can take 34
        // at the end, and inserting one does not shift the rest.
        HIDE_HUD = 6,
        SHOW_HUD = 7,
        HIGHLIGHT_WISH_BUTTON = 8,
        SHOW_TOUCH_CONTROLS_MESSAGE = 9,
        SCORE_SCORE = 10,
        SHOW_MOVE_TO_TARGET_MESSAGE = 11,
        SHOW_GEMS_1 = 12,
        SHOW_GEMS_2 = 13,
        WAIT_FOR_GEMS_COLLECTED_1 = 14,
        WAIT_FOR_GEMS_COLLECTED_2 = 15,
        MOVE_CAMERA_TO_SPAWNER = 16,
        WAIT_FOR_MOVED_TO_TARGET = 17,
        MOVE_CAMERA_TO_TARGET = 18,
        CAMERA_FOLLOW_CHARACTER = 19,
        SET_BACKGROUND_FRAME_HIDDEN = 20,
        SET_BACKGROUD_FRAME_SHOWN = 21,
        SET_BACKGROUND_BARS_HIDDEN = 22,
        SET_ROOM_BULLET_SPAWNERS_ACTIVATED = 23,
        WAIT_FOR_BULLET_SPAWNER_FIRE_STARTED = 24,
        SHOW_COLLECT_GEMS_MESSAGE = 25,
        SHOW_SCORE_COMBO_UI = 26,
        PLAYER_HUD_HIDDEN = 27,
        PLAYER_HUD_SHOWN = 28,
        WAIT_FOR_WISH_USED = 29,
        PLAYER_WISH_STATUS_HUD_HIDDEN = 30,
        PLAYER_WISH_STATUS_HUD_SHOWN = 31,
        PLAYER_SPECIAL_LOCKED = 32,
        PLAYER_SPECIAL_UNLOCKED = 33,
    };
    enum ConditionId { IS_TOUCH_CONTROLS = 1 };

    Ref<Template> TutorialMessageTemplate;
    Ref<Template> MoveTargetTemplate;

    void Startup() override;
    Ref<Dudu::TutorialMessage> ShowTutorialMessage(const std::string& label, Vector2 position);
    void RemoveAllTutorialMessages();

private:
    using Data = Decisions::Story::StoryNodeEventData;

    // These overrides are private here, yet calls through the base class still reach them, because
    // access is checked against the type the caller uses.
    void OnDestroy() override;
    void SetGameInteractionEnabled(bool value) override;
    void SetGamePaused(bool paused) override;
    void SetCharacterAlignment(const Data& data);
    void HideHud(const Data&);
    void ShowHud(const Data&);
    void HighlightWishButton(const Data&);
    void ShowTouchControlsMessage(const Data&);
    void ShowScoreUI(const Data&);
    void ShowMoveToTargetMessage(const Data&);
    // The two gem handlers ignore the event's data and differ just in the id they pass on, so a
    // fix in `ShowGems` reaches both groups.
    void ShowGems1(const Data&) { ShowGems("gems1"); }
    void ShowGems2(const Data&) { ShowGems("gems2"); }
    // The id has to match the one in `ShowGems1`, or the story would wait for other gems than
    // those it showed. Change both together.
    void WaitForGemsCollected1(const Data&) { WaitForGems("gems1"); }
    void WaitForGemsCollected2(const Data&) { WaitForGems("gems2"); }
    void MoveCameraToSpawner(const Data&);
    void WaitForMovedToTarget(const Data&);
    void MoveCameraToTarget(const Data&);
    void CameraFollowCharacter(const Data&);
    void SetRoomBulletSpawnersActivated(const Data&);
    void WaitForBulletSpawnerFireStarted(const Data&);
    void ShowCollectGemsMessage(const Data&);
    void ShowScoreComboUI(const Data&);
    void PlayerHudHidden(const Data&);
    void PlayerHudShown(const Data&);
    void WaitForWishUsed(const Data&);
    void PlayerWishStatusHudHidden(const Data&);
    void PlayerWishStatusHudShown(const Data&);
    void PlayerSpecialLocked(const Data&);
    void PlayerSpecialUnlocked(const Data&);

    // The class declares no field for the manager; a handler that needs it asks for it here.
    static Ref<MagicCarpetRideGameManager> Manager();
    void ShowGems(std::string_view id);
    void WaitForGems(std::string_view id);
    /// Hides and locks the story until `Resume`.
    void Wait();
    /// After `delay`, the story shows again and goes on.
    void Resume(float delay);
    void FollowRider();
    void OnWishFrame();

    // State that has to last from one event or callback to a later one lives in these members,
    // since a handler's locals are gone when it returns.
    float m_WishTime = 0;
    int m_GemsSinceMessage = 0;
    Vector3 m_CameraReturn;

    LUM_TYPE(MagicCarpetRideStoryEventResolver)
};

}
