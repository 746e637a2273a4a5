#include "ui/widgets/player_banned_screen_manager.h"

#include "engine/ui/pointer/pointers.h"
#include "engine/ui/widgets/widget.h"

LUM_DESCRIBE(Ui::PlayerBannedScreenManager, Engine::Behaviour, Fields(m_UIScreenParent),
             Watched(m_HasSetBannedUI))

namespace Ui {

// It stays with its scene, and each build of that scene registers its own, so that a ban found
// after the scene was built again still shows its screen.
void PlayerBannedScreenManager::OnCreate() {
    ComponentSingleton::OnCreate();
    if (!m_HasSetBannedUI && m_UIScreenParent)
        m_UIScreenParent->SetActive(false);
}

void PlayerBannedScreenManager::ShowPlayerBannedUI() {
    m_HasSetBannedUI = true;
    if (m_UIScreenParent)
        m_UIScreenParent->SetActive(true);
    Pointers::SetEnabled(false);
    if (const Ref<Widget> selected = Widget::GetSelected())
        selected->Deselect();
}

}
