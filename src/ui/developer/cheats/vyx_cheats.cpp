/*
 * Offers the cheats panel to the rest of the game as free functions over one shared canvas. A key
 * press opens it: Draw empties the panel, lets each willing drawer declare its cheats through the
 * functions below, then picks a tab and opens the canvas. Draw is the one place that makes the
 * panel, and only in developer builds, so elsewhere `Panel` stays empty and the other functions do
 * nothing.
 */
#include "ui/developer/cheats/vyx_cheats.h"

#include "core/developer_build.h"
#include "core/events/update_ticker.h"
#include "engine/input/input.h"
#include "ui/developer/cheats/vyx_cheats_canvas.h"

namespace Ui::vyxCheats {
namespace {

// SELECT and DESELECT have no key, because the canvas sends them to its controls itself.
constexpr std::pair<Key, UIInputAction> KeyActions[] = {
    {Key::Up, UIInputAction::UP},
    {Key::Down, UIInputAction::DOWN},
    {Key::Return, UIInputAction::CONFIRM},
    {Key::PageUp, UIInputAction::TAB_LEFT},
    {Key::PageDown, UIInputAction::TAB_RIGHT},
};

Ref<vyxCheatsCanvas> Panel;

void ReadKeys() {
    // Opening goes through Draw, so the cheats are collected anew each time the panel is opened by
    // key.
    if (Input::WasPressed(Key::F1))
        IsShowing() ? StopDrawing() : Draw();
    for (const auto& [key, action] : KeyActions) {
        // While a text is being typed, Return and the arrows belong to the field and must not work
        // the panel as well. F1 is not held back by this.
        if (Input::WasPressed(key) && !Input::IsTextEntryActive())
            SendInputAction(action);
    }
}

void ListenInDeveloperBuilds() {
    if (IsDeveloperBuild())
        UpdateTicker::Get()->UpdatingEvent.Add(&ReadKeys);
}

// The type T settles the kind of the variable, and with it what the field accepts: an int getter
// gives a field for whole numbers.
template <class T>
void AddField(const std::string& text, std::function<T()> getter, Action<T> setter,
              const std::string& tab) {
    if (Panel)
        Panel->AddField(text, CheatVariable::Of(std::move(getter), std::move(setter)), tab);
}

template <class T>
void AddSlider(const std::string& text, std::function<T()> getter, Action<T> setter, T min, T max,
               const std::string& tab) {
    // Limits travel as float, which holds whole numbers exactly up to 16,777,216.
    if (Panel)
        Panel->AddSlider(text, CheatVariable::Of(std::move(getter), std::move(setter)), float(min),
                         float(max), tab);
}

}

LUM_START_UP(BeforeFirstScene, &ListenInDeveloperBuilds)

void Draw() {
    // Needed here because Draw can be called directly, without the key handler.
    if (!IsDeveloperBuild())
        return;
    if (!Panel) {
        Panel = Instantiate<vyxCheatsCanvas>(Assets::Load<Template>(CANVAS_PATH));
        Scenes::Keep(Panel->GetObject());
    }
    // Cleared first, or the cheats of the last opening would be there twice.
    Panel->Clear();
    for (const Ref<ICheatMenuDrawer>& drawer :
         FindComponents<ICheatMenuDrawer>(Search::SkipDoomed)) {
        // The list was taken before any drawer ran, so each reference is tested just before use,
        // in case an earlier drawer ended it.
        if (drawer && drawer->DrawCheatMenu())
            Guarded([&] { drawer->CheatMenuDraw(); });
    }
    // Comes after the drawers, since there are no tabs to choose from until they have declared
    // some.
    Panel->UpdateTab();
    Panel->OpenCloseUI(true);
}

void StopDrawing() {
    if (Panel)
        Panel->OpenCloseUI(false);
}

bool IsShowing() {
    return Panel && Panel->IsCanvasShowing();
}

void SendInputAction(UIInputAction action) {
    if (Panel)
        Panel->SendInputAction(action);
}

void Label(const std::string& text, const std::string& tab) {
    if (Panel)
        Panel->AddLabel(text, tab);
}

void Button(const std::string& text, Action<> callback, const std::string& tab) {
    if (Panel)
        Panel->AddButton(text, std::move(callback), tab);
}

void IntField(const std::string& text, std::function<int()> getter, Action<int> setter,
              const std::string& tab) {
    AddField(text, getter, setter, tab);
}

void IntSlider(const std::string& text, std::function<int()> getter, Action<int> setter, int min,
               int max, const std::string& tab) {
    AddSlider(text, getter, setter, min, max, tab);
}

void FloatField(const std::string& text, std::function<float()> getter, Action<float> setter,
                const std::string& tab) {
    AddField(text, getter, setter, tab);
}

void FloatSlider(const std::string& text, std::function<float()> getter, Action<float> setter,
                 float min, float max, const std::string& tab) {
    AddSlider(text, getter, setter, min, max, tab);
}

void StringField(const std::string& text, std::function<std::string()> getter,
                 Action<std::string> setter, const std::string& tab) {
    AddField(text, getter, setter, tab);
}

void Toggle(const std::string& text, std::function<bool()> getter, Action<bool> setter,
            const std::string& tab) {
    if (Panel)
        Panel->AddToggle(text, CheatVariable::Of(std::move(getter), std::move(setter)), tab);
}

void Space(const std::string& tab) {
    if (Panel)
        Panel->AddSpace(tab);
}

}
