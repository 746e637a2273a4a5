/*
 * Follows one key through change, sending and answer. Each `FlagAsSaving` needs exactly one
 * `FlagAsSaved` or `FlagAsFailed` after it, or the count of saves under way goes wrong.
 */
#include "backend/save/save_state.h"

namespace Backend {
namespace {

constexpr double RetrySeconds = 5;

}

bool SaveState::IsReadyToSave(float a_lastChangeLimit, float a_lastSavedLimit) const {
    const double now = Time::UnscaledNow();
    if (IsSaving() || now < m_retryTime)
        return false;
    // A key never saved is ready at once. With limits of 5 and 20 seconds, one that changes every
    // second is still saved after 20.
    return m_lastSaved < 0 || now - m_lastChanged > a_lastChangeLimit ||
           now - m_lastSaved > a_lastSavedLimit;
}

void SaveState::UpdateCustomData(const std::any& customData) {
    const auto* visibility = std::any_cast<StorageVisiblity>(&customData);
    m_visibility = visibility ? *visibility : StorageVisiblity::Private;
}

void SaveState::FlagAsDirty() {
    m_isDirty = m_changedSinceSent = true;
    m_lastChanged = Time::UnscaledNow();
}

void SaveState::FlagAsJustLoaded() {
    m_isDirty = m_changedSinceSent = false;
    m_lastSaved = m_lastChanged = Time::UnscaledNow();
}

void SaveState::FlagAsSaving() {
    m_savesOverlapped |= IsSaving();
    ++m_savesUnderWay;
    m_changedSinceSent = false;
}

void SaveState::FlagAsSaved() {
    Log::Info("[Save System] Save {} successful", m_saveKeyWeTrack);
    --m_savesUnderWay;
    // A change made after sending, or another save still unanswered, keeps the key dirty.
    m_isDirty = m_changedSinceSent || IsSaving();
    m_lastSaved = Time::UnscaledNow();
}

void SaveState::FlagAsFailed() {
    --m_savesUnderWay;
    m_isDirty = m_changedSinceSent = true;
    m_retryTime = Time::UnscaledNow() + RetrySeconds;
}

}
