/*
 * Builds a row of letter slots for a word, slides it in and out at the bottom edge, and swaps what
 * each slot shows. SetSlotCount makes the slots and leaves the sizing to FitRow at the end of the
 * frame; after that SetContent replaces a slot's content from a template, labels it and starts its
 * entrance. Motions run on the MotionManager of the object they belong to, one for the row and one
 * for each content, so pausing the row does not pause the letters.
 */
#include "minigames/traps_and_stones/word_progress.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(TrapsAndStones::VavavARevozsLetterProgressContent, Engine::Behaviour,
             Fields(labelTextField))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsLetterProgressContentFilled,
             TrapsAndStones::VavavARevozsLetterProgressContent,
             Fields(contentTransform, highlightImage))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsLetterProgressContentCorrect,
             TrapsAndStones::VavavARevozsLetterProgressContent,
             Fields(StarEffectTemplate, contentTransform, highlightImage))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsLetterProgressContentWrong,
             TrapsAndStones::VavavARevozsLetterProgressContent, Fields(contentTransform))
LUM_DESCRIBE_ENUM(TrapsAndStones::VavavARevozsLetterProgressSlot::ContentType, FILLED, CORRECT,
                  WRONG)
LUM_DESCRIBE(TrapsAndStones::VavavARevozsLetterProgressSlot, Engine::Behaviour,
             Fields(FilledContentTemplate, CorrectContentTemplate, WrongContentTemplate,
                    contentTransform))
LUM_DESCRIBE(TrapsAndStones::VavavARevozsWordProgressInfo, Engine::Behaviour,
             Fields(SlotTemplates, containerTransform, contentTransform, backgroundTransform,
                    horizontalLayoutGroup))

namespace TrapsAndStones {
namespace {

using namespace Dudu;

// How far below its resting place the row waits while out. SetAnimatedOut and AnimateOut share it,
// so a jump out and a slide out end at the same spot.
constexpr float WordPanelOffset = 200;
constexpr float RowHeight = 145;
constexpr float RowPadding = 200;

}

void VavavARevozsLetterProgressContent::SetLabelText(std::string text) {
    labelTextField->SetText(std::move(text));
}

void VavavARevozsLetterProgressContent::SetLabelFont(Typeface font) {
    labelTextField->SetFont(font);
}

// The contents' motions go through this one manager, which is what lets Pause hold them together
// and StartPulse drop them together.
void VavavARevozsLetterProgressContent::AddMotion(MotionPtr motion) {
    GetComponent<MotionManager>()->Add(std::move(motion));
}

void VavavARevozsLetterProgressContent::Pause() {
    GetComponent<MotionManager>()->Pause();
}

void VavavARevozsLetterProgressContent::Resume() {
    GetComponent<MotionManager>()->Resume();
}

void VavavARevozsLetterProgressContentFilled::AnimateIn() {
    contentTransform->SetLocalScale(Vector3::One * 3);
    contentTransform->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(8.0f, 15.0f)});
    // Alpha goes to 0.2 and then to 0.6, 0.3 seconds each, so one glow takes 0.6 seconds. It has
    // no end of its own and lasts until the slot replaces this content.
    const auto glow = MakeSequence(
        {MakeMotion<AlphaImageMotion>({0.3f, Linear::easeNone}, 0.2f, highlightImage),
         MakeMotion<AlphaImageMotion>({0.3f, Linear::easeNone}, 0.6f, highlightImage)});
    glow->repeatTotal = -1;
    AddMotion(
        MakeGroup({MakeMotion<ScaleMotion>({0.3f, Bounce::easeOut}, 1.0f, contentTransform),
                   MakeMotion<RotationMotion>({0.2f}, Vector3{}, contentTransform, true), glow},
                  contentTransform));
}

