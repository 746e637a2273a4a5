#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
}

namespace Hub {

/// A button of a row of tabs, with one look for the chosen tab and one for the others.
class ProfileTabButton : public Behaviour {
public:
    /// Of a row, leaves only `chosen` selected.
    static void Choose(std::initializer_list<Ref<ProfileTabButton>> row,
                       Ref<ProfileTabButton> chosen);

    void SetSelected(bool isSelected);
    void SetInteractable(bool isInteractable);

private:
    Ref<Button> m_Selected;
    Ref<Button> m_Unselected;

    LUM_TYPE(ProfileTabButton)
};

}
