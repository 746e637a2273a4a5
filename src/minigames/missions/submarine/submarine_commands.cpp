/*
 * Builds and edits the player's program and runs the buttons and effects around it. The input
 * panel passes a command to the list, which makes the matching item in the first free slot; a tap
 * on an item takes it out and the list closes the gap. Engaged slots are the ones read out by
 * EnagedCommands and emptied by RemoveEnagedCommands, after which waiting commands move up. A
 * slot's hasCommand flag decides whether it counts as filled, so flag and content must change
 * together. The sonar button keeps its own refill clock, and the short effects destroy themselves.
 */
#include "minigames/missions/submarine/submarine_commands.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_manager.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/missions/submarine/submarine_messages.h"

LUM_DESCRIBE_ENUM(Dudu::Minedive::MinediveCommandType, NONE, LEFT, RIGHT, UP, DOWN, WAIT, ATTACK)
LUM_DESCRIBE_RECORD(Dudu::Minedive::MinediveCommandData, Fields(type, powerValue))
LUM_DESCRIBE_RECORD(Dudu::Minedive::MinediveCommandListTemplateItem, Fields(commandType, Template))
LUM_DESCRIBE_RECORD(Dudu::Minedive::SubmarineBadgeTemplateItem, Fields(branchType, Template))
LUM_DESCRIBE(Dudu::Minedive::MinediveTemplateManager, Engine::Behaviour,
             Fields(SubmarineTemplate, ItemMarkerInfoTemplate, commandListItems,
                    badgeTemplateItems))
LUM_DESCRIBE(Dudu::Minedive::MinediveCommandListItem, Engine::Behaviour,
             Fields(onPressed, commandType))
LUM_DESCRIBE(Dudu::Minedive::MinediveCommandItemSlot, Engine::Behaviour,
             Fields(contentTransform, numTextField), Watched(isEngaged, hasCommand),
             Methods(RemoveCommand))
LUM_DESCRIBE(Dudu::Minedive::MinediveCommandList, Engine::Behaviour,
             Fields(onChanged, CommandSlotTemplate, PowerChangeEffectTemplate, removeAudioClip,
                    containerTransform, itemHeight),
             Watched(slots),
             Methods(ResetToStart, RemoveEnagedCommands, ClearAllCommands, InvalidateCommands))
LUM_DESCRIBE(Dudu::Minedive::MinediveCommandOptionButton, Engine::Behaviour,
             Fields(clickAudioClip, onPressed, commandType, isInteractionEnabled))
LUM_DESCRIBE(Dudu::Minedive::MinediveCommandInputPanel, Engine::Behaviour,
             Fields(commandList, moveUpButton, moveDownButton, moveLeftButton, moveRightButton,
                    moveAttackButton, moveHoldButton),
             Methods(OnEventCommandPress))
LUM_DESCRIBE(Dudu::Minedive::MinediveAttackCommandPanel, Engine::Behaviour, Fields(contentObject),
             Methods(AnimateIn, SetVisible))
LUM_DESCRIBE(Dudu::Minedive::MinediveExecuteButton, Engine::Behaviour,
             Fields(onPressed, clickAudioClip, isInteractionEnabled, overlayImage),
             Methods(PlayBounce, PlayPulse, StopPulse))
LUM_DESCRIBE(Dudu::Minedive::MinediveExecuteAttemptInfo, Engine::Behaviour, Fields(numTextField),
             Methods(PlayBounce))
LUM_DESCRIBE(Dudu::Minedive::MinediveSpeedOptionButton, Engine::Behaviour,
             Fields(onPressed, currentValue, isInteractionEnabled, icons), Watched(iconObject),
             Methods(Invalidate))
LUM_DESCRIBE(Dudu::Minedive::MinediveSonarButton, Engine::Behaviour,
             Fields(onPressed, fillTransform, fillImage, isInteractionEnabled, isActive, waitTime,
                    valueTextField, canvasGroup, overlayObject),
             Watched(isReady, isAnimatedIn, passedTime),
             Methods(ResetTime, SetInActive, AnimateIn, AnimateOut, ResetToStart, PlayBounce,
                     PlayShake))
