/*
 * Checks the key presses at the till during a sale, and a customer's bag. Starting the sale puts a
 * behaviour on the till that presses free keys in turn, sinking them along z and recolouring them;
 * the animation's event for the started sale ends it and everything goes back to rest. The bag
 * test builds a shop of its own and looks at which colliders the bag ignores and where it hangs.
 */
#include "engine/physics3d/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/runafair/cash_register.h"
#include "minigames/runafair/shop_scene.h"
#include "support/engine_test.h"

namespace RunAFair {
namespace {

/// A till with four keys and a cycle of three colours.
class FairRegisterTest : public EngineTest {
protected:
    // A key at rest has a local z of exactly 0, so the small threshold just keeps rounding from
    // counting as a press.
    int KeysDown() const {
        int down = 0;
        for (const auto& key : m_Keys)
            down += key->GetLocalPosition().z > 0.001f;
        return down;
    }

    Ref<SceneObject> m_Till = Spawn(R"(
name: Till
components:
  RunAFair.CashRegister:
    pressColorCycle: [red, green, blue]
    buttonObjects: [./K1, ./K2, ./K3, ./K4]
children:
  - {name: K1, components: {MeshRenderer: {mesh: {box: [0.1, 0.1, 0.1]}}}}
  - {name: K2, position: [0.2, 0, 0], components: {MeshRenderer: {mesh: {box: [0.1, 0.1, 0.1]}}}}
  - {name: K3, position: [0.4, 0, 0], components: {MeshRenderer: {mesh: {box: [0.1, 0.1, 0.1]}}}}
  - {name: K4, position: [0.6, 0, 0], components: {MeshRenderer: {mesh: {box: [0.1, 0.1, 0.1]}}}})");
    Ref<CashRegister> m_Register = m_Till->GetComponent<CashRegister>();
    // Looked up in the till, so these must stay declared after it.
    std::vector<Ref<SceneObject>> m_Keys = {m_Till->FindChild("K1"), m_Till->FindChild("K2"),
                                            m_Till->FindChild("K3"), m_Till->FindChild("K4")};
};

TEST_F(FairRegisterTest, AFlurryPressesFreeKeysInTheCyclesColoursAndEndsWithTheSale) {
    const Ref<Material> own = m_Keys[0]->GetComponent<MeshRenderer>()->GetSharedMaterial();
    int started = 0;
    m_Register->PlayProcessSale();
    // Set after the sale has begun and still in time, since it is called by the animation's event
    // further down.
    m_Register->onSaleStarted = {Forever, [&] { ++started; }};
    const auto flurry = m_Till->GetComponent<CashRegisterInUseBehaviour>();
    ASSERT_TRUE(flurry);
    // Begins with the index the call left behind and grows only when that changes. With three
    // colours the expected run 1, 2, 0, 1 includes the wrap from the last back to the first.
    std::vector<int> colours = {flurry->pressColorIndex};
    int mostDown = 0;
    bool waitedWithAllDown = false;
    for (int frame = 0; frame < 90; ++frame) {
        // Taken before the frame to compare with the state after it. No free key on both sides
        // means the flurry waited for a key to come up instead of pressing one already down.
        const size_t freeBefore = flurry->availableButtons.size();
        RunFrames();
        if (flurry->pressColorIndex != colours.back())
            colours.push_back(flurry->pressColorIndex);
        mostDown = std::max(mostDown, KeysDown());
        waitedWithAllDown |= freeBefore == 0 && flurry->availableButtons.empty();
    }
    EXPECT_EQ(std::vector(colours.begin(), colours.begin() + 4), (std::vector{1, 2, 0, 1}))
        << "the first press takes the second colour";
    EXPECT_LE(mostDown, 4);
    EXPECT_GE(mostDown, 3) << "several keys are down at once";
    EXPECT_TRUE(waitedWithAllDown);

    // Called directly, so the end of the sale does not depend on how far an animation has played.
    m_Register->OnAnimEventSaleStarted();
    EXPECT_EQ(started, 1);
    RunFrames();
    EXPECT_FALSE(m_Till->GetComponent<CashRegisterInUseBehaviour>(Search::SkipDoomed));
    for (const auto& key : m_Keys) {
        EXPECT_EQ(key->GetLocalPosition().z, 0) << key->GetName();
        EXPECT_FALSE(key->GetComponent<CashRegisterButton>(Search::SkipDoomed));
    }
    EXPECT_EQ(m_Keys[0]->GetComponent<MeshRenderer>()->GetSharedMaterial(), own);
}

// The floor and the frame are ignored because the environment and the door name them as their
// colliders, and the customer because the bag belongs to it. The stranger has the same tag and
// kind of collider, so neither of these may be the reason.
TEST_F(FairRegisterTest, ABagFollowsItsCustomerThroughTheFloorAndTheDoorWalls) {
    const auto shop = Spawn(R"(
components: {RunAFair.SceneEnvironment: {floorCollider: ./Floor}}
children:
  - {name: Floor, components: {BoxCollider: {size: [10, 1, 10]}}}
  - {name: Frame, components: {BoxCollider: {size: [1, 2, 1]}}}
  - {name: Door, components: {RunAFair.RoomDoor: {wallCollider: ../Frame}}}
  - name: Customer
    tag: Character
    components: {CapsuleCollider: {}}
    children:
      - {name: Hand, position: [0.4, 1, 0]}
      - name: Bag
        components:
          BoxCollider: {size: [0.3, 0.3, 0.2]}
          RunAFair.ShopppingBag: {currentColliders: [./], followTransform: ../Hand}
  - {name: Stranger, tag: Character, components: {CapsuleCollider: {}}})");
    const auto customer = shop->FindChild("Customer");
    const auto bag = customer->FindChild("Bag")->GetComponent<Collider>();
    RunFrames();
    for (const char* other : {"Floor", "Frame", "Customer"})
        EXPECT_TRUE(bag->Ignores(*shop->FindChild(other)->GetComponent<Collider>())) << other;
    EXPECT_FALSE(bag->Ignores(*shop->FindChild("Stranger")->GetComponent<Collider>()));
    customer->SetPosition({2, 0, 3});
    RunFrames();
    // The bag sits at the hand: (2, 0, 3) plus (0.4, 1, 0) gives (2.4, 1, 3). As a mere child of
    // the customer it would be at (2, 0, 3).
    EXPECT_EQ(bag->GetObject()->GetPosition(), Vector3(2.4f, 1, 3));
}

}
}
