/*
 * Queues yes-or-no questions and shows the front one. `Confirm` appends a screen, hidden if others
 * are ahead of it; answering removes that screen and reveals the next.
 */
#include "world/interaction/confirm_manager.h"

#include "engine/ui/text/text.h"

LUM_DESCRIBE(World::ConfirmScreen, Engine::Behaviour, Fields(title), Methods(Choose))
LUM_DESCRIBE(World::ConfirmManager, Engine::Behaviour, Fields(parent, confirmTemplate))

namespace World {

void ConfirmScreen::Choose(bool choice) {
    // The manager drops this screen before the answer's action runs, so if that action asks a new
    // question, the queue no longer counts this one.
    OnChosen(this);
    (choice ? OnConfirmed : OnCanceled).RaiseGuarded();
    Destroy(GetObject());
}

void ConfirmManager::Confirm(const Action<>& action, const Action<>& inverseAction,
                             const std::string& title) {
    const Ref<ConfirmScreen> screen = Instantiate(confirmTemplate, parent);
    screen->GetTitle()->SetText(title);
    screen->OnConfirmed.Add(action);
    screen->OnCanceled.Add(inverseAction);
    screen->OnChosen.Add(this, &ConfirmManager::RemoveConfirmScreen);
    confirmScreens.push_back(screen);
    if (confirmScreens.size() > 1)
        screen->GetObject()->SetActive(false);
}

void ConfirmManager::RemoveConfirmScreen(Ref<ConfirmScreen> screen) {
    std::erase(confirmScreens, screen);
    if (!confirmScreens.empty())
        confirmScreens.front()->GetObject()->SetActive(true);
}

}
