#pragma once

// The robber's panel on the HUD: his portrait, which a power effect changes, and the speech
// bubble with what he is up to.

#include "minigames/framework/pauseable.h"
#include "minigames/vornash/vehicle_chase/player.h"

namespace Engine {
class Animator;
class CanvasGroup;
}

namespace Dudu {
class MotionManager;
}

namespace Vornash::ZoboRacers {

enum class DrGribbleCharacterMessageType {
    GOING_TO_BANK = 0,
    ROBBED_BANK = 1,
    ROBBING_BANK = 2,
    ZOBO_POW_INKED = 3,
    ZOBO_POW_BRICK_WALL = 4,
    ZOBO_POW_FROZEN = 5,
    ZOBO_POW_RAINBOWS = 6,
    ZOBO_POW_LOVE = 7,
    ZOBO_POW_HUGS = 8,
};

struct MessageTemplateItem {
    DrGribbleCharacterMessageType messageType = DrGribbleCharacterMessageType::GOING_TO_BANK;
    Ref<Template> Template;

    LUM_RECORD(MessageTemplateItem)
};

struct ZoboPowCharacterPortraitTemplateItem {
    ZoboPowAffectType powType = ZoboPowAffectType::BRICK_WALL;
    Ref<Template> Template;

    LUM_RECORD(ZoboPowCharacterPortraitTemplateItem)
};

/// The robber's face, which may move by an animator of its own.
class ZoboRacersDrGribbleCharacterPortrait : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Animator> currentAnimator;

    void Pause() override;
    void Resume() override;

    LUM_TYPE(ZoboRacersDrGribbleCharacterPortrait)
};

/// The robber's face under a power effect: inked, walled in, frozen and so on.
class ZoboRacersDrGribbleZoboPowCharacterPortrait : public ZoboRacersDrGribbleCharacterPortrait {
public:
    Ref<SceneObject> activeHighlight;
    Ref<SceneObject> targetTransform;

    LUM_TYPE(ZoboRacersDrGribbleZoboPowCharacterPortrait)
};

/// The robber's speech bubble: one message at a time.
class ZoboRacersDrGribbleCharacterMessagesContainer : public Behaviour, public Dudu::IPauseable {
public:
    std::vector<MessageTemplateItem> MessageTemplates;
    Ref<SceneObject> containerTransform;
    Ref<CanvasGroup> canvasGroup;

    void SetContent(DrGribbleCharacterMessageType messageType);
    void ClearContents();
    void PlayBounce();
    /// Shrinks away, then lets its message go; it stays small until it is reset.
    void AnimateOut(float startDelay);
    void SetVisible(bool value);
    void ResetToStart();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    /// His words wait while a line of the race's story stands over the track, whose bubble
    /// would cover them, and come back once it has been read.
    void OnLateFrame() override;

    Ref<Dudu::MotionManager> m_Motions;
    bool m_IsVisible = true;

    LUM_TYPE(ZoboRacersDrGribbleCharacterMessagesContainer)
};

/// The robber's panel at the HUD's right: his portrait and his speech bubble.
class ZoboRacersDrGribbleCharacterInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Template> ActivatedMessageTemplate;
    Ref<Template> DefaultCharacterPortraitTemplate;
    std::vector<ZoboPowCharacterPortraitTemplateItem> ZoboPowCharacterPortraitTemplates;
    /// Holds the current portrait.
    Ref<SceneObject> containerTransform;
    /// Where a power line ends.
    Ref<SceneObject> targetTransform;
    Ref<ZoboRacersDrGribbleCharacterPortrait> portrait;
    Ref<ZoboRacersDrGribbleCharacterMessagesContainer> messagesContainer;

    void ResetToStart();
    Ref<ZoboRacersDrGribbleCharacterPortrait> SetCharacterPortaitToDefault();
    Ref<ZoboRacersDrGribbleCharacterPortrait>
    SetCharacterPortraitToZoboPow(ZoboPowAffectType powType);
    /// Off to the right.
    void PlayAnimateOut(float startDelay);
    void PlayShake();
    void PlayBounce();
    /// The burst over the portrait as a power arrives; `onComplete` once it has played.
    void PlayActivatedMessage(Action<> onComplete);
    void RemoveActivatedMessage();
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    Ref<ZoboRacersDrGribbleCharacterPortrait> ShowPortrait(Ref<Template> portraitTemplate);

    Vector3 m_ContainerOrigin;
    Ref<Dudu::MotionManager> m_Motions;

    LUM_TYPE(ZoboRacersDrGribbleCharacterInfo)
};

}
