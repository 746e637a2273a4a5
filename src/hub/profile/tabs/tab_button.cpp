/*
 * Switches tab buttons between their two looks, each of which is a separate button object with
 * only one active at a time.
 */
#include "hub/profile/tabs/tab_button.h"

#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Hub::ProfileTabButton, Engine::Behaviour, Fields(m_Selected, m_Unselected))

namespace Hub {

void ProfileTabButton::Choose(std::initializer_list<Ref<ProfileTabButton>> row,
                              Ref<ProfileTabButton> chosen) {
    for (const Ref<ProfileTabButton>& button : row)
        button->SetSelected(button == chosen);
}

void ProfileTabButton::SetSelected(bool isSelected) {
    m_Selected->GetObject()->SetActive(isSelected);
    m_Unselected->GetObject()->SetActive(!isSelected);
}

// Applied to both looks, so the setting still holds when the selection changes later.
void ProfileTabButton::SetInteractable(bool isInteractable) {
    m_Selected->SetInteractable(isInteractable);
    m_Unselected->SetInteractable(isInteractable);
}

}
