/*
 * Tests how presses, moves and releases become events on the objects under a pointer. Handlers
 * added through Hear write the object and the event into one shared list, and TakeHeard returns
 * and empties it, so each check sees the events since the last one, in order. Further tests cover
 * objects that move or vanish during a press, colliders behind the canvas, and GUI windows above
 * it.
 */
#include "engine/ui/pointer/pointers.h"

#include "engine/ui/immediate/gui.h"
#include "engine/ui/immediate/gui_pass.h"
#include "engine/ui/pointer/pointer_relay.h"
#include "support/pointer_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PointersTest : public PointerTest {
protected:
    void SetUp() override {
        SpawnScreen(R"(
- name: Board
  rect: {size: [600, 400]}
  components: {Graphic: {}, PointerRelay: {}}
  children:
    - {name: Left, rect: {at: [-150, 0]}, components: {Graphic: {}, PointerRelay: {}}}
    - {name: Right, rect: {at: [150, 0]}, components: {Graphic: {}, PointerRelay: {}}})");
    }

    static Ref<PointerRelay> Relay(std::string_view name) {
        return FindObject(name)->GetComponent<PointerRelay>();
    }

    void Hear(const std::string& object, std::initializer_list<std::string> events) {
        const Ref<PointerRelay> relay = Relay(object);
        const std::map<std::string, Event<const PointerEvent&>*> all = {
            {"down", &relay->OnDown},    {"up", &relay->OnUp},
            {"click", &relay->OnClick},  {"enter", &relay->OnEnter},
            {"exit", &relay->OnExit},    {"begin", &relay->OnDragBegun},
            {"drag", &relay->OnDragged}, {"end", &relay->OnDragEnded}};
        // The handler outlives this call, so it copies both names and reaches the list through the
        // fixture. An unknown event name makes the lookup throw.
        for (const std::string& event : events)
            all.at(event)->Add(relay, [=, this] { m_Heard.push_back(object + " " + event); });
    }

    std::vector<std::string> TakeHeard() { return std::exchange(m_Heard, {}); }

    std::vector<std::string> m_Heard;
};

TEST_F(PointersTest, AFingerEntersPressesClicksAndExitsEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    Hear("Left", {"enter", "down", "up", "exit"});
    Hear("Board", {"enter", "click"});
    InputFeed::PressFinger(9, At("Left"));
    InputFeed::ReleaseFinger(9);
    RunFrames(2);
    // Press and release arrive before a frame has run, and still each step is heard. Enter goes
    // from the inner object outwards, and the click that nobody listens for on Left is taken by
    // Board.
    EXPECT_THAT(TakeHeard(), ElementsAre("Left enter", "Board enter", "Left down", "Left up",
                                         "Board click", "Left exit"));
    EXPECT_TRUE(Pointers::IsOverUi(0));
    EXPECT_FALSE(Pointers::IsOverUi(1));
}

TEST_F(PointersTest, NoClickWhenReleasedElsewhereOrCancelled) {
    Hear("Left", {"up", "click"});
    Hear("Right", {"up", "click"});
    Press(At("Left"));
    MoveTo(At("Right"));
    Release();
    // The release goes to the object that was pressed, not to the one under the pointer, and a
    // click needs both to be the same.
    EXPECT_THAT(TakeHeard(), ElementsAre("Left up"));

    Press(At("Right"));
    InputFeed::ReleaseAll();
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("Right up"));
}

TEST_F(PointersTest, AnAncestorsDragTakesOverThePressPastTheThreshold) {
    Hear("Left", {"up", "click"});
    Hear("Board", {"begin", "drag", "end"});
    Press(At("Left"));
    MoveTo(At("Left") + Vector2(5, 0));
    EXPECT_THAT(TakeHeard(), IsEmpty());
    MoveTo(At("Left") + Vector2(20, 0));
    Release();
    // A move of 5 stays under the threshold and one of 20 passes it. Then Board, which listens for
    // drags, takes the press from Left, which hears up but no click.
    EXPECT_THAT(TakeHeard(), ElementsAre("Board begin", "Left up", "Board drag", "Board end"));
}

