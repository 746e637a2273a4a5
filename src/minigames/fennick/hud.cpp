/*
 * Drives the level HUD: sliding controls that share one slide-in and slide-out, two bars that ease
 * toward a target value, and a root that slides three content groups and creates menus, messages
 * and mask transitions from templates. A control records its container's resting position when
 * created, and later placements and slides are measured from it. Motions are tagged with what they
 * move, so a new slide or a direct placement can remove one still running. Screens and the level
 * menu go under the contents transform, help and smash messages under the messages transform, and
 * each can be emptied on its own; masks and the start message hang on the HUD object and outlast
 * both clears.
 */
#include "minigames/fennick/hud.h"

#include "engine/render/spline_shape.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/fennick/blueprint_message.h"
#include "minigames/fennick/game_manager.h"
#include "minigames/fennick/hud_slides.h"
#include "minigames/fennick/level_button.h"
#include "minigames/fennick/professor.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/effects/mask_transition.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/menus/level_buttons.h"
#include "minigames/framework/menus/level_select_menu.h"
#include "minigames/framework/menus/title_screen.h"
#include "minigames/framework/messages/objectives_messages.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE_ENUM(Fennick::PlayOptionMode, EDIT, PLAYING)
LUM_DESCRIBE(Fennick::SuperColliderClayUsedAmountBar, Engine::Behaviour,
             Fields(spriteShapeController, valueTextField, containerTransform, hitAreaTransform,
                    radius, tangentLength, pointCount),
             Watched(currentValue, targetValue))
LUM_DESCRIBE(Fennick::SuperColliderDefaultButton, Dudu::BreathingButton)
LUM_DESCRIBE(Fennick::SuperColliderWaitTimeBar, Engine::Behaviour, Fields(barShape),
             Watched(currentValue, targetValue))
LUM_DESCRIBE(Fennick::SuperColliderHud, Engine::Behaviour,
             Fields(TitleScreenTemplate, ObjectivesInfoMessageTemplate, LevelSelectMenuTemplate,
                    MaskTransitionTemplate, SmashMessageTemplate, BlueprintUnlockedMessageTemplate,
                    HelpMessageTemplate, InteractionHelpMessageTemplate, StartGameMessageTemplate,
                    clearDrawingButton, drawingModeMenu, playOptionMenu, clayUsedAmountBar,
                    optionsButton, topContentsTransform, rightContentsTransform,
                    leftContentsTransform, topContentsCanvasGroup, rightContentsCanvasGroup,
                    leftContentsCanvasGroup, messagesTransform, contentsTransform, canvasGroup),
             Methods(OnEventOptionsPress))

