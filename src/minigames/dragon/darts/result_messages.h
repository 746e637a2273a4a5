#pragma once

#include "minigames/dragon/darts/game_data.h"
#include "minigames/framework/messages/result_messages.h"

namespace Engine {
class Text;
}

namespace VenomTargets {

/// A panel of a run's result: its score, its medal, and a note when it is the level's best. The
/// game reports to the hub's leaderboard instead; these serve a scene that wants a panel of its
/// own.
class VenomTargetsResultMessage : public Dudu::ResultMessage {
public:
    Ref<SceneObject> bestScoreMessage;
    Ref<Text> scoreTextField;
    Ref<Text> medalsNumTextField;
    /// Beside the medal's name: the medal, or a thumbs-up when none was won.
    Ref<Image> medalImage;

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    void SetPanelOriginPosition(Vector3 position) override;
    /// Writes the run's score and medal, and shows the note for a best score.
    void SetResult(const VenomTargetsSessionData& session);

protected:
    virtual bool PlaysShowSound() const { return false; }

private:
    void OnCreate() override;
    void PlaySound(std::string_view name);

    LUM_TYPE(VenomTargetsResultMessage)
};

class VenomTargetsResultPassedMessage : public VenomTargetsResultMessage {
protected:
    bool PlaysShowSound() const override { return true; }

    LUM_TYPE(VenomTargetsResultPassedMessage)
};

class VenomTargetsResultFailedMessage : public VenomTargetsResultMessage {
    LUM_TYPE(VenomTargetsResultFailedMessage)
};

}