void VavavARevozsLetterProgressContentCorrect::AnimateIn() {
    contentTransform->SetLocalScale({1.3f, 1.3f, 1});
    contentTransform->SetLocalEulerAngles({0, 0, RandomUtil::GetRangeDirection(10.0f, 15.0f)});
    highlightImage->GetObject()->SetActive(true);
    highlightImage->SetColor(Color::White);
    // The flash holds for 0.15 seconds and fades over 0.5, so the highlight is switched off 0.65
    // seconds after the letter appears. By then its alpha is 0, and switching it off is not seen.
    const auto fade =
        MakeMotion<AlphaImageMotion>({.duration = 0.5f, .startDelay = 0.15f}, 0.0f, highlightImage);
    fade->onComplete = {this, [this] { highlightImage->GetObject()->SetActive(false); }};
    AddMotion(
        MakeGroup({fade, MakeMotion<ScaleMotion>({0.3f, Bounce::easeOut}, 1.0f, contentTransform),
                   MakeMotion<RotationMotion>({0.2f}, Vector3{}, contentTransform, false)},
                  contentTransform));
}

void VavavARevozsLetterProgressContentCorrect::PlayPulse(float startDelay) {
    const auto wait = MakeDelay(startDelay, {this, &Self::StartPulse});
    wait->targetObject = MotionTarget(Ref<VavavARevozsLetterProgressContentCorrect>(this));
    AddMotion(wait);
}

void VavavARevozsLetterProgressContentCorrect::StartPulse() {
    if (StarEffectTemplate)
        Instantiate(StarEffectTemplate, contentTransform);
    highlightImage->SetColor(Color::White.WithAlpha(0.2f));
    highlightImage->GetObject()->SetActive(true);
    // Clear before adding, or the new pulse would be removed as well. An entrance fade still
    // running would otherwise compete for the same alpha, and its completion would switch the
    // highlight off under the pulse.
    GetComponent<MotionManager>()->Clear();
    AddMotion(MotionUtil::FadePulse(0.7f, 0.3f, 10, highlightImage));
}

void VavavARevozsLetterProgressContentWrong::AnimateIn() {
    contentTransform->SetLocalScale({2, 2, 1});
    AddMotion(MakeGroup({MotionUtil::Shake(20, 0.1f, 4, contentTransform),
                         MakeMotion<ScaleMotion>({0.2f, Bounce::easeOut}, 1.0f, contentTransform)},
                        contentTransform));
}

void VavavARevozsLetterProgressSlot::SetEmpty() {
    for (const Ref<SceneObject>& child : contentTransform->GetChildren())
        DestroyNow(child);
}

Ref<VavavARevozsLetterProgressContent>
VavavARevozsLetterProgressSlot::SetContent(ContentType contentType, std::string label,
                                           Typeface fontAsset) {
    // The old content goes first, so a slot holds one content at a time. It also means that the
    // throw below, for a template that is not set or a value outside the enum, leaves the slot
    // empty.
    SetEmpty();
    Ref<Template> chosen;
    switch (contentType) {
    case ContentType::FILLED:
        chosen = FilledContentTemplate;
        break;
    case ContentType::CORRECT:
        chosen = CorrectContentTemplate;
        break;
    case ContentType::WRONG:
        chosen = WrongContentTemplate;
        break;
    }
    if (!chosen)
        throw std::invalid_argument("A letter slot has no content of that kind");
    const auto content = Instantiate<VavavARevozsLetterProgressContent>(chosen, contentTransform);
    content->SetLabelText(std::move(label));
    content->SetLabelFont(fontAsset);
    content->AnimateIn();
    // Letters start at up to three times their size and spill over their neighbours, so the newest
    // slot is put last to draw on top. This does not shift the row because FitRow has switched the
    // layout group off by then; fill slots after that has happened. GetSlot is not affected
    // either, since slots keeps its own order.
    GetObject()->SetAsLastSibling();
    return content;
}

void VavavARevozsWordProgressInfo::OnCreate() {
    // Read once, before anything has moved the row. The positions in and out are worked out from
    // it, so they do not drift however often the row slides.
    containerOriginPosition = containerTransform->GetAnchoredPosition();
}

void VavavARevozsWordProgressInfo::ResetToStart() {
    for (const Ref<SceneObject>& child : contentTransform->GetChildren())
        Destroy(child);
    // A bounce from PlayScaleBounce may be cut off halfway by the Clear below, which would leave
    // the row stretched for the next word.
    containerTransform->GetObject()->SetLocalScale(Vector3::One);
    containerTransform->SetAnchoredPosition(containerOriginPosition);
    GetComponent<MotionManager>()->Clear();
}

