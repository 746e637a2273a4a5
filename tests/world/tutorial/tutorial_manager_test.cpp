/*
 * Runs a guided tour of sixteen popups against the real tutorial component and checks which step
 * is active after jumps, waits, shop events and level-up cards. Each test sets the static flags
 * and the player's XP or tokens it needs, then spawns the tour through Start, since the state
 * found at the start decides where the tour goes. Results are read from the active step index, the
 * popup's title, the player's balances and a box that one step hides and moves.
 */
#include "support/island_test.h"

#include "backend/login/tokens.h"
#include "core/save/vyx_prefs.h"
#include "engine/ui/text/text.h"
#include "hub/profile/experience/experience_manager.h"
#include "hub/progress/rewards/rewards_screen.h"
#include "world/tutorial/tutorial_manager.h"

using Hub::ExperienceManager;
using Tour = DedodiviVidavu_TutorialManager;

namespace {

/// A tour of sixteen popups titled by their index. The fifth also hides and moves a box.
std::string TourYaml(float delay = 0, bool keeps = false) {
    // Each entry ends with a newline and is indented to sit under m_TutorialSteps, which is why
    // the template below can put its placeholder directly before "children:".
    std::string steps;
    for (int index = 0; index < 16; ++index)
        steps += fmt::format("      - {{m_Title: '{}'{}}}\n", index,
                             index == 4 ? fmt::format(", m_SceneObjectStates: [{{m_TargetObject: "
                                                      "./Box, m_TargetState: false, "
                                                      "m_ActivateDelay: {}, m_MovePosition: true, "
                                                      "m_Position: [4, 0, 4], "
                                                      "m_DontResetStateAfterStep: {}}}]",
                                                      delay, keeps)
                                        : "");
    return fmt::format(R"(
name: Tour
components:
  World.DedodiviVidavu_TutorialManager:
    m_PopupParent: ./Popup
    m_PopupRectTransform: ./Popup
    m_PopupTitle: ./Popup/Title
    m_PopupBody: ./Popup/Body
    m_TutorialSteps:
{}children:
  - {{name: Box, position: [1, 0, 1]}}
  - name: Popup
    rect: {{size: [600, 150]}}
    children:
      - {{name: Title, rect: {{size: [300, 40]}}, components: {{Text: {{}}}}}}
      - {{name: Body, rect: {{size: [300, 40]}}, components: {{Text: {{}}}}}}
)",
                       steps);
}

class TutorialTour : public IslandTest {
protected:
    // The flags are static and outlive a test, so they are set again for each new fixture, before
    // any tour is spawned.
    TutorialTour() {
        TutorialFlags::TutorialActive = true;
        TutorialFlags::PlayedTutorialMinigame = false;
        TutorialFlags::JoinedFromEventPopup = false;
    }

    // Flags and XP must be in place before this call. m_Box follows the newest tour only, so a
    // test that loops destroys its tour before starting the next.
    Ref<Tour> Start(float delay = 0, bool keeps = false) {
        const Ref<SceneObject> tour = Spawn(TourYaml(delay, keeps));
        m_Box = tour->FindChild("Box");
        Pass();
        return tour->GetComponent<Tour>();
    }

    // Reads what the popup displays, which shows that the step's content was applied and not just
    // its index.
    static std::string Title(const Ref<Tour>& tour) {
        return tour->GetObject()->FindChild("Popup/Title")->GetComponent<Text>()->GetText();
    }

    Ref<SceneObject> m_Box;
};

TEST_F(TutorialTour, StepsPastTheWorldMapTakeTheEventSlotOnlyOnTheWayToAnEvent) {
    for (const bool isToEvent : {false, true}) {
        TutorialFlags::JoinedFromEventPopup = isToEvent;
        const Ref<Tour> tour = Start();
        EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 0);
        // Each row holds the step asked for, then the step reached on a plain tour and on the way
        // to an event. Asking for 12 gives 12 or 13, while 14 gives 15 on both.
        for (const auto& [step, plain, event] :
             {std::tuple(11, 11, 11), {12, 12, 13}, {14, 15, 15}}) {
            tour->ActivateTutorialStep(step);
            EXPECT_EQ(tour->GetActiveTutorialStepIndex(), isToEvent ? event : plain) << step;
            EXPECT_EQ(Title(tour), std::to_string(tour->GetActiveTutorialStepIndex()));
        }
        // Late steps are shifted up by one, so 15 becomes 16, beyond the last index. The request
        // is reported and the tour stays where it was.
        tour->ActivateTutorialStep(15);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("Invalid tutorial step [16]."));
        EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 15);
        DestroyNow(tour->GetObject());
    }
}

TEST_F(TutorialTour, AReturnFromTheGameLevelsUpOnceAndMovesOnWithoutTheCard) {
    TutorialFlags::PlayedTutorialMinigame = true;
    ExperienceManager::AddXP(40);
    const Ref<Tour> tour = Start();
    Pass(0.1);
    EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 5);
    EXPECT_EQ(ExperienceManager::GetCurrentLevel(), 2);
    // With no card reported, waiting is enough: about 5.6 seconds after the start the tour has
    // left step 5 by itself.
    Pass(5.5);
    EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 6);
}

