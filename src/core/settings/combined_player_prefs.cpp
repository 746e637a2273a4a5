/*
 * Keeps settings in an encrypted and a plain store behind one set of functions. A read goes to the
 * first store that has the key, a write goes to one store per location, and saves and deletes go
 * to both. As the two stores report the same location, a write lands in the encrypted one alone,
 * and from then on it hides a plain value of the same key.
 */
#include "core/settings/combined_player_prefs.h"

#include "core/settings/secure_player_prefs.h"

namespace Core::CombinedPlayerPrefs {
namespace {

SecurePlayerPrefs Encrypted;
EnginePlayerPrefs Plain;
// The order decides: the earlier store wins when a key is looked up and when two stores share a
// location.
IPlayerPrefs* const PossiblePlayerPrefs[] = {&Encrypted, &Plain};

/// The first store of each location: a later one in the same place would hold a second copy.
std::vector<IPlayerPrefs*> StoresToSet() {
    std::vector<IPlayerPrefs*> stores;
    for (IPlayerPrefs* store : PossiblePlayerPrefs) {
        // `Encrypted` is taken while the list is empty; `Plain` then finds its location counted
        // once and is left out.
        if (std::ranges::count(stores, store->_SaveLocationName(),
                               &IPlayerPrefs::_SaveLocationName) == 0)
            stores.push_back(store);
    }
    return stores;
}

IPlayerPrefs& StoreHolding(const std::string& key) {
    for (IPlayerPrefs* store : PossiblePlayerPrefs) {
        if (store->_HasKey(key))
            return *store;
    }
    // Without a holder either store would do, since its getter returns the caller's fallback.
    return *PossiblePlayerPrefs[0];
}

}

void SetFloat(const std::string& key, float value) {
    for (IPlayerPrefs* store : StoresToSet())
        store->_SetFloat(key, value);
}

void SetInt(const std::string& key, int value) {
    for (IPlayerPrefs* store : StoresToSet())
        store->_SetInt(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    for (IPlayerPrefs* store : StoresToSet())
        store->_SetString(key, value);
}

float GetFloat(const std::string& key, float fallback) {
    return StoreHolding(key)._GetFloat(key, fallback);
}

int GetInt(const std::string& key, int fallback) {
    return StoreHolding(key)._GetInt(key, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return StoreHolding(key)._GetString(key, fallback);
}

bool HasKey(const std::string& key) {
    return StoreHolding(key)._HasKey(key);
}

void Save() {
    for (IPlayerPrefs* store : PossiblePlayerPrefs)
        store->_Save();
}

// Deleting from the encrypted store alone would let an older plain value show through again.
void DeleteKey(const std::string& key) {
    for (IPlayerPrefs* store : PossiblePlayerPrefs)
        store->_DeleteKey(key);
}

void DeleteAll() {
    for (IPlayerPrefs* store : PossiblePlayerPrefs)
        store->_DeleteAll();
}

// The check keeps an absent key absent; without it this function and its two siblings would store
// 0 or "".
void SynchroniseFloat(const std::string& key) {
    if (HasKey(key))
        SetFloat(key, GetFloat(key));
}

void SynchroniseInt(const std::string& key) {
    if (HasKey(key))
        SetInt(key, GetInt(key));
}

void SynchroniseString(const std::string& key) {
    if (HasKey(key))
        SetString(key, GetString(key));
}

}
