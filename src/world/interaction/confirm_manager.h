#pragma once

#include "core/singletons/component_singleton.h"

namespace Engine {
class Text;
}

namespace World {

/// A yes-or-no question, which goes away when it is answered.
class ConfirmScreen : public Behaviour {
public:
    /// For either answer, and before the other two.
    Event<Ref<ConfirmScreen>> OnChosen;
    Event<> OnConfirmed;
    Event<> OnCanceled;

    Ref<Text> GetTitle() const { return title; }
    void Choose(bool choice);

private:
    Ref<Text> title;

    LUM_TYPE(ConfirmScreen)
};

/// Asks the player questions, one at a time and in order.
class ConfirmManager : public ComponentSingleton<ConfirmManager> {
public:
    void Confirm(const Action<>& action, const std::string& title) { Confirm(action, {}, title); }
    void Confirm(const Action<>& action, const Action<>& inverseAction, const std::string& title);
    void RemoveConfirmScreen(Ref<ConfirmScreen> screen);

private:
    Ref<SceneObject> parent;
    Ref<ConfirmScreen> confirmTemplate;
    /// The first is the one that shows.
    std::vector<Ref<ConfirmScreen>> confirmScreens;

    LUM_TYPE(ConfirmManager)
};

}