LUM_DESCRIBE(Dudu::Minedive::MinediveSonarEngagedOverlay, Engine::Behaviour,
             Fields(overlayImage, pulseSpeed, minAlpha, alphaOffset), Watched(passedTime))
LUM_DESCRIBE(Dudu::Minedive::MinediveSonarEffect, Engine::Behaviour,
             Fields(canvasGroup, startDelay, duration))
LUM_DESCRIBE(Dudu::Minedive::MinediveCommandItemPowerChangeEffect, Engine::Behaviour,
             Fields(backgroundImage))
LUM_DESCRIBE(Dudu::Minedive::MinediveTutorialArrow, Dudu::TutorialUIArrow)
LUM_DESCRIBE(Dudu::Minedive::MinediveUILabelShake, Engine::Behaviour,
             Fields(shakeAmount, shakeSpeed), Watched(position))

namespace Dudu::Minedive {

namespace {

// Shared by the button clicks and the sound of a removed command.
constexpr float ClickVolume = 0.3f;
constexpr std::string_view SlotsFullText =
    "All command slots are filled.\nWhen you're ready to see them in action, press execute!";
constexpr float BounceSeconds = 1.5f;
constexpr float PulseRise = 0.7f;
constexpr float PulseSeconds = 1;
constexpr float PulseFadeSeconds = 0.5f;
constexpr float PanelSlide = 220;
constexpr float PanelSlideSeconds = 1;
constexpr float SonarSlide = 400;
constexpr float SonarSlideSeconds = 0.5f;
constexpr float DimmedAlpha = 0.5f;
// Multiplied by the frame time to get the part of the gap the bar closes: at 60 frames a second 30
// / 60 = 0.5, so half of what is left each frame.
constexpr float BarDamping = 30;
constexpr float FlashAlpha = 0.6f;
constexpr float FlashSeconds = 0.2f;

// Stays silent without a clip or an audio manager, so the buttons work in a scene that lacks
// either.
void PlayClick(Ref<SceneObject> on, Ref<AudioClip> clip) {
    if (clip && AudioManager::IsAvailable())
        AudioManager::Instance()->PlayAudioOn(on, clip, ClickVolume);
}

// Adds the manager on first use. Later calls on the same object share it, so clearing it drops
// motions that other methods added.
Ref<MotionManager> Motions(const Component& component) {
    return component.GetObject()->GetOrAddComponent<MotionManager>();
}

// The object jumps to the start scale at once and swings back to 1, whatever scale it had before.
void BounceIn(Ref<SceneObject> object, Vector3 from) {
    object->SetLocalScale(from);
    object->GetOrAddComponent<MotionManager>()->Add(
        MakeMotion<ScaleMotion>({BounceSeconds, Elastic::easeOut}, 1.0f, object));
}

}

// The first entry wins if a type is listed twice. A missing type throws here, with its name in the
// message, so AddCommmand never goes on without a template.
Ref<Template> MinediveTemplateManager::GetCommandItem(MinediveCommandType commandType) const {
    const auto found = std::ranges::find(commandListItems, commandType,
                                         &MinediveCommandListTemplateItem::commandType);
    if (found == commandListItems.end())
        throw std::out_of_range(
            fmt::format("The submarine game has no command item for {}", EnumName(commandType)));
    return found->Template;
}

Ref<Template>
MinediveTemplateManager::GetBadgeTemplate(Vantrix::FamilyBranchType branchType) const {
    const auto found =
        std::ranges::find(badgeTemplateItems, branchType, &SubmarineBadgeTemplateItem::branchType);
    if (found == badgeTemplateItems.end())
        throw std::out_of_range(
            fmt::format("The submarine game has no hull badge for {}", EnumName(branchType)));
    return found->Template;
}

// Searches inactive objects too, so a command in a hidden panel is still found.
Ref<MinediveCommandListItem> MinediveCommandItemSlot::CommandItem() const {
    return contentTransform->GetComponentInChildren<MinediveCommandListItem>(Search::WithInactive);
}

MinediveCommandType MinediveCommandItemSlot::CommandType() const {
    const Ref<MinediveCommandListItem> item = CommandItem();
    return item ? item->commandType : MinediveCommandType::NONE;
}

// Moves the item object itself instead of making a new one, so its press handler stays attached.
// The caller must lower hasCommand on the slot it came from, as InvalidateCommands does.
bool MinediveCommandItemSlot::SetCommand(Ref<MinediveCommandListItem> commandItem) {
    if (CommandItem() == commandItem)
        return false;
    // Has to come before the new item is parented here, or that item would be destroyed with the
    // old content.
    contentTransform->DestroyChildren();
    hasCommand = true;
    commandItem->GetObject()->SetParent(contentTransform, false);
    commandItem->GetObject()->SetLocalPosition({});
    return true;
}

void MinediveCommandItemSlot::RemoveCommand() {
    hasCommand = false;
    contentTransform->DestroyChildren();
}

void MinediveCommandItemSlot::SetNumText(const std::string& text) {
    numTextField->SetText(text);
}

// Drops the slot objects together with the list that refers to them; SetSlots then appends to that
// empty list.
void MinediveCommandList::ResetToStart() {
    containerTransform->DestroyChildren();
    slots.clear();
}

void MinediveCommandList::SetSlots(int length) {
    containerTransform->DestroyChildren();
    for (int index = 0; index < length; ++index) {
        const auto slot =
            Instantiate<MinediveCommandItemSlot>(CommandSlotTemplate, containerTransform);
        Vector3 place = slot->GetObject()->GetLocalPosition();
        // Slots run down the negative y axis: with the default height of 100 the third slot, index
        // 2, sits at -200 and shows the number 3.
        place.y = -(itemHeight * float(index));
        slot->GetObject()->SetLocalPosition(place);
        slot->SetNumText(std::to_string(index + 1));
        slot->isEngaged = false;
        slots.push_back(slot);
    }
}

void MinediveCommandList::SetEnagedSlots(int count) {
    // A count above the number of slots engages them all.
    for (size_t index = 0; index < slots.size() && int(index) < count; ++index)
        slots[index]->isEngaged = true;
}

// Does nothing when every slot is filled, and onChanged then stays quiet. The input panel asks
// HasAvailableSlots first so that it can tell the player.
void MinediveCommandList::AddCommmand(MinediveCommandType commandType) {
    const auto free =
        std::ranges::find_if(slots, [](const auto& slot) { return !slot->hasCommand; });
    if (free == slots.end())
        return;
    const Ref<MinediveCommandItemSlot> slot = *free;
    const auto item = Instantiate<MinediveCommandListItem>(
        MinediveTemplateManager::Instance()->GetCommandItem(commandType), slot->contentTransform);
    item->GetObject()->SetLocalPosition({});
    // The handler keeps the item and not its slot, because InvalidateCommands may have moved the
    // item by the time it is tapped.
    item->onPressed.Add(this, [this, item] { RemoveByTap(item); });
    if (PowerChangeEffectTemplate)
        Instantiate(PowerChangeEffectTemplate, item->GetObject());
    // Set before onChanged, so that listeners asking about the slots already see the new command.
    slot->hasCommand = true;
    onChanged();
}

void MinediveCommandList::RemoveByTap(Ref<MinediveCommandListItem> item) {
    for (const Ref<MinediveCommandItemSlot>& slot : slots) {
        if (slot->hasCommand && slot->CommandItem() == item) {
            slot->RemoveCommand();
            break;
        }
    }
    PlayClick(GetObject(), removeAudioClip);
    InvalidateCommands();
}

void MinediveCommandList::InvalidateCommands() {
    // Notes the filled slots before anything moves, since the second loop changes the flags that
    // this one reads.
    std::vector<std::pair<Ref<MinediveCommandListItem>, Ref<MinediveCommandItemSlot>>> held;
    for (const Ref<MinediveCommandItemSlot>& slot : slots) {
        if (slot->hasCommand)
            held.emplace_back(slot->CommandItem(), slot);
    }
    // Held commands go to slots 0, 1, 2 and so on. From A, empty, C, D: A is already in slot 0, C
    // goes to slot 1 and frees slot 2, then D goes to slot 2 and frees slot 3. Working from the
    // top means that a target slot is either the command's own or already vacated, so SetCommand
    // destroys no waiting command.
    for (size_t index = 0; index < held.size(); ++index) {
        const auto& [item, from] = held[index];
        // The old slot is freed only after a real move; a command already in place would otherwise
        // lose its flag.
        if (item && slots[index]->SetCommand(item))
            from->hasCommand = false;
    }
}

// With two engaged slots and A, B, C, D in the program, A and B go, and C and D move up into the
// engaged slots. The engaged flag belongs to the slot and does not travel with a command.
void MinediveCommandList::RemoveEnagedCommands() {
    for (const Ref<MinediveCommandItemSlot>& slot : slots) {
        if (slot->isEngaged)
            slot->RemoveCommand();
    }
    InvalidateCommands();
}

void MinediveCommandList::ClearAllCommands() {
    for (const Ref<MinediveCommandItemSlot>& slot : slots)
        slot->RemoveCommand();
}

// Goes from the top slot down, which gives the order of play. Engaged slots without a command are
// skipped, so the result can be shorter than the number of engaged slots.
std::vector<MinediveCommandData> MinediveCommandList::EnagedCommands() const {
    std::vector<MinediveCommandData> commands;
    for (const Ref<MinediveCommandItemSlot>& slot : slots) {
        if (slot->isEngaged && slot->hasCommand)
            commands.push_back({slot->CommandType(), 1});
    }
    return commands;
}

// Also true when no slot is engaged, as there is then none left to fill.
bool MinediveCommandList::IsEnagedCommandsFull() const {
    return std::ranges::none_of(
        slots, [](const auto& slot) { return slot->isEngaged && !slot->hasCommand; });
}

// Counts the slots below the engaged ones too, since the player may fill those ahead of time.
bool MinediveCommandList::HasAvailableSlots() const {
    return std::ranges::any_of(slots, [](const auto& slot) { return !slot->hasCommand; });
}

// Looks at engaged slots only; a command in a lower slot does not count.
bool MinediveCommandList::IsEmpty() const {
    return std::ranges::none_of(
        slots, [](const auto& slot) { return slot->isEngaged && slot->hasCommand; });
}

void MinediveCommandOptionButton::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    onPressed(commandType);
    PlayClick(GetObject(), clickAudioClip);
}

