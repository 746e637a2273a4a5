/*
 * Listens to the `PlayerInteractable` on the same object to open an address, and at the start
 * climbs a book's parents to find the podium that its taps should go to.
 */
#include "world/stands/link_props.h"

#include "backend/server/r2u_server_manager.h"
#include "core/vyx_application.h"
#include "world/interaction/player_interactable.h"

LUM_DESCRIBE(World::OpenURL, Engine::Behaviour, Fields(m_URL, m_AppendAWSDownloadUrlPrefix))
LUM_DESCRIBE(World::PodiumBrandingBookInteractable, Engine::Behaviour,
             Fields(m_ParentLevelsToTraverse))

namespace World {
namespace {

constexpr double MIN_INTERACTION_TIME = 1;

}

void OpenURL::OnCreate() {
    GetComponent<PlayerInteractable>()->OnInteract_NoParam.Add(this, &OpenURL::OnInteract);
}

void OpenURL::OnInteract() {
    // A dropped tap doesn't restart the wait: of taps at 10, 10.6 and 11.1 seconds, the first and
    // the third open the page.
    if (Time::Now() - m_LastInteract < MIN_INTERACTION_TIME)
        return;
    VyxApplication::OpenURLInNewTab(
        m_AppendAWSDownloadUrlPrefix ? R2UServerManager::AWSURL() + m_URL : m_URL);
    m_LastInteract = Time::Now();
}

void PodiumBrandingBookInteractable::OnStart() {
    Ref<SceneObject> parent = GetObject()->GetParent();
    // With 2 levels this searches below the parent, then below the grandparent. If no podium turns
    // up, the reference keeps its target.
    for (int level = 0; parent && level < m_ParentLevelsToTraverse; ++level) {
        if (const auto podium = parent->GetComponentInChildren<IBookPodium>())
            return GetComponent<PlayerInteractableReference>()->SetTargetInteractable(
                podium->GetInteractable());
        parent = parent->GetParent();
    }
}

}
