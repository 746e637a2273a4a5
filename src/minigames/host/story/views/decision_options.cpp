/*
 * Builds a decision's option buttons, stacks them, animates them and reports the pick to the story
 * manager. A click leads to SelectDecision, which locks the list and the story's interaction,
 * animates the buttons and, after a pause, hands the option over. Buttons build their own motions,
 * and the list groups these with itself as target, so that Clear can remove them together. Heights
 * depend on text and font size, so a change of either needs a new layout.
 */
#include "minigames/host/story/views/decision_options.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/host/story/story_manager.h"
#include "minigames/host/story/views/dialogue_message.h"
#include "minigames/host/story/views/story_motions.h"

LUM_DESCRIBE(Decisions::DefaultButton, Engine::Behaviour, Fields(onClick, isInteractive))
LUM_DESCRIBE(Decisions::Story::DecisionOptionButton, Decisions::DefaultButton,
             Fields(labelText, numText, canvasGroup, rowLayoutGroup, maxWidth))
LUM_DESCRIBE(Decisions::Story::DecisionOptionsList, Engine::Behaviour,
             Fields(DecisionOptionTemplate, contentTransform, canvasGroup, startY, padding,
                    horizAlign))

void Decisions::DefaultButton::OnPointerClick(const PointerEvent&) {
    // SetInteractable works through this test: listeners stay attached while clicks are dropped.
    if (isInteractive)
        onClick();
}

