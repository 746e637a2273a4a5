/*
 * Keeps a chosen index within a list of options and shows its text in the caption. Open builds a
 * sheet with a backdrop and a copy of the list pattern, fills it with one toggle for each option,
 * and then fits it on the screen. A tapped row or the backdrop leads to Close, which destroys the
 * whole sheet, so rows are built afresh on each opening. Value changes run through
 * SetValueQuietly, and only SetValue raises the event.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/content/content_check.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/pointer/pointer_relay.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/toggle.h"

LUM_DESCRIBE(Engine::Dropdown, Engine::Widget,
             Fields(m_Options, m_Value, m_Caption, m_List, m_Sheet, OnValueChanged),
             Methods(SetValue, Open, Close))

namespace Engine {

namespace {

/// Far enough to cover any canvas from anywhere on it.
constexpr float SheetReach = 100000;

/// Stands in for a sheet that content forgot: over a backdrop that draws nothing and only folds
/// the list away.
Ref<SceneObject> CreatePlainSheet(const Ref<SceneObject>& parent) {
    const Ref<SceneObject> sheet = SceneObject::Create("Dropdown Sheet", parent);
    sheet->AddComponent<RectTransform>()->Fill();
    const Ref<Canvas> canvas = sheet->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    const Ref<SceneObject> backdrop = SceneObject::Create("Backdrop", sheet);
    // The sheet fills just the dropdown it hangs from, so the backdrop needs a size of its own to
    // catch taps elsewhere.
    backdrop->AddComponent<RectTransform>()->SetSize({SheetReach, SheetReach});
    backdrop->AddComponent<Graphic>();
    backdrop->AddComponent<PointerRelay>();
    return sheet;
}

/// Moves a list that hangs below its dropdown above it, or else up, when the screen ends too soon.
void KeepOnScreen(RectTransform& list, float dropdownHeight) {
    const Rect onScreen = ScreenPoints::GetScreenRect(&list);
    if (onScreen.y >= 0 || onScreen.height <= 0)
        return;
    const float unitsPerPixel = list.GetHeight() / onScreen.height;
    const float gap = -list.GetOffsetMax().y;
    const float toAbove = list.GetHeight() + dropdownHeight + 2 * gap;
    const bool fitsAbove = onScreen.YMax() + toAbove / unitsPerPixel <= Screen::GetHeight();
    const float lift = fitsAbove ? toAbove : -onScreen.y * unitsPerPixel;
    list.SetAnchoredPosition(list.GetAnchoredPosition() + Vector2(0, lift));
}

}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list carry the old texts and indices, so it is folded first.
    Close();
    m_Options = std::move(options);
    SetValueQuietly(m_Value);
}

void Dropdown::AddOption(std::string option) {
    m_Options.push_back(std::move(option));
    SetValueQuietly(m_Value);
}

int Dropdown::FindOption(std::string_view text) const {
    const auto found = std::ranges::find(m_Options, text);
    return found == m_Options.end() ? -1 : int(found - m_Options.begin());
}

void Dropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueQuietly(index);
    // Compared after clamping: with 3 options and the last one chosen, asking for index 9 leaves 2
    // and raises nothing.
    if (m_Value != before)
        OnValueChanged(m_Value);
}

void Dropdown::SetValueQuietly(int index) {
    // With no options the upper bound is -1, and the outer max still gives 0. std::clamp would not
    // do here, as its bounds must not cross.
    m_Value = std::max(0, std::min(index, int(m_Options.size()) - 1));
    if (m_Caption)
        m_Caption->SetText(GetChosenText());
}

std::string Dropdown::GetChosenText() const {
    // An empty list still has the value 0, which this test catches.
    return size_t(m_Value) < m_Options.size() ? m_Options[m_Value] : "";
}

void Dropdown::Open() {
    if (IsOpen() || !IsUsable() || m_Options.empty())
        return;
    // The exchange sets the flag on the first failed opening, so later ones stay silent.
    if (!m_Sheet && !std::exchange(m_ToldOfNoSheet, true))
        Log::Error("{} {}", GetObject()->GetPath(), NoSheetFault);
    // The sheet stands just in front of the dropdown's own window, and so behind every window in
    // front of that one.
    const Ref<Canvas> outer = GetComponentInParent<Canvas>();
    m_OpenSheet = m_Sheet ? Instantiate(m_Sheet, GetObject()) : CreatePlainSheet(GetObject());
    m_OpenSheet->SetName("Dropdown Sheet");
    m_OpenSheet->SetLayer(GetObject()->GetLayer());
    if (const Ref<Canvas> canvas = m_OpenSheet->GetComponent<Canvas>(); canvas && outer)
        canvas->SetStandsOver(outer);
    if (const Ref<PointerRelay> backdrop = m_OpenSheet->GetComponentInChildren<PointerRelay>()) {
        backdrop->OnClick.Add(this, &Dropdown::Close);
        backdrop->OnDragBegun.Add(this, &Dropdown::Close);
    }

    const Ref<SceneObject> list = Instantiate(m_List, m_OpenSheet);
    list->SetName("Dropdown List");
    list->SetActive(true);
    // Rows come first because they can shorten the list, and KeepOnScreen must measure its final
    // height.
    AddRows(*list);
    KeepOnScreen(*list->GetRect(), GetRect()->GetHeight());
}

void Dropdown::Close() {
    // The member is emptied before the sheet is destroyed, so IsOpen is already false by then.
    Destroy(std::exchange(m_OpenSheet, {}));
}

void Dropdown::OnEnable() {
    Widget::OnEnable();
    SetValueQuietly(m_Value);
}

void Dropdown::OnDisable() {
    Widget::OnDisable();
    Close();
}

void Dropdown::OnFieldsChanged() {
    // Changed fields may leave the value outside the options or the caption out of date; this
    // mends both without an event.
    Widget::OnFieldsChanged();
    SetValueQuietly(m_Value);
}

void Dropdown::OnPointerClick(const PointerEvent& pointer) {
    if (!Accepts(pointer))
        return;
    PlaySound();
    Open();
}

// Expects the list to have a ScrollView and a Toggle with a Text inside; neither is tested for.
void Dropdown::AddRows(SceneObject& list) {
    const Ref<ScrollView> view = list.GetComponent<ScrollView>();
    const Ref<Toggle> pattern = list.GetComponentInChildren<Toggle>(Search::WithInactive);
    const float rowHeight = pattern->GetRect()->GetHeight();
    const int count = int(m_Options.size());
    for (int index = 0; index < count; ++index) {
        const Ref<Toggle> row = Instantiate(pattern, view->GetContent()->GetObject());
        row->GetObject()->SetName(fmt::format("Option {}", index));
        // Rows hang down from the pattern's place: at a height of 30, the row of index 2 sits 60
        // lower.
        row->GetRect()->SetAnchoredPosition(pattern->GetRect()->GetAnchoredPosition() -
                                            Vector2(0, index * rowHeight));
        row->GetComponentInChildren<Text>()->SetText(m_Options[index]);
        row->SetOnQuietly(index == m_Value);
        row->OnValueChanged.Add(this, [this, index] {
            // Folding first means that listeners to the event find the dropdown closed. Tapping
            // the option already chosen only folds the list, as SetValue then sees no change.
            Close();
            SetValue(index);
        });
    }
    // Row 0 stands exactly where the pattern does, so the pattern must be hidden.
    pattern->GetObject()->SetActive(false);

    view->GetContent()->SetHeight(count * rowHeight);
    // A short list gives up unused height: 3 rows of 30 in a viewport of 200 leave 110 to take
    // off. With 10 rows the result is negative, and the list keeps its height and scrolls.
    const float spare = view->GetViewport()->GetHeight() - count * rowHeight;
    if (spare > 0)
        list.GetRect()->SetHeight(list.GetRect()->GetHeight() - spare);
    // Runs from 1 for the first option to 0 for the last, so index 1 of 5 gives 0.75. A single
    // option would divide by zero and takes 1.
    view->SetVerticalPosition(count > 1 ? 1 - float(m_Value) / (count - 1) : 1);
}

void Dropdown::CheckSheets(SceneObject& root, const std::string& address) {
    for (const Ref<Dropdown>& dropdown :
         root.GetComponentsInChildren<Dropdown>(Search::WithInactive))
        if (!dropdown->m_Sheet)
            Log::Error("{}: {} {}", address, dropdown->GetObject()->GetName(), NoSheetFault);
}

}

LUM_CONTENT_CHECK(&Engine::Dropdown::CheckSheets)
