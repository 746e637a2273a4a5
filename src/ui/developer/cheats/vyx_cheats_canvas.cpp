/*
 * Builds and runs the cheats panel: tabs with a page each, controls stacked on the pages,
 * selection by keys, and moving or resizing by mouse. Adding a control makes its tab when needed
 * and puts the control below the earlier ones. ShowTab is the common way to a page: it shows that
 * page alone and collects the controls that keys can reach, so the list and index used by key
 * input belong to the active tab. A mouse gesture stores where it began, and OnFrame works out the
 * panel's place and size from that until the gesture ends.
 */
#include "ui/developer/cheats/vyx_cheats_canvas.h"

#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE_ENUM(Ui::vyxUIState, OPEN, CLOSED, TRANSITION)
LUM_DESCRIBE(Ui::vyxBaseUI, Engine::Behaviour, Fields(m_InputDelayRate, m_UIState))
LUM_DESCRIBE_ENUM(Ui::vyxCheatsCanvas::ResizeType, TOPLEFT, TOP, TOPRIGHT, LEFT, RIGHT, BOTTOMLEFT,
                  BOTTOM, BOTTOMRIGHT)
LUM_DESCRIBE(Ui::vyxCheatsCanvas, Ui::vyxBaseUI,
             Fields(m_Panel, m_DragBackgroundBlocker, m_TabParent, m_TabContentParent, m_Text,
                    m_Button, m_InputField, m_Toggle, m_Slider, m_TabContent, m_CheatCanvas),
             Watched(m_ActiveTab), Methods(OnStartDrag, OnEndDrag, OnStartResize, OnEndResize))

namespace Ui {
namespace {

constexpr float SpaceHeight = 50;
constexpr float SmallestPanelSide = 500;

}

void vyxBaseUI::SendInputAction(UIInputAction action) {
    // The first action passes because no time is stored yet. With a delay of 0.2, after one at 1.0
    // an action at 1.1 is dropped and one at 1.25 passes; dropped ones do not prolong the wait.
    if (m_UIState != vyxUIState::OPEN ||
        (m_LastInputReceivedTime && Time::Now() - *m_LastInputReceivedTime <= m_InputDelayRate))
        return;
    m_LastInputReceivedTime = Time::Now();
    OnInputActionReceived(action);
}

vyxCheatsCanvas::TabContent& vyxCheatsCanvas::GetTab(const std::string& name) {
    AddTab(name);
    return m_TabContents[name];
}

// Does nothing for a name that exists, so GetTab can call it every time.
void vyxCheatsCanvas::AddTab(const std::string& name) {
    if (m_TabContents.contains(name))
        return;
    const TabContent tab{Instantiate(m_Button, m_TabParent),
                         Instantiate(m_TabContent, m_TabContentParent)};
    tab.Tab->GetObject()->SetName(name);
    tab.Tab->m_Text->SetText(name);
    // Captures the name by value, since the handler outlives this call.
    tab.Tab->m_Button->OnClick.Add(this, [this, name] { ShowTab(name); });
    tab.Content->GetObject()->SetName(name);
    tab.Content->GetObject()->SetActive(false);
    m_TabContents[name] = tab;
}

// Copies a template onto the tab's page and stacks it there. YOffset is the height used so far:
// after two controls 40 high it is 80, so a third sits 80 below the template's own position. The
// page grows to the new total.
template <class T>
Ref<T> vyxCheatsCanvas::AddControl(Ref<T> original, const std::string& tab) {
    TabContent& page = GetTab(tab);
    const Ref<T> control = Instantiate(original, page.Content->m_ContentParent->GetObject());
    const Ref<RectTransform> rect = control->GetRect();
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() - Vector2(0, page.YOffset));
    page.GUIElements.push_back(control->GetObject());
    page.YOffset += rect->GetHeight();
    page.Content->m_ContentParent->SetSizeDelta({0, page.YOffset});
    return control;
}

void vyxCheatsCanvas::AddLabel(const std::string& text, const std::string& tab) {
    AddControl(m_Text, tab)->SetText(text);
}

