/*
 * Tests the robber's trip to the bank and his theft, the bank's cutscenes and the text on the
 * distance signs, all without a track. The fixture fills in the session data by hand, and the
 * robber moves from state to state on the race clock kept there. Tests let a measured time pass
 * and then compare his action, the cash left and the bank's objects.
 */
#include "minigames/vornash/vehicle_chase/bank.h"
#include "minigames/vornash/vehicle_chase/game_manager.h"
#include "minigames/vornash/vehicle_chase/robber.h"
#include "support/engine_test.h"

namespace Vornash::ZoboRacers {
namespace {

/// The robber on the race's clock, beside a bank, with no track.
class RobberTest : public EngineTest {
protected:
    void SetUp() override {
        m_Manager = Spawn("{name: Game, components: {Vornash.ZoboRacers.ZoboRacersGameManager: "
                          "{gameData: minigames/vornash/vehicle_chase/game_data}}}")
                        ->GetComponent<ZoboRacersGameManager>();
        m_Bank = Spawn("{from: minigames/vornash/vehicle_chase/bank/bank}")
                     ->GetComponent<BankBuilding>();
        m_Robber = Instantiate<DrGribblePlayer>(
            Assets::Load<Template>("minigames/vornash/vehicle_chase/dr_gribble"));
        m_Manager->aIPlayers = {m_Robber};
        ZoboRacersGameSessionData& session = m_Manager->sessionData;
        // Short, round times: two seconds of travel, then ten of stealing, so a tenth of the cash
        // goes each second.
        session.robberTravelTime = 2;
        session.robberStealingTime = 10;
        session.totalCash = session.remainingCash = GameConstants::totalCash;
        // The robber makes progress only while the session is active, so without this he would
        // never arrive.
        session.isActive = true;
    }

    Ref<ZoboRacersGameManager> m_Manager;
    Ref<BankBuilding> m_Bank;
    Ref<DrGribblePlayer> m_Robber;
};

TEST_F(RobberTest, HeTravelsThenEmptiesTheBankOverItsStealingTime) {
    EXPECT_EQ(DrGribblePlayer::Find(), m_Robber);
    m_Robber->SetState<TravellingToBankState>();
    EXPECT_EQ(m_Robber->actionOption, PlayerActionOption::TRAVELLING_TO_BANK);
    RunFor(2.05);
    EXPECT_EQ(m_Robber->actionOption, PlayerActionOption::ROBBING_BANK);
    EXPECT_TRUE(m_Bank->cutsceneObject) << "the robbing cutscene plays";
    EXPECT_TRUE(m_Bank->doorOpenObject->IsActive());
    RunFor(2.5);
    // Of the 4.55 s run so far, 2 were travel, which leaves about 2.55 s of stealing. That puts
    // the cash near 7,450,000, and the tolerance takes in the extra 0.05 s.
    EXPECT_NEAR(m_Manager->sessionData.remainingCash, 7500000, 60000);

    m_Manager->sessionData.isActive = false;
    const int held = m_Manager->sessionData.remainingCash;
    RunFor(1);
    EXPECT_EQ(m_Manager->sessionData.remainingCash, held) << "the race clock stands";
    m_Manager->sessionData.isActive = true;
    // With the 2.55 s from before the stop, this passes the ten seconds needed to empty the bank.
    RunFor(8);
    EXPECT_EQ(m_Manager->sessionData.remainingCash, 0);
    EXPECT_EQ(m_Robber->actionOption, PlayerActionOption::ROBBERY_ESCAPED);
    EXPECT_FALSE(m_Bank->cutsceneObject);
}

TEST_F(RobberTest, APowerHoldsHimForFiveSecondsAndHeGoesOnWhereHeStopped) {
    m_Robber->SetState<TravellingToBankState>();
    RunFor(1);
    bool isDone = false;
    m_Robber->SetZoboPowAppliedState(ZoboPowAffectType::FROZEN, {Forever, [&] { isDone = true; }});
    const float travelled = m_Robber->travelPassedTime;
    // 4.9 s and then 0.2 s more fall on either side of the five-second hold.
    RunFor(4.9);
    EXPECT_FALSE(isDone);
    EXPECT_EQ(m_Robber->travelPassedTime, travelled);
    RunFor(0.2);
    EXPECT_TRUE(isDone);
    EXPECT_TRUE(m_Robber->GetCurrentState().As<TravellingToBankState>());
    // One second of travel was done before the hold and about 0.1 s since; 1.1 s more takes him
    // past two.
    RunFor(1.1);
    EXPECT_EQ(m_Robber->actionOption, PlayerActionOption::ROBBING_BANK);
}

TEST_F(RobberTest, TheBankPlaysEachOutcomeAndSaysWhenItIsOver) {
    bool isOver = false;
    m_Bank->PlayCutscene(CutsceneType::DR_GRIBBLE_ROBBERY_ESCAPED,
                         {Forever, [&] { isOver = true; }});
    EXPECT_TRUE(RunUntil([&] { return isOver; }, 4));
    EXPECT_FALSE(m_Bank->cashObject->IsActive()) << "the cash is gone";
    // With no templates left there is no cutscene to play, and the bank must throw, not carry on
    // silently.
    m_Bank->CutsceneTemplates.clear();
    EXPECT_THROW(m_Bank->PlayCutscene(CutsceneType::DR_GRIBBLE_ROBBERY_PREVENTED),
                 std::runtime_error);
}

TEST_F(RobberTest, DistanceSignsCountFeetInTens) {
    EXPECT_EQ(BankDistanceSign::FormatDistance(100), "1280 FT");
    // At 12.8 feet a unit, 101 comes to 1292.8, which is shown as 1290.
    EXPECT_EQ(BankDistanceSign::FormatDistance(101), "1290 FT");
    EXPECT_EQ(BankDistanceSign::FormatDistance(0), "0 FT");
}

}
}
