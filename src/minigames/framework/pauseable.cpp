#include "minigames/framework/pauseable.h"

LUM_DESCRIBE(Dudu::DisabledWhilePaused, Engine::Behaviour, Methods(Pause, Resume))
LUM_DESCRIBE(Dudu::FlaggedWhilePaused, Engine::Behaviour, Fields(isPaused), Methods(Pause, Resume))

namespace Dudu {

std::vector<Ref<IPauseable>> FindPauseables(Search search) {
    std::vector<Ref<IPauseable>> found;
    for (const Ref<SceneObject>& root : Scenes::GetActive()->GetRoots())
        std::ranges::copy(root->GetComponentsInChildren<IPauseable>(search),
                          std::back_inserter(found));
    return found;
}

void SetScenePaused(bool paused, Search search) {
    for (const Ref<IPauseable>& pauseable : FindPauseables(search)) {
        if (pauseable)
            paused ? pauseable->Pause() : pauseable->Resume();
    }
}

}