void MinediveCommandInputPanel::SetInteractionEnabled(bool value) {
    for (const Ref<MinediveCommandOptionButton>& button :
         {moveUpButton, moveDownButton, moveLeftButton, moveRightButton, moveAttackButton,
          moveHoldButton}) {
        // A panel may leave some buttons unset.
        if (button)
            button->isInteractionEnabled = value;
    }
}

void MinediveCommandInputPanel::OnEventCommandPress(MinediveCommandType commandType) {
    if (commandList->HasAvailableSlots()) {
        commandList->AddCommmand(commandType);
        return;
    }
    // In a scene without a message container the press is simply dropped.
    if (const Ref<MinediveInfoMessagesContainer> info =
            FindComponent<MinediveInfoMessagesContainer>())
        info->AddMessage(std::string(SlotsFullText), 0);
}

void MinediveAttackCommandPanel::OnCreate() {
    // AnimateIn shifts the content and slides it back to this place, so it must be noted before
    // the first slide.
    m_OriginPosition = contentObject->GetLocalPosition();
}

void MinediveAttackCommandPanel::SetVisible(bool value) {
    contentObject->SetActive(value);
}

void MinediveAttackCommandPanel::AnimateIn(float startDelay) {
    contentObject->SetActive(false);
    contentObject->SetLocalPosition(contentObject->GetLocalPosition() +
                                    Vector3::Right * PanelSlide);
    auto slide = MakeMotion<PositionMotion>({PanelSlideSeconds, Back::easeOut, startDelay},
                                            m_OriginPosition, contentObject, true);
    // The content stays hidden during startDelay and appears as the slide begins; otherwise it
    // would wait in view 220 units to the right.
    slide->onStart = {this, [this] { contentObject->SetActive(true); }};
    Motions(*this)->Add(slide);
}

