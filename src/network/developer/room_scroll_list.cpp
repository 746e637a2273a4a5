/*
 * Fills a panel with one button for each room description it is given, and logs the description of
 * a button when it is clicked.
 */
#include "network/developer/room_scroll_list.h"

#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

LUM_DESCRIBE(Network::roombutton, Engine::Behaviour, Fields(m_button, m_description))
LUM_DESCRIBE(Network::roomScrollList, Engine::Behaviour, Fields(m_buttonTemplate, m_contentPanel))

namespace Network {

void roombutton::OnStart() {
    m_button->OnClick.Add(this, &roombutton::HandleClick);
}

void roombutton::Setup(std::string description) {
    m_description->SetText(std::move(description));
}

void roombutton::HandleClick() {
    Log::Info("Want to join room {}", m_description->GetText());
}

void roomScrollList::ClearButtons() {
    m_contentPanel->DestroyChildren();
}

// Nothing is compared with what is already listed, so the same description given twice makes two
// buttons. Call `ClearButtons` before filling the list anew.
void roomScrollList::AddButton(std::string description) {
    Instantiate<roombutton>(m_buttonTemplate, m_contentPanel)->Setup(std::move(description));
}

}
