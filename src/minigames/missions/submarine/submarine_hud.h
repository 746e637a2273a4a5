#pragma once

#include "minigames/missions/submarine/submarine_commands.h"
#include "minigames/missions/submarine/submarine_messages.h"

// The submarine game's HUD: lives, executions, the program and its buttons, sonar, and the
// message containers.
namespace Dudu::Minedive {

class MinediveHud : public Behaviour {
public:
    /// Kept for the scene; the progress container holds its own.
    Ref<Template> LastChanceMessageTemplate;
    Ref<Template> SectionStartMessageTemplate;
    Ref<Template> SectionCompleteMessageTemplate;
    Ref<Template> GetBeaconMessageTemplate;
    /// The sonar's pulse over the screen as a sonar is sent; none sends it unseen.
    Ref<Template> SonarEffectTemplate;
    Ref<MinediveLivesInfo> livesInfo;
    Ref<MinediveExecuteAttemptInfo> executeAttemptInfo;
    Ref<MinediveCommandList> commandList;
    Ref<MinediveSpeedOptionButton> speedOptionButton;
    Ref<MinediveExecuteButton> executeButton;
    Ref<MinediveSonarButton> sonarButton;
    Ref<MinediveAttackCommandPanel> attackCommandPanel;
    Ref<MinediveCommandInputPanel> commandInputPanel;
    Ref<MinediveInfoMessagesContainer> infoMessages;
    Ref<MinediveLevelStatusMessageContainer> statusMessages;
    Ref<MinediveWarningMessageContaianer> warningMessages;
    Ref<MinediveProgressMessageContainer> progressMessages;
    Ref<SceneObject> messagesTransform;
    Ref<SceneObject> contentTransform;

    void SetVisible(bool value);
    void SetSonarVisible(bool value);
    void OnOptionsMenuPress();
    /// Sends a pulse, unless none is left; the use is counted by the play state.
    void OnSonarPress();
    void OnSpeedChangePress();
    /// The pulse is over: the button shows the uses left, and goes when there are none.
    void OnSonarComplete();

private:
    LUM_TYPE(MinediveHud)
};

}
