/*
 * Plays hunts for a book box in a signed-in guest's game and checks what a find pays, what is left
 * behind when the box is destroyed in mid-hunt, and how a grade maps to a list key. The hunt tests
 * share a fixture that starts the game, signs in and then spawns the box, and a helper that runs
 * one hunt through to its post-game. The authors' page is tested without signing in; it shows the
 * authors held in a static field when it is activated.
 */
#include "backend/login/tokens.h"
#include "hub/books/book_box/book_box_controller.h"
#include "hub/books/panels/podium_panels.h"
#include "hub/books/podiums/book_assets.h"
#include "hub/progress/world_events/world_events_manager.h"
#include "support/signed_in_test.h"
#include "world/interaction/player_interactable.h"

using namespace Hub;
using State = BookBoxController::BookBoxState;

namespace {

// The component finds its parts by these relative paths, so a renamed child needs its path changed
// as well. The looped spline starts and ends on (0, 0, 4).
constexpr std::string_view Box = R"(
name: Hunt
components:
  Hub.BookBoxController: {m_BookBoxPath: ./Path, m_BookBoxTransform: ./Box, m_BookBoxInteractable: ./Box, m_BookBoxCameraTransform: ./Camera, m_HidingSpots: [./Spot]}
children:
  - {name: Path, components: {Dudu.Paths.BezierSpline: {isLooped: true, points: [[0, 0, 4], [4, 0, 4], [4, 0, -4], [0, 0, -4], [-4, 0, -4], [-4, 0, 4], [0, 0, 4]]}}}
  - {name: Box, components: {World.PlayerInteractable: {}}}
  - {name: Camera, position: [0, 2, -6]}
  - {name: Spot, position: [9, 0, 9]}
)";

class BookBox : public SignedInTest {
protected:
    BookBox() {
        StartGame();
        PlayAsGuest();
        m_Box = Spawn(Box)->GetComponent<BookBoxController>();
        Play();
    }

    /// Plays a hunt to its end, found or not, and lets the box come out of it.
    void Hunt(bool found) {
        m_Box->StartGame();
        Play();
        // A failed ASSERT returns from this helper and not from the calling test, which then goes
        // on to its own checks.
        ASSERT_EQ(m_Box->CurrentState(), State::Hiding);
        // A find ends the hunt within the call, while a hunt without one needs its trophy time to
        // run out, with a second to spare.
        if (found)
            m_Box->OnPlayerFoundBox();
        else
            Play(BookBoxController::TrophySeconds + 1);
        EXPECT_EQ(m_Box->CurrentState(), State::PostGame);
        Play(BookBoxController::PostGameSeconds + 0.5);
    }

    Ref<BookBoxController> m_Box;
};

TEST_F(BookBox, AFoundBoxPaysOnceHoweverOftenAGradeIsChosenAfterwards) {
    const int before = Backend::Tokens::GetCurrentTokens();
    Hunt(true);
    EXPECT_EQ(TrophyCount("FIND_BOOK_BOX"), 1);
    // The trophy pays its own 50.
    EXPECT_EQ(Backend::Tokens::GetCurrentTokens(), before + 25 + 50);
    for (const auto grade : {BookBoxController::BookBoxGrade::SecondGrade,
                             BookBoxController::BookBoxGrade::SixthGrade}) {
        m_Box->SetGrade(grade);
        Play(BookBoxController::PostGameSeconds + 0.5);
        EXPECT_EQ(m_Box->CurrentState(), State::Chatting);
    }
    EXPECT_EQ(Backend::Tokens::GetCurrentTokens(), before + 75);

    Hunt(false);
    EXPECT_EQ(Backend::Tokens::GetCurrentTokens(), before + 75);
    // The trophy is not paid a second time, so this find adds 25 and not 75: 75 + 25 = 100 over
    // the start.
    Hunt(true);
    EXPECT_EQ(Backend::Tokens::GetCurrentTokens(), before + 100);
}

TEST_F(BookBox, AHuntLeftWithItsIslandLetsTheWorldsPopupsBackIn) {
    m_Box->StartGame();
    EXPECT_TRUE(WorldEventsManager::DisableShowingMapGameNotifications);
    Destroy(m_Box->GetObject());
    RunFrames(2);
    // The flag is static and outlives the box, so a box destroyed in mid-hunt has to clear it or
    // the popups would stay off.
    EXPECT_FALSE(WorldEventsManager::DisableShowingMapGameNotifications);
    EXPECT_FALSE(BookBoxController::Instance());
    const Ref<BookBoxController> next = Spawn(Box)->GetComponent<BookBoxController>();
    EXPECT_EQ(BookBoxController::Instance(), next) << "the next visit's box is the one";
}

TEST_F(BookBox, AGradeOutsideTheThreeGroupsIsRefused) {
    EXPECT_EQ(
        BookBoxController::GetBookPodiumCodeForGrade(BookBoxController::BookBoxGrade::ForthGrade),
        "BookList_BBOX.B");
    EXPECT_THROW(BookBoxController::GetBookPodiumCodeForGrade(BookBoxController::BookBoxGrade(7)),
                 std::invalid_argument);
}

class PodiumAuthors : public EngineTest {};

TEST_F(PodiumAuthors, TheCardsFollowWhicheverPodiumOpenedTheScreenLast) {
    const Ref<SceneObject> page = Spawn(R"(
name: Authors
components:
  Hub.BookPodium_Authors: {authorDisplayParent: ./Cards, authorDisplayTemplate: hub/books/podium/author_card}
children:
  - {name: Cards}
)");
    const auto imani = Assets::Load<AuthorData>("hub/books/authors/imani_reyes");
    const auto tobias = Assets::Load<AuthorData>("hub/books/authors/tobias_fenn");
    const Ref<SceneObject> cards = page->FindChild("Cards");
    // The counts run 1, 2, 0 on one page: cards left over from earlier openings would give 3 on
    // the second pass and 3 again on the last.
    for (const auto& [authors, count] :
         {std::pair(std::vector{imani}, 1), {std::vector{imani, tobias}, 2}, {{}, 0}}) {
        page->SetActive(false);
        BookPodium_Authors::Authors = authors;
        page->SetActive(true);
        RunFrames(2);
        EXPECT_EQ(cards->GetChildCount(), count);
    }
}

}
