#pragma once

#include "avatar/store/store_item.h"

namespace Avatar {

/// Pays for the item and, only once the payment is confirmed, grants it and counts its trophies.
/// That happens even if whoever asked is gone by then. `onDone` hears whether it was bought.
void PurchaseStoreItem(const StoreItem& item, const Action<bool>& onDone);

}
