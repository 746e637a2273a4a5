/*
 * Runs the row of draggable letters below the code, from laying it out to settling a drop. The
 * menu makes the slots, a slot makes its label inside its container, and that container becomes
 * the label's home. A dragged label moves to the root canvas, follows the pointer or snaps to an
 * open board slot. On release it is either placed, which removes it and its tray slot, or eased
 * home over the following frames. Labels look up the tray and the board when they need them, and
 * the row is laid out in the late frame after a change.
 */
#include "minigames/missions/codebreak/codebreak_tray.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/missions/codebreak/codebreak_board.h"
#include "minigames/missions/codebreak/codebreak_game_manager.h"

LUM_DESCRIBE(Dudu::Codebreak::CodeInputLabel, Engine::Behaviour,
             Fields(onSelected, DestroySlotAnimationTemplate, labelText, darkenBackgroundImage,
                    highlightImage, dragEaseSpeed, magneticEaseSpeed, resetEaseSpeed,
                    magnetDistance, dragOffset, isInteractable),
             Watched(isDragging))
LUM_DESCRIBE(Dudu::Codebreak::CodeInputSlot, Engine::Behaviour,
             Fields(InputLabelTemplate, containerTransform))
LUM_DESCRIBE(Dudu::Codebreak::CodeInputMenu, Engine::Behaviour,
             Fields(onCorrectAnswerEntered, onWrongAnswerEntered, SlotTemplate, containerTransform,
                    coverTransform, scrollRect, startOffset, endOffset, labelSize, labelPadding),
             Watched(isDragging, isScrollable, hasScrolled))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakSymbolIcon, Engine::Behaviour, Fields(iconImage, glowImage))

