#include "ui/widgets/player_banned_screen_manager.h"

#include "engine/ui/pointer/pointers.h"
#include "engine/ui/widgets/widget.h"

LUM_DESCRIBE(Ui::PlayerBannedScreenManager, Engine::Behaviour, Fields(m_UIScreenParent),
             Watched(m_HasSetBannedUI))

namespace Ui {

// It stays with its scene and is not registered: the singleton's search finds it.
void PlayerBannedScreenManager::OnCreate() {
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
