#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/pointer/pointer_event.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/tutorial/tutorial_overlays.h"
#include "minigames/missions/hub/vantrix_data.h"
#include "minigames/missions/shared/scene_lookup.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

// The submarine's program: the commands the player puts in slots, the buttons that add them and
// run them, the speed toggle, the sonar button, and the small effects of that panel.
namespace Dudu::Minedive {

enum class MinediveCommandType {
    NONE = -1,
    LEFT = 0,
    RIGHT = 1,
    UP = 2,
    DOWN = 3,
    WAIT = 4,
    ATTACK = 5
};

/// One command as the submarine plays it, for one time step.
struct MinediveCommandData {
    MinediveCommandType type = MinediveCommandType::NONE;
    int powerValue = 1;

    LUM_RECORD(MinediveCommandData)
};

struct MinediveCommandListTemplateItem {
    MinediveCommandType commandType = MinediveCommandType::NONE;
    Ref<Template> Template;

    LUM_RECORD(MinediveCommandListTemplateItem)
};

struct SubmarineBadgeTemplateItem {
    Vantrix::FamilyBranchType branchType = Vantrix::FamilyBranchType::NONE;
    Ref<Template> Template;

    LUM_RECORD(SubmarineBadgeTemplateItem)
};

/// The pieces that the submarine game makes as it goes: the submarine, the marker labels, the
/// program's items and the family badges on the hull.
class MinediveTemplateManager : public Behaviour,
                                public Vantrix::SceneLookup<MinediveTemplateManager> {
public:
    Ref<Template> SubmarineTemplate;
    Ref<Template> ItemMarkerInfoTemplate;
    std::vector<MinediveCommandListTemplateItem> commandListItems;
    std::vector<SubmarineBadgeTemplateItem> badgeTemplateItems;

    /// Throws for a command without an item.
    Ref<Template> GetCommandItem(MinediveCommandType commandType) const;
    /// Throws for a branch without a badge.
    Ref<Template> GetBadgeTemplate(Vantrix::FamilyBranchType branchType) const;

private:
    LUM_TYPE(MinediveTemplateManager)
};

/// A command in the program, which a tap takes out.
class MinediveCommandListItem : public Behaviour, public ClickHandler {
public:
    Event<> onPressed;
    MinediveCommandType commandType = MinediveCommandType::NONE;

private:
    void OnPointerClick(const PointerEvent& pointer) override { onPressed(); }

    LUM_TYPE(MinediveCommandListItem)
};

/// One numbered place of the program.
class MinediveCommandItemSlot : public Behaviour {
public:
    Ref<SceneObject> contentTransform;
    Ref<Text> numTextField;
    /// One execution runs this slot.
    bool isEngaged = false;
    bool hasCommand = false;

    /// Whether the item was moved in.
    bool SetCommand(Ref<MinediveCommandListItem> commandItem);
    void RemoveCommand();
    void SetIsEnaged(bool value) { isEngaged = value; }
    void SetNumText(const std::string& text);
    bool HasCommand() const { return hasCommand; }
    Ref<MinediveCommandListItem> CommandItem() const;
    MinediveCommandType CommandType() const;

private:
    LUM_TYPE(MinediveCommandItemSlot)
};

/// The program: numbered slots, of which the top ones run at one execution while those below
/// hold commands for later. Commands always fill the top slots without gaps.
class MinediveCommandList : public Behaviour {
public:
    /// A command was added.
    Event<> onChanged;
    Ref<Template> CommandSlotTemplate;
    /// A flash over each command as it joins the program; none adds it unmarked.
    Ref<Template> PowerChangeEffectTemplate;
    Ref<AudioClip> removeAudioClip;
    Ref<SceneObject> containerTransform;
    std::vector<Ref<MinediveCommandItemSlot>> slots;
    float itemHeight = 100;

    void ResetToStart();
    void SetSlots(int length);
    void SetEnagedSlots(int count);
    void AddCommmand(MinediveCommandType commandType);
    void RemoveEnagedCommands();
    void ClearAllCommands();
    /// Closes the gaps, keeping the commands' order.
    void InvalidateCommands();
    std::vector<MinediveCommandData> EnagedCommands() const;
    bool IsEnagedCommandsFull() const;
    bool HasAvailableSlots() const;
    bool IsEmpty() const;

private:
    void RemoveByTap(Ref<MinediveCommandListItem> item);

    LUM_TYPE(MinediveCommandList)
};

/// A button of one command.
class MinediveCommandOptionButton : public Behaviour, public ClickHandler {
public:
    Ref<AudioClip> clickAudioClip;
    Event<MinediveCommandType> onPressed;
    MinediveCommandType commandType = MinediveCommandType::NONE;
    bool isInteractionEnabled = false;

    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }

private:
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(MinediveCommandOptionButton)
};

