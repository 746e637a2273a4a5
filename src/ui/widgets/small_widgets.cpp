/*
 * Implements small interface behaviours that work independently and share no state with one
 * another. Some act when the engine creates or enables them; the others wait for a press, a
 * pointer or a caller. The fade goes on frame by frame, and the folding finishes after a wait for
 * the end of the frame.
 */
#include "ui/widgets/small_widgets.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"

LUM_DESCRIBE(Ui::DropdownHelpBox, Engine::Behaviour,
             Fields(m_textArea, m_arrowImage, m_verticalLayoutGroup, m_isUnfolded),
             Methods(OnUnfoldButton))
LUM_DESCRIBE(Ui::ToggleAll, Engine::Behaviour, Fields(m_ThisToggle, m_ToggleParent),
             Methods(RepresentCurrentState, ToggleAllCheckboxes))
LUM_DESCRIBE(Ui::ExtendedButton, Engine::Button, Fields(OnMouseDown, OnMouseUp))
LUM_DESCRIBE(Ui::FadeOnEnable, Engine::Behaviour, Fields(m_CanvasGroup, m_Delay, m_Duration))
LUM_DESCRIBE(Ui::ProgressBar, Engine::Behaviour, Fields(ForegroundBar), Watched(_newPercent))
LUM_DESCRIBE(Ui::GetFocusOnEnable, Engine::Behaviour)
LUM_DESCRIBE(Ui::ScreenSafeSpaceScaler, Engine::Behaviour)
LUM_DESCRIBE(Ui::RoomLabel, Engine::Behaviour, Fields(m_Label))

namespace Ui {

namespace {

constexpr float FoldedArrowDegrees = 90;

}

Routine DropdownHelpBox::Fold() {
    // The flag still holds the old state here and flips last: from false, the text is shown and
    // the arrow set to 0 degrees, and only then does it become true.
    m_textArea->SetActive(!m_isUnfolded);
    m_arrowImage->SetLocalEulerAngles({0, 0, m_isUnfolded ? FoldedArrowDegrees : 0});
    co_await EndOfFrame();
    Layout::Rebuild(m_verticalLayoutGroup->GetObject());
    m_isUnfolded = !m_isUnfolded;
}

// Quietly: a master that is wired to `ToggleAllCheckboxes` would overwrite what it reports on.
void ToggleAll::RepresentCurrentState() {
    // With no checkbox at all, `all_of` is true and the master shows on.
    m_ThisToggle->SetOnQuietly(
        std::ranges::all_of(GetCheckboxes(), [](Ref<Toggle> box) { return box->IsOn(); }));
}

void ToggleAll::ToggleAllCheckboxes() {
    // Read once, before the loop: a box wired to `RepresentCurrentState` may switch the master off
    // while only the first of three is on, and the rest must not follow that.
    const bool on = m_ThisToggle->IsOn();
    for (const Ref<Toggle>& box : GetCheckboxes())
        box->SetOn(on);
}

std::vector<Ref<Toggle>> ToggleAll::GetCheckboxes() const {
    std::vector<Ref<Toggle>> boxes;
    for (const Ref<SceneObject>& child : m_ToggleParent->GetChildren()) {
        if (const Ref<Toggle> box = child->GetComponent<Toggle>())
            boxes.push_back(box);
    }
    return boxes;
}

void ExtendedButton::OnPointerDown(const PointerEvent& pointer) {
    Button::OnPointerDown(pointer);
    OnMouseDown(pointer);
}

void ExtendedButton::OnPointerUp(const PointerEvent& pointer) {
    Button::OnPointerUp(pointer);
    OnMouseUp(pointer);
}

void FadeOnEnable::OnEnable() {
    if (!m_CanvasGroup)
        m_CanvasGroup = GetOrAddComponent<CanvasGroup>();
    m_CanvasGroup->SetAlpha(1);
    m_CurrentDelay = 0;
}

void FadeOnEnable::OnFrame() {
    if (m_CurrentDelay < m_Delay) {
        m_CurrentDelay += Time::Delta();
        return;
    }
    // The alpha itself keeps the progress, which is why `OnEnable` resets it to 1. With a duration
    // of 2, a frame of 0.1 seconds takes off 0.05; a duration of 0 hides it in one step.
    m_CanvasGroup->SetAlpha(m_Duration > 0 ? m_CanvasGroup->GetAlpha() - Time::Delta() / m_Duration
                                           : 0);
    if (m_CanvasGroup->GetAlpha() <= 0)
        GetObject()->SetActive(false);
}

void ProgressBar::UpdateBar(float currentValue, float minValue, float maxValue) {
    // 30 between 20 and 40 gives 0.5, and 50 gives 1.5. The test keeps an empty range from
    // dividing by 0.
    _newPercent = maxValue != minValue ? (currentValue - minValue) / (maxValue - minValue) : 0;
    _newLocalScale.x = _newPercent;
    if (ForegroundBar)
        ForegroundBar->SetLocalScale(_newLocalScale);
}

void GetFocusOnEnable::OnEnable() {
    if (const Ref<Widget> control = GetComponent<Widget>())
        control->Select();
}

void ScreenSafeSpaceScaler::OnCreate() {
    const Rect area = Screen::GetSafeArea();
    // Pixels for one unit; only on an overlay is that the world scale.
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>(Search::WithInactive);
    const float scale = canvas ? canvas->GetScaleFactor() : GetObject()->GetWorldScale().x;
    GetRect()->SetPivot({});
    // Pixels divided by pixels per unit: at scale 2, an area that starts at (0, 60) and is 1000
    // wide is placed at (0, 30), 500 wide.
    GetRect()->Place({}, {}, area.Min() / scale, area.Size() / scale);
}

}