namespace Dudu::Codebreak {

namespace {

constexpr float HighlightAlpha = 0.45f;
constexpr float DarkenAlpha = 0.8f;
constexpr float HomeDistance = 0.1f;
constexpr float SuggestWait = 5;
constexpr float SuggestTravel = 250;
constexpr float CentringRate = 10;
constexpr float CoverOpenY = -220;
constexpr float CoverClosedY = 4;
constexpr float SlideDrop = 300;
constexpr float ScrollMargin = 100;
constexpr std::string_view SuggestId = "suggest scroll";

// Covers a share of the remaining way per frame, so the movement slows near its goal. At rate 30 a
// frame of 0.02 s covers 0.6 of the way; a frame of 0.05 s would give 1.5, which the cap holds at
// 1 so that the step cannot overshoot.
Vector3 Toward(Vector3 from, Vector3 to, float rate) {
    return Vector3::Lerp(from, to, std::min(1.0f, rate * Time::Delta()));
}

Ref<CodeEntryArea> Board() {
    return FindComponent<CodeEntryArea>();
}

Ref<CodeInputMenu> Tray() {
    return FindComponent<CodeInputMenu>();
}

}

void CodeInputLabel::OnCreate() {
    if (darkenBackgroundImage)
        darkenBackgroundImage->SetAlpha(DarkenAlpha);
}

void CodeInputLabel::OnStart() {
    // Home is the container the tray slot created the label in. m_Slot is where the letter flies
    // back to, and m_Origin leads to the tray slot to remove once the letter is placed.
    m_Origin = m_Slot = GetObject()->GetParent();
    if (const auto canvas = GetComponentInParent<Canvas>())
        m_CanvasScaleRatio = canvas->GetScaleFactor();
}

std::string CodeInputLabel::GetLabelText() const {
    return labelText->GetText();
}

void CodeInputLabel::SetLabelText(std::string text) {
    labelText->SetText(std::move(text));
}

void CodeInputLabel::SetLabelColor(Color color) {
    labelText->SetColor(color);
}

// Skips completed slots and keeps the first of two equally near. With no board or no open slot it
// returns null and reports the largest float as the distance, so callers test the result before
// using it.
Ref<CodeEntrySlot> CodeInputLabel::FindClosestSlot(Vector3 position, float* closestDistance) const {
    Ref<CodeEntrySlot> closest;
    float best = std::numeric_limits<float>::max();
    if (const auto board = Board()) {
        for (const Ref<CodeEntrySlot>& slot : board->slots) {
            if (slot->IsCompleted())
                continue;
            const float distance =
                Vector3::Distance(slot->containerTransform->GetPosition(), position);
            if (distance < best) {
                best = distance;
                closest = slot;
            }
        }
    }
    if (closestDistance)
        *closestDistance = best;
    return closest;
}

void CodeInputLabel::Parent() {
    GetObject()->SetParent(m_Slot, true);
}

// While the letter hangs from the root canvas, its tray slot finds no label among its children and
// counts as empty.
void CodeInputLabel::UnParent() {
    if (const auto canvas = GetComponentInParent<Canvas>())
        GetObject()->SetParent(canvas->GetRootCanvas()->GetObject(), true);
}

void CodeInputLabel::OnBeginDrag(const PointerEvent&) {
    if (!isInteractable)
        return;
    isDragging = true;
    highlightImage->SetEnabled(true);
    highlightImage->SetAlpha(HighlightAlpha);
    if (const auto tray = Tray())
        tray->isDragging = true;
    if (const auto board = Board())
        board->SetEntryAttemptedState(
            CodebreakGameManager::Instance()->GetAttemptedCodes(GetLabelText()));
    UnParent();
    // Starting from the letter's own place leaves it no goal from an earlier drag to chase before
    // the first OnDrag.
    m_TargetPosition = GetObject()->GetPosition();
    onSelected();
}

void CodeInputLabel::OnDrag(const PointerEvent& pointer) {
    if (!isInteractable)
        return;
    // The offset is in canvas units, so it is scaled before it is added: 40 units at a scale of
    // 1.5 shift the goal by 60. Only the goal changes here; FollowDrag moves the letter.
    const Vector2 point =
        pointer.position + Vector2(dragOffset.x, dragOffset.y) * m_CanvasScaleRatio;
    m_TargetPosition = {point.x, point.y, GetObject()->GetPosition().z};
}

void CodeInputLabel::OnFrame() {
    if (isDragging) {
        FollowDrag();
        return;
    }
    const Ref<SceneObject> self = GetObject();
    if (!m_Slot)
        return;
    // Easing by shares would creep toward home without quite arriving, so within HomeDistance the
    // letter is parented again. From then on the other branch eases what is left of its local
    // offset to zero.
    if (self->GetParent() != m_Slot) {
        self->SetPosition(Toward(self->GetPosition(), m_Slot->GetPosition(), resetEaseSpeed));
        if (Vector3::Distance(self->GetPosition(), m_Slot->GetPosition()) < HomeDistance)
            Parent();
    } else {
        self->SetLocalPosition(Toward(self->GetLocalPosition(), Vector3::Zero, resetEaseSpeed));
    }
}

void CodeInputLabel::FollowDrag() {
    float distance = 0;
    // Measured from the pointer's goal, not from the letter, so that a snapped letter can be
    // pulled free: its own distance to the slot would stay near zero.
    const Ref<CodeEntrySlot> closest = FindClosestSlot(m_TargetPosition, &distance);
    const Ref<SceneObject> self = GetObject();
    if (closest && distance < magnetDistance * m_CanvasScaleRatio) {
        // The board is told only when the nearest slot changes, not on each frame of the snap.
        if (closest != m_SelectedSlot) {
            m_SelectedSlot = closest;
            Board()->SetSlotsHighlighted(closest->desiredLetter);
        }
        self->SetPosition(Toward(self->GetPosition(), closest->containerTransform->GetPosition(),
                                 magneticEaseSpeed));
        m_IsSnapping = true;
        return;
    }
    // Runs on the first frame after leaving a slot. Forgetting the slot lets the highlight come
    // back if the pointer returns to it.
    if (m_IsSnapping) {
        m_SelectedSlot = {};
        if (const auto board = Board())
            board->SetSlotsHighlighted(false);
    }
    self->SetPosition(Toward(self->GetPosition(), m_TargetPosition, dragEaseSpeed));
    m_IsSnapping = false;
}

void CodeInputLabel::OnEndDrag(const PointerEvent&) {
    if (!isInteractable)
        return;
    isDragging = false;
    highlightImage->SetEnabled(false);
    const Ref<CodeInputMenu> tray = Tray();
    if (tray)
        tray->isDragging = false;
    const Ref<CodeEntryArea> board = Board();
    const Ref<CodebreakGameManager> manager = CodebreakGameManager::Instance();
    const std::string letter = GetLabelText();
    // The marks of the drag are cleared before the drop is judged, so that a WRONG state set
    // further down is not overwritten by this reset.
    board->SetDefaultState(manager->GetAttemptedCodes(letter));
    board->SetSlotsHighlighted(false);
    m_SelectedSlot = {};
    m_IsSnapping = false;
    float distance = 0;
    // Here the letter's present place counts, not the pointer's goal. A drop out of reach just
    // returns, and OnFrame takes the letter home now that isDragging is false.
    const Ref<CodeEntrySlot> slot = FindClosestSlot(GetObject()->GetPosition(), &distance);
    // The drop does not scale the distance as the snapping does.
    if (!slot || distance >= magnetDistance)
        return;
    if (slot->desiredLetter == letter) {
        // A placed letter accepts no further drag. SetPlaced runs before the event, so listeners
        // find the tray slot already gone and the board filled; the tray was fetched beforehand
        // and does not depend on this label.
        isInteractable = false;
        SetPlaced();
        if (tray)
            tray->onCorrectAnswerEntered();
        return;
    }
    slot->SetState(CodeEntryState::WRONG);
    // The slot shows WRONG for the length of the effect, whose callback then puts it back to
    // DEFAULT.
    slot->PlayWrongEffect({slot, [slot] { slot->SetState(CodeEntryState::DEFAULT); }});
    manager->SetAttemptedLabel(letter, slot->desiredLetter);
    // The broken tile shares the letter's parent and local position, so it appears where the
    // letter was dropped while the letter itself flies home.
    const Ref<SceneObject> tile =
        Instantiate(DestroySlotAnimationTemplate, GetObject()->GetParent());
    tile->SetLocalPosition(GetObject()->GetLocalPosition());
    if (tray)
        tray->onWrongAnswerEntered();
}

void CodeInputLabel::SetPlaced() {
    const Ref<CodeInputMenu> tray = Tray();
    // The tray slot is reached through m_Origin because a dragged letter is no longer a child of
    // it.
    if (tray && m_Origin) {
        if (const auto slot = m_Origin->GetComponentInParent<CodeInputSlot>())
            tray->RemoveSlot(slot);
    }
    if (const auto board = Board()) {
        // One placement completes the letter everywhere: if the board returns three slots for it,
        // three effects play.
        for (const Ref<CodeEntrySlot>& placed : board->SetLetterComplete(GetLabelText()))
            placed->PlayPlacedEffect({});
    }
    if (const auto manager = CodebreakGameManager::Instance())
        manager->PlayAudio(AudioNames::TILE_PLACED, SoundChance::GetRange(0.8f, 1.0f),
                           SoundChance::GetRange(0.8f, 1.2f));
    // Removing the tray slot does not take a dragged letter along, since that hangs from the root
    // canvas, so it is destroyed by itself.
    Destroy(GetObject());
}

void CodeInputSlot::SetLabel(const std::string& value) {
    const auto label = Instantiate<CodeInputLabel>(InputLabelTemplate, containerTransform);
    label->SetLabelText(value);
    label->GetObject()->SetName("Letter " + value);
}

Ref<CodeInputLabel> CodeInputSlot::CurrentLabel() const {
    return GetComponentInChildren<CodeInputLabel>(Search::WithInactive);
}

// Throws while the letter is being dragged or is flying back, so check HasLabel first, as
// AvailableSlots does.
std::string CodeInputSlot::LabelText() const {
    const Ref<CodeInputLabel> label = CurrentLabel();
    if (!label)
        throw std::logic_error("A tray slot without its letter has no text");
    return label->GetLabelText();
}

void CodeInputMenu::OnCreate() {
    m_OriginAnchorPosition = GetRect()->GetAnchoredPosition();
    m_ContainerAnchorOrigin = containerTransform->GetAnchoredPosition();
}

void CodeInputMenu::OnStart() {
    // A resize only raises the flag, so several in one frame cost a single layout.
    if (const auto resize = WindowResizeManager::Instance())
        resize->onDimensionsChanged.Add(this, [this] { m_NeedsLayout = true; });
}

void CodeInputMenu::OnDestroy() {
    // The handler holds a bare pointer to this menu, so it must be gone before the menu is.
    if (const auto resize = WindowResizeManager::Instance())
        resize->onDimensionsChanged.RemoveAllOf(this);
}

// Replaces the whole row. Old children are destroyed and the list emptied before new slots are
// made; their positions are set by the layout in the next OnLateFrame.
void CodeInputMenu::SetLabels(const std::vector<std::string>& labels) {
    isScrollable = true;
    for (const Ref<SceneObject>& child : containerTransform->GetObject()->GetChildren())
        Destroy(child);
    slots.clear();
    for (const std::string& label : labels) {
        const auto slot = Instantiate<CodeInputSlot>(SlotTemplate, containerTransform->GetObject());
        slot->SetLabel(label);
        slots.push_back(slot);
    }
    m_NeedsLayout = true;
}

// The slot leaves the list before the layout, so the letters after it close the gap. Taking the
// reference by value keeps it valid even if the caller passed an element of the list being
// changed.
void CodeInputMenu::RemoveSlot(Ref<CodeInputSlot> slot) {
    std::erase(slots, slot);
    Invalidate();
    Destroy(slot->GetObject());
}

float CodeInputMenu::CentredX() const {
    return (scrollRect->GetRect()->GetWidth() - containerTransform->GetWidth()) * 0.5f;
}

// Places the slots from the left edge and sizes the container to fit. With startOffset 10,
// labelSize 120 and labelPadding 20, three slots stand at 10, 150 and 290; x ends at 430, and the
// width is 410 plus endOffset, the padding after the last slot being taken off.
void CodeInputMenu::Invalidate() {
    float x = startOffset;
    for (const Ref<CodeInputSlot>& slot : slots) {
        const Ref<RectTransform> rect = slot->GetRect();
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetAnchoredPosition({x, 0});
        x += labelSize + labelPadding;
    }
    containerTransform->SetSize({x - labelPadding + endOffset, containerTransform->GetHeight()});
    scrollRect->SetHorizontal(CanScroll());
    // A row that fits is centred at once, and that place becomes the origin for the scroll hint.
    if (!CanScroll()) {
        const Vector2 at = containerTransform->GetAnchoredPosition();
        containerTransform->SetAnchoredPosition({CentredX(), at.y});
        m_ContainerAnchorOrigin = containerTransform->GetAnchoredPosition();
    }
}

void CodeInputMenu::OnLateFrame() {
    // The layout comes first because CanScroll depends on the container width it sets.
    if (std::exchange(m_NeedsLayout, false))
        Invalidate();
    // The request is used up even when the row fits, so no hint follows until Startup is called
    // again.
    if (std::exchange(m_WaitsToSuggest, false) && CanScroll())
        m_WaitScrollRoutine = StartRoutine(OnRoutineWaitScroll());
}

// Keeps a row that fits drifting to the centre, for instance after the window has changed. It
// stands aside while isScrollable is false, so it does not pull against the hint.
void CodeInputMenu::OnFrame() {
    if (!isScrollable || CanScroll() || !HasContents())
        return;
    const Vector2 at = containerTransform->GetAnchoredPosition();
    const float x = Math::Lerp(at.x, CentredX(), std::min(1.0f, Time::Delta() * CentringRate));
    containerTransform->SetAnchoredPosition({x, at.y});
    m_ContainerAnchorOrigin = containerTransform->GetAnchoredPosition();
}

void CodeInputMenu::Startup() {
    StopRoutine(m_WaitScrollRoutine);
    m_WaitsToSuggest = true;
}

Routine CodeInputMenu::OnRoutineWaitScroll() {
    co_await Seconds(SuggestWait);
    PlaySuggestScroll();
}

// Slides the row 250 to the left and back to show that it scrolls: 2 s out, a pause of 0.3 s and
// 0.4 s back. Horizontal scrolling is off meanwhile, so the scroll view does not compete for the
// container's position.
void CodeInputMenu::PlaySuggestScroll() {
    scrollRect->SetHorizontal(false);
    isScrollable = false;
    auto away = MakeMotion<AnchoredPositionMotion>(
        {2, Quadratic::easeOut}, m_ContainerAnchorOrigin + Vector2(-SuggestTravel, 0),
        containerTransform);
    auto back = MakeMotion<AnchoredPositionMotion>({0.4f, Quadratic::easeIn, 0.3f},
                                                   m_ContainerAnchorOrigin, containerTransform);
    auto suggestion = MakeSequence({away, back}, containerTransform);
    suggestion->id = SuggestId;
    suggestion->onComplete = {this, [this] {
                                  scrollRect->SetHorizontal(CanScroll());
                                  isScrollable = true;
                              }};
    const Ref<MotionManager> motions = GetComponent<MotionManager>();
    // A hint still running is removed by its id, so two never move the container together.
    motions->RemoveById(SuggestId);
    motions->Add(suggestion);
}

void CodeInputMenu::StopSuggestScroll() {
    GetComponent<MotionManager>()->RemoveById(SuggestId);
}

// The first touch shows that the player needs no hint, so both the one playing and the one still
// waiting are dropped.
void CodeInputMenu::OnPointerDown(const PointerEvent&) {
    hasScrolled = true;
    scrollRect->SetEnabled(true);
    StopSuggestScroll();
    StopRoutine(m_WaitScrollRoutine);
}

void CodeInputMenu::MoveTo(Ref<RectTransform> rect, Vector2 to, const MotionTiming& timing,
                           Action<> onComplete) {
    auto motion = MakeMotion<AnchoredPositionMotion>(timing, to, rect);
    motion->onComplete = std::move(onComplete);
    GetComponent<MotionManager>()->Add(motion);
}

void CodeInputMenu::PlayOpenCover(float startDelay) {
    MoveTo(coverTransform, {0, CoverOpenY}, {0.3f, Quadratic::easeOut, startDelay});
}

void CodeInputMenu::PlayCloseCover(float startDelay) {
    MoveTo(coverTransform, {0, CoverClosedY}, {0.3f, Quadratic::easeOut, startDelay});
}

void CodeInputMenu::SetCoverVisible(bool isVisible) {
    coverTransform->GetObject()->SetActive(isVisible);
}

// Both slides aim at places derived from the position stored in OnCreate, so repeating them does
// not make the tray drift.
void CodeInputMenu::SlideIn(Action<> onComplete) {
    MoveTo(GetRect(), m_OriginAnchorPosition, {0.4f}, std::move(onComplete));
}

void CodeInputMenu::SlideOut() {
    MoveTo(GetRect(), m_OriginAnchorPosition + Vector2(0, -SlideDrop), {0.2f});
}

void CodeInputMenu::SetInteractionEnabled(bool isEnabled) {
    for (const auto& label : GetComponentsInChildren<CodeInputLabel>(Search::WithInactive))
        label->isInteractable = isEnabled;
}

// The margin turns scrolling on before the letters reach the edge: a container 820 wide scrolls in
// a tray narrower than 920.
bool CodeInputMenu::CanScroll() const {
    return GetRect()->GetWidth() < containerTransform->GetWidth() + ScrollMargin;
}

bool CodeInputMenu::HasContents() const {
    return !containerTransform->GetObject()->GetChildren().empty();
}

// Leaves out slots whose letter is away on a drag or flying home, so the count can be lower than
// the size of slots.
std::vector<Ref<CodeInputSlot>> CodeInputMenu::AvailableSlots() const {
    std::vector<Ref<CodeInputSlot>> holding;
    for (const Ref<CodeInputSlot>& slot : slots) {
        if (slot->HasLabel())
            holding.push_back(slot);
    }
    return holding;
}

std::vector<std::string> CodeInputMenu::AvailableSlotLabels() const {
    std::vector<std::string> labels;
    for (const Ref<CodeInputSlot>& slot : AvailableSlots())
        labels.push_back(slot->LabelText());
    return labels;
}

void CodebreakSymbolIcon::OnCreate() {
    // An image set beforehand wins; otherwise the one on this object is used, and SetMainColor
    // relies on one of them being there.
    if (!iconImage)
        iconImage = GetComponent<Image>();
}

void CodebreakSymbolIcon::SetMainColor(Color color) {
    iconImage->SetColor(color);
}

void CodebreakSymbolIcon::SetGlowColor(Color color) {
    // The glow is optional, and a symbol without one ignores the call.
    if (glowImage)
        glowImage->SetColor(color);
}

}
