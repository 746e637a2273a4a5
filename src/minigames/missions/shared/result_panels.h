#pragma once

#include "minigames/framework/messages/result_messages.h"

namespace Engine {
class Text;
}

// The mission games' end-of-level panels. The games report through the host's post-game screen,
// so these are kept for a game that shows its own result.
namespace Dudu::Vantrix {

/// A passed or failed level: its progress, its stars where the level gives them, and a button to
/// play again and one back to the menu, each taken once.
class MissionResultMessage : public ResultMessage {
public:
    Ref<Text> progressTextField;
    Ref<SceneObject> starsResultContainerObject;
    Ref<StarsResultContainer> starsValueContainer;

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    void OnEventPlayAgainPress();
    void OnEventMainMenuPress();

protected:
    void SetStars(int stars, bool hasRewards);
    /// What it says as it comes and as it goes.
    bool saysShow = false;
    bool whooshes = true;

private:
    void Take(const Action<>& action);

    LUM_TYPE(MissionResultMessage)
};

}

namespace Dudu::MissionLaser {

/// Rooms passed of the level's rooms, "2/3".
class MissionLaserResultPassedMessage : public Vantrix::MissionResultMessage {
public:
    MissionLaserResultPassedMessage() { saysShow = true; }

    void SetParameters(int roomsPassed, int roomsTotal, int stars, bool hasRewards);

private:
    LUM_TYPE(MissionLaserResultPassedMessage)
};

class MissionLaserResultFailedMessage : public MissionLaserResultPassedMessage {
public:
    MissionLaserResultFailedMessage() { saysShow = false; }

private:
    LUM_TYPE(MissionLaserResultFailedMessage)
};

}

namespace Dudu::Codebreak {

/// The decoded phrase and where it comes from, and how much of it was filled in.
class CodebreakPassedResultMessage : public Vantrix::MissionResultMessage {
public:
    Ref<Text> messagePhraseTextField;
    Ref<Text> sourceTextField;

    CodebreakPassedResultMessage() { saysShow = true; }

    void SetParameters(std::string phraseMessage, std::string bookSourceMessage, float progress,
                       int starCount, bool hasRewards, bool hasBookInfo);

private:
    LUM_TYPE(CodebreakPassedResultMessage)
};

/// How much of the code was filled in; it comes and goes in silence.
class CodebreakResultFailedMessage : public Vantrix::MissionResultMessage {
public:
    CodebreakResultFailedMessage() { whooshes = false; }

    void SetParameters(float progressAmount, int stars, bool hasRewards);

private:
    LUM_TYPE(CodebreakResultFailedMessage)
};

/// "50%": the part filled, rounded to the nearest whole, halves to the even one.
std::string ProgressPercent(float progress);

}

namespace Dudu::Minedive {

/// How many times the program ran, and the stars.
class MinediveResultPassedMessage : public Vantrix::MissionResultMessage {
public:
    Ref<Text> executeNumTextField;

    MinediveResultPassedMessage() { saysShow = true; }

    void SetParameters(int executeCount, int stars, bool hasRewards);

private:
    LUM_TYPE(MinediveResultPassedMessage)
};

/// How many times the program ran; no stars, and it comes and goes in silence.
class MinediveResultFailedMessage : public Vantrix::MissionResultMessage {
public:
    Ref<Text> executeNumTextField;

    MinediveResultFailedMessage() { whooshes = false; }

    void SetParameters(int executeCount);

private:
    LUM_TYPE(MinediveResultFailedMessage)
};

}
