#pragma once

#include "minigames/carpet_ride/brand/tellmoor_brand.h"
#include "minigames/framework/messages/result_messages.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}

namespace Tellmoor::MagicCarpetRide {

class MagicCarpetResultCharacterContainer;

/// What the ride's two result panels share: they rise in with the rider of the ride and drop
/// away again. Each reads the ride it reports on from the game.
class MagicCarpetRideResultMessage : public Dudu::ResultMessage {
public:
    Ref<Dudu::StarsResultContainer> starResultContainer;
    Ref<MagicCarpetResultCharacterContainer> characterContainer;

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;

protected:
    void OnStart() override;
    virtual void Fill() = 0;
    virtual void OnAnimateInStarted() {}
    virtual void OnAnimateInEnded() {}
    virtual bool IsPassed() const = 0;

    LUM_TYPE(MagicCarpetRideResultMessage)
};

/// A level passed: its number, the total, the stars, and the score that would give three.
class MagicCarpetRideResultPassedMessage : public MagicCarpetRideResultMessage {
public:
    Ref<Text> titleTextField;
    Ref<Text> scoreTextField;
    Ref<Text> playAgainButtonTextField;
    Ref<Dudu::ScoreResultStatusMessage> resultStatusMessage;

protected:
    void Fill() override;
    void OnAnimateInStarted() override;
    void OnAnimateInEnded() override;
    bool IsPassed() const override { return true; }

private:
    bool m_HasRewards = false;
    int m_Stars = 0;

    LUM_TYPE(MagicCarpetRideResultPassedMessage)
};

/// A level not passed: how long the ride took, and its stars.
class MagicCarpetRideResultFailedMessage : public MagicCarpetRideResultMessage {
public:
    Ref<Text> reamingTimeTextField;

protected:
    void Fill() override;
    bool IsPassed() const override { return false; }

    LUM_TYPE(MagicCarpetRideResultFailedMessage)
};

}
