#pragma once

#include "core/save/vyx_save_parse_methods.h"
#include "ui/developer/cheats/vyx_cheats.h"

namespace Engine {
class Button;
class InputField;
class Slider;
class Text;
class Toggle;
class Widget;
}

namespace Ui {

/// A flag, number or text of the game that a control shows and sets.
struct CheatVariable {
    Value::Kind kind = Value::Kind::Null;
    /// Null without a getter, and once the setter's owner is gone.
    std::function<Value()> get = [] { return Value(); };
    Action<const Value&> set;

    template <class T>
    static CheatVariable Of(std::function<T()> getter, Action<T> setter) {
        const bool hasOwner = bool(setter);
        return {Value(T{}).GetKind(),
                [=] { return getter && (setter || !hasOwner) ? Value(getter()) : Value(); },
                {Forever, [setter](const Value& value) {
                     setter(vyxSaveParseMethods::ParseObjectFromDict<T>(value));
                 }}};
    }
};

/// A control that keys or a controller can reach.
class vyxUIControl : public Behaviour {
public:
    virtual void SendInputAction(UIInputAction action) = 0;

protected:
    static void FollowSelection(Widget& widget, UIInputAction action);

    LUM_TYPE(vyxUIControl)
};

class vyxCheatsButton : public vyxUIControl {
public:
    Ref<Button> m_Button;
    Ref<Text> m_Text;

    void SendInputAction(UIInputAction action) override;

    LUM_TYPE(vyxCheatsButton)
};

class vyxCheatsToggle : public vyxUIControl {
public:
    Ref<Text> m_Text;

    void Initialize(CheatVariable variable) { m_Variable = std::move(variable); }
    void UpdateValue(bool value) { m_Variable.set(value); }
    void SendInputAction(UIInputAction action) override;

private:
    void OnFrame() override;

    Ref<Toggle> m_Toggle;
    CheatVariable m_Variable;

    LUM_TYPE(vyxCheatsToggle)
};

/// Shows its variable, but for the time that it is being edited.
class vyxCheatsInputField : public Behaviour {
public:
    Ref<Text> m_Text;

    void SetVariable(CheatVariable variable);

protected:
    void OnCreate() override;
    void OnFrame() override;
    /// Gets a text that parsed as the variable's kind.
    virtual void Submit(const Value& value) { m_Variable.set(value); }

    Ref<InputField> m_InputField;
    CheatVariable m_Variable;

private:
    void OnEndEdit(const std::string& text);

    LUM_TYPE(vyxCheatsInputField)
};

/// A field with limits, and a slider that runs from 0 to 1 between them.
class vyxCheatsSlider : public vyxCheatsInputField {
public:
    void SetValueLimit(float min, float max);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Submit(const Value& value) override;
    void OnSliderMoved(float position);

    Ref<Slider> m_Slider;
    float m_MinValue = 0;
    float m_MaxValue = 1;

    LUM_TYPE(vyxCheatsSlider)
};

/// The page of one tab.
class vyxCheatsContent : public Behaviour {
public:
    Ref<RectTransform> m_ContentParent;

    LUM_TYPE(vyxCheatsContent)
};

}