TEST_F(TutorialTour, ALevelUpCardShownLateTakesTheTourBackUntilItIsCollected) {
    TutorialFlags::PlayedTutorialMinigame = true;
    const Ref<Tour> tour = Start();
    Pass(6);
    ASSERT_EQ(tour->GetActiveTutorialStepIndex(), 6);
    Hub::Play_Rewards_UIScreen::OnTutorialLevelUpShown();
    EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 5);
    // Longer than the wait that moved the tour on before, so it is the open card that holds step
    // 5.
    Pass(10);
    EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 5);
    Hub::Play_Rewards_UIScreen::OnTutorialLevelUpCollected();
    EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 6);
}

TEST_F(TutorialTour, AtLevelThreeTheReturnGoesStraightToTheShop) {
    ExperienceManager::AddXP(100 + 200 + 50);
    // Guards the setup: if this much XP no longer reached level 3, the test would stop here
    // instead of failing on the step below.
    ASSERT_GE(ExperienceManager::GetCurrentLevel(), 3);
    TutorialFlags::PlayedTutorialMinigame = true;
    // Taken after the setup's own XP, so an equal value later proves that the return granted
    // nothing more.
    const int xp = ExperienceManager::GetCurrentXP();
    const Ref<Tour> tour = Start();
    Pass(0.1);
    EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 6);
    EXPECT_EQ(ExperienceManager::GetCurrentXP(), xp);
}

TEST_F(TutorialTour, TheShopTopsTokensUpToAHundredAndAPurchaseIsNotUndone) {
    const Ref<Tour> tour = Start();
    for (const auto& [balance, expected] : {std::pair(30, 100), {250, 250}}) {
        // The call takes a change, not a total, so the current balance is subtracted to land
        // exactly on the wanted one. From 30 the shop fills up to 100, while 250 is left alone.
        Tokens::AddOrRemoveTokens(balance - Tokens::GetCurrentTokens());
        Pass(0.1);
        tour->OnStoreOpen();
        Pass(0.1);
        EXPECT_EQ(Tokens::GetCurrentTokens(), expected);
    }
    tour->OnStoreItemDisplay();
    EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 8);
    tour->OnStoreItemPurchase();
    // Showing an item led to step 8 before the purchase. Repeating it now must not pull the tour
    // back from step 9.
    tour->OnStoreItemDisplay();
    EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 9);
}

TEST_F(TutorialTour, ArrivingEndsTheTourForGood) {
    const Ref<Tour> tour = Start();
    tour->ActivateTutorialStep(13);
    tour->OnHubIslandTravel();
    EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 15);
    EXPECT_FALSE(TutorialFlags::TutorialActive);
    EXPECT_TRUE(TutorialFlags::ShowCompletedTutorialUI);
    EXPECT_TRUE(vyxPrefs::GetValueOr(TutorialFlags::CompletedTutorialString, false));
    // A late island event finds the tour finished and must not move it from the last step.
    tour->OnIslandSelected();
    EXPECT_EQ(tour->GetActiveTutorialStepIndex(), 15);
    EXPECT_FALSE(Tour::Active());
}

TEST_F(TutorialTour, AnEntryChangesItsObjectOnceAndOnlyWhenItsDelayHasPassed) {
    // The rows cover a change undone on leaving, one whose delay of 2 had not passed when the step
    // was left after 1, and one that is kept. Only the last leaves the box hidden and at x 4.
    const struct {
        float delay;
        double leaveAfter;
        bool keeps;
        bool activeAfter;
        float xAfter;
    } cases[] = {{0, 1, false, true, 1}, {2, 1, false, true, 1}, {0, 1, true, false, 4}};
    for (const auto& [delay, leaveAfter, keeps, activeAfter, xAfter] : cases) {
        const Ref<Tour> tour = Start(delay, keeps);
        tour->ActivateTutorialStep(4);
        Pass(leaveAfter);
        // With a delay of 2 and a wait of 1 the box is still shown; with no delay it is already
        // hidden.
        EXPECT_EQ(m_Box->IsActiveSelf(), delay > leaveAfter) << delay;
        tour->ActivateTutorialStep(7);
        // Outlasts what remained of the longest delay, so a change still pending after the step
        // was left would show up here.
        Pass(3);
        EXPECT_EQ(m_Box->IsActiveSelf(), activeAfter) << delay;
        EXPECT_NEAR(m_Box->GetPosition().x, xAfter, 0.001f) << delay;

        // Back at the step, only the popup comes again.
        m_Box->SetActive(true);
        tour->ActivateTutorialStep(4);
        // Again longer than the longest delay, so an entry that started over would have hidden the
        // box by the check.
        Pass(3);
        EXPECT_TRUE(m_Box->IsActiveSelf());
        EXPECT_EQ(Title(tour), "4");
        DestroyNow(tour->GetObject());
    }
}

}
