#pragma once

#include "minigames/framework/messages/result_messages.h"
#include "minigames/framework/pauseable.h"
#include "minigames/traps_and_stones/game_data.h"

namespace Engine {
class Text;
}

namespace TrapsAndStones {

/// A panel of a level's result: the attempts left and the medal. The game shows the hub's
/// post-game screen instead; these serve a scene that wants a panel of its own.
class VavavARevozsResultMessage : public Dudu::ResultMessage, public Dudu::IPauseable {
public:
    Ref<Text> attemptsUsedTextField;
    Ref<Text> medalTextField;

    void AnimateIn() override;
    void AnimateOut(Action<> onComplete = {}) override;
    void SetPanelOriginPosition(Vector3 position) override;
    void OnEventPlayAgainPress() { Raise(onPlayAgainPressed); }
    void OnEventMainMenuPress() { Raise(onMainMenuPressed); }
    void Pause() override;
    void Resume() override;

private:
    void OnStart() override;
    void PlaySound(std::string_view name);

    LUM_TYPE(VavavARevozsResultMessage)
};

class VavavARevozsResultPassedMessage : public VavavARevozsResultMessage {
    LUM_TYPE(VavavARevozsResultPassedMessage)
};

class VavavARevozsResultFailedMessage : public VavavARevozsResultMessage {
    LUM_TYPE(VavavARevozsResultFailedMessage)
};

}