namespace Fennick {

using namespace HudSlides;
namespace {

using namespace Dudu;

// Upward offset of the clay ring and of the top contents while they are out.
constexpr float ButtonAway = 300;
// Sideways offset of the left and right contents while they are out, to the left and to the right
// respectively.
constexpr float SideAway = 500;
// Both mask transitions use this fixed delay and length; the delay passed by their callers has no
// effect.
constexpr float MaskDelay = 0.1f;
constexpr float MaskSeconds = 0.5f;
// Level buttons on one page of the level menu.
constexpr int ItemsPerPage = 10;
/// How fast the clay ring follows its value, as a share of the gap each second, and how near it
/// snaps.
constexpr float RingFollowRate = 30;
// Bar values are shares from 0 to 1, so this is one percent of the full range.
constexpr float RingSnap = 0.01f;
/// Degrees of a full ring: a hair short of a circle, so that its ends do not meet.
constexpr float RingSweep = 359;

/// Moves a bar's value a step toward its target; whether it moved.
bool FollowValue(float& current, float target) {
    if (current == target)
        return false;
    // At 60 frames a second the step is half the gap: from 1 toward 0.6 the value goes 0.8, 0.7,
    // 0.65 and so on, and snaps on the sixth frame. The clamp makes a frame longer than 1/30
    // second land on the target instead of passing it.
    current = Math::Lerp(current, target, std::clamp(Time::Delta() * RingFollowRate, 0.0f, 1.0f));
    // Each step only shrinks the gap, so without the snap the bar would keep redrawing for many
    // frames over changes nobody can see.
    if (std::abs(current - target) < RingSnap)
        current = target;
    // Also true on the frame that snaps, so the caller draws the exact final value.
    return true;
}

// Starts a slide to the target in place of any slide already running on the same transform; a
// control without a transform is skipped.
void RunSlide(Component& owner, Ref<RectTransform> rect, Vector2 target, MotionTiming timing,
              std::string_view sound = {}) {
    if (!rect)
        return;
    const Ref<MotionManager> motions = MotionsOf(owner);
    // Two slides on one transform would both write its position, so the old one goes first.
    motions->Remove(MotionTarget(rect));
    const MotionPtr motion = Slide(owner, rect, target, timing, sound);
    // The tag is what the Remove above, and those in the SetAnimated methods, look for; an
    // untagged slide would carry on after a direct placement.
    motion->targetObject = MotionTarget(rect);
    motions->Add(motion);
}

// A missing transform counts as zero, so optional parts can be left unassigned.
Vector2 OriginOf(Ref<RectTransform> rect) {
    return rect ? rect->GetAnchoredPosition() : Vector2{};
}

constexpr HudSlide RingSlide{
    {0, ButtonAway}, {0.4f, Quadratic::easeOut}, {0.4f, Back::easeOut}, true};

}

// How each control slides.

template <class Base>
void SlidingHudControl<Base>::OnCreate() {
    Base::OnCreate();
    // Has to be read before anything moves the container; read later, an animated-out position
    // would become the resting place.
    containerOriginPosition = OriginOf(containerTransform);
}

// Puts the control at rest at once and drops all of its motions, not just the container's slide as
// SetAnimatedOut does.
template <class Base>
void SlidingHudControl<Base>::ReturnToPlace() {
    PlaceAt(containerTransform, containerOriginPosition);
    MotionsOf(*this)->Clear();
}

// Switches the whole object, unlike the HUD's own SetVisible, which leaves objects active and
// turns off their graphics.
template <class Base>
void SlidingHudControl<Base>::SetVisible(bool value) {
    this->GetObject()->SetActive(value);
}

// Jumps to the away position without animation. The running slide is removed too, or it would move
// the container again on a later frame.
template <class Base>
void SlidingHudControl<Base>::SetAnimatedOut() {
    PlaceAt(containerTransform, containerOriginPosition + m_Slide.away);
    if (containerTransform)
        MotionsOf(*this)->Remove(MotionTarget(containerTransform));
}

// Only the end point is given here, so call SetAnimatedOut first when the control must enter from
// its away position.
template <class Base>
void SlidingHudControl<Base>::AnimateIn(float startDelay) {
    // A copy, so that this call's delay does not stay in the control's own slide settings.
    MotionTiming timing = m_Slide.in;
    timing.startDelay = startDelay;
    RunSlide(*this, containerTransform, containerOriginPosition, timing,
             m_Slide.whooshes ? "whooshIn" : "");
}

// The target comes from the recorded origin and not from the current position, so calling it twice
// does not push the control further away.
template <class Base>
void SlidingHudControl<Base>::AnimateOut(float startDelay) {
    MotionTiming timing = m_Slide.out;
    timing.startDelay = startDelay;
    RunSlide(*this, containerTransform, containerOriginPosition + m_Slide.away, timing,
             m_Slide.whooshes ? "whooshOut" : "");
}

template <class Base>
void SlidingHudControl<Base>::Pause() {
    MotionsOf(*this)->Pause();
}

template <class Base>
void SlidingHudControl<Base>::Resume() {
    MotionsOf(*this)->Resume();
}

// The template's members are defined in this source file, so the two bases in use are instantiated
// here for other sources to link against. A control on a third base needs its own line.
template class SlidingHudControl<Widget>;
template class SlidingHudControl<Behaviour>;

// The play button.

// The stop button.

// The play and stop switch.

// The drawing mode switch.

// The clear button.

// The clay ring.

SuperColliderClayUsedAmountBar::SuperColliderClayUsedAmountBar() : SlidingHudControl(RingSlide) {}

// Back to a full ring. Both values are set, so OnFrame finds no gap to follow and the redraw has
// to be asked for here.
void SuperColliderClayUsedAmountBar::ResetToStart() {
    currentValue = 1;
    targetValue = 1;
    ReturnToPlace();
    SetVisible(true);
    Redraw();
}

// The counterpart of SetAnimatedOut: at rest at once, with any running slide dropped.
void SuperColliderClayUsedAmountBar::SetAnimatedIn() {
    PlaceAt(containerTransform, containerOriginPosition);
    if (containerTransform)
        MotionsOf(*this)->Remove(MotionTarget(containerTransform));
}

// Two things move here, the value followed in OnFrame and the slide held by the motion manager, so
// each is stopped separately. Resume restarts both.
void SuperColliderClayUsedAmountBar::Pause() {
    SetEnabled(false);
    SlidingHudControl::Pause();
}

void SuperColliderClayUsedAmountBar::Resume() {
    SetEnabled(true);
    SlidingHudControl::Resume();
}

// The spline and the text are rebuilt only on frames where the value moved.
void SuperColliderClayUsedAmountBar::OnFrame() {
    if (FollowValue(currentValue, targetValue))
        Redraw();
}

// A share of 0.254 reads 26%, and a product that float error left at 7.000001 still reads 7%.
std::string SuperColliderClayUsedAmountBar::PercentText(float value) {
    // Rounded up, so that a last crumb of clay still reads 1%; the allowance keeps float error
    // from lifting a whole share, and never hides the crumb itself.
    const int percent = int(std::ceil(value * 100 - 1e-4f));
    // The allowance can pull a tiny share down to 0: 0.0000005 gives 0.00005 - 0.0001, which
    // rounds up to 0, and the max lifts it back to 1. An exact 0 stays 0%.
    return fmt::format("{}%", value > 0 ? std::max(percent, 1) : percent);
}

void SuperColliderClayUsedAmountBar::Redraw() {
    if (valueTextField)
        valueTextField->SetText(PercentText(currentValue));
    if (!spriteShapeController)
        return;
    // The ring runs clockwise from the top to what is left of the clay, a point every
    // 360 / pointCount degrees and the last exactly at the end.
    std::vector<SplinePoint>& points = spriteShapeController->EditSpline().points;
    // Cleared before the range check below, so a value under 0 leaves an empty ring and not the
    // previous one.
    points.clear();
    // Angles fall as the ring runs clockwise: a full value ends at 90 - 359 = -269 degrees, a half
    // at -89.5, and 0 at 90, where the ring is a single point at the top.
    const float end = 90 - RingSweep * currentValue;
    if (end > 90)
        return;
    // The max avoids a division by zero. With a pointCount of 12 the step is 30 degrees, and a
    // full ring gets 12 points from 90 down to -240, then the end point at -269.
    const float step = 360.0f / float(std::max(pointCount, 1));
    const auto add = [&](float degrees) {
        const float angle = degrees * Math::DegToRad;
        // Unit direction of clockwise travel at this angle. At the top, 90 degrees, it is (1, 0),
        // to the right. The left tangent points back along it and the right one ahead, which keeps
        // the curve smooth through the point.
        const Vector3 along{std::sin(angle), -std::cos(angle), 0};
        points.push_back({.position = {std::cos(angle) * radius, std::sin(angle) * radius, 0},
                          .leftTangent = along * -tangentLength,
                          .rightTangent = along * tangentLength,
                          .tangentMode = TangentMode::Continuous});
    };
    float degrees = 90;
    // Strictly greater, so that a step falling exactly on the end is not added here and again
    // below.
    for (; degrees > end; degrees -= step)
        add(degrees);
    add(end);
}

// The wobbling button.

// The time bar.

void SuperColliderWaitTimeBar::ResetToStart() {
    currentValue = 1;
    targetValue = 1;
    if (barShape) {
        barShape->startAngle = 360;
        barShape->endAngle = 0;
        barShape->MarkMeshDirty();
    }
}

void SuperColliderWaitTimeBar::OnFrame() {
    if (!FollowValue(currentValue, targetValue))
        return;
    if (barShape) {
        // Only the start angle follows the value while the end stays at 0, so a share of 0.25
        // leaves an arc of 90 degrees.
        barShape->startAngle = currentValue * 360;
        // The angles are plain fields, so the mesh has to be marked for rebuilding after each
        // change.
        barShape->MarkMeshDirty();
    }
}

// The HUD.

void SuperColliderHud::OnCreate() {
    topContentOriginPosition = OriginOf(topContentsTransform);
    rightContentOriginPosition = OriginOf(rightContentsTransform);
    leftContentOriginPosition = OriginOf(leftContentsTransform);
}

// Holds the HUD's own motions; the controls have Pause methods of their own, which are not called
// from here.
void SuperColliderHud::Pause() {
    MotionsOf(*this)->Pause();
}

void SuperColliderHud::Resume() {
    MotionsOf(*this)->Resume();
}

// Showing enables every graphic below the HUD, inactive objects included, so a graphic that was
// disabled separately comes back on as well.
void SuperColliderHud::SetVisible(bool value) {
    if (canvasGroup)
        canvasGroup->SetAlpha(value ? 1 : 0);
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(Search::WithInactive))
        graphic->SetEnabled(value);
}

