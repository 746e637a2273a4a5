/*
 * Tests the messages shown over the game: the room's end with its counted scores, the hurry
 * warning, and the progress through the rooms. Each is built from text or content under a canvas,
 * told to play or animate, and then run for a set time, so the checks depend on the order and
 * length of the animations. Completion callbacks count how often a message finished. How they end
 * differs: the hurry and progress messages destroy their objects, while the room's end stays for
 * its container to clear.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/messages.h"
#include "minigames/carpet_ride/trail_effects.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetMessagesTest : public EngineTest {
protected:
    Ref<SceneObject> m_Canvas = Spawn("{name: Canvas, components: {Canvas: {}}}");
};

// Shared by both tests of the room's end. Paths with ./ start at the object that holds them,
// whereas $Rows, $Time, $Total and $Bonus name objects that sit deeper down, inside the panel.
constexpr std::string_view RoomCompleteYaml = R"(
rect: fill
components:
  CanvasGroup: {}
  Tellmoor.MagicCarpetRide.MagicCarpetRideRoomCompleteMessage: {messageTransform: ./Panel, messageCanvasGroup: ./Panel, canvasGroup: ., backgroundImage: ./Background, scoreContainerTransform: $Rows, scoreContainerCanvasGroup: $Rows, timeBonusScoreMessage: $Time, totalScoreMessage: $Total, perfectRunBonusScoreMessage: $Bonus}
children:
  - {name: Background, rect: fill, components: {Image: {}}}
  - name: Panel
    rect: {size: [800, 600]}
    components: {CanvasGroup: {}}
    children:
      - name: Rows
        rect: {size: [800, 400]}
        components: {CanvasGroup: {}}
        children:
          - {name: Bonus, rect: {size: [600, 80]}, components: {CanvasGroup: {}, Tellmoor.MagicCarpetRide.MagicCarpetRideNoCrashBonusMessage: {canvasGroup: ., valueTextField: ./Value}}, children: [{name: Value, rect: {size: [600, 80]}, components: {Text: {}}}]}
          - {name: Time, rect: {size: [600, 80]}, components: {CanvasGroup: {}, Tellmoor.MagicCarpetRide.MagicCarpetRideRoomScoreMessage: {canvasGroup: ., valueTextField: ./Value}}, children: [{name: Value, rect: {size: [600, 80]}, components: {Text: {}}}]}
          - {name: Total, rect: {size: [600, 80]}, components: {CanvasGroup: {}, Tellmoor.MagicCarpetRide.MagicCarpetRideRoomScoreMessage: {canvasGroup: ., valueTextField: ./Value}}, children: [{name: Value, rect: {size: [600, 80]}, components: {Text: {}}}]}
)";

TEST_F(CarpetMessagesTest, ARoomsEndCountsItsBonusesThenItsTotalAndStaysHidden) {
    const auto message =
        Spawn(RoomCompleteYaml, m_Canvas)->GetComponent<MagicCarpetRideRoomCompleteMessage>();
    const Vector2 rows = message->scoreContainerTransform->GetAnchoredPosition();
    int done = 0;
    message->onAnimateOutCompleted = {Forever, [&done] { ++done; }};
    // The arguments are the time bonus, the no-crash bonus, the total and a delay in seconds. A
    // no-crash bonus of 0 means its row is never brought in.
    message->Play(400, 0, 2900, 0.5f);
    RunFor(1.6);
    EXPECT_EQ(message->timeBonusScoreMessage->valueTextField->GetText(), "400");
    EXPECT_EQ(message->scoreContainerTransform->GetAnchoredPosition(), rows)
        << "without a no-crash bonus the rows stay";
    EXPECT_EQ(message->perfectRunBonusScoreMessage->canvasGroup->GetAlpha(), 0);
    // By now 3.6 s have passed, enough for the delay, the 0.4 s count of the bonus and the total's
    // count, but not for the leaving.
    RunFor(2);
    EXPECT_EQ(message->totalScoreMessage->valueTextField->GetText(), "2,900");
    EXPECT_EQ(done, 0) << "it leaves a second after the total";
    RunFor(1.5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(message) << "it waits, hidden, for its container to be emptied";
    // Counting takes a second per thousand points: 400 takes 0.4 s. 2500 would take 2.5 s and is
    // held to 2, which also bounds the count of the 2,900 above.
    EXPECT_EQ(MagicCarpetRideRoomCompleteMessage::CountDuration(400), 0.4f);
    EXPECT_EQ(MagicCarpetRideRoomCompleteMessage::CountDuration(2500), 2);
}

TEST_F(CarpetMessagesTest, ANoCrashBonusPopsInAndPushesTheRowsDown) {
    const auto message =
        Spawn(RoomCompleteYaml, m_Canvas)->GetComponent<MagicCarpetRideRoomCompleteMessage>();
    const Vector2 rows = message->scoreContainerTransform->GetAnchoredPosition();
    message->Play(200, 500, 1200, 0);
    RunFor(2);
    EXPECT_EQ(message->perfectRunBonusScoreMessage->valueTextField->GetText(), "+500");
    // Up is positive, so the rows have dropped by 180 to make space for the bonus. The tolerance
    // allows for an animation that ends near its target.
    EXPECT_NEAR(message->scoreContainerTransform->GetAnchoredPosition().y, rows.y - 180, 0.5f);
}

TEST_F(CarpetMessagesTest, TheHurryMessageShowsTheSecondsLeftAsTheyGo) {
    const Ref<SceneObject> object = Spawn(R"(
components:
  CanvasGroup: {}
  Tellmoor.MagicCarpetRide.MagicCarpetRideHurryTimeMessage: {canvasGroup: ., contentCanvasGroup: ./Content, contentTransform: ./Content, timeTextField: ./Content/Time}
children: [{name: Content, rect: {size: [400, 200]}, components: {CanvasGroup: {}}, children: [{name: Time, rect: {size: [200, 80]}, components: {Text: {}}}]}]
)",
                                          m_Canvas);
    MagicCarpetRideSessionData session;
    session.totalTime = 30;
    session.passedTime = 20.4f;
    const auto hurry = object->GetComponent<MagicCarpetRideHurryTimeMessage>();
    // The message keeps a pointer and reads the session as frames run, so changing passedTime
    // alone is enough to change the text.
    hurry->sessionData = &session;
    RunFrames();
    // 30 - 20.4 leaves 9.6 s, shown as a whole 10; after the change, 30 - 22 gives 8.
    EXPECT_EQ(hurry->timeTextField->GetText(), "10s");
    session.passedTime = 22;
    RunFrames();
    EXPECT_EQ(hurry->timeTextField->GetText(), "8s");
    int gone = 0;
    hurry->onAnimateOutCompleted = {Forever, [&gone] { ++gone; }};
    // The end of the way in starts the way out, so one second covers both. The inner callback is
    // tied to the message itself, the outer one to Forever.
    hurry->AnimateIn(0, {hurry, [hurry] { hurry->AnimateOut(0); }});
    RunFor(1);
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(object);
}

TEST_F(CarpetMessagesTest, TheRoomProgressShowsOneRidersPortraitRisesInAndGoesWhenOut) {
    const Ref<SceneObject> object = Spawn(R"(
rect: fill
components:
  Tellmoor.MagicCarpetRide.MagicCarpetRideRoomProgressInfoMessage: {messageTransform: ./Panel, messsageCanvasGroup: ./Panel, backgroundImage: ./Background, characterPortraitTransform: ./Panel/Portrait, infoTextField: ./Panel/Info}
children:
  - {name: Background, rect: fill, components: {Image: {}}}
  - name: Panel
    rect: {at: [0, 50], size: [800, 600]}
    components: {CanvasGroup: {}}
    children:
      - {name: Portrait, rect: {size: [200, 200]}}
      - {name: Info, rect: {size: [600, 80]}, components: {Text: {}}}
)",
                                          m_Canvas);
    const auto message = object->GetComponent<MagicCarpetRideRoomProgressInfoMessage>();
    message->CharacterPortraitTemplates = {
        {CharacterType::MAELIS, Template::Parse("{name: Maelis Face}")},
        {CharacterType::PERRIN, Template::Parse("{name: Perrin Face}")}};
    const Ref<SceneObject> portrait = message->characterPortraitTransform;
    // Two riders in a row: the second portrait must replace the first, and the frames run before
    // the count let the replaced one go.
    message->SetCharacter(CharacterType::MAELIS);
    message->SetCharacter(CharacterType::PERRIN);
    RunFrames();
    ASSERT_EQ(portrait->GetChildCount(), 1);
    EXPECT_EQ(portrait->GetChild(0)->GetName(), "Perrin Face");
    // NONE has no entry in the portrait templates, and a missing one throws instead of leaving the
    // portrait empty.
    EXPECT_THROW(message->SetCharacter(CharacterType::NONE), std::runtime_error);
    int shown = 0;
    message->AnimateIn(0.1f, {Forever, [&shown] { ++shown; }});
    // Checked before a frame has run: the panel is put 300 below its place of 50 at once, not
    // after the 0.1 s delay, or it would show at rest first.
    EXPECT_EQ(message->messageTransform->GetAnchoredPosition(), Vector2(0, -250)) << "from below";
    RunFor(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(message->messageTransform->GetAnchoredPosition(), Vector2(0, 50));
    message->AnimateOut(0);
    RunFor(1);
    EXPECT_FALSE(object);
}

TEST_F(CarpetMessagesTest, TheWayThroughTheRoomsMarksTheRoomsDoneAndHidesThoseTheLevelHasNot) {
    // Uses the game's own template, so this also holds its row of markers and dots to what
    // ShowRooms expects.
    const auto message = Spawn("from: minigames/carpet_ride/hud/room_progress", m_Canvas)
                             ->GetComponent<MagicCarpetRideRoomProgressInfoMessage>();
    const Ref<SceneObject> row = message->GetObject()->FindDescendant("Rooms");
    // Writes the row as one letter per child: a dash for a hidden one, otherwise the first letter
    // of the object it currently shows. A child without a location marker is taken to be a path
    // dot, so one with neither would break this.
    const auto looks = [&row] {
        std::string shown;
        for (const Ref<SceneObject>& child : row->GetChildren()) {
            if (!child->IsActiveSelf())
                shown += '-';
            else if (const auto marker = child->GetComponent<MagicCarpetRideRoomLocationDot>())
                shown += marker->activeObject->GetName().front();
            else
                shown += child->GetComponent<MagicCarpetRideRoomPathDot>()
                             ->currentObject->GetName()
                             .front();
        }
        return shown;
    };
    // One room done out of two. The row has nine children, three room markers with three dots in
    // each gap, so a level of two rooms uses the first five and hides the last four.
    message->ShowRooms(1, 2);
    EXPECT_EQ(looks(), "DFFFH----") << "room 1 done, the dots to room 2 filled, no room 3";
    message->ShowRooms(2, 3);
    EXPECT_EQ(looks(), "DFFFDFFFH");
    EXPECT_THROW(message->ShowRooms(0, 4), std::runtime_error) << "three markers for four rooms";
}

}
}
