#pragma once

// The HUD's panels that follow the race: the cash still in the bank, the time until the robber
// reaches it, and the map of the way to the bank with the rider on it.

#include "engine/animation/animator/animator.h"
#include "engine/render/particles.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/vornash/vehicle_chase/game_data.h"

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Dudu {
class AudioChannel;
}

namespace Vornash::ZoboRacers {

/// The cash in the bank while the robber empties it, with money flying off and an alarm.
class ZoboRacersMoneyInBankInfo : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> valueTextField;
    Ref<SceneObject> particleSystemObject;
    /// Their emitters are spread over the number.
    std::vector<Ref<Particles>> particleSystems;

    /// "$ 10,000,000".
    void SetCurrentValue(int value);
    void SetVisible(bool value);
    void StartEffects();
    void StopEffects();
    /// The alarm sounds three times.
    void PlaySiren();
    void StopSiren();
    void ResetToStart();

private:
    Ref<Dudu::AudioChannel> m_Siren;
    int m_SirenLoops = 0;

    LUM_TYPE(ZoboRacersMoneyInBankInfo)
};

/// The seconds until the robber reaches the bank, between two flashing sirens.
class ZoboRacersTimeToRobberyInfo : public Behaviour, public Dudu::IPauseable {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> timeTextField;
    Ref<Animator> leftSirenAnimator;
    Ref<Animator> rightSirenAnimator;
    /// "{0}" takes the whole seconds.
    std::string timeLabel = "{0}<voffset=-4px><size=45>s</font></voffset>";

    void SetCurrentValue(float seconds);
    void SetVisible(bool value);
    void ResetToStart();
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;

    LUM_TYPE(ZoboRacersTimeToRobberyInfo)
};

struct CharacterPortraitTemplateItem {
    CharacterType characterType = CharacterType::NONE;
    Ref<Template> Template;

    LUM_RECORD(CharacterPortraitTemplateItem)
};

/// The rider's portrait on the map.
class ZoboRacersDistanceMapPlayerCharacter : public Behaviour {
public:
    std::vector<CharacterPortraitTemplateItem> CharacterTemplates;
    Ref<SceneObject> containerTransform;

    void SetContent(CharacterType characterType);
    void ResetToStart();

    LUM_TYPE(ZoboRacersDistanceMapPlayerCharacter)
};

/// The way from the police yard to the bank, filled as far as the rider has come.
class ZoboRacersDistanceMapProgressBar : public Behaviour, public Dudu::IPauseable {
public:
    Ref<RectTransform> startTransform;
    Ref<RectTransform> endTransform;
    Ref<RectTransform> fillMaskTransform;
    Ref<RectTransform> playerCharacterTransform;
    Ref<ZoboRacersDistanceMapPlayerCharacter> mapPlayerCharacter;
    Ref<RectTransform> containerTransform;
    Ref<Dudu::MotionManager> motionManager;

    /// 0 at the start, 1 at the bank.
    void SetCurrentValue(float value);
    void SetPlayerPosition(float value);
    void ResetToStart();
    void PlayAnimateOut(float startDelay);
    void Pause() override { motionManager->Pause(); }
    void Resume() override { motionManager->Resume(); }

private:
    void OnCreate() override;

    Vector2 m_FillMaskSizeDelta;
    Vector2 m_ContainerOrigin;

    LUM_TYPE(ZoboRacersDistanceMapProgressBar)
};

}