void SuperColliderHud::SetAnimatedOut() {
    PlaceAt(leftContentsTransform, leftContentOriginPosition + Vector2{-SideAway, 0});
    PlaceAt(rightContentsTransform, rightContentOriginPosition + Vector2{SideAway, 0});
    PlaceAt(topContentsTransform, topContentOriginPosition + Vector2{0, ButtonAway});
    // The same tag that AnimateIn puts on its group, so this stops a slide-in that is still
    // running.
    MotionsOf(*this)->Remove(MotionTarget(Ref<SuperColliderHud>(this)));
}

// Places the groups out first, which also drops an earlier slide-in, then brings them to their
// origins as one group motion. onComplete belongs to the group, not to a single part.
void SuperColliderHud::AnimateIn(float startDelay, Action<> onComplete) {
    SetAnimatedOut();
    std::vector<MotionPtr> parts;
    const auto add = [&](Ref<RectTransform> rect, Ref<CanvasGroup> alpha, Vector2 origin,
                         IEase ease) {
        if (!rect)
            return;
        // Hidden until its own motion starts, so that the part does not show at its away position
        // during the delay.
        if (alpha)
            alpha->SetAlpha(0);
        const auto motion = MakeMotion<AnchoredPositionMotion>({0.5f, ease, 0.2f}, origin, rect);
        motion->onStart = {this, [alpha] {
                               if (alpha)
                                   alpha->SetAlpha(1);
                           }};
        parts.push_back(motion);
    };
    add(leftContentsTransform, leftContentsCanvasGroup, leftContentOriginPosition,
        Quadratic::easeOut);
    add(rightContentsTransform, rightContentsCanvasGroup, rightContentOriginPosition,
        Quadratic::easeOut);
    add(topContentsTransform, topContentsCanvasGroup, topContentOriginPosition, Back::easeOut);
    const auto group = MakeGroup(parts, MotionTarget(Ref<SuperColliderHud>(this)));
    group->startDelay = startDelay;
    group->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(group);
}

