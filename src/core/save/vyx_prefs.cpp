/*
 * Forwards to vyxSaveParser with lower-cased keys, so "Gold" and "gold" are one entry, and keeps
 * the callbacks that wait for the unlock.
 */
#include "core/save/vyx_prefs.h"

#include "engine/base/text.h"

namespace Core {

bool vyxPrefs::HasKey(std::string_view a_key) {
    return vyxSaveParser::HasKey(Lowered(a_key));
}

bool vyxPrefs::DeleteKey(std::string_view a_key) {
    return vyxSaveParser::DeleteKey(Lowered(a_key));
}

void vyxPrefs::DeleteAll() {
    vyxSaveParser::DeleteAll();
}

void vyxPrefs::Unlock() {
    m_Locked = false;
    // The event is emptied before it is raised, so each callback runs once, and one that calls
    // OnUnlock again runs its new callback at once.
    std::exchange(m_onUnlock, {}).RaiseGuarded();
}

void vyxPrefs::OnUnlock(const Action<>& callback) {
    if (m_Locked)
        m_onUnlock.Add(callback);
    else
        callback();
}

bool vyxPrefs::MayWrite(std::string_view key) {
    if (m_Locked)
        Log::Warning("[vyxPrefs] are LOCKED :: Cannot set key {}", key);
    return !m_Locked;
}

std::string vyxPrefs::Lowered(std::string_view key) {
    return Strings::ToLower(key);
}

std::string vyxPrefs::ExistingKey(std::string_view key) {
    if (!HasKey(key))
        throw std::out_of_range("Error, key doesn't exist");
    return Lowered(key);
}

}
