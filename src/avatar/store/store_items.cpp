/*
 * Keeps one shared list of the store's goods and hands it to whoever asks, fetching it from the
 * server when needed. A request first queues its callbacks, then waits for the avatar components,
 * because building a StoreItem looks its asset up there. After that the list is either handed out
 * at once or fetched, and both ways end in FireCallback. All state is static, so every caller
 * shares the same list and queues.
 */
#include "avatar/store/store_items.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "backend/requests/player/store_requests.h"
#include "backend/server/r2u_server_manager.h"
#include "core/helpers/helper_functions.h"
#include "engine/content/catalogue.h"

namespace Avatar {

void StoreItems::ForgetIfContentListedAgain() {
    if (m_Items && m_Listing != Catalogue::GetListingsAsked())
        m_Items.reset();
}

const StoreItems::List* StoreItems::GetItems() {
    ForgetIfContentListedAgain();
    return m_Items ? &*m_Items : nullptr;
}

// The pointer leads into the shared list, so do not keep it: a new fetch, a failed one or a fresh
// content listing ends its life.
const StoreItem* StoreItems::Find(std::string_view uniqueId) {
    ForgetIfContentListedAgain();
    if (!m_Items)
        return nullptr;
    const auto found = std::ranges::find(*m_Items, uniqueId, &StoreItem::UniqueID);
    return found != m_Items->end() ? &*found : nullptr;
}

// Both actions are queued before the wait, as the answer may come within this very call.
void StoreItems::UpdateStoreItems(const Action<const List&>& callback, const Action<>& onFailure) {
    m_OnFailure.Add(onFailure);
    OnItemsUpdated_Private.Add(callback);
    AvatarAssetsManager::DoWhenAvatarComponentsLoaded(&AnswerOrRequest);
}

// An empty list is not taken as final: it is fetched again, unless a request is already under way.
void StoreItems::AnswerOrRequest() {
    ForgetIfContentListedAgain();
    if (m_Items && (!m_Items->empty() || m_CurrentlyRequestingServerItems))
        return FireCallback();
    m_CurrentlyRequestingServerItems = true;
    R2UServerManager::Store_GetAllStoreItems(&OnServerGetAllItemsReturn);
}

// On failure only the failure actions run and are dropped. The one-time callbacks stay queued for
// the next load that succeeds.
void StoreItems::OnServerGetAllItemsReturn(const ServerRequest&, const ServerResponse& response) {
    m_CurrentlyRequestingServerItems = false;
    const auto* goods = response->As<HttpServerResponse_Store_GetAllStoreItems>();
    if (!goods) {
        Log::Error("{}\n{}", response->Error, response->Body);
        m_Items.reset();
        std::exchange(m_OnFailure, {}).RaiseGuarded();
        return;
    }
    List items(goods->Items.begin(), goods->Items.end());
    // Goods that need a newer client than this one are left out, so no other code has to check
    // MinVersion.
    std::erase_if(items, [](const StoreItem& item) {
        return !HelperFunctions::IsClientBuildVersionHigherOrEqualToTargetVersion(item.MinVersion);
    });
    m_Items = std::move(items);
    m_Listing = Catalogue::GetListingsAsked();
    FireCallback();
}

// Needs a list in m_Items. Success also drops the queued failure actions, so a later failure
// cannot reach callers already served.
void StoreItems::FireCallback() {
    // Taken first, as a listener may ask for the list again.
    const Event<const List&> waiting = std::exchange(OnItemsUpdated_Private, {});
    m_OnFailure = {};
    OnItemsUpdated.RaiseGuarded(*m_Items);
    waiting.RaiseGuarded(*m_Items);
}

}
