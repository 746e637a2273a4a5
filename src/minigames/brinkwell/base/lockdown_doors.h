#pragma once

#include "minigames/framework/pauseable.h"

namespace Engine {
class Animator;
class CanvasGroup;
}

namespace Brinkwell {

using namespace Lumtree;

/// The steel doors that slide shut over the whole screen when a run is lost or won, and open
/// again for the next. `isClosed` follows the last command, not how far the doors have moved; the
/// clips report their ends, which run the matching callback once each time.
class BrinkwellLockdownDoors : public Behaviour, public Dudu::IPauseable {
public:
    struct AnimatorTriggerNames {
        static constexpr char OPEN[] = "Open";
        static constexpr char CLOSE[] = "Close";
        static constexpr char LOCKDOWN_CLOSE[] = "Lockdown Close";
        static constexpr char CLOSED[] = "Closed";
    };

    Action<> onOpenComplete;
    Action<> onCloseComplete;
    Action<> onLockdownCloseComplete;
    bool isClosed = false;
    Ref<Animator> currentAnimator;
    Ref<CanvasGroup> canvasGroup;

    /// Shows or hides the overlay at once, wherever the doors stand.
    void SetVisible(bool value);
    /// Left to the game that shows the doors: it opens and hides them as its round begins.
    void ResetToStart() {}
    /// Draws the doors over everything beside them.
    void SetAsLastSibling();
    void PlayClose();
    /// The alarm's closing, with the warning lights.
    void PlayLockdownClose();
    void PlayOpen();
    /// Shut at once, without the slide.
    void Closed();

    void OnAnimEventOpenStart() {}
    void OnAnimEventCloseStart() {}
    void OnAnimEventLockdownCloseStart() {}
    void OnAnimEventOpenComplete();
    void OnAnimEventCloseComplete();
    void OnAnimEventLockdownCloseComplete();

    void Pause() override;
    void Resume() override;

protected:
    void OnCreate() override;

    LUM_TYPE(BrinkwellLockdownDoors)
};

}
