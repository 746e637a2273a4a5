/*
 * Spawns a stand, pulses its highlight and reads the cloth's material to see what the pulse does
 * to it. The scene text lists the cloth as the one driven renderer and gives the amounts 0.2 and
 * 0.8, between which the pulse is expected to swing. Both tests compare the material now shown
 * with the one taken when the fixture was built, which is how a copy is told from the original.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/runafair/selection_highlight.h"
#include "support/engine_test.h"

namespace RunAFair {
namespace {

/// A stand whose cloth pulses and whose legs do not.
class FairHighlightTest : public EngineTest {
protected:
    // Asks the renderer afresh on each call, so the value comes from whichever material the cloth
    // shows at that moment.
    float Amount() const {
        return m_Cloth->GetSharedMaterial()->GetFloat(m_Highlight->colorAmountPropertyName);
    }

    Ref<SceneObject> m_Stand = Spawn(R"(
name: Stand
components:
  RunAFair.ItemSelectionHighlight:
    {meshRenderers: [./Cloth], highlightInColor: gold, highlightInFactor: 0.8,
     highlightOutColor: white, highlightOutFactor: 0.2, defaultColor: white, defaultAmount: 0}
children:
  - {name: Cloth, components: {MeshRenderer: {mesh: {box: [1, 0.1, 1]}}}}
  - {name: Legs, components: {MeshRenderer: {mesh: {box: [0.1, 1, 0.1]}}}})");
    Ref<ItemSelectionHighlight> m_Highlight = m_Stand->GetComponent<ItemSelectionHighlight>();
    Ref<MeshRenderer> m_Cloth = m_Stand->FindChild("Cloth")->GetComponent<MeshRenderer>();
    Ref<MeshRenderer> m_Legs = m_Stand->FindChild("Legs")->GetComponent<MeshRenderer>();
    // Must stay below m_Cloth, since members initialise in declaration order. It is taken before
    // any pulse, so it is the cloth's original.
    Ref<Material> m_Own = m_Cloth->GetSharedMaterial();
};

TEST_F(FairHighlightTest, APulseRisesSwingsAndFadesFromWhereItStoodOnItsOwnCopies) {
    m_Highlight->StartPulse(0);
    RunFrames();
    const Ref<Material> copy = m_Cloth->GetSharedMaterial();
    EXPECT_NE(copy, m_Own) << "the pulse tints a copy, not the shared material";
    // Half of the half-second rise, so the amount has left 0.2 and not yet reached 0.8.
    RunFor(0.25);
    const float risen = Amount();
    EXPECT_GT(risen, 0.2f);
    EXPECT_LT(risen, 0.8f) << "still rising over half a second";

    m_Highlight->StopPulse(0);
    RunFrames();
    EXPECT_LE(Amount(), risen) << "the fade starts where the rise stood, not at the top";
    RunFor(0.6);
    EXPECT_NEAR(Amount(), 0, 1e-3f);
    EXPECT_EQ(m_Cloth->GetSharedMaterial(), copy) << "the copies stay, at rest";

    m_Highlight->StartPulse(0);
    // The rise ends at 0.8 after 0.5 s. Another 0.3 s brings the swing down to 0.2, and the 0.3 s
    // after that brings it back up.
    RunFor(0.5 + 0.3);
    EXPECT_EQ(m_Cloth->GetSharedMaterial(), copy) << "made once, used again";
    EXPECT_NEAR(Amount(), 0.2f, 0.05f) << "at the weak end of the swing";
    RunFor(0.3);
    EXPECT_NEAR(Amount(), 0.8f, 0.05f) << "and back at the strong end";
}

TEST_F(FairHighlightTest, RenderersTakenOutOrLeftBehindShowTheirOwnMaterials) {
    const Ref<Material> legs = m_Legs->GetSharedMaterial();
    m_Highlight->StartPulse(0);
    RunFor(0.2);
    m_Highlight->SetMeshRendersToDefaultMaterial({m_Legs});
    EXPECT_EQ(m_Legs->GetSharedMaterial(), legs) << "not driven, so not touched";
    EXPECT_NE(m_Cloth->GetSharedMaterial(), m_Own);
    m_Highlight->SetMeshRendersToDefaultMaterial({m_Cloth});
    RunFor(0.2);
    EXPECT_EQ(m_Cloth->GetSharedMaterial(), m_Own) << "restored until the next pulse starts";

    m_Highlight->StartPulse(0);
    RunFrames();
    const Ref<Material> copy = m_Cloth->GetSharedMaterial();
    ASSERT_NE(copy, m_Own);
    // Destroys the component alone. The stand and its cloth live on, so the renderer can still be
    // asked for its material.
    Destroy(m_Highlight);
    RunFrames();
    EXPECT_EQ(m_Cloth->GetSharedMaterial(), m_Own);
    EXPECT_FALSE(copy) << "the copies go with the highlight";
}

}
}
