/*
 * Tests the rider menu and the message that opens a race, through key strikes, taps and the
 * handlers that their buttons and animations call. Most menu tests store a rider with Prefer,
 * spawn the menu, act on it and then compare the saved choice with the menu's own. The save
 * outlives a menu, so it has to be set before SpawnMenu for the menu to open on that rider. The
 * closing tests also check that each callback comes once and that the closed object is gone.
 */
#include "engine/input/input_feed.h"
#include "minigames/vornash/vehicle_chase/character_select.h"
#include "minigames/vornash/vehicle_chase/start_message.h"
#include "support/pointer_test.h"
#include "support/sound_draws.h"

namespace Vornash::ZoboRacers {
namespace {

// Tabbet's entry is a YAML anchor that the other two merge in, replacing the name and the place,
// so a component added to it reaches all three riders. Each rider's object serves as both the
// character and its highlight, and its Spot, 150 above the middle, is where the pointer goes.
constexpr char Menu[] = R"(
name: Menu
from: minigames/framework/canvas
components:
  CanvasGroup: {}
  Vornash.ZoboRacers.ZoboRacersCharacterSelectMenu:
    panelTransform: ./Panel
    canvasGroup: .
    characterPointer: ./Panel/Pointer
    tabbetCharacter: ./Panel/Tabbet
    bristlecapCharacter: ./Panel/Bristlecap
    quennaCharacter: ./Panel/Quenna
    tabbetSelectionHighlight: ./Panel/Tabbet
    bristlecapSelectionHighlight: ./Panel/Bristlecap
    quennaSelectionHighlight: ./Panel/Quenna
children:
  - name: Panel
    rect: fill
    children:
      - {name: Pointer, rect: {size: [40, 40]}, components: {Vornash.ZoboRacers.ZoboRacersCharacterPointer: {}}}
      - &rider
        name: Tabbet
        rect: {at: [-400, 0], size: [200, 200]}
        components:
          Image: {color: white}
          Vornash.ZoboRacers.ZoboRacersSelectionScreenCharacter: {pointerTargetTransform: ./Spot}
          Vornash.ZoboRacers.ZoboRacersCharacterSelectionHighlight: {backgroundImage: ., selectionColor: "#FFC933", defaultColor: white}
        children: [{name: Spot, rect: {at: [0, 150]}}]
      - {<<: *rider, name: Bristlecap, rect: {at: [0, 0], size: [200, 200]}}
      - {<<: *rider, name: Quenna, rect: {at: [400, 0], size: [200, 200]}}
)";

class CharacterSelectTest : public PointerTest {
protected:
    static Ref<ZoboRacersCharacterSelectMenu> SpawnMenu() {
        const auto menu = Spawn(Menu)->GetComponent<ZoboRacersCharacterSelectMenu>();
        // Lets the menu start up, so that its choice and its pointer are in place before a test
        // looks at them.
        RunFrames();
        return menu;
    }

    static CharacterType Saved() { return ZoboRacersUtils::GetPlayer().preferredCharacter; }

