/*
 * Checks the texts, timing and movement of the messages that the submarine mission lays over the
 * screen. Some effects are spawned from short inline descriptions, others from the game's own
 * templates. After that the engine runs for set times around the moment where something should
 * change, and existence, text or position is compared on both sides of it.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/missions/submarine/submarine_commands.h"
#include "minigames/missions/submarine/submarine_messages.h"
#include "support/engine_test.h"

namespace Dudu::Minedive {
namespace {

using Container = MinediveProgressMessageContainer;

class SubmarineMessagesTest : public EngineTest {
protected:
    Ref<SceneObject> m_Canvas = Instantiate(Assets::Load<Template>("minigames/framework/canvas"));
};

TEST(SubmarineSectionTextsTest, EachSectionSaysHowManyDoorsAreLeftBeforeTheBeacon) {
    // The word "Final" depends on the total as well: one door left of three or four is the final
    // one, one left of two is just "1 door".
    const std::vector<std::tuple<int, int, std::string>> cases{
        {3, 4, "3 doors till beacon sector reached"},
        {2, 4, "2 doors till beacon sector reached"},
        {1, 4, "Final door till beacon sector reached"},
        {1, 3, "Final door till beacon sector reached"},
        {1, 2, "1 door till beacon sector reached"},
    };
    for (const auto& [remain, total, text] : cases)
        EXPECT_EQ(Container::DoorsLeftText(remain, total), text) << remain << " of " << total;
    EXPECT_EQ(Container::SectionTitle(1), "SECTION 1");
    EXPECT_EQ(Container::SectionTitle(12), "SECTION 12");
}

TEST_F(SubmarineMessagesTest, AFlashFadesByItselfAndGoes) {
    const Ref<SceneObject> flash = Spawn(
        "{rect: fill, components: {CanvasGroup: {}, Dudu.Minedive.MinediveDamageEffect: {canvasGroup: .}}}",
        m_Canvas);
    // The flash lives 0.1 + 0.5 = 0.6 s, so it is looked at after 0.5 s and after 0.7 s.
    RunFor(0.5);
    EXPECT_TRUE(flash);
    RunFor(0.2);
    EXPECT_FALSE(flash) << "0.1 s, then half a second of fading";
}

TEST_F(SubmarineMessagesTest, TheHiddenMinesWarningsSirenRocksBothWaysWithinItsAmount) {
    const Ref<SceneObject> warning = Instantiate(
        Assets::Load<Template>("minigames/missions/submarine/hud/hidden_mines_warning"), m_Canvas);
    const Ref<SceneObject> siren = warning->FindChild("Content/Icon");
    // The limit is read from the template, so the test still holds when the asset's amount is
    // changed.
    const float amount = siren->GetComponent<MinediveUILabelShake>()->shakeAmount;
    float least = 0;
    float most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        float angle = siren->GetLocalEulerAngles().z;
        // Euler angles read from 0 to 360, so a tilt of -10 comes back as 350 and is turned into
        // -10 again.
        if (angle > 180)
            angle -= 360;
        least = std::min(least, angle);
        most = std::max(most, angle);
    }
    // Within 60 frames the siren must reach four fifths of its amount to each side, without
    // passing it.
    EXPECT_LT(least, -amount * 0.8f);
    EXPECT_GT(most, amount * 0.8f);
    EXPECT_LE(std::max(-least, most), amount + 1e-3f);
}

TEST_F(SubmarineMessagesTest, ATimePenaltyCountsUpToItsSecondsAndIsGoneAfterThree) {
    const Ref<SceneObject> label =
        Spawn("{rect: {size: [200, 80]}, components: {Dudu.MotionManager: {}, Text: {text: \"\"}, "
              "Dudu.Minedive.MinediveTimePenaltyInfoLabel: {valueTextField: ., targetValue: 5}}}",
              m_Canvas);
    // The count has reached its target at 0.6 s. The label is still there at 2.9 s and gone at 3.1
    // s.
    RunFor(0.6);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "-5s");
    RunFor(2.3);
    EXPECT_TRUE(label);
    RunFor(0.2);
    EXPECT_FALSE(label);
}

TEST_F(SubmarineMessagesTest, ASectionsBannerLeavesUpwardsAndTheBeaconsDownwards) {
    // Returns how far the content has moved from its resting height while leaving; above zero is
    // up. The message type comes in as a type_identity value, from which the lambda takes it back.
    const auto leaving = [&](const char* name, auto type) {
        using Message = typename decltype(type)::type;
        const Ref<Message> message = Instantiate<Message>(
            Assets::Load<Template>(std::string("minigames/missions/submarine/hud/") + name),
            m_Canvas);
        message->AnimateIn(0);
        RunFor(1.5);
        // The height after 1.5 s is taken as the resting place. At 3.7 s the message must be on
        // its way out but not yet destroyed, or there would be nothing to measure.
        const float rest = message->contentTransform->GetLocalPosition().y;
        RunFor(2.2);
        EXPECT_TRUE(message) << name << " is still leaving";
        return message->contentTransform->GetLocalPosition().y - rest;
    };
    EXPECT_GT(leaving("section_start", std::type_identity<MinediveSectionStartGameMessage>{}), 10);
    EXPECT_LT(leaving("find_beacon", std::type_identity<MinediveFindBeaconMessage>{}), -10);
}
}
}
