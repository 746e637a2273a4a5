/*
 * Follows one systems shutdown from its start, through the wait for a checkpoint, to the countdown
 * that brings the ride back. The test plays the checkpoint by calling the manager's event itself,
 * then steps time on and watches the session clock, the saw, the message and the two offline
 * events. The checks build on each other, so the lengths of the runs between them matter.
 */
#include "engine/ui/text/text.h"
#include "minigames/escape_ride/hazards.h"
#include "minigames/escape_ride/systems_shutdown.h"
#include "support/engine_test.h"

namespace Dudu::Gorvane::EscapeQuelmont {
namespace {

class ShutdownTest : public EngineTest {
protected:
    ShutdownTest() {
        AddContent("escape_ride_test/game_data.asset.yaml", R"(
class: Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontDataAsset
address: escape_ride_test/game_data
levels: [{id: 0}]
)");
        // Back starts inactive, so finding it active later shows that the countdown turned it on.
        m_Manager = Spawn(R"(
name: Game
components:
  Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontGameManager:
    {gameData: escape_ride_test/game_data, environmentTransform: ./Environment}
children:
  - name: Environment
    children:
      - name: SawObstacle
        position: [0, 2, 0]
        components:
          Dudu.Gorvane.EscapeQuelmont.MovingSawObstacle: {}
      - name: Message
        components:
          Dudu.Gorvane.EscapeQuelmont.EscapeQuelmontSystemShutdownMessage:
            {contentObject: ./Panel, activatedMessageObject: ./Panel/Back, timeValueTextField: ./Panel/Time}
        children:
          - name: Panel
            children: [{name: Back, active: false}, {name: Time, components: {Text: {}}}]
)")
                        ->GetComponent<EscapeQuelmontGameManager>();
        RunFrames();
    }

    Ref<EscapeQuelmontGameManager> m_Manager;
};

TEST_F(ShutdownTest, TheSystemsStayOffUntilTheNextCheckpointThenCountBackIn) {
    int started = 0;
    int ended = 0;
    // Both listeners must be in place before the behaviour is added, because the start event is
    // raised while it is being added: the count is already 1 with no frame run.
    m_Manager->onSystemsOfflineStarted.Add(m_Manager, [&started] { ++started; });
    m_Manager->onSystemsOfflineEnded.Add(m_Manager, [&ended] { ++ended; });
    const Ref<SceneObject> message = FindObject("Message");
    const auto shutdown =
        m_Manager->AddBehaviour<SystemsShutdownBehaviour>([&](SystemsShutdownBehaviour& behaviour) {
            behaviour.systemsShutdownMessage =
                message->GetComponent<EscapeQuelmontSystemShutdownMessage>();
        });
    const auto saw = FindObject("SawObstacle")->GetComponent<MovingSawObstacle>();
    EXPECT_FALSE(m_Manager->sessionData.isTimerActive);
    EXPECT_FALSE(saw->isActivated);
    EXPECT_EQ(started, 1);
    RunFor(3);
    EXPECT_EQ(shutdown->systemStatus, SystemStatus::DISABLED) << "waiting for a checkpoint";

    m_Manager->onPlayerCheckpointReached();
    // A second checkpoint during the countdown must not begin another one; the end event is still
    // counted once below.
    m_Manager->onPlayerCheckpointReached();
    EXPECT_EQ(shutdown->systemStatus, SystemStatus::ACTIVATING);
    RunFor(0.5);
    EXPECT_EQ(message->FindChild("Panel/Time")->GetComponent<Text>()->GetText(), "3");
    RunFor(0.6);
    EXPECT_EQ(shutdown->systemStatus, SystemStatus::ACTIVATED);
    RunFor(0.2);
    EXPECT_TRUE(message->FindChild("Panel/Back")->IsActiveSelf());
    EXPECT_FALSE(m_Manager->sessionData.isTimerActive) << "the clock waits for the message";
    // By now 3.3 seconds have passed since the checkpoint, enough for the message to finish and
    // the clock to restart.
    RunFor(2);
    EXPECT_TRUE(m_Manager->sessionData.isTimerActive);
    EXPECT_TRUE(saw->isActivated);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(FindObject("Message"));
    // The behaviour removes itself when done, and a reference to a destroyed object tests as
    // false.
    EXPECT_FALSE(shutdown);
}

}
}