    static void Prefer(CharacterType type) {
        // Reads the whole record, changes one field and writes it all back, so that the rest of
        // the player's data is kept.
        ZoboRacersPlayerGameData player = ZoboRacersUtils::GetPlayer();
        player.preferredCharacter = type;
        ZoboRacersUtils::SavePlayer(player);
    }
};

TEST_F(CharacterSelectTest, AFirstVisitPicksASavedRiderAndPutsThePointerOverIt) {
    ASSERT_EQ(Saved(), CharacterType::NONE);
    const auto menu = SpawnMenu();
    EXPECT_NE(Saved(), CharacterType::NONE);
    EXPECT_EQ(menu->selectedCharacter, Saved());
    // The test does not fix which rider a first visit picks, so the expected one is looked up from
    // the save.
    const Ref<ZoboRacersSelectionScreenCharacter> chosen =
        Saved() == CharacterType::TABBET       ? menu->tabbetCharacter
        : Saved() == CharacterType::BRISTLECAP ? menu->bristlecapCharacter
                                               : menu->quennaCharacter;
    // No time has passed since the menu opened, so an exact match shows that the pointer did not
    // travel here.
    EXPECT_EQ(menu->characterPointer->GetObject()->GetPosition(),
              chosen->pointerTargetTransform->GetPosition())
        << "placed at once, without a move";
}

TEST_F(CharacterSelectTest, ArrowsStepThroughTheRidersAndWrapAtBothEnds) {
    struct Case {
        CharacterType from;
        Key key;
        CharacterType to;
    };
    // The order is Tabbet, Bristlecap, Quenna. The first two cases wrap around, Right from Quenna
    // to Tabbet and Left from Tabbet to Quenna, and the other two are plain steps between
    // neighbours.
    for (const Case& each : {Case{CharacterType::QUENNA, Key::Right, CharacterType::TABBET},
                             Case{CharacterType::TABBET, Key::Left, CharacterType::QUENNA},
                             Case{CharacterType::TABBET, Key::Right, CharacterType::BRISTLECAP},
                             Case{CharacterType::BRISTLECAP, Key::Left, CharacterType::TABBET}}) {
        Prefer(each.from);
        const auto menu = SpawnMenu();
        Strike(each.key);
        EXPECT_EQ(Saved(), each.to);
        EXPECT_EQ(menu->selectedCharacter, each.to);
        // The choice is saved at the key strike, but the pointer needs time to get there, so its
        // place is checked half a second later and within a small distance.
        RunFor(0.5);
        const auto target = each.to == CharacterType::TABBET       ? menu->tabbetCharacter
                            : each.to == CharacterType::BRISTLECAP ? menu->bristlecapCharacter
                                                                   : menu->quennaCharacter;
        EXPECT_LT((menu->characterPointer->GetObject()->GetPosition() -
                   target->pointerTargetTransform->GetPosition())
                      .Length(),
                  0.01f)
            << "the pointer has moved over the rider";
        // The menu must be gone before the next case, or it could still answer that case's key and
        // save a rider of its own.
        Destroy(menu->GetObject());
        RunFrames();
    }
}

TEST_F(CharacterSelectTest, ChoosingARiderAndTheRingingTelephonesDrawNothingOfTheRace) {
    Spawn("from: minigames/framework/audio_manager");
    // Starting from another rider makes the press on Quenna a real change, which the saved choice
    // at the end confirms.
    Prefer(CharacterType::BRISTLECAP);
    // The game's own menu and call, with the sounds they play.
    const Ref<SceneObject> canvas = Spawn("from: minigames/framework/canvas");
    const auto load = [](std::string_view name) {
        return Assets::Load<Template>(fmt::format("minigames/vornash/vehicle_chase/{}", name));
    };
    const auto menu = Instantiate(load("menus/rider_menu"), canvas)
                          ->GetComponent<ZoboRacersCharacterSelectMenu>();
    const auto message =
        Instantiate(load("hud/start_message"), canvas)->GetComponent<ZoboRacersStartGameMessage>();
    RunFrames();
    // All three calls run inside one measured block, so a sound added to or dropped from any of
    // them changes the expected count of 3.
    EXPECT_TRUE(SoundsDrawOnlyTheirOwnChance(
        [&] {
            menu->OnEventQuennaPress();
            menu->PlaySelectedCharacterReactionAnimation();
            message->OnAnimEventPhoneRing();
        },
        {.sounds = 3}))
        << "one for the press, one for the rider's answer, one for the telephone";
    EXPECT_EQ(Saved(), CharacterType::QUENNA);
}

TEST_F(CharacterSelectTest, StartGoesOnOnceAndTheMenuThenIgnoresInput) {
    Prefer(CharacterType::BRISTLECAP);
    const auto menu = SpawnMenu();
    int next = 0;
    int back = 0;
    menu->onNext = {menu, [&] { ++next; }};
    menu->onBack = {menu, [&] { ++back; }};
    menu->OnEventQuennaPress();
    EXPECT_EQ(Saved(), CharacterType::QUENNA);
    // The first Return goes on and shuts off input. The second Return, the back press, the press
    // on Tabbet and the Left key must then change neither the counters nor the saved rider.
    Strike(Key::Return);
    Strike(Key::Return);
    menu->OnEventBackPress();
    menu->OnEventTabbetPress();
    Strike(Key::Left);
    EXPECT_EQ(next, 1);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(Saved(), CharacterType::QUENNA);

    int closed = 0;
    menu->onClosed = {menu, [&] { ++closed; }};
    // Going on does not close the menu by itself; AnimateOut does. It still has to work with input
    // shut off, report once and destroy the menu, after which the reference tests false.
    menu->AnimateOut(0.5f);
    RunFor(1.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(menu);
}

TEST_F(CharacterSelectTest, TheStartMessageNamesNoRiderOutsideARaceAndATapSendsItOffOnce) {
    const Ref<SceneObject> root = Spawn(R"(
from: minigames/framework/canvas
children:
  - name: Message
    rect: fill
    components:
      Image: {color: black}
      CanvasGroup: {}
      Vornash.ZoboRacers.ZoboRacersStartGameMessage: {containerTransform: ./Container, backgroundImage: ., canvasGroup: ., tabbetLabelObject: ./Container/Tabbet, bristlecapLabelObject: ./Container/Bristlecap, quennaLabelObject: ./Container/Quenna}
    children:
      - name: Container
        rect: {size: [600, 400]}
        children: [{name: Tabbet}, {name: Bristlecap}, {name: Quenna}]
)");
    const auto message = root->GetComponentInChildren<ZoboRacersStartGameMessage>();
    // The rider's label depends on a race, and none is running here, so all three have to stay
    // hidden.
    for (const Ref<SceneObject>& label :
         {message->tabbetLabelObject, message->bristlecapLabelObject, message->quennaLabelObject})
        EXPECT_FALSE(label->IsActive());
    int closed = 0;
    message->onClosed = {message, [&] { ++closed; }};
    message->AnimateIn(0);
    RunFor(1.2);
    EXPECT_TRUE(message->containerTransform->GetObject()->IsActive());
    // The tap turns interaction off at once, so the Space that follows must not send the message
    // off a second time. Closing comes between one and two seconds after the tap, which the checks
    // on either side of the last second pin down.
    Tap(At("Message"));
    EXPECT_FALSE(message->isInteractionEnabled);
    Strike(Key::Space);
    RunFor(1);
    EXPECT_EQ(closed, 0) << "the telephones are answered first";
    RunFor(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(message);
}

}
}