void MinediveExecuteButton::OnCreate() {
    overlayImage->SetEnabled(false);
    overlayImage->SetAlpha(0);
}

void MinediveExecuteButton::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    onPressed();
    PlayClick(GetObject(), clickAudioClip);
}

void MinediveExecuteButton::PlayBounce() {
    BounceIn(GetObject(), {1.1f, 1.1f, 1});
}

void MinediveExecuteButton::PlayPulse() {
    overlayImage->SetEnabled(true);
    overlayImage->SetAlpha(0);
    const Ref<MotionManager> motions = Motions(*this);
    // Drops a StopPulse fade that is still running, which would otherwise fight over the alpha and
    // switch the image off under the new pulse.
    motions->Clear();
    motions->Add(MotionUtil::FadePulse(PulseRise, PulseSeconds, -1, overlayImage));
}

void MinediveExecuteButton::StopPulse() {
    const Ref<MotionManager> motions = Motions(*this);
    motions->Clear();
    auto fade = MakeMotion<AlphaGraphicMotion>({PulseFadeSeconds}, 0.0f, overlayImage);
    // Switched off only at the end, because a disabled image would not show the fade.
    fade->onComplete = {this, [this] { overlayImage->SetEnabled(false); }};
    motions->Add(fade);
}

void MinediveExecuteAttemptInfo::SetCurrentValue(int value) {
    // Pads to two digits but does not cut: 7 gives "07" and 123 stays "123".
    numTextField->SetText(fmt::format("{:02}", value));
}

