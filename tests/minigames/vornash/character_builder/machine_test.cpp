/*
 * Tests the machine as the holder of a round's content: it takes a character and a set of slots
 * from the template manager, lists the parts found in them, moves about and clears itself on
 * reset. Small YAML templates stand for the character, slots and arms, and the fixture registers
 * them before it spawns the manager and then the machine. The tests then go through the machine to
 * reach the character and its parts.
 */
#include "minigames/vornash/character_builder/character.h"
#include "minigames/vornash/character_builder/machine.h"
#include "minigames/vornash/character_builder/parts.h"
#include "minigames/vornash/character_builder/template_manager.h"
#include "support/engine_test.h"

namespace Vornash::How2Make {
namespace {

// The views hold different ids on purpose: the preview has hat and tail, the guide hat and ear.
// The ids found therefore tell which view is showing, and "ear" exists in the guide alone.
constexpr char CharacterYaml[] = R"(
name: Li'l Nubbin
components:
  Vornash.How2Make.Character:
    characterType: LIL_NUBBIN
    previewObject: ./Preview
    guideObject: ./Guide
    partsObject: ./Parts
    hitAreaObject: ./Hit Area
    hintsObject: ./Hints
children:
  - name: Preview
    children:
      - {name: Hat, components: {Vornash.How2Make.TargetPart: {id: hat}}}
      - {name: Tail, components: {Vornash.How2Make.TargetPart: {id: tail}}}
  - name: Guide
    active: false
    children:
      - {name: Hat, components: {Vornash.How2Make.TargetPart: {id: hat}}}
      - {name: Ear, components: {Vornash.How2Make.TargetPart: {id: ear}}}
  - name: Hit Area
    active: false
    children: [{name: Hat, components: {Vornash.How2Make.TargetPart: {id: hat}}}]
  - {name: Parts}
  - name: Hints
    children: [{name: Hat, components: {Vornash.How2Make.HintPart: {id: hat}}, children: [{name: Picture, components: {SpriteRenderer: {}}}]}]
)";

// One part belongs to the character and the other does not, so the machine has two current parts
// but one valid part.
constexpr char Slots[] = R"(
name: Slots
children:
  - name: Slot A
    components: {Vornash.How2Make.PartSlot: {}}
    children: [{name: Hat, components: {Vornash.How2Make.Part: {characterType: LIL_NUBBIN, id: hat}}}]
  - name: Slot B
    components: {Vornash.How2Make.PartSlot: {}}
    children: [{name: Cape, components: {Vornash.How2Make.Part: {characterType: VORNASH, id: cape}}}]
)";

// Placed away from the origin, so that a quarter worked out from the world's centre instead of the
// machine's own position would pick the wrong arm.
constexpr char MachineYaml[] = R"(
name: Machine
position: [1, 2, 0]
components:
  Vornash.How2Make.DadidazozMachine:
    characterContainerTransform: ./Character
    partsContainerTransform: ./Parts
    topLeftArm: ./Top Left
    topRightArm: ./Top Right
    bottomLeftArm: ./Bottom Left
    bottomRightArm: ./Bottom Right
children:
  - {name: Character}
  - {name: Parts}
  - {name: Top Left, from: test/arm}
  - {name: Top Right, from: test/arm}
  - {name: Bottom Left, from: test/arm}
  - {name: Bottom Right, from: test/arm}
)";

class MachineTest : public EngineTest {
protected:
    void SetUp() override {
        AddContent("test/nubbin.template.yaml", CharacterYaml);
        AddContent("test/slots.template.yaml", Slots);
        AddContent("test/arm.template.yaml",
                   "name: Arm\ncomponents: {Vornash.How2Make.RobotArm: {armTransforms: [./A, "
                   "./A/B]}}\nchildren: [{name: A, children: [{name: B}]}]\n");
        // Only LIL_NUBBIN is mapped, which is why asking for another type throws.
        Spawn("{name: Templates, components: {Vornash.How2Make.How2MakeTemplateManager: "
              "{CharacterTemplates: [{type: LIL_NUBBIN, Template: test/nubbin}], "
              "CharacterPartTemplates: [{type: LIL_NUBBIN, Template: test/slots}]}}}");
        m_Machine = Spawn(MachineYaml)->GetComponent<DadidazozMachine>();
    }

    // The search skips inactive objects, so the ids returned are those of the outlines now visible
    // under the root.
    static std::vector<std::string> Shown(const Ref<SceneObject>& root) {
        std::vector<std::string> ids;
        for (const Ref<TargetPart>& target : root->GetComponentsInChildren<TargetPart>())
            ids.push_back(target->id);
        return ids;
    }