// Resets the four controls only; the position of the content groups and any open messages stay as
// they are.
void SuperColliderHud::ResetToStart() {
    if (clearDrawingButton)
        clearDrawingButton->ResetToStart();
    if (drawingModeMenu)
        drawingModeMenu->ResetToStart();
    if (playOptionMenu)
        playOptionMenu->ResetToStart();
    if (clayUsedAmountBar)
        clayUsedAmountBar->ResetToStart();
}

void SuperColliderHud::ClearMessages() {
    if (messagesTransform)
        messagesTransform->DestroyChildren();
}

void SuperColliderHud::ClearContent() {
    if (contentsTransform)
        contentsTransform->DestroyChildren();
}

void SuperColliderHud::ShowTitleScreen(float startDelay, Action<> onAnimateOutStarted,
                                       Action<> onAnimateOutCompleted) {
    const auto title = Instantiate<TitleScreen>(TitleScreenTemplate, contentsTransform);
    // The callbacks are attached before AnimateIn, so none can be missed if the animation begins
    // at once. The other messages and the menu keep the same order.
    title->onAmimateOutStarted = std::move(onAnimateOutStarted);
    title->onClosed = std::move(onAnimateOutCompleted);
    title->AnimateIn(startDelay);
}

void SuperColliderHud::ShowBlueprintUnlockedMessage(const std::string& id, float startDelay,
                                                    Action<> onAnimateInStarted,
                                                    Action<> onAnimateOutStarted,
                                                    Action<> onAnimateOutCompleted) {
    const auto message = Instantiate<SuperColliderBlueprintUnlockedMessage>(
        BlueprintUnlockedMessageTemplate, contentsTransform);
    message->id = id;
    message->onAnimateInStarted = std::move(onAnimateInStarted);
    message->onAnimateOutStarted = std::move(onAnimateOutStarted);
    message->onClosed = std::move(onAnimateOutCompleted);
    message->AnimateIn(startDelay, {});
}

