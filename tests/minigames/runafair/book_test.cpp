/*
 * Puts one book on a small shop floor and follows it through joining the shop, being picked up and
 * dropped, flying to a target, being marked while hidden and pulsing while selected. The book
 * arrives claimed, so tests that need a free one clear `isUsed` first. Flights, markers and pulses
 * advance with the frames, so those tests run time between a call and its result, while checks
 * placed directly after a call show what it does at once.
 */
#include "engine/physics3d/body3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/runafair/book.h"
#include "minigames/runafair/selection_highlight.h"
#include "minigames/runafair/shop_scene.h"
#include "support/physics_witness.h"
#include "support/sound_draws.h"

namespace RunAFair {
namespace {

/// A shop floor, a camera above its south side, and one of the game's books on the floor.
class FairBookTest : public EngineTest {
protected:
    FairBookTest() {
        m_Shop = Spawn(Shop);
        m_Book = m_Shop->FindChild("Book")->GetComponent<Book>();
    }

    // The floor box is 1 high and centred at y = -0.5, so its top lies at y = 0 and the book
    // starts 0.2 above it. Facing the origin from 6 up and 8 back takes about 37 degrees, so the
    // camera's 35 keep the book near the middle of the view.
    static constexpr char Shop[] = R"(
name: Environment
components: {RunAFair.SceneEnvironment: {}}
children:
  - {name: Floor, tag: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
  - {name: Main Camera, tag: MainCamera, position: [0, 6, -8], rotation: [35, 0, 0],
     components: {Camera: {}}}
  - {name: Book, from: minigames/runafair/books/vornash, position: [0, 0.2, 0]})";

    Ref<SceneObject> m_Shop;
    Ref<Book> m_Book;
};

TEST_F(FairBookTest, ItsSoundsMoveNoneOfTheShopsDraws) {
    Spawn("from: minigames/framework/audio_manager");
    ASSERT_TRUE(m_Book->audioPlayer) << "the book plays its own clips";
    // The lambda makes three play calls, the number handed over as `sounds`; the two have to
    // change together.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            m_Book->PlayAudioMoved();
            m_Book->PlayAudioPlacedOnShelf();
            m_Book->PlayAudioPlacedOnDesk();
        },
        {.sounds = 3}));
}

TEST_F(FairBookTest, ABookJoinsTheShopWithItsOwnBodyAndFeelsTheFloor) {
    EXPECT_EQ(m_Shop->GetComponent<SceneEnvironment>()->books, std::vector{m_Book});
    ASSERT_TRUE(m_Book->HasRigidBody());
    EXPECT_EQ(m_Book->currentRigidBody->GetMass(), Book::Mass);
    EXPECT_FALSE(m_Book->IsAvailable()) << "claimed until its maker lets it go";
    m_Book->isUsed = false;
    EXPECT_TRUE(m_Book->IsPickupable());

    ASSERT_TRUE(RunUntil([&] { return m_Book->IsOnFloor(); }, 2));
    m_Book->SetPickedUp();
    // Cleared by the pick-up itself, with no frame in between. The collider goes off as well and
    // comes back with the drop, after which the floor has to be felt anew.
    EXPECT_FALSE(m_Book->IsOnFloor());
    EXPECT_FALSE(m_Book->currentCollider->IsEnabled());
    m_Book->SetDropped();
    EXPECT_TRUE(m_Book->currentCollider->IsEnabled());
    EXPECT_TRUE(RunUntil([&] { return m_Book->IsOnFloor(); }, 2));
}

// The second call comes after 0.1 s and has a delay of 0.1 s, then flies for 0.3 s, so the book
// lands about 0.5 s after the start. The first flight's callback must stay silent, even though its
// target was the same hand.
TEST_F(FairBookTest, AFlightEndsExactlyOnAMovingTargetAndASecondOneCancelsTheFirst) {
    const auto hand = Spawn("{name: Hand, position: [3, 1, 0], rotation: [0, 90, 0]}", m_Shop);
    int firstDone = 0;
    int secondDone = 0;
    const double start = Time::Now();
    m_Book->MoveTo(hand, {}, {}, Vector3::One, 0, 1, {}, {Forever, [&] { ++firstDone; }});
    RunFor(0.1);
    m_Book->MoveTo(hand, {0, 0.5f, 0}, {0, 0, 90}, Vector3::One * 0.5f, 0.1f, 1, {},
                   {Forever, [&] { ++secondDone; }});
    // The cancelled mover may still be attached while it awaits removal; skipping doomed
    // components counts just the live one.
    EXPECT_EQ(m_Book->GetObject()->GetComponents<BookMoveToTarget>(Search::SkipDoomed).size(), 1u);
    double landed = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The time is taken before the test for the end, and the hand moves only while the book is
        // under way. One more move after the landing would leave the hand a frame's step away from
        // the book and spoil the position check.
        landed = Time::Now();
        if (secondDone > 0)
            return true;
        hand->MoveBy({0, 0, Time::Delta()});
        return false;
    }));
    EXPECT_EQ(firstDone, 0);
    EXPECT_FALSE(m_Book->isMoving);
    const SceneObject& book = *m_Book->GetObject();
    EXPECT_THAT(book.GetPosition(), IsNear(hand->TransformPoint({0, 0.5f, 0}), 1e-3f));
    EXPECT_THAT(book.GetLocalScale(), IsNear(Vector3::One * 0.5f, 1e-4f));
    EXPECT_LT(
        Quaternion::Angle(book.GetRotation(), hand->GetRotation() * Quaternion::Euler(0, 0, 90)),
        0.1f);
    EXPECT_NEAR(landed - start, 0.1 + 0.1 + 0.3, 0.05) << "a flight of a few metres takes 0.3 s";
    EXPECT_FALSE(m_Shop->FindChild("Book Motion Path"));

    // The book already has this position, turn and scale, so there is no distance to cover; the
    // count goes from 1 to 2.
    m_Book->MoveTo(hand, {0, 0.5f, 0}, {0, 0, 90}, Vector3::One * 0.5f, 0, 1, {},
                   {Forever, [&] { ++secondDone; }});
    RunFrames(2);
    EXPECT_EQ(secondDone, 2) << "a flight of no length is over at once";
}