TEST_F(PointersTest, TheRecordIsLiveAndADragSurvivesReparenting) {
    Ref<const PointerEvent> kept;
    Relay("Left")->OnDown.Add(Forever, [&](const PointerEvent& pointer) { kept = &pointer; });
    Hear("Left", {"drag", "end"});
    const Vector2 start = At("Left");
    Press(start);
    MoveTo(start + Vector2(30, 0));
    FindObject("Left")->SetParent(FindObject("Screen"));
    MoveTo({5, 5});
    // The reference taken at the press follows the pointer: its position changes with later moves,
    // while the place of the press stays.
    EXPECT_EQ(kept->position, Vector2(5, 5));
    EXPECT_EQ(kept->pressPosition, start);
    Release();
    EXPECT_THAT(TakeHeard(), ElementsAre("Left drag", "Left drag", "Left end"));
    EXPECT_FALSE(kept->isHeld);
}

TEST_F(PointersTest, AHandlerMayThrowOrDestroyItsObject) {
    Relay("Left")->OnDown.Add([] { DestroyNow(FindObject("Left")); });
    Relay("Right")->OnDown.Add([] { throw std::runtime_error("broken"); });
    Hear("Right", {"click"});
    Tap("Left");
    Tap("Right");
    EXPECT_THAT(TakeHeard(), ElementsAre("Right click"));
    // Only the exception is logged. Destroying the object inside its own handler leaves no error,
    // and Right still gets its click.
    EXPECT_THAT(m_Log.TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(PointersTest, TwoFingersCannotClickTwiceOnAPanelThatTheFirstClickDestroys) {
    Hear("Left", {"click"});
    Relay("Left")->OnClick.Add([] { Destroy(FindObject("Board")); });
    for (const int finger : {1, 2})
        InputFeed::PressFinger(finger, At("Left"));
    for (const int finger : {1, 2})
        InputFeed::ReleaseFinger(finger);
    RunFrames(2);
    // Both fingers are down on Left when the first click destroys its parent, so the second
    // release must find nothing to click.
    EXPECT_THAT(TakeHeard(), ElementsAre("Left click"));
}

TEST_F(PointersTest, CollidersFollowTheOverlayNearestFirst) {
    Spawn(R"(
name: World
children:
  - {name: Eye, position: [0, 0, -10], components: {Camera: {}, ColliderHitTester: {}}}
  - {name: Far, position: [0, 0, 5], components: {BoxCollider: {}}}
  - {name: Near, components: {BoxCollider: {}, PointerRelay: {}}})");
    std::vector<std::string> names;
    for (const PointerHit& hit : Pointers::HitTest(At("Board")))
        names.push_back(hit.object->GetName());
    // The canvas comes first. From the camera at z = -10, Near is 10 away and Far 15, so the order
    // follows distance and not the order of spawning.
    EXPECT_THAT(names, ElementsAre("Board", "Near", "Far"));

    Hear("Near", {"click"});
    FindObject("Board")->SetActive(false);
    Tap(Screen::GetSize() / 2);
    EXPECT_THAT(TakeHeard(), ElementsAre("Near click"));
}

TEST_F(PointersTest, AGuiWindowTakesThePointerAndTheTypingAndCanBeDragged) {
    Hear("Board", {"down"});
    Rect window(440, 260, 400, 200);
    std::string text;
    int clicks = 0;
    const Tracked drawing;
    Gui::OnPass.Add(&drawing, [&] {
        // The rectangle that comes back is passed in again at the next pass, which is how a drag
        // lasts.
        window = Gui::Window(1, window, "Tools", [&] {
            clicks += Gui::Button("Go");
            Gui::TextField(text);
            Gui::DragWindow();
        });
    });
    RunFrames(2);
    const auto place = [](GuiPass::Item::Kind kind) {
        // The result is used without a check, so a control of this kind must have been drawn
        // already.
        return std::ranges::find(GuiPass::GetItems(), kind, &GuiPass::Item::kind)->rect.Center();
    };
    Tap(place(GuiPass::Item::Kind::Button));
    Tap(place(GuiPass::Item::Kind::Field));
    Type("héllo");
    Press({640, 280});
    MoveTo({660, 290});
    Release();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(text, "héllo");
    // Pointers count y upwards and windows downwards, so a move by (20, 10) takes the corner from
    // (440, 260) to (460, 250).
    EXPECT_EQ(window.Min(), Vector2(460, 250));
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

}
