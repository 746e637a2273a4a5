#pragma once

#include "minigames/missions/shared/game_messages.h"

namespace Dudu {
class AlphaCanvasGroupMotion;
class AudioChannel;
}

// The submarine game's messages: where the player is in a level, the hidden mines' warning, the
// time-penalty label and the two screen flashes.
namespace Dudu::Minedive {

/// "Last chance!": in, a hold of a second, and out; it stays, unseen and letting presses through,
/// until its container is cleared.
class MinediveLastChanceMessage : public Vantrix::MissionGameMessage {
public:
    MinediveLastChanceMessage();

private:
    void OnExitComplete() override {}

    LUM_TYPE(MinediveLastChanceMessage)
};

/// A section begins: its number, and how many doors are left before the beacon's.
class MinediveSectionStartGameMessage : public Vantrix::MissionGameMessage {
public:
    Ref<Text> titleTextField;
    Ref<Text> infoTextField;

    MinediveSectionStartGameMessage();
    void SetTitleText(const std::string& text);
    void SetInfoText(const std::string& text);
    void AnimateIn(float startDelay) override;
    void AnimateOut(float startDelay) override;

private:
    LUM_TYPE(MinediveSectionStartGameMessage)
};

/// A section left: its number stamped on the screen.
class MinediveSectionEndGameMessage : public Vantrix::MissionGameMessage {
public:
    Ref<Text> titleTextField;

    MinediveSectionEndGameMessage();
    void SetTitleText(const std::string& text);
    void AnimateIn(float startDelay) override;
    void AnimateOut(float startDelay) override;

private:
    LUM_TYPE(MinediveSectionEndGameMessage)
};

/// The beacon's section is reached.
class MinediveFindBeaconMessage : public Vantrix::MissionGameMessage {
public:
    MinediveFindBeaconMessage();
    void AnimateIn(float startDelay) override;
    void AnimateOut(float startDelay) override;

private:
    LUM_TYPE(MinediveFindBeaconMessage)
};

/// Where a level's progress shows.
class MinediveProgressMessageContainer : public Behaviour {
public:
    Ref<Template> LastChanceMessageTemplate;
    Ref<Template> SectionStartMessageTemplate;
    Ref<Template> SectionCompleteMessageTemplate;
    Ref<Template> GetBeaconMessageTemplate;

    void ShowSectionStartMessage(int sectionNum, int sectionsRemain, int sectionsTotal,
                                 float startDelay);
    void ShowSectionEndMessage(int sectionNum, float startDelay);
    void ShowGetBeaconMessage(float startDelay);
    void ShowLastChanceMessage(float startDelay);
    void ClearAll();

    /// "SECTION 2".
    static std::string SectionTitle(int sectionNum);
    /// "3 doors till beacon sector reached", or the final door's words.
    static std::string DoorsLeftText(int sectionsRemain, int sectionsTotal);

private:
    LUM_TYPE(MinediveProgressMessageContainer)
};

/// The hidden mines' warning: it sounds three times, holds three seconds and fades.
class MinediveWarningMessage : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    bool isInteractionEnabled = true;

    void AnimateIn(float startDelay);
    void AnimateOut(float startDelay);
    void OnEventPress();

private:
    void OnAlarmLooped();

    Ref<AudioChannel> m_Alarm;

    LUM_TYPE(MinediveWarningMessage)
};

class MinediveWarningMessageContaianer : public Behaviour {
public:
    Ref<Template> HiddenMinesMessageTemplate;

    void ShowHiddenMinesMessage(float startDelay);
    void ClearAll() { GetObject()->DestroyChildren(); }

private:
    LUM_TYPE(MinediveWarningMessageContaianer)
};

/// A line that stays while the section has hidden mines.
class MinediveLevelStatusMessage : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;

    void AnimateIn(float startDelay);

private:
    LUM_TYPE(MinediveLevelStatusMessage)
};

class MinediveLevelStatusMessageContainer : public Behaviour {
public:
    Ref<Template> HiddenMinesMessageTemplate;

    void ShowHiddenMinesMessage(float startDelay);
    void ClearAll() { GetObject()->DestroyChildren(); }

private:
    LUM_TYPE(MinediveLevelStatusMessageContainer)
};

/// "-5s": seconds added to the clock, counted up, risen and gone in three seconds.
class MinediveTimePenaltyInfoLabel : public Behaviour {
public:
    Ref<Text> valueTextField;
    int targetValue = 0;

private:
    void OnStart() override;

    LUM_TYPE(MinediveTimePenaltyInfoLabel)
};

/// A flash over the screen that fades by itself, for a hit or for the beacon.
class MinediveScreenFlash : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    float startDelay = 0.1f;
    float duration = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    std::shared_ptr<AlphaCanvasGroupMotion> m_FadeMotion;

    LUM_TYPE(MinediveScreenFlash)
};

class MinediveDamageEffect : public MinediveScreenFlash {
    LUM_TYPE(MinediveDamageEffect)
};

class MinediveBeaconCollectedEffect : public MinediveScreenFlash {
    LUM_TYPE(MinediveBeaconCollectedEffect)
};

/// Lives left in two digits, "03", which bounce when they change.
class MinediveLivesInfo : public Behaviour {
public:
    Ref<Text> numTextField;

    void SetCurrentValue(int value);
    void PlayBounce();

private:
    LUM_TYPE(MinediveLivesInfo)
};

/// The clock, which can show the seconds added to it.
class MinediveClock : public Vantrix::MissionClock {
public:
    Ref<Template> TimePenaltyInfoLabelTemplate;
    Ref<SceneObject> infoContainerTransform;

    void AddTimePenaltyMessage(int currentValue);

private:
    LUM_TYPE(MinediveClock)
};

/// A line of help, whose leaving a later call or a tap can hurry.
class MinediveInfoMessage : public Vantrix::MissionInfoMessage {
public:
    MinediveInfoMessage() { guardsExit = false; }

private:
    LUM_TYPE(MinediveInfoMessage)
};

/// Holds one help line at a time.
class MinediveInfoMessagesContainer : public Vantrix::MissionInfoMessagesContainer {
public:
    void ClearAll() { ClearContents(); }

private:
    LUM_TYPE(MinediveInfoMessagesContainer)
};

}