void vyxCheatsCanvas::AddButton(const std::string& text, Action<> callback,
                                const std::string& tab) {
    const Ref<vyxCheatsButton> button = AddControl(m_Button, tab);
    button->m_Text->SetText(text);
    button->m_Button->OnClick.Add(callback);
}

void vyxCheatsCanvas::AddField(const std::string& text, CheatVariable variable,
                               const std::string& tab) {
    const Ref<vyxCheatsInputField> field = AddControl(m_InputField, tab);
    field->m_Text->SetText(text);
    field->SetVariable(std::move(variable));
}

void vyxCheatsCanvas::AddSlider(const std::string& text, CheatVariable variable, float min,
                                float max, const std::string& tab) {
    const Ref<vyxCheatsSlider> slider = AddControl(m_Slider, tab);
    slider->m_Text->SetText(text);
    slider->SetVariable(std::move(variable));
    slider->SetValueLimit(min, max);
}

void vyxCheatsCanvas::AddToggle(const std::string& text, CheatVariable variable,
                                const std::string& tab) {
    const Ref<vyxCheatsToggle> toggle = AddControl(m_Toggle, tab);
    toggle->m_Text->SetText(text);
    toggle->Initialize(std::move(variable));
}

// Moves just the offset; the page itself grows when the next control is added.
void vyxCheatsCanvas::AddSpace(const std::string& tab) {
    GetTab(tab).YOffset += SpaceHeight;
}

void vyxCheatsCanvas::Clear() {
    // The map is emptied before anything is destroyed, so it never holds tabs that are on their
    // way out. m_ActiveTab is kept, which lets UpdateTab return to the same tab after a redraw.
    for (const auto& [name, tab] : std::exchange(m_TabContents, {})) {
        Destroy(tab.Tab->GetObject());
        Destroy(tab.Content->GetObject());
    }
    // These refer to controls on the destroyed pages, so they must go too.
    m_CheatControls.clear();
}

void vyxCheatsCanvas::UpdateTab() {
    // The remembered tab may not have been declared this time; then the first one is shown.
    if (!m_TabContents.empty())
        ShowTab(m_TabContents.contains(m_ActiveTab) ? m_ActiveTab : m_TabContents.begin()->first);
}

void vyxCheatsCanvas::ShowTab(const std::string& name) {
    m_ActiveTab = name;
    for (const auto& [other, tab] : m_TabContents)
        tab.Content->GetObject()->SetActive(other == m_ActiveTab);
    // Comes after m_ActiveTab is set, because GetControls looks up the page by it.
    SetupUIControls();
}

void vyxCheatsCanvas::SetupUIControls() {
    m_CheatControls = GetControls();
    m_ControlIndex = 0;
    if (!m_CheatControls.empty())
        m_CheatControls[0]->SendInputAction(UIInputAction::SELECT);
}

// Follows the order in which controls were added, which is the order Up and Down walk through.
// Input fields and sliders do not derive from vyxUIControl, so they are not picked up themselves.
std::vector<Ref<vyxUIControl>> vyxCheatsCanvas::GetControls() const {
    std::vector<Ref<vyxUIControl>> controls;
    if (const TabContent* tab = m_TabContents.Find(m_ActiveTab)) {
        for (const Ref<SceneObject>& element : tab->GUIElements)
            std::ranges::copy(element->GetComponentsInChildren<vyxUIControl>(),
                              std::back_inserter(controls));
    }
    return controls;
}

void vyxCheatsCanvas::OnInputActionReceived(UIInputAction action) {
    // Handled before the test for controls, so that a page without any can still be left by key.
    if (action == UIInputAction::TAB_LEFT || action == UIInputAction::TAB_RIGHT)
        return MoveTab(action == UIInputAction::TAB_RIGHT ? 1 : -1);
    if (m_CheatControls.empty())
        return;
    if (action == UIInputAction::UP || action == UIInputAction::DOWN)
        MoveSelection(action == UIInputAction::DOWN ? 1 : -1);
    else if (action == UIInputAction::CONFIRM)
        m_CheatControls[m_ControlIndex]->SendInputAction(action);
}