TEST_F(FairBookTest, AHiddenBookIsMarkedAfterTwoSecondsButNeverBehindAWall) {
    m_Book->isUsed = false;
    m_Book->GetObject()->SetPosition({0, 0.05f, 0});
    // Keeps the book exactly where it was put, so the marker's height can be checked: 0.9 above
    // the book's 0.05 makes 0.95.
    m_Book->SetBodyAsKinematic(true);
    // The crate reaches from y = 0 to 2 at z = -1.5. The line from the camera to the book passes
    // there at about y = 1.17, so the crate hides the book.
    const auto crate = Spawn(
        "{name: Crate, position: [0, 1, -1.5], components: {BoxCollider: {size: [2, 2, 0.5]}}}",
        m_Shop);
    RunFor(1.8);
    EXPECT_FALSE(m_Book->HasLocationMarker());
    RunFor(0.3);
    ASSERT_TRUE(m_Book->HasLocationMarker());
    RunFrames();
    EXPECT_TRUE(m_Book->locationMarker->bookContainerTransform->FindChild("Vornash"))
        << "the picture of its brand";
    EXPECT_THAT(m_Book->locationMarker->GetObject()->GetPosition(),
                IsNear(Vector3(0, 0.95f, 0), 1e-3f));

    // Only the tag changes, not the crate's place. As a wall it takes the marker away, and without
    // that tag the marker is back without another wait of two seconds.
    crate->SetTag("Wall");
    RunFrames();
    EXPECT_FALSE(m_Book->HasLocationMarker());
    crate->SetTag("Untagged");
    RunFrames();
    EXPECT_TRUE(m_Book->HasLocationMarker());
    m_Book->SetPickedUp();
    EXPECT_FALSE(m_Book->HasLocationMarker());
}

TEST_F(FairBookTest, TheHighlightPulsesOnCopiesOfTheMaterialsAndOnlyForAnInteractableBook) {
    const auto renderer = m_Book->GetObject()->GetComponent<MeshRenderer>();
    // Kept for comparison: it must stay unchanged during the pulse and be back on the renderer at
    // the end.
    const Ref<Material> own = renderer->GetSharedMaterial();
    const auto highlight = m_Book->selectionHighlight;

    m_Book->isInteractable = false;
    m_Book->Selected();
    RunFor(0.6);
    EXPECT_EQ(renderer->GetSharedMaterial(), own) << "no pulse for a book that cannot be taken";

    m_Book->isInteractable = true;
    m_Book->Selected();
    RunFrames();
    const Ref<Material> copy = renderer->GetSharedMaterial();
    EXPECT_NE(copy, own);
    std::vector<float> amounts;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        amounts.push_back(copy->GetFloat("_ReplaceColorAmount"));
    }
    EXPECT_NEAR(std::ranges::max(amounts), 0.8f, 0.02f);
    // The first 40 frames are left out because the amount is still rising from zero there, which
    // would hide the lower turning point of 0.3.
    EXPECT_NEAR(*std::min_element(amounts.begin() + 40, amounts.end()), 0.3f, 0.02f)
        << "after the fade in it swings between the two";
    // Alpha is made equal on both sides, so just the colour channels are compared.
    EXPECT_EQ(copy->GetColor("_ReplaceColor").WithAlpha(1), highlight->currentColor.WithAlpha(1));
    EXPECT_EQ(own->GetFloat("_ReplaceColorAmount"), 0) << "the shared material is untouched";

    m_Book->Unselected();
    RunFor(0.6);
    EXPECT_EQ(copy->GetFloat("_ReplaceColorAmount"), 0);
    // Unselecting brings the copy's amount down to zero; the renderer is checked for its own
    // material once the highlight is gone.
    Destroy(highlight);
    RunFrames();
    EXPECT_EQ(renderer->GetSharedMaterial(), own);
}

}
}
