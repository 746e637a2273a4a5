#pragma once

#include "minigames/framework/pauseable.h"

namespace Dudu {

/// Eyes that blink now and then: open for a few seconds, then shut for a moment, each time for a
/// new while. A pause holds them, and without `canBlink` they stay as they are. A character's
/// own eyes say what open and shut look like.
class EyeBlinker : public DisabledWhilePaused {
public:
    bool canBlink = true;
    bool isEyesOpen = true;
    /// Seconds.
    float blinkWaitTime = 0;
    float blinkPassedTime = 0;

    void SetOpen();
    void SetClosed();

protected:
    /// How long the eyes stay open, and shut, in seconds.
    float openMinTime = 3;
    float openMaxTime = 4;
    float closedMinTime = 0.1f;
    float closedMaxTime = 0.2f;

    virtual void ShowEyes(bool open) = 0;
    void OnCreate() override;
    void OnFrame() override;

    LUM_TYPE(EyeBlinker)
};

}
