#pragma once

#include "minigames/missions/shared/game_messages.h"

namespace Dudu {
class SequenceMotion;
}

// The laser game's HUD: lives, rooms passed, the swipe help, the last-chance banner and the
// alarm flash.
namespace Dudu::MissionLaser {

class MissionLaserLivesInfo : public Vantrix::PulsingNumberInfo {
    LUM_TYPE(MissionLaserLivesInfo)
};

/// Rooms passed, of the level's rooms: "2/5".
class MissionLaserRoomProgressInfo : public Vantrix::PulsingNumberInfo {
public:
    void SetValues(int passed, int total);

private:
    LUM_TYPE(MissionLaserRoomProgressInfo)
};

/// Minutes and seconds, which can pulse red.
class MissionLaserClock : public Vantrix::MissionClock {
    LUM_TYPE(MissionLaserClock)
};

/// "Last chance!": in, a hold of three seconds, and out.
class MissionLaserLastChanceMessage : public Vantrix::MissionGameMessage {
public:
    MissionLaserLastChanceMessage();

private:
    LUM_TYPE(MissionLaserLastChanceMessage)
};

/// A line of help; once its leaving is set, a tap cannot hurry it.
class MissionLaserInfoMessage : public Vantrix::MissionInfoMessage {
    LUM_TYPE(MissionLaserInfoMessage)
};

/// Holds one help line at a time.
class MissionLaserInfoMessagesContainer : public Vantrix::MissionInfoMessagesContainer {
    LUM_TYPE(MissionLaserInfoMessagesContainer)
};

/// The red flash over the screen while the droid is shocked, with its alarm, four times.
class MissionLaserAlarmEffect : public Behaviour {
public:
    Ref<Image> currentImage;

private:
    void OnStart() override;
    void OnFrame() override;

    std::shared_ptr<SequenceMotion> m_FadeMotion;

    LUM_TYPE(MissionLaserAlarmEffect)
};

class MissionLaserHud : public Behaviour {
public:
    Ref<Template> LastChanceMessageTemplate;
    Ref<MissionLaserLivesInfo> livesInfo;
    Ref<MissionLaserRoomProgressInfo> roomProgress;
    Ref<MissionLaserInfoMessagesContainer> infoMessages;
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> contentTransform;

    void SetVisible(bool isVisible);
    void ShowLastChanceMessage(float startDelay);
    void ClearMessages();
    void OnOptionsMenuPress();

private:
    LUM_TYPE(MissionLaserHud)
};

}
