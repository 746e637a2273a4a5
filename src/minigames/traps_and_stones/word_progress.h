#pragma once

#include "engine/ui/text/font.h"
#include "minigames/framework/motion/motion.h"
#include "minigames/framework/pauseable.h"
#include "minigames/traps_and_stones/game_data.h"

namespace Engine {
class Image;
class LayoutGroup;
class Text;
}

namespace TrapsAndStones {

/// What a slot shows: a letter picked, and then whether it was right.
class VavavARevozsLetterProgressContent : public Behaviour, public Dudu::IPauseable {
public:
    Ref<Text> labelTextField;

    void SetLabelText(std::string text);
    void SetLabelFont(Typeface font);
    virtual void AnimateIn() {}
    void Pause() override;
    void Resume() override;

protected:
    void AddMotion(Dudu::MotionPtr motion);

    LUM_TYPE(VavavARevozsLetterProgressContent)
};

/// A letter picked and not yet judged: it drops in and glows.
class VavavARevozsLetterProgressContentFilled : public VavavARevozsLetterProgressContent {
public:
    Ref<SceneObject> contentTransform;
    Ref<Image> highlightImage;

    void AnimateIn() override;

    LUM_TYPE(VavavARevozsLetterProgressContentFilled)
};

/// A right letter, which flashes, and pulses with stars when the word is done.
class VavavARevozsLetterProgressContentCorrect : public VavavARevozsLetterProgressContent {
public:
    Ref<Template> StarEffectTemplate;
    Ref<SceneObject> contentTransform;
    Ref<Image> highlightImage;

    void AnimateIn() override;
    void PlayPulse(float startDelay);

private:
    void StartPulse();

    LUM_TYPE(VavavARevozsLetterProgressContentCorrect)
};

/// A wrong letter, which shakes.
class VavavARevozsLetterProgressContentWrong : public VavavARevozsLetterProgressContent {
public:
    Ref<SceneObject> contentTransform;

    void AnimateIn() override;

    LUM_TYPE(VavavARevozsLetterProgressContentWrong)
};

/// One letter's place in the row.
class VavavARevozsLetterProgressSlot : public Behaviour {
public:
    enum class ContentType { FILLED = 0, CORRECT = 1, WRONG = 2 };

    Ref<Template> FilledContentTemplate;
    Ref<Template> CorrectContentTemplate;
    Ref<Template> WrongContentTemplate;
    Ref<SceneObject> contentTransform;

    void SetEmpty();
    Ref<VavavARevozsLetterProgressContent> SetContent(ContentType contentType, std::string label,
                                                      Typeface fontAsset);

    LUM_TYPE(VavavARevozsLetterProgressSlot)
};

/// The current word as a row of letter slots along the bottom of the screen.
class VavavARevozsWordProgressInfo : public Behaviour, public Dudu::IPauseable {
public:
    std::vector<Ref<Template>> SlotTemplates;
    Ref<RectTransform> containerTransform;
    Ref<SceneObject> contentTransform;
    Ref<SceneObject> backgroundTransform;
    Ref<LayoutGroup> horizontalLayoutGroup;
    std::vector<Ref<VavavARevozsLetterProgressSlot>> slots;

    void ResetToStart();
    void SetAnimatedOut();
    void AnimateIn(float startDelay, Action<> onComplete = {});
    void AnimateOut(float startDelay, Action<> onComplete = {});
    void PlayScaleBounce();
    void SetSlotCount(int value);
    /// An index outside the row throws.
    Ref<VavavARevozsLetterProgressSlot> GetSlot(int index) const { return slots.at(index); }
    void Pause() override;
    void Resume() override;

private:
    void OnCreate() override;
    void FitRow();
    void Slide(Vector2 target, float seconds, float startDelay, bool easeIn, Action<> onComplete);

    Vector2 containerOriginPosition;

    LUM_TYPE(VavavARevozsWordProgressInfo)
};

}
