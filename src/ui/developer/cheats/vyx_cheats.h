#pragma once

#include "engine/engine.h"

namespace Ui {

enum class UIInputAction {
    LEFT,
    RIGHT,
    UP,
    DOWN,
    CONFIRM,
    CANCEL,
    SELECT,
    DESELECT,
    TAB_LEFT,
    TAB_RIGHT
};

/// A component that has cheats to offer.
class ICheatMenuDrawer {
public:
    /// Whether it offers them now.
    virtual bool DrawCheatMenu() const = 0;
    /// Declares them through `vyxCheats`.
    virtual void CheatMenuDraw() = 0;

protected:
    virtual ~ICheatMenuDrawer() = default;
};

/// The developers' cheats panel. It exists in developer builds only, where F1 opens it and the
/// arrows, Return, Page Up and Page Down work it; in others all of this does nothing.
///
/// A getter is asked only while its setter's owner lives, so it may capture that owner.
namespace vyxCheats {

constexpr std::string_view CANVAS_PATH = "CheatsCanvas";

/// Shows the panel, with the cheats of every drawer as they stand now.
void Draw();
void StopDrawing();
bool IsShowing();
void SendInputAction(UIInputAction action);

void Label(const std::string& text, const std::string& tab);
void Button(const std::string& text, Action<> callback, const std::string& tab);
void IntField(const std::string& text, std::function<int()> getter, Action<int> setter,
              const std::string& tab);
void IntSlider(const std::string& text, std::function<int()> getter, Action<int> setter, int min,
               int max, const std::string& tab);
void FloatField(const std::string& text, std::function<float()> getter, Action<float> setter,
                const std::string& tab);
void FloatSlider(const std::string& text, std::function<float()> getter, Action<float> setter,
                 float min, float max, const std::string& tab);
void StringField(const std::string& text, std::function<std::string()> getter,
                 Action<std::string> setter, const std::string& tab);
void Toggle(const std::string& text, std::function<bool()> getter, Action<bool> setter,
            const std::string& tab);
void Space(const std::string& tab);

}

}
