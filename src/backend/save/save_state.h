#pragma once

#include "backend/models/player_models.h"

#include <any>

namespace Backend {

/// Whether one key of the save has changed, and when it is to be saved. Times are unscaled frame
/// times, so saving goes on while the game is paused.
class SaveState {
public:
    /// A new key: changed, and never saved.
    explicit SaveState(std::string key) : m_saveKeyWeTrack(std::move(key)) { FlagAsDirty(); }

    const std::string& GetSaveKey() const { return m_saveKeyWeTrack; }
    StorageVisiblity GetVisibility() const { return m_visibility; }
    bool IsDirty() const { return m_isDirty; }
    bool IsSaving() const { return m_savesUnderWay > 0; }
    bool IsReadyToSave(float a_lastChangeLimit, float a_lastSavedLimit) const;

    void UpdateCustomData(const std::any& customData);
    void FlagAsDirty();
    void FlagAsJustLoaded();
    /// The value as it stands now is on its way.
    void FlagAsSaving();
    /// The key stays dirty if it has changed since it was last sent.
    void FlagAsSaved();
    /// The key is dirty again, and waits a little before the next try.
    void FlagAsFailed();
    /// True once, when the last of several saves that were under way together has been answered.
    /// The server may have taken them in any order.
    bool TakeOverlap() { return !IsSaving() && std::exchange(m_savesOverlapped, false); }

private:
    static constexpr double Never = -1;

    std::string m_saveKeyWeTrack;
    StorageVisiblity m_visibility = StorageVisiblity::Private;
    bool m_isDirty = true;
    bool m_changedSinceSent = true;
    int m_savesUnderWay = 0;
    bool m_savesOverlapped = false;
    double m_lastSaved = Never;
    double m_lastChanged = 0;
    double m_retryTime = Never;
};

}