// Builds the paged level menu for the current difficulty, with locks and stars from the saved
// player record. Picking a level updates the manager; pressing next also saves the choice and then
// calls onNext with the level's id.
Ref<ScrollableLevelSelectMenu> SuperColliderHud::ShowLevelSelectMenu(float startDelay,
                                                                     Action<> onAnimateInComplete,
                                                                     Action<int> onNext,
                                                                     Action<> onBack) {
    const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance();
    const auto menu =
        Instantiate<ScrollableLevelSelectMenu>(LevelSelectMenuTemplate, contentsTransform);
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    const SuperColliderDataAsset& data = *manager->gameData;
    const std::vector<SuperColliderLevelData> levels = data.GetEnabledLevels();
    const auto difficulty = DifficultyOption(manager->currentDifficulty);
    // Counts levels passed with a score above 0, and every button whose index is at most that
    // count is open. With none passed only the first is open; with three passed, indexes 0 to 3
    // are. It is a count and not a position, so passing the first and third levels opens indexes 0
    // to 2.
    int open = 0;
    for (const SuperColliderLevelData& level : levels) {
        if (player.HasPassedLevel(0, level.id, difficulty) &&
            player.GetLevelResultStatusScore(0, level.id, difficulty) > 0)
            ++open;
    }
    menu->AddPage();
    for (size_t i = 0; i < levels.size(); ++i) {
        const SuperColliderLevelData& level = levels[i];
        const bool isOpen = int(i) <= open;
        const Ref<LevelSelectMenuButton> button = menu->AddLevel(level.id, isOpen);
        button->SetLabelText(std::to_string(level.num));
        if (const auto starred = button.As<LevelSelectStarMenuButton>()) {
            const Dudu::GamePlayerLevelResultData* result =
                player.FindLevelResult(0, level.id, difficulty);
            // A locked level, or one without a saved result, shows no stars.
            starred->SetStarsVisible(isOpen && result);
            if (isOpen && result)
                starred->SetStarValue(result->statusScore);
        }
        if (const auto special = button.As<SuperColliderLevelSelectMenuButton>())
            special->SetIsSpecial(level.IsSpecialLevel());
        // Starts a new page after every tenth button unless it was the last: 20 levels give two
        // pages, not two and an empty third, and 25 give three. The final page is closed after the
        // loop.
        if ((i + 1) % ItemsPerPage == 0 && i + 1 < levels.size()) {
            menu->EndPage();
            menu->AddPage();
        }
    }
    menu->EndPage();
    // A saved id outside the range is brought back to its nearest end.
    menu->SetSelectedValue(std::clamp(player.selectedLevelId, 0, data.GetMaxLevel()));
    // Comes after the pages are complete and the selection is set, since it depends on both.
    menu->SnapPageToSelectedOption();
    // The objectives message appears only when the manager's level has result rewards. It is
    // created after the menu in the same parent and moved to the end of the children.
    menu->onAnimateInStarted = {this, [this, manager] {
                                    if (manager->levelData.hasResultRewards)
                                        if (const auto message = ShowObjectivesInfoMessage(1))
                                            message->GetObject()->SetAsLastSibling();
                                }};
    menu->onAnimateOutStarted = {this, [this] { HideObjectiveInfoMessage(); }};
    // Changes the manager only; the saved record is left alone until next is pressed, so backing
    // out does not save the pick.
    menu->onSelected = {
        this, [this, manager](int id) {
            const SuperColliderLevelData& level = manager->gameData->GetLevel(id);
            manager->levelData = level;
            manager->currentLevel = level.id;
            manager->currentDifficulty = level.difficulty;
            // The objectives message may not be open; when it is, its labels change to those of
            // the picked level.
            if (const auto message = GetComponentInChildren<ObjectivesRangeInfoMessage>()) {
                const auto labels = SuperColliderUtils::GetObjectiveLabels(*manager->gameData, id);
                message->SetValueLabels({labels.begin(), labels.end()});
            }
        }};
    menu->onBack = std::move(onBack);
    // Level and difficulty are written again here, since a player may accept the preselected level
    // without picking one.
    menu->onNext = {this, [menu, manager, onNext] {
                        const SuperColliderLevelData& level =
                            manager->gameData->GetLevel(menu->selectedValue);
                        // Read afresh instead of reusing the record from when the menu was built,
                        // so that saving does not write back old values.
                        SuperColliderPlayerData record = SuperColliderUtils::GetPlayer();
                        record.selectedLevelId = level.id;
                        record.selectedDifficulty = DifficultyOption(level.difficulty);
                        manager->currentLevel = level.id;
                        manager->currentDifficulty = level.difficulty;
                        // Saved before onNext, so the caller's step finds the new choice in the
                        // player record.
                        SuperColliderUtils::SavePlayer(record);
                        onNext(level.id);
                    }};
    menu->AnimateIn(startDelay, std::move(onAnimateInComplete));
    return menu;
}

