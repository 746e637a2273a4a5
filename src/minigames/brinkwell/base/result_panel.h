#pragma once

#include "minigames/brinkwell/base/brinkwell_brand.h"
#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/pauseable.h"

namespace Brinkwell {

/// The brand's own end-of-level panel: it rises from below over a dimmed screen and drops away
/// again. The brand's games report to the hub's screen instead; these panels are kept for a game
/// that shows its own.
class BrinkwellResultMessage : public Dudu::ResultMessage, public Dudu::IPauseable {
public:
    static constexpr float Drop = 400;

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    void SetPanelOriginPosition(Vector3 position) override;
    void Pause() override;
    void Resume() override;

    /// The medal won, in words a child reads: "Gold medal!", or "Not this time" for none.
    static std::string MedalText(int medals);

protected:
    /// The sounds as it comes in, and the volume of every sound it plays.
    virtual std::vector<std::string> InSounds() const { return {"whooshIn"}; }
    virtual float SoundVolume() const { return 1; }

    LUM_TYPE(BrinkwellResultMessage)
};

}
