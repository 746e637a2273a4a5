#pragma once

#include "engine/engine.h"

namespace Dudu {

/// A component that stands still while its minigame is paused.
class IPauseable {
public:
    virtual void Pause() = 0;
    virtual void Resume() = 0;

protected:
    ~IPauseable() = default;
};

/// While it is locked, a pauser that knows of groups leaves the pausables beneath it alone.
class IPauseableGroup {
public:
    virtual bool IsPauseGroupLocked() const = 0;
    virtual void SetPauseGroupLocked(bool locked) = 0;

protected:
    ~IPauseableGroup() = default;
};

/// The base of components that pause by disabling themselves.
class DisabledWhilePaused : public Behaviour, public IPauseable {
public:
    void Pause() override { SetEnabled(false); }
    void Resume() override { SetEnabled(true); }

    LUM_TYPE(DisabledWhilePaused)
};

/// The base of components that pause by a flag, which their frames check.
class FlaggedWhilePaused : public Behaviour, public IPauseable {
public:
    bool isPaused = false;

    void Pause() override { isPaused = true; }
    void Resume() override { isPaused = false; }

    LUM_TYPE(FlaggedWhilePaused)
};

/// The base of components that stop while paused and afterwards return to whatever they were.
/// A pause remembers the enabled state once: a second pause keeps what the first saw, and a resume
/// without a pause leaves the component as it is.
class RestoredAfterPause : public Behaviour, public IPauseable {
public:
    bool isPaused = false;
    bool wasPauseEnabled = false;

    void Pause() final;
    void Resume() final;

protected:
    /// Further work of a pause or resume that happened; a repeated or unmatched call skips it.
    virtual void OnPaused() {}
    virtual void OnResumed() {}

    LUM_TYPE(RestoredAfterPause)
};

}