namespace Decisions::Story {
namespace {

constexpr Vector3 SlideDistance{100, 0, 0};
constexpr float SlideSeconds = 0.3f;
constexpr float SecondsBetweenButtons = 0.2f;
constexpr float DisabledAlpha = 0.5f;
constexpr Dudu::MotionTiming PickRises{0.2f, Dudu::Back::easeIn, 0.2f};
constexpr Dudu::MotionTiming PickSprings{0.3f, Dudu::Elastic::easeOut};
constexpr Vector3 PickStretch{1.3f, 1, 1};
constexpr float PauseAfterPick = 0.3f;

}

void DecisionOptionButton::OnCreate() {
    // The unscaled size, kept so that SetFontSizeOption scales from it each time: with 40 and a
    // factor of 1.5, two calls both give 60, not 60 and then 90.
    fontSize = labelText->GetFontSize();
}

void DecisionOptionButton::SetData(const StoryNodeOptionData& option) {
    optionData = option;
    FitToText();
}

void DecisionOptionButton::SetNum(int number) {
    numText->SetText(std::to_string(number));
}

void DecisionOptionButton::SetFontSizeOption(StoryFontSizeOption option) {
    labelText->SetFontSize(fontSize * StoryConstants::FontSizeFactor(option));
    FitToText();
}

void DecisionOptionButton::FitToText() {
    FitLabelToText(labelText, optionData.text, maxWidth);
    // Brings the height up to date for the list, whose layout reads it through GetDisplayHeight.
    Layout::Rebuild(GetObject());
}

void DecisionOptionButton::SetAlignment(StoryMessageHorizAlign align) {
    AlignAtTop(*GetRect(), align);
}

void DecisionOptionButton::SetRowLayoutPadding(const Insets& padding) {
    rowLayoutGroup->SetPadding(padding);
}

void DecisionOptionButton::SetIcon(Ref<Template> IconTemplate, Vector3 localPosition) {
    Instantiate(IconTemplate, GetObject())
        ->GetRect()
        ->SetAnchoredPosition({localPosition.x, localPosition.y});
}

void DecisionOptionButton::SetVisible(bool visible) {
    // Alpha, instead of the base class's SetActive, keeps the object active. Showing also lifts
    // the half alpha of SetDisabled.
    canvasGroup->SetAlpha(visible ? 1 : 0);
}

void DecisionOptionButton::SetDisabled() {
    canvasGroup->SetAlpha(DisabledAlpha);
}

Dudu::MotionPtr DecisionOptionButton::AnimateIn(float duration, float startDelay) {
    // The current position is the goal, so the button must be laid out first. It starts 100 units
    // to the left, while AnimateOut leaves to the right.
    const auto slide = MotionUtil::SlideFrom(
        GetObject(), GetObject()->GetLocalPosition() - SlideDistance, duration, startDelay);
    if (startDelay > 0) {
        // Hidden until its turn, or it would show at rest ahead of its slide.
        SetVisible(false);
        slide->onStart = {this, [this] { SetVisible(true); }};
    }
    return slide;
}

Dudu::MotionPtr DecisionOptionButton::AnimateOut(float duration, float startDelay) {
    return Dudu::MakeGroup(
        {MotionUtil::SlideTo(GetObject(), GetObject()->GetLocalPosition() + SlideDistance,
                             duration),
         MotionUtil::Fade(canvasGroup, 0, duration, startDelay)});
}

void DecisionOptionsList::SetData(const StoryOptions& nodeOptions,
                                  const std::vector<int>& selectedDecisions) {
    Clear();
    isLocked = false;
    for (const StoryNodeOptionData& option : nodeOptions) {
        const int index = GetCount();
        const auto button =
            Instantiate<DecisionOptionButton>(DecisionOptionTemplate, contentTransform);
        button->SetFontSizeOption(StoryManager::Of(*this)->fontSizeOption);
        button->SetData(option);
        button->SetNum(index + 1);
        if (std::ranges::count(selectedDecisions, option.connection.id) > 0)
            button->AddPlayedMessage();
        else
            button->RemovePlayedMessage();
        // The captured index is the place that the button takes in options through the push below.
        button->AddClickListener({this, [this, index] { SelectDecision(index); }});
        options.push_back(button);
    }
    OnLayoutUpdate();
    onUpdated();
}

void DecisionOptionsList::Clear() {
    MotionsOf(*this)->Remove(Dudu::MotionTarget(this));
    options.clear();
    contentTransform->DestroyChildren();
}

void DecisionOptionsList::OnLayoutUpdate() {
    float y = startY;
    for (const Ref<DecisionOptionButton>& button : options) {
        button->SetAlignment(horizAlign);
        const Ref<SceneObject> object = button->GetObject();
        // With startY 0, padding 30 and heights 80 and 60, the buttons land at 0 and -110, and a
        // third at -200.
        object->SetLocalPosition({object->GetLocalPosition().x, y, 0});
        y -= button->GetDisplayHeight() + padding;
    }
}

void DecisionOptionsList::SetHorizAlign(StoryMessageHorizAlign value) {
    horizAlign = value;
    OnLayoutUpdate();
}

void DecisionOptionsList::SetFontSizeOption(StoryFontSizeOption option) {
    for (const Ref<DecisionOptionButton>& button : options)
        button->SetFontSizeOption(option);
    OnLayoutUpdate();
}

// Shifts from the current place; the next OnLayoutUpdate discards the shift.
void DecisionOptionsList::OffsetOptionPositions(int index, Vector2 offset) {
    for (; index < GetCount(); ++index) {
        const Ref<RectTransform> rect = GetOption(index)->GetRect();
        rect->SetAnchoredPosition(rect->GetAnchoredPosition() + offset);
    }
}

void DecisionOptionsList::SetVisible(bool visible) {
    canvasGroup->SetAlpha(visible ? 1 : 0);
    canvasGroup->SetTakesPointer(visible);
}

void DecisionOptionsList::SetInteractable(bool interactable) {
    for (const Ref<DecisionOptionButton>& button : options)
        button->SetInteractable(interactable);
}

void DecisionOptionsList::AnimateIn(float startDelay) {
    // Completing the text during a pick can lead back here, and the lock keeps a slide-in from
    // competing with the slide-out.
    if (isLocked)
        return;
    const auto group = Dudu::MakeGroup({}, this);
    for (int i = 0; i < GetCount(); ++i)
        group->Add(options[i]->AnimateIn(SlideSeconds, i * SecondsBetweenButtons + startDelay));
    MotionsOf(*this)->Add(group);
}

void DecisionOptionsList::SelectDecision(int index) {
    // Throws on an index out of range before any state has changed.
    const Ref<DecisionOptionButton> picked = GetOption(index);
    const Ref<StoryManager> story = StoryManager::Of(*this);
    isLocked = true;
    picked->isSelected = true;
    story->isInteractionEnabled = false;
    GetComponentInParent<DialogueMessage>()->CompleteMessageAnimateIn();

    // Holds copies of the story reference and the option, since SetDecisionOption may lead to the
    // list being refilled. Interaction is switched on first, so that whatever follows from the
    // pick can still switch it off.
    const auto handOver = [story, option = picked->GetOptionData()] {
        story->isInteractionEnabled = true;
        story->SetDecisionOption(option, true);
    };
    AnimateOutOption({story, handOver});
    onSelected();
}

void DecisionOptionsList::AnimateOutOption(Action<> onComplete) {
    SetInteractable(false);
    const auto group = Dudu::MakeGroup({}, this);
    for (const Ref<DecisionOptionButton>& button : options) {
        if (button->isSelected) {
            // The picked button may still be waiting, invisible, for its slide-in.
            button->SetVisible(true);
            group->Add(Highlight(button->GetObject()));
        } else {
            button->SetDisabled();
            group->Add(button->AnimateOut(SlideSeconds, 0));
        }
    }
    // The pause starts when the group is done, so the story hears of the pick 0.3 seconds after
    // the motions end.
    const auto pause = [this, onComplete] {
        Dudu::ComponentExtensions::DelayAction(this, PauseAfterPick, onComplete);
    };
    group->onComplete = {this, pause};
    MotionsOf(*this)->Add(group);
}

std::vector<Dudu::MotionPtr> DecisionOptionsList::Highlight(Ref<SceneObject> picked) const {
    picked->SetAsLastSibling();
    picked->SetLocalScale(PickStretch);
    std::vector<Dudu::MotionPtr> motions{
        Dudu::MakeMotion<Dudu::ScaleMotion>(PickSprings, 1.0f, picked)};
    // A button already at startY, such as the first, needs no rise; one at -110 with startY 0
    // moves up by 110.
    if (const Vector3 place = picked->GetLocalPosition(); !Math::Approximately(place.y, startY))
        motions.push_back(Dudu::MakeMotion<Dudu::PositionMotion>(
            PickRises, Vector3(place.x, startY, 0), picked, true));
    return motions;
}

}