// Uses the manager's current level and difficulty, so both must be set beforehand. Returns an
// empty reference when there is no template, which callers have to check.
Ref<ObjectivesRangeInfoMessage> SuperColliderHud::ShowObjectivesInfoMessage(float startDelay) {
    const Ref<SuperColliderGameManager> manager = SuperColliderGameManager::Instance();
    if (!ObjectivesInfoMessageTemplate)
        return {};
    const auto message =
        Instantiate<ObjectivesRangeInfoMessage>(ObjectivesInfoMessageTemplate, contentsTransform);
    const auto labels =
        SuperColliderUtils::GetObjectiveLabels(*manager->gameData, manager->currentLevel);
    message->SetValueLabels({labels.begin(), labels.end()});
    message->Open(DifficultyOption(manager->currentDifficulty), SharedStrings::OBJECTIVES_INFO,
                  startDelay);
    return message;
}

void SuperColliderHud::HideObjectiveInfoMessage() {
    if (const auto message = GetComponentInChildren<ObjectivesRangeInfoMessage>())
        message->AnimateOut();
}

Ref<SuperColliderSmashMessage> SuperColliderHud::ShowSmashMessage(Vector3 position) {
    const auto message =
        Instantiate<SuperColliderSmashMessage>(SmashMessageTemplate, messagesTransform);
    // Only x and y are used, as an anchored position within the messages transform; z is dropped.
    if (const Ref<RectTransform> rect = message->GetObject()->GetRect())
        rect->SetAnchoredPosition({position.x, position.y});
    return message;
}

Ref<SuperColliderHelpMessage> SuperColliderHud::ShowHelpMessage(const std::string& label,
                                                                float startDelay) {
    const auto message =
        Instantiate<SuperColliderHelpMessage>(HelpMessageTemplate, messagesTransform);
    message->SetLabelText(label);
    message->AnimateIn(startDelay, {});
    return message;
}

Ref<SuperColliderInteractionHelpMessage>
SuperColliderHud::ShowInteractionHelpMessage(float startDelay) {
    const auto message = Instantiate<SuperColliderInteractionHelpMessage>(
        InteractionHelpMessageTemplate, messagesTransform);
    message->AnimateIn(startDelay);
    return message;
}

void SuperColliderHud::HideInteractionHelpMessage(
    Ref<SuperColliderInteractionHelpMessage> message) {
    if (message)
        message->AnimateOut();
}