// Needs at least one control, for the index and for the remainder; the caller has checked.
void vyxCheatsCanvas::MoveSelection(int step) {
    const int count = int(m_CheatControls.size());
    m_CheatControls[m_ControlIndex]->SendInputAction(UIInputAction::DESELECT);
    // Wraps at both ends. Adding count keeps the sum from going negative: with 4 controls, a step
    // of -1 from 0 gives 3, and a step of 1 from 3 gives 0.
    m_ControlIndex = (m_ControlIndex + step + count) % count;
    m_CheatControls[m_ControlIndex]->SendInputAction(UIInputAction::SELECT);
}

void vyxCheatsCanvas::MoveTab(int step) {
    const auto index = std::distance(m_TabContents.begin(), m_TabContents.find(m_ActiveTab)) + step;
    // Tabs do not wrap: of 3 tabs, a step right from index 2 gives 3 and is ignored.
    if (index < 0 || index >= std::ssize(m_TabContents))
        return;
    // If the active name is not in the map, the search above ends at the map's end, so a step left
    // reaches the last tab and there is no old one to deselect.
    if (const TabContent* old = m_TabContents.Find(m_ActiveTab))
        old->Tab->SendInputAction(UIInputAction::DESELECT);
    const auto& [name, tab] = *std::next(m_TabContents.begin(), index);
    tab.Tab->SendInputAction(UIInputAction::SELECT);
    ShowTab(name);
}

// Sets both marks together: the canvas decides what IsCanvasShowing says, and the state decides
// whether key input is taken.
void vyxCheatsCanvas::OpenCloseUI(bool open) {
    m_CheatCanvas->SetEnabled(open);
    m_UIState = open ? vyxUIState::OPEN : vyxUIState::CLOSED;
}

bool vyxCheatsCanvas::IsCanvasShowing() const {
    return m_CheatCanvas->IsEnabled();
}

// Takes the handle being pulled, or none when the whole panel is dragged. The start values stay
// fixed for the gesture, so OnFrame never adds up rounding or clamped steps.
void vyxCheatsCanvas::BeginGesture(std::optional<ResizeType> handle) {
    m_Gesture = {handle, Input::GetMousePosition(), m_Panel->GetAnchoredPosition(),
                 m_Panel->GetSizeDelta()};
    m_DragBackgroundBlocker->SetActive(true);
}

void vyxCheatsCanvas::EndGesture() {
    m_Gesture.reset();
    m_DragBackgroundBlocker->SetActive(false);
}

void vyxCheatsCanvas::OnFrame() {
    if (!m_Gesture)
        return;
    // Turns mouse distance into panel units: 100 at a scale of 2 moves the panel by 50. The x
    // scale serves both axes.
    const Vector2 moved = (Input::GetMousePosition() - m_Gesture->startMouse) /
                          m_Panel->GetObject()->GetWorldScale().x;
    if (!m_Gesture->handle)
        return m_Panel->SetAnchoredPosition(m_Gesture->startPosition + moved);

    // Which way is outwards on each axis; 0 where the handle leaves that axis alone.
    const int handle = int(*m_Gesture->handle);
    // Reads the handle's number as a cell in rows of three, from the top left: 2 gives (1, 1),
    // right and up, and 6 gives (-1, -1), left and down. The numbers of ResizeType must fit that
    // grid.
    const Vector2 outwards(float(handle % 3 - 1), float(1 - handle / 3));
    Vector2 size = m_Gesture->startSize;
    for (int axis = 0; axis < 2; ++axis) {
        // Pulling outwards grows the side: with -1 for left, a move of -50 turns 600 into 650. A
        // move of 200 would leave 400, so the side stops at 500. An axis the handle leaves alone
        // is not clamped.
        if (outwards[axis] != 0)
            size[axis] = std::max(size[axis] + moved[axis] * outwards[axis], SmallestPanelSide);
    }
    m_Panel->SetSizeDelta(size);
    // Moves the panel by half the growth, which keeps the opposite edge still when the pivot is
    // centred: 50 wider to the left means 25 to the left. It uses the clamped size, so a panel at
    // its smallest does not slide along with the mouse.
    m_Panel->SetAnchoredPosition(m_Gesture->startPosition +
                                 Vector2::Scale(size - m_Gesture->startSize, outwards) / 2);
}

}