void VavavARevozsWordProgressInfo::SetAnimatedOut() {
    containerTransform->SetAnchoredPosition(containerOriginPosition + Vector2{0, -WordPanelOffset});
}

void VavavARevozsWordProgressInfo::Slide(Vector2 target, float seconds, float startDelay,
                                         bool easeIn, Action<> onComplete) {
    const auto slide =
        MakeMotion<AnchoredPositionMotion>({.duration = seconds,
                                            .ease = easeIn ? Back::easeIn : Back::easeOut,
                                            .startDelay = startDelay},
                                           target, containerTransform);
    // The first parameter is the overshoot. With the usual back formula, 1 draws the row back by
    // 1/27 of the way before it leaves, about 7 units up on a drop of 200.
    if (easeIn)
        slide->SetEaseParams(1, 0);
    slide->onComplete = std::move(onComplete);
    GetComponent<MotionManager>()->Add(slide);
}

void VavavARevozsWordProgressInfo::AnimateIn(float startDelay, Action<> onComplete) {
    Slide(containerOriginPosition, 0.5f, startDelay, false, std::move(onComplete));
}

void VavavARevozsWordProgressInfo::AnimateOut(float startDelay, Action<> onComplete) {
    Slide(containerOriginPosition + Vector2{0, -WordPanelOffset}, 0.2f, startDelay, true,
          std::move(onComplete));
}

void VavavARevozsWordProgressInfo::PlayScaleBounce() {
    GetComponent<MotionManager>()->Add(MotionUtil::ScalePulse(Vector3{0.1f, 0.025f, 0}, 0.35f, 3,
                                                              containerTransform->GetObject()));
}

void VavavARevozsWordProgressInfo::SetSlotCount(int value) {
    // FitRow switched this off for the previous word, and the new slots need it to be placed.
    horizontalLayoutGroup->SetEnabled(true);
    for (const Ref<SceneObject>& child : contentTransform->GetChildren())
        DestroyNow(child);
    slots.clear();
    std::vector<Ref<Template>> designs;
    // Deals the designs out in turn and shuffles them afterwards, so none is used more than once
    // oftener than another: 3 templates and 5 slots give 0, 1, 2, 0, 1 in random order. The empty
    // check also keeps the remainder below from dividing by zero, and the row then has no slots.
    for (int i = 0; i < value && !SlotTemplates.empty(); ++i)
        designs.push_back(SlotTemplates[size_t(i) % SlotTemplates.size()]);
    RandomUtil::Shuffle(designs);
    for (const Ref<Template>& design : designs)
        slots.push_back(Instantiate<VavavARevozsLetterProgressSlot>(design, contentTransform));
    // Measuring waits for the end of the frame, when the new slots are in place. Code that relies
    // on the row's final size has to wait as well.
    Dudu::ComponentExtensions::WaitForFrameEnd(this, {this, &Self::FitRow});
}

void VavavARevozsWordProgressInfo::FitRow() {
    float width = 0;
    for (const Ref<SceneObject>& child : contentTransform->GetChildren()) {
        if (const Ref<RectTransform> rect = child->GetRect())
            width += rect->GetWidth();
    }
    // Five slots 100 wide with a spacing of 10 give 500 + 40, and the padding makes 740. An empty
    // row has to skip this step, because size() - 1 is unsigned and would wrap to a huge number.
    if (const auto row = horizontalLayoutGroup.As<LineLayout>(); row && !slots.empty())
        width += row->GetSpacing() * float(slots.size() - 1);
    GetObject()->GetRect()->SetSize({width + RowPadding, RowHeight});
    // Laid out once more at the new size, and then held, so that the slots' own animations
    // cannot move their neighbours.
    Layout::Rebuild(GetObject());
    horizontalLayoutGroup->SetEnabled(false);
}

// Holds the slide and the bounce of the row itself; each letter's content has its own Pause.
void VavavARevozsWordProgressInfo::Pause() {
    GetComponent<MotionManager>()->Pause();
}

void VavavARevozsWordProgressInfo::Resume() {
    GetComponent<MotionManager>()->Resume();
}

}
