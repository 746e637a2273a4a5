#pragma once

#include "avatar/store/store_item.h"
#include "backend/requests/server_callback.h"

namespace Avatar {

/// The store's goods, fetched from the server once in a run, or again once a test has listed the
/// content afresh, which the goods' parts come from.
class StoreItems {
public:
    using List = std::vector<StoreItem>;

    /// Raised whenever the list is handed out, before the one-time callbacks.
    [[clang::no_destroy]] static inline constinit Event<const List&> OnItemsUpdated;

    /// Null until a load has succeeded, and again after one has failed.
    static const List* GetItems();
    /// The first of that id; null without one, or without a list.
    static const StoreItem* Find(std::string_view uniqueId);

    /// The callback runs once: now if the list is there, else after the next load that succeeds.
    /// `onFailure` runs if the load that is under way fails.
    static void UpdateStoreItems(const Action<const List&>& callback = {},
                                 const Action<>& onFailure = {});

private:
    static void AnswerOrRequest();
    static void OnServerGetAllItemsReturn(const ServerRequest& request,
                                          const ServerResponse& response);
    static void FireCallback();
    /// Drops a list fetched before the content was listed again.
    static void ForgetIfContentListedAgain();

    static inline std::optional<List> m_Items;
    [[clang::no_destroy]] static inline constinit Event<const List&> OnItemsUpdated_Private;
    [[clang::no_destroy]] static inline constinit Event<> m_OnFailure;
    static inline bool m_CurrentlyRequestingServerItems = false;
    /// The listing of the content that the list was fetched in.
    static inline uint64_t m_Listing = 0;
};

}