    Ref<DadidazozMachine> m_Machine;
};

TEST_F(MachineTest, TheMachineTakesACharacterAndItsSlotsAndFindsItsParts) {
    m_Machine->SetContent(How2MakeCharacterType::LIL_NUBBIN);
    const Ref<Character> character = m_Machine->CurrentCharacter();
    ASSERT_TRUE(character);
    EXPECT_EQ(m_Machine->CurrentPartSlots().size(), 2u);
    EXPECT_EQ(m_Machine->CurrentParts().size(), 2u);
    ASSERT_EQ(m_Machine->ValidParts().size(), 1u);
    EXPECT_EQ(m_Machine->ValidParts()[0]->id, "hat");
    EXPECT_THROW(m_Machine->SetContent(How2MakeCharacterType::CHIEF), std::runtime_error);

    // Setting content again replaces the old round. After a frame there are two parts, where
    // adding to the first round would give four.
    m_Machine->SetContent(How2MakeCharacterType::LIL_NUBBIN);
    RunFrames();
    EXPECT_EQ(m_Machine->CurrentParts().size(), 2u) << "the last round's content is gone";

    const Ref<Character> now = m_Machine->CurrentCharacter();
    // The hat is named as a part to place and drops out, leaving the ear. The preview must be
    // hidden as well, or its hat and tail would be listed too.
    now->SetIsGuide({"hat"});
    EXPECT_EQ(Shown(now->GetObject()), std::vector<std::string>{"ear"})
        << "the guide leaves out the outlines of the parts to place";
    // Going back to the preview with no ids shows both of its outlines, the hat included, although
    // the guide had just left it out.
    now->SetIsPreview({});
    EXPECT_EQ(Shown(now->previewObject), (std::vector<std::string>{"hat", "tail"}));
    EXPECT_FALSE(now->guideObject->IsActiveSelf());
    EXPECT_TRUE(now->HasTargetPart("tail"));
    EXPECT_FALSE(now->HasTargetPart("ear")) << "only the full look's outlines count";
    EXPECT_THROW(now->GetTargetPartTransform("ear"), std::runtime_error);

    const Ref<Part> hat = m_Machine->ValidParts()[0];
    now->AddPart(hat);
    // Placing a part moves its object out of the slot and under the character's parts object.
    EXPECT_EQ(hat->GetObject()->GetParent(), now->partsObject);
    hat->isUsed = true;
    EXPECT_EQ(m_Machine->AvailableParts().size(), 1u);
    m_Machine->SetPartInteractionEnabled(false);
    // Index 1 counts on the hat still being listed after its move to the character, so that the
    // list keeps two entries.
    EXPECT_FALSE(m_Machine->CurrentParts()[1]->isInteractionEnabled);
}

TEST_F(MachineTest, EachQuarterHasItsArmAndTheMachineGoesBackToItsStart) {
    // The machine stands at (1, 2).
    EXPECT_EQ(m_Machine->ArmFacing({1, 2, 0}), m_Machine->bottomRightArm)
        << "level counts as above";
    EXPECT_EQ(m_Machine->ArmFacing({3, 1, 0}), m_Machine->topRightArm);
    EXPECT_EQ(m_Machine->ArmFacing({-1, 3, 0}), m_Machine->bottomLeftArm);
    EXPECT_EQ(m_Machine->ArmFacing({0.5f, 0, 0}), m_Machine->topLeftArm);

    m_Machine->SetContent(How2MakeCharacterType::LIL_NUBBIN);
    bool arrived = false;
    m_Machine->MoveTo({5, 0, 0}, {2, 2, 2}, 0.3f, 0.1f, {Forever, [&] { arrived = true; }});
    RunFor(0.5);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(Vector3::Distance(m_Machine->GetObject()->GetPosition(), {5, 0, 0}), 0, 1e-4);
    // The reset hides the machine, puts it back at (1, 2, 0) and drops its content. The frame that
    // follows lets the old parts go before the list is checked.
    m_Machine->ResetToStart();
    RunFrames();
    EXPECT_FALSE(m_Machine->GetObject()->IsActiveSelf());
    EXPECT_NEAR(Vector3::Distance(m_Machine->GetObject()->GetLocalPosition(), {1, 2, 0}), 0, 1e-4);
    EXPECT_TRUE(m_Machine->CurrentParts().empty());
}

}
}