void MinediveExecuteAttemptInfo::PlayBounce() {
    BounceIn(GetObject(), {1.3f, 1.15f, 1});
}

void MinediveSpeedOptionButton::SetCurrentValue(int value) {
    // Higher values count as fast: 3 becomes 1.
    currentValue = std::min(value, 1);
    Invalidate();
}

void MinediveSpeedOptionButton::Invalidate() {
    // iconObject remembers the icon last shown, so only that one has to be hidden.
    if (iconObject)
        iconObject->SetActive(false);
    // Throws if there is no icon for the value, so the list needs two.
    iconObject = icons.at(size_t(currentValue));
    iconObject->SetActive(true);
}

void MinediveSpeedOptionButton::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    // Goes 0, 1, 0. The value and icon change before onPressed, so listeners read the new speed.
    currentValue = (currentValue + 1) % 2;
    Invalidate();
    onPressed();
}

void MinediveSonarButton::OnCreate() {
    m_OriginPosition = GetRect()->GetAnchoredPosition();
    overlayObject->SetActive(false);
    fillTransform->SetLocalScale(Vector3::One);
    isReady = true;
}

void MinediveSonarButton::ResetToStart() {
    fillTransform->SetLocalScale(Vector3::One);
    isReady = true;
    passedTime = 0;
    isInteractionEnabled = true;
    isActive = true;
    canvasGroup->SetAlpha(DimmedAlpha);
}

void MinediveSonarButton::SetCurrentValue(int value) {
    valueTextField->SetText(fmt::format("x{}", value));
}

void MinediveSonarButton::OnPointerClick(const PointerEvent&) {
    // Readiness is asked first, so a press during the refill shakes the button even while
    // interaction is off.
    if (!isReady) {
        PlayShake();
        return;
    }
    // The press does not empty the bar by itself; that takes a call to ResetTime.
    if (isInteractionEnabled)
        onPressed();
}

void MinediveSonarButton::SetEnaged(bool value) {
    overlayObject->SetActive(value);
    isInteractionEnabled = !value;
}

// Starts the refill: with isReady off, OnFrame begins to count, provided that isActive is set.
void MinediveSonarButton::ResetTime() {
    isReady = false;
    passedTime = 0;
    canvasGroup->SetAlpha(DimmedAlpha);
    fillTransform->SetLocalScale({1, 0, 1});
}

