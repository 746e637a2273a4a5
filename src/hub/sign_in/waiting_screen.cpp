/*
 * Puts up a loading container and, at the end, takes it down only while the manager still shows
 * that same one.
 */
#include "hub/sign_in/waiting_screen.h"

#include "ui/loading/loading_screen_manager.h"

namespace Hub {

void WaitingScreen::Start(const std::string& displayText) {
    m_Container = std::make_shared<CustomHandledProgressContainer>(nullptr, "", false, displayText);
    LoadingScreenManager::Instance()->ReplaceLoadingScreen(m_Container);
}

void WaitingScreen::End() {
    const Ref<LoadingScreenManager> manager = LoadingScreenManager::Instance();
    if (m_Container && manager->GetActiveProgressContainer() == m_Container)
        manager->EndLoadingScreen(m_Container);
    // Cleared in either case, so a repeated End does nothing.
    m_Container = nullptr;
}

}
