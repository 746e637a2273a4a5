/*
 * Passes the player's button presses on to the game manager, the submarine and the scene, and
 * shows the sonar uses left. A sonar press starts the submarine's sonar and hands it
 * OnSonarComplete, which brings the button up to date when the sonar is done.
 */
#include "minigames/missions/submarine/submarine_hud.h"

#include "minigames/missions/submarine/submarine.h"
#include "minigames/missions/submarine/submarine_game_manager.h"
#include "minigames/missions/submarine/submarine_world.h"

LUM_DESCRIBE(Dudu::Minedive::MinediveHud, Engine::Behaviour,
             Fields(LastChanceMessageTemplate, SectionStartMessageTemplate,
                    SectionCompleteMessageTemplate, GetBeaconMessageTemplate, SonarEffectTemplate,
                    livesInfo, executeAttemptInfo, commandList, speedOptionButton, executeButton,
                    sonarButton, attackCommandPanel, commandInputPanel, infoMessages,
                    statusMessages, warningMessages, progressMessages, messagesTransform,
                    contentTransform),
             Methods(OnOptionsMenuPress, OnSonarPress, OnSpeedChangePress))

namespace Dudu::Minedive {

// Switches the content object.
void MinediveHud::SetVisible(bool value) {
    contentTransform->SetActive(value);
}

void MinediveHud::SetSonarVisible(bool value) {
    sonarButton->SetVisible(value);
}

void MinediveHud::OnOptionsMenuPress() {
    if (MinediveGameManager::IsAvailable())
        MinediveGameManager::Instance()->ShowOptionsMenu();
}

void MinediveHud::OnSonarPress() {
    const Ref<MinediveGameManager> manager = MinediveGameManager::Instance();
    // A press with no use left would be counted past the total.
    if (!manager->HasSonarAvailable())
        return;
    // The button is not touched here; its count changes only in the completion callback.
    if (Submarine::IsAvailable())
        Submarine::Instance()->StartSonar({this, &MinediveHud::OnSonarComplete});
    if (SonarEffectTemplate)
        Instantiate(SonarEffectTemplate, messagesTransform);
    manager->onSonarUsed();
}

// Reads the count afresh from the manager. When none is left, the button is made inactive before
// it animates out.
void MinediveHud::OnSonarComplete() {
    const Ref<MinediveGameManager> manager = MinediveGameManager::Instance();
    sonarButton->SetCurrentValue(manager->SonarRemainCount());
    if (!manager->HasSonarAvailable()) {
        sonarButton->SetInActive();
        sonarButton->AnimateOut();
    }
}

void MinediveHud::OnSpeedChangePress() {
    const int value = speedOptionButton->currentValue;
    // Stores the zero-based option, not the factor, and does so even when there is no scene to
    // apply it to.
    MinediveGameManager::Instance()->sessionData.speedOption = value;
    // Option 0 gives factor 1 and option 1 gives factor 2, so the lowest choice is normal speed
    // and not a standstill.
    if (MinediveSceneEnvironmentContainer::IsAvailable())
        MinediveSceneEnvironmentContainer::Instance()->SetTimeSpeed(float(value + 1));
}

}
