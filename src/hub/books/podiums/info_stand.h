#pragma once

#include "hub/books/podiums/book_assets.h"

namespace Engine {
class Viewpoint;
}

namespace Ui {
class vyxEvent;
class vyxEventUI_ScreenObject;
}

namespace World {
class IslandPlayer;
class PlayerInteractable;
}

namespace Hub {

/// A stand that shows one book close up, with its own camera, while the player stands still.
class InfoStand : public Behaviour {
public:
    void OnInteract(Ref<World::IslandPlayer> player);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Ref<Ui::vyxEvent> m_OpenBookUIEvent;
    Ref<Ui::vyxEventUI_ScreenObject> m_BookInfoUI;
    Ref<Viewpoint> m_VirtualCamera;
    Ref<BookData> m_BookData;
    int m_ID = 0;
    /// Seconds between two reports of the same stand.
    float timeoutCooldown = 0.25f;
    float curTimeCooldown = 0;
    Ref<World::PlayerInteractable> m_Interactable;

    LUM_TYPE(InfoStand)
};

}