/// The six command buttons, which fill the program.
class MinediveCommandInputPanel : public Behaviour {
public:
    Ref<MinediveCommandList> commandList;
    Ref<MinediveCommandOptionButton> moveUpButton;
    Ref<MinediveCommandOptionButton> moveDownButton;
    Ref<MinediveCommandOptionButton> moveLeftButton;
    Ref<MinediveCommandOptionButton> moveRightButton;
    Ref<MinediveCommandOptionButton> moveAttackButton;
    Ref<MinediveCommandOptionButton> moveHoldButton;

    void SetInteractionEnabled(bool value);
    void OnEventCommandPress(MinediveCommandType commandType);

private:
    LUM_TYPE(MinediveCommandInputPanel)
};

/// The attack command's panel, shown where a section allows attacks.
class MinediveAttackCommandPanel : public Behaviour {
public:
    Ref<SceneObject> contentObject;

    void AnimateIn(float startDelay);
    void SetVisible(bool value);

private:
    void OnCreate() override;

    Vector3 m_OriginPosition;

    LUM_TYPE(MinediveAttackCommandPanel)
};

/// Runs the program; it pulses while the program runs.
class MinediveExecuteButton : public Behaviour, public ClickHandler {
public:
    Event<> onPressed;
    Ref<AudioClip> clickAudioClip;
    bool isInteractionEnabled = false;
    Ref<Image> overlayImage;

    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    void PlayBounce();
    void PlayPulse();
    void StopPulse();

private:
    void OnCreate() override;
    void OnPointerClick(const PointerEvent& pointer) override;

    LUM_TYPE(MinediveExecuteButton)
};

/// How many times the program has run: "07".
class MinediveExecuteAttemptInfo : public Behaviour {
public:
    Ref<Text> numTextField;

    void SetCurrentValue(int value);
    void PlayBounce();

private:
    LUM_TYPE(MinediveExecuteAttemptInfo)
};

/// Normal or fast.
class MinediveSpeedOptionButton : public Behaviour, public ClickHandler {
public:
    Event<> onPressed;
    /// 0 normal, 1 fast.
    int currentValue = 0;
    bool isInteractionEnabled = true;
    std::vector<Ref<SceneObject>> icons;
    Ref<SceneObject> iconObject;

    void SetCurrentValue(int value);
    void Invalidate();
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    LUM_TYPE(MinediveSpeedOptionButton)
};

/// The sonar: a press sends a pulse, after which the bar refills before the next.
class MinediveSonarButton : public Behaviour, public ClickHandler {
public:
    Event<> onPressed;
    Ref<SceneObject> fillTransform;
    Ref<Image> fillImage;
    bool isInteractionEnabled = true;
    /// The refill runs only while this is set.
    bool isActive = true;
    bool isReady = true;
    bool isAnimatedIn = false;
    float passedTime = 0;
    /// Seconds to refill.
    float waitTime = 10;
    Ref<Text> valueTextField;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> overlayObject;

    /// The uses left: "x2".
    void SetCurrentValue(int value);
    void SetEnaged(bool value);
    void ResetTime();
    void SetInActive();
    void AnimateIn();
    void AnimateOut();
    void SetVisible(bool value) { GetObject()->SetActive(value); }
    void ResetToStart();
    void PlayBounce();
    void PlayShake();
    void SetInteractionEnabled(bool value) { isInteractionEnabled = value; }
    void SetBarValue(float value);
    void OnPointerClick(const PointerEvent& pointer) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vector2 m_OriginPosition;

    LUM_TYPE(MinediveSonarButton)
};

/// The sonar's overlay, glowing while a pulse is under way.
class MinediveSonarEngagedOverlay : public Behaviour {
public:
    Ref<Image> overlayImage;
    float passedTime = 0;
    float pulseSpeed = 4;
    float minAlpha = 0.3f;
    float alphaOffset = 0.5f;

private:
    void OnFrame() override;

    LUM_TYPE(MinediveSonarEngagedOverlay)
};

/// A fade over the screen that goes by itself.
class MinediveSonarEffect : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    float startDelay = 0.1f;
    float duration = 0.5f;

private:
    void OnStart() override;
    void OnFrame() override;

    MotionPtr m_Fade;

    LUM_TYPE(MinediveSonarEffect)
};

/// A flash over a command item, gone in a fifth of a second.
class MinediveCommandItemPowerChangeEffect : public Behaviour {
public:
    Ref<Image> backgroundImage;

private:
    void OnCreate() override;
    void OnFrame() override;

    MotionPtr m_Fade;

    LUM_TYPE(MinediveCommandItemPowerChangeEffect)
};

/// An arrow that hops to point at part of the panel.
class MinediveTutorialArrow : public TutorialUIArrow {
    LUM_TYPE(MinediveTutorialArrow)
};

/// Rocks a label to and fro.
class MinediveUILabelShake : public Behaviour {
public:
    /// Degrees.
    float shakeAmount = 5;
    float shakeSpeed = 8;
    float position = 0;

private:
    void OnFrame() override;

    LUM_TYPE(MinediveUILabelShake)
};

}
