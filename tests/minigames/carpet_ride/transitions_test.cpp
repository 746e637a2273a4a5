/*
 * Checks the carpet ride's full-screen effects, its game clock and its lookup of character
 * templates. The fixture makes a canvas for each test, and the interface pieces are spawned under
 * it. The timed tests sample an effect before, during and after its delay and duration, with
 * margins wide enough for whole frames. The iris tests also depend on call order, since each wipe
 * starts from whatever the one before it left behind.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/carpet_ride/template_manager.h"
#include "minigames/carpet_ride/transitions.h"
#include "support/engine_test.h"

namespace Tellmoor::MagicCarpetRide {
namespace {

class CarpetTransitionsTest : public EngineTest {
protected:
    // Makes an iris over the whole canvas with its two parts wired up: a mask of 400 by 400 that
    // the wipe works with, and a cover that fills the screen once it has closed.
    Ref<MagicCarpetRideMaskTransition> SpawnIris() {
        return Spawn(R"(
rect: fill
components:
  Tellmoor.MagicCarpetRide.MagicCarpetRideMaskTransition: {maskObject: ./Mask, backgroundObject: ./Cover}
children: [{name: Mask, rect: {size: [400, 400]}}, {name: Cover, rect: fill}]
)",
                     m_Canvas)
            ->GetComponent<MagicCarpetRideMaskTransition>();
    }

    Ref<SceneObject> m_Canvas = Spawn("{name: Canvas, components: {Canvas: {}}}");
};

TEST_F(CarpetTransitionsTest, AFlashHoldsThenFadesAndGoes) {
    const Ref<SceneObject> object = Spawn(
        "{rect: fill, components: {Image: {}, Tellmoor.MagicCarpetRide.MagicCarpetRideScreenFlash: "
        "{startDelay: 0.1, duration: 0.3}}}",
        m_Canvas);
    const auto flash = object->GetComponent<MagicCarpetRideScreenFlash>();
    flash->SetFillColor(Color::Red.WithAlpha(0.4f));
    // Still inside the delay of 0.1 s, so the alpha is the one given with the colour. The next
    // sample, at 0.28 s, falls within the fade, which runs from 0.1 to 0.4 s, and the last, at
    // 0.43 s, falls after it.
    RunFor(0.08);
    EXPECT_NEAR(object->GetComponent<Image>()->GetColor().a, 0.4f, 1e-4f);
    RunFor(0.2);
    EXPECT_TRUE(object);
    EXPECT_LT(object->GetComponent<Image>()->GetColor().a, 0.4f);
    RunFor(0.15);
    EXPECT_FALSE(object);
}

TEST_F(CarpetTransitionsTest, AnOpeningIrisTakesOverFromOneStillClosing) {
    const auto iris = SpawnIris();
    int closed = 0;
    iris->AnimateIn(0, 1, {}, {Forever, [&closed] { ++closed; }});
    RunFor(0.2);
    // Starts at 0.2 s into a closing wipe of 1 s. The wait that follows runs to 1.4 s, past the
    // time the first wipe would have finished, so a callback still pending would have been
    // counted.
    iris->AnimateOut(0, 0.3f);
    RunFor(1.2);
    EXPECT_EQ(closed, 0) << "the closing wipe was dropped";
    EXPECT_FALSE(iris->backgroundObject->IsActiveSelf()) << "the scene shows";
}

TEST_F(CarpetTransitionsTest, TheIrisClosesToACoverAndOpensToNothing) {
    const auto iris = SpawnIris();
    int closed = 0;
    iris->AnimateIn(0, 0.3f, {}, {Forever, [&closed] { ++closed; }});
    RunFor(0.4);
    EXPECT_EQ(closed, 1);
    // Closed means that the mask is off and the plain cover stands in for it; opening then removes
    // the cover too.
    EXPECT_FALSE(iris->maskObject->IsActiveSelf());
    EXPECT_TRUE(iris->backgroundObject->IsActiveSelf());
    iris->AnimateOut(0.1f, 0.3f);
    RunFor(0.5);
    EXPECT_FALSE(iris->backgroundObject->IsActiveSelf());
    // Paused before the wipe begins. A running wipe of 0.3 s would have switched its mask off well
    // within the 0.5 s waited, as the first one in this test did.
    iris->Pause();
    iris->AnimateIn(0, 0.3f);
    RunFor(0.5);
    EXPECT_TRUE(iris->maskObject->IsActiveSelf()) << "a pause holds it";
}

TEST_F(CarpetTransitionsTest, TheGameClockRoundsUpAndRidersComeByKind) {
    const Ref<SceneObject> object = Spawn(R"(
components: {Tellmoor.MagicCarpetRide.MagicCarpetRideGameClock: {secondsTextField: ./Seconds}}
children: [{name: Seconds, rect: {size: [200, 80]}, components: {Text: {}}}]
)",
                                          m_Canvas);
    const auto clock = object->GetComponent<MagicCarpetRideGameClock>();
    // Part of a second counts as a whole one, so 12.2 reads 13s and the clock reaches 0s no sooner
    // than the time does.
    clock->SetCurrentValue(12.2f);
    EXPECT_EQ(clock->secondsTextField->GetText(), "13s");
    clock->ResetToStart();
    EXPECT_EQ(clock->secondsTextField->GetText(), "0s");

    const auto templates = Spawn<MagicCarpetRideTemplateManager>();
    // One kind is registered, so asking for the other must throw and not hand back an empty
    // template.
    templates->characterTemplateItems = {{CharacterType::MAELIS, Template::Parse("name: Maelis")}};
    EXPECT_EQ(MagicCarpetRideTemplateManager::Instance(), templates);
    EXPECT_TRUE(templates->GetCharacterTemplate(CharacterType::MAELIS));
    EXPECT_THROW(templates->GetCharacterTemplate(CharacterType::PERRIN), std::runtime_error);
}

}
}
