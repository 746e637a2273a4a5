/*
 * Shows a panel of blueprint cards for a made-up player and checks which card of each pair is
 * visible. The game data is a small asset added by the fixture, with two blueprints that the
 * panel's cards name by id. Each blueprint has a finished card and a locked one with a progress
 * text, and ShowCards must leave just one of the two active.
 */
#include "engine/ui/text/text.h"
#include "minigames/fennick/interesting_things.h"
#include "support/engine_test.h"

namespace Fennick {
namespace {

class InterestingThingsTest : public EngineTest {
protected:
    InterestingThingsTest() {
        AddContent("test/things.asset.yaml", "class: Fennick.SuperColliderDataAsset\n"
                                             "blueprintOptions: [{id: lever}, {id: wheel}]\n");
    }
};

TEST_F(InterestingThingsTest, AFinishedBlueprintShowsItsCardAndAnUnfinishedOneItsProgress) {
    // The finished and the locked card of a blueprint carry the same id, which ties them to each
    // other and to the data.
    const Ref<SuperColliderInterestingThingsInfoPanel> panel =
        Spawn(R"(
name: Things
components:
  RectTransform: {}
  Fennick.SuperColliderInterestingThingsInfoPanel: {contentTransform: ./Content}
children:
  - name: Content
    components: {RectTransform: {}}
    children:
      - {name: Lever, components: {Fennick.SuperColliderInterestingThingsInfoBlueprint: {id: lever}}}
      - name: Lever Locked
        components:
          Fennick.SuperColliderInterestingThingsInfoLockedBlueprint: {id: lever, progressTextField: ./Text}
        children: [{name: Text, components: {RectTransform: {}, Text: {}}}]
      - {name: Wheel, components: {Fennick.SuperColliderInterestingThingsInfoBlueprint: {id: wheel}}}
      - name: Wheel Locked
        components:
          Fennick.SuperColliderInterestingThingsInfoLockedBlueprint: {id: wheel, progressTextField: ./Text}
        children: [{name: Text, components: {RectTransform: {}, Text: {}}}]
)")
            ->GetComponent<SuperColliderInterestingThingsInfoPanel>();
    const Ref<SuperColliderDataAsset> data = Assets::Load<SuperColliderDataAsset>("test/things");
    SuperColliderPlayerData player;
    // The wheel gets both of its parts and the lever none, so one call covers a finished and an
    // unfinished blueprint. The player exists only here and is not saved.
    player.AddLevelBlueprintInventory(BlueprintIds::WHEEL, 2);
    panel->ShowCards(*data, player);
    const Ref<SceneObject> content = panel->contentTransform->GetObject();
    EXPECT_FALSE(content->FindChild("Lever")->IsActiveSelf());
    EXPECT_TRUE(content->FindChild("Lever Locked")->IsActiveSelf());
    // The locked card counts the parts owned against the parts needed, and a blueprint missing
    // from the inventory counts as 0.
    EXPECT_EQ(content->FindChild("Lever Locked/Text")->GetComponent<Text>()->GetText(),
              "0 OF 2 COLLECTED");
    EXPECT_TRUE(content->FindChild("Wheel")->IsActiveSelf());
    EXPECT_FALSE(content->FindChild("Wheel Locked")->IsActiveSelf());
}

}
}