// Dismisses one help message, inactive ones included, and returns it, or an empty reference when
// there was none.
Ref<SuperColliderHelpMessage> SuperColliderHud::HideHelpMessage() {
    const Ref<SuperColliderHelpMessage> message =
        messagesTransform ? messagesTransform->GetComponentInChildren<SuperColliderHelpMessage>(
                                Search::WithInactive)
                          : Ref<SuperColliderHelpMessage>();
    if (message)
        message->AnimateOut(0, {});
    return message;
}

// Takes out help and interaction messages together. Unlike HideHelpMessage it does not ask for
// inactive ones, and the delay applies to the help messages only.
void SuperColliderHud::HideAllHelpMessages(float startDelay) {
    if (!messagesTransform)
        return;
    for (const Ref<SuperColliderHelpMessage>& message :
         messagesTransform->GetComponentsInChildren<SuperColliderHelpMessage>())
        message->AnimateOut(startDelay, {});
    for (const Ref<SuperColliderInteractionHelpMessage>& message :
         messagesTransform->GetComponentsInChildren<SuperColliderInteractionHelpMessage>())
        message->AnimateOut();
}

Ref<MaskTransition> SuperColliderHud::GetCurrentMaskTransition() const {
    return GetComponentInChildren<MaskTransition>(Search::WithInactive);
}

// Starts with the mask fully in and animates it out. Without a template onComplete runs at once,
// before this function returns, so the game flow goes on but the caller does not yet hold a
// result.
Ref<MaskTransition> SuperColliderHud::AnimateOutMaskTransition(float, Action<> onComplete) {
    if (!MaskTransitionTemplate) {
        onComplete();
        return {};
    }
    const auto mask = Instantiate<MaskTransition>(MaskTransitionTemplate, GetObject());
    mask->SetAnimatedIn();
    mask->AnimateOut(MaskDelay, MaskSeconds, {}, std::move(onComplete));
    return mask;
}

// The reverse: starts with the mask out and animates it in, with the same immediate onComplete
// when there is no template.
Ref<MaskTransition> SuperColliderHud::AnimateInMaskTransition(float, Action<> onComplete) {
    if (!MaskTransitionTemplate) {
        onComplete();
        return {};
    }
    const auto mask = Instantiate<MaskTransition>(MaskTransitionTemplate, GetObject());
    mask->SetAnimatedOut();
    mask->AnimateIn(MaskDelay, MaskSeconds, {}, std::move(onComplete));
    return mask;
}

// Plays the start message in and straight out again, then destroys it and calls onComplete.
Ref<SuperColliderStartGameMessage>
SuperColliderHud::ShowGameStartMessage(float startDelay, Action<> onComplete,
                                       Action<> onTransitionOutStarted) {
    const auto message =
        Instantiate<SuperColliderStartGameMessage>(StartGameMessageTemplate, GetObject());
    const SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
    // Both the red and the blue settings are needed, so with fewer than two saved entries the
    // message keeps its template's look.
    if (player.characterCustomisationSettings.size() >= 2)
        message->Dress(player.GetCharacterCustomisationSettings(CharacterBallType::RED),
                       player.GetCharacterCustomisationSettings(CharacterBallType::BLUE));
    message->onTransitionInComplete = {message, [message] { message->PlayTransitionOut(0); }};
    message->onTransitionOutStarted = std::move(onTransitionOutStarted);
    // Bound to the HUD and not to the message, because the callback destroys the message and still
    // has to call onComplete afterwards.
    message->onTransitionOutComplete = {this, [message, onComplete] {
                                            // The message may already be gone by now, for instance
                                            // if its parent's children were destroyed; onComplete
                                            // runs either way.
                                            if (message)
                                                Destroy(message->GetObject());
                                            onComplete();
                                        }};
    message->PlayTransitionIn(startDelay);
    return message;
}

// Listed by name under Methods in the HUD's description above, so a rename has to be made in both
// places.
void SuperColliderHud::OnEventOptionsPress() {
    SuperColliderGameManager::Instance()->ShowOptionsMenu();
}

}