void MinediveSonarButton::OnFrame() {
    if (isReady || !isActive)
        return;
    const float delta = Time::Delta();
    // The cap makes the last share exactly 1. With a waitTime of 10, 4 seconds give 0.4 and 10.02
    // seconds count as 10.
    passedTime = std::min(passedTime + delta, waitTime);
    const float share = passedTime / waitTime;
    const Vector3 scale = fillTransform->GetLocalScale();
    // The clamp keeps a slow frame from overshooting: 0.05 seconds would give 1.5, and the bar
    // then lands right on its share.
    fillTransform->SetLocalScale(scale + (Vector3{1, share, 1} - scale) *
                                             std::clamp(delta * BarDamping, 0.0f, 1.0f));
    if (share < 1)
        return;
    isReady = true;
    // The eased bar trails behind the share, so it is put to full here.
    fillTransform->SetLocalScale(Vector3::One);
    canvasGroup->SetAlpha(1);
    PlayBounce();
}

// Freezes the refill where it stands, as passedTime is kept. ResetToStart sets isActive again but
// also fills the bar.
void MinediveSonarButton::SetInActive() {
    isInteractionEnabled = false;
    isActive = false;
    canvasGroup->SetAlpha(DimmedAlpha);
}

void MinediveSonarButton::AnimateIn() {
    // A second call would throw the button back to the left and repeat the slide.
    if (isAnimatedIn)
        return;
    isAnimatedIn = true;
    GetRect()->SetAnchoredPosition(m_OriginPosition + Vector2::Left * SonarSlide);
    Motions(*this)->Add(MakeMotion<UIPositionMotion>({SonarSlideSeconds, Back::easeOut},
                                                     m_OriginPosition, GetRect()));
}

void MinediveSonarButton::AnimateOut() {
    if (!isAnimatedIn)
        return;
    isAnimatedIn = false;
    Motions(*this)->Add(MakeMotion<UIPositionMotion>({SonarSlideSeconds, Back::easeIn},
                                                     m_OriginPosition + Vector2::Left * SonarSlide,
                                                     GetRect()));
}

void MinediveSonarButton::PlayBounce() {
    Motions(*this)->Add(MotionUtil::ScaleBounce(0.1f, 0.25f, 0.1f, GetObject()));
}

void MinediveSonarButton::PlayShake() {
    Motions(*this)->Add(MotionUtil::Shake(3, 0.15f, 2, GetObject()));
}

// Sets the bar only, not passedTime, so during a refill OnFrame pulls it back to its own share.
void MinediveSonarButton::SetBarValue(float value) {
    fillTransform->SetLocalScale({1, value, 1});
}

void MinediveSonarEngagedOverlay::OnFrame() {
    passedTime += pulseSpeed * Time::Delta();
    // The absolute cosine never drops below 0, so the defaults keep the alpha between 0.3 and 0.8,
    // with a peak every pi / 4, about 0.79 seconds.
    overlayImage->SetAlpha(minAlpha + std::abs(std::cos(passedTime)) * alphaOffset);
}

void MinediveSonarEffect::OnStart() {
    m_Fade = MakeMotion<AlphaCanvasGroupMotion>({duration, Quadratic::easeOut, startDelay}, 0.0f,
                                                canvasGroup);
}

void MinediveSonarEffect::OnFrame() {
    // There is no fade until OnStart has made it.
    if (!m_Fade)
        return;
    m_Fade->Update(Time::Delta());
    // With the defaults that is 0.1 seconds of delay and 0.5 of fading, after which the whole
    // object goes.
    if (m_Fade->IsComplete())
        Destroy(GetObject());
}

void MinediveCommandItemPowerChangeEffect::OnCreate() {
    backgroundImage->SetAlpha(FlashAlpha);
    m_Fade = MakeMotion<AlphaGraphicMotion>({FlashSeconds}, 0.0f, backgroundImage);
}

void MinediveCommandItemPowerChangeEffect::OnFrame() {
    m_Fade->Update(Time::Delta());
    // Takes away only the flash, which AddCommmand hangs under the command item; the item stays.
    if (m_Fade->IsComplete())
        Destroy(GetObject());
}

void MinediveUILabelShake::OnFrame() {
    position += shakeSpeed * Time::Delta();
    // Swings between plus and minus shakeAmount, and a full swing at the default speed takes 2 pi
    // / 8, about 0.79 seconds. The x and y angles are held at 0.
    GetObject()->SetLocalEulerAngles({0, 0, std::cos(position) * shakeAmount});
}

}
