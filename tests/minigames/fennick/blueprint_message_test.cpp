/*
 * Checks the message shown for collected blueprint parts: one part of two shows progress, while
 * both play an unlock that must finish before the message can be closed. The constructor spawns
 * the message but runs no frame, because the message reads the saved player when it first runs. A
 * test therefore calls Collect() first, then runs a frame, and only then starts the entrance.
 */
#include "engine/ui/text/text.h"
#include "minigames/fennick/blueprint_message.h"
#include "support/engine_test.h"
#include "support/own_save.h"

namespace Fennick {
namespace {

class BlueprintMessageTest : public EngineTest {
protected:
    OwnSave m_Save{"profile"};

    BlueprintMessageTest() {
        AddContent("test/icon.template.yaml", "name: Icon\ncomponents: {RectTransform: {}}\n");
        AddContent("test/card.template.yaml",
                   "name: Card\ncomponents: {RectTransform: {sizeDelta: [400, 300]}}\n");
        // The id lever ties the message to its icon, its card and the saved parts that Collect()
        // adds, so all of them have to change together.
        m_Message = Spawn(R"(
name: Blueprint
components:
  RectTransform: {}
  Fennick.SuperColliderBlueprintUnlockedMessage:
    id: lever
    UnlockedIconTemplates: [{id: lever, Template: test/icon}]
    UnlockedContentTemplates: [{id: lever, Template: test/card}]
    panelTransform: ./Panel
    iconContainerTransform: ./Panel/Icon
    unlockedContentTransform: ./Panel/Content
    nameTextField: ./Panel/Name
    progressTextField: ./Panel/Progress
    progressTitleObject: ./Panel/Collected
    unlockedTitleObject: ./Panel/Unlocked
children:
  - name: Panel
    components: {RectTransform: {}}
    children:
      - {name: Icon, components: {RectTransform: {}}}
      - {name: Content, components: {RectTransform: {}}}
      - {name: Name, components: {RectTransform: {}, Text: {}}}
      - {name: Progress, components: {RectTransform: {}, Text: {}}}
      - {name: Collected}
      - {name: Unlocked}
)")
                        ->GetComponent<SuperColliderBlueprintUnlockedMessage>();
    }

    /// What the saved record holds of the lever when the message first runs.
    static void Collect(int parts) {
        SuperColliderPlayerData player = SuperColliderUtils::GetPlayer();
        player.AddLevelBlueprintInventory(BlueprintIds::LEVER, parts);
        SuperColliderUtils::SavePlayer(player);
    }

    Ref<SuperColliderBlueprintUnlockedMessage> m_Message;
};

TEST_F(BlueprintMessageTest, OnePartShowsItsProgressToTheEnd) {
    Collect(1);
    RunFrames();
    EXPECT_EQ(m_Message->nameTextField->GetText(), "LEVER BLUEPRINT");
    EXPECT_EQ(m_Message->progressTextField->GetText(), "1 of 2");
    EXPECT_EQ(m_Message->iconContainerTransform->GetObject()->GetChildCount(), 1);
    m_Message->AnimateIn(0, {});
    // The unlock in the next test is over within 2 s, so after 3 s its title is missing because
    // nothing was unlocked and not because it is still to come.
    RunFor(3);
    EXPECT_FALSE(m_Message->isUnlocked);
    EXPECT_TRUE(m_Message->progressTitleObject->IsActiveSelf());
    EXPECT_FALSE(m_Message->unlockedTitleObject->IsActiveSelf());
    EXPECT_TRUE(m_Message->isInteractionEnabled);
}

TEST_F(BlueprintMessageTest, BothPartsUnlockTheWholeBlueprintAndCloseOnlyAfterwards) {
    Collect(2);
    RunFrames();
    ASSERT_TRUE(m_Message->isUnlocked);
    m_Message->AnimateIn(0, {});
    RunFor(0.5);
    // Pressed half a second in, while interaction is off. The press must be ignored, as the checks
    // that follow still need the message.
    m_Message->OnEventClosePress();
    EXPECT_FALSE(m_Message->isInteractionEnabled) << "the unlock is on its way";
    // This reaches 1.4 s, when the title and the card are out; the next 0.6 s bring it to 2 s,
    // when presses are accepted again.
    RunFor(0.9);
    EXPECT_TRUE(m_Message->unlockedTitleObject->IsActiveSelf());
    EXPECT_EQ(m_Message->unlockedContentTransform->GetObject()->GetChildCount(), 1);
    RunFor(0.6);
    EXPECT_TRUE(m_Message->isInteractionEnabled);
    bool closed = false;
    // The callback writes to a local variable by reference, so it has to run before the test ends;
    // the 1.5 s below give the closing time to do so.
    m_Message->onClosed = {m_Message, [&closed] { closed = true; }};
    m_Message->OnEventClosePress();
    RunFor(1.5);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(m_Message);
}

}
}
