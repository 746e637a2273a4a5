/*
 * Lets props on an island react to a tap, either by firing the event that opens the store or by
 * giving a piece of clothing away. The shared base class subscribes to the interactable while the
 * prop is enabled, and each subclass supplies only its OnClick.
 */
#include "avatar/store/store_props.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "engine/base/format.h"
#include "hub/analytics/analytics_actions.h"
#include "hub/progress/popups/find_popups.h"
#include "ui/events/vyx_event.h"
#include "ui/screens/event_ui_screen.h"
#include "world/interaction/player_interactable.h"

LUM_DESCRIBE(Avatar::TappedProp, Engine::Behaviour, Fields(m_Interactable))
LUM_DESCRIBE(Avatar::StoreFront, Avatar::TappedProp, Fields(m_OpenUIEvent))
LUM_DESCRIBE(Avatar::FreeClothingInteractable, Avatar::TappedProp,
             Fields(m_ClothingName, m_Clothing, m_PopupTitle, m_NotOwnedItemText,
                    m_AlreadyOwnedItemText, m_PopupUI))

namespace Avatar {

void TappedProp::OnEnable() {
    if (!m_Interactable)
        m_Interactable = GetComponent<World::PlayerInteractable>();
    m_Interactable->OnInteract_NoParam.Add(this, &TappedProp::OnClick);
}

// Undoes OnEnable's subscription; otherwise each further enabling would add another, and one tap
// would count several times.
void TappedProp::OnDisable() {
    if (m_Interactable)
        m_Interactable->OnInteract_NoParam.RemoveAllOf(this);
}

void StoreFront::OnClick() {
    m_OpenUIEvent->FireEvent(this);
}

void FreeClothingInteractable::OnClick() {
    const std::string& id = m_Clothing->GetName();
    // Read before the grant, because afterwards the item counts as owned and both the popup's text
    // and the analytics call depend on the earlier state.
    const bool wasOwned = AvatarAssetsManager::GetOwnedItems().contains(id);
    // A grant that fails ends here, with no popup and no analytics.
    if (!wasOwned && !AvatarAssetsManager::GrantItem(id))
        return;
    m_PopupUI->Open();
    m_PopupUI->GetAttachedScript<Hub::Play_FreeClothingPopup_UIScreen>()->Initialise(
        m_PopupTitle,
        Format::Composite(wasOwned ? m_AlreadyOwnedItemText : m_NotOwnedItemText, m_ClothingName));
    if (!wasOwned)
        Hub::AdobeAnalyticsActions::OnFreeItemReceived(id);
}

}
