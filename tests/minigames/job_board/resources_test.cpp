/*
 * Drags sitters between the side panel's stacks and the places on job cards with simulated pointer
 * input, and checks where they end up and what the cards earn. An item keeps its home stack in
 * ownerSlot and its present place in allocatedSlot, while the place records its occupant; a drop
 * has to keep both sides in step and refresh the item's cash and the card's bonus. An item travels
 * after release, so tests let time pass before they read the result. The last tests cover the
 * panel's grid layout, the flat rate and canvas sorting.
 */
#include "minigames/job_board/game_manager.h"
#include "minigames/job_board/job_item.h"
#include "minigames/job_board/jobs_book.h"
#include "minigames/job_board/resource_views.h"
#include "minigames/job_board/resources.h"
#include "minigames/job_board/side_panel.h"
#include "support/own_save.h"
#include "support/pointer_test.h"

namespace Tullova {
namespace {

using Match = ResourceItem::SlotResourceMatchStatus;

/// A board with a stack of two Jovettes and one Tavina, and two Holvers-like cards that each ask
/// for Jovette then Tavina.
class ResourcesTest : public PointerTest {
protected:
    OwnSave m_Save{"profile"};

    ResourcesTest() {
        Spawn("{name: Game, components: {Tullova.BabysitterHeroesGameManager: "
              "{gameData: minigames/job_board/game_data}}}");
        Spawn("{from: minigames/job_board/board/templates}");
        m_Board = Spawn("{name: Board, components: {Canvas: {}},"
                        " children: [{from: minigames/job_board/board/jobs_book}]}");
        RunFrames();
        m_Book = m_Board->GetComponentInChildren<JobsBook>();
        const auto panel = m_Board->GetComponentInChildren<BabysitterHeroesResourcesSidePanel>();
        panel->resourceCharacterList->CreateSlot(ResourceCharacterType::JOVETTE, 2);
        panel->resourceCharacterList->CreateSlot(ResourceCharacterType::TAVINA, 1);
        // Slots are added after the panel is spawned, so the list and then the panel are laid out
        // again by hand; the drags start from the positions that result.
        panel->resourceCharacterList->UpdateLayout();
        panel->resourceKidKitList->SetVisible(false);
        panel->UpdateLayout();
        // The cards are 420 wide and 600 apart, so they do not overlap and a drop lands on one
        // card at most.
        m_Cards = {Card(-500), Card(100)};
        RunFrames(3);
    }

    // Doubled braces are fmt escapes for literal ones; the single pair takes x. The family figures
    // are set after the spawn and serve as defaults, which a test may change before the drag or
    // calculation that reads them.
    Ref<JobItem> Card(float x) {
        const auto card = Spawn(
            fmt::format(
                "{{name: Card, rect: {{at: [{}, 200], size: [420, 260]}}, components: "
                "{{Tullova.JobItem: {{}}}}, children: ["
                "{{name: First, from: minigames/job_board/board/job_sitter_slot, position: [-140, 0, 0],"
                " components: {{Tullova.ResourceCharacterSlot: {{characterType: JOVETTE}}}}}},"
                "{{name: Second, from: minigames/job_board/board/job_sitter_slot, position: [140, 0, 0],"
                " components: {{Tullova.ResourceCharacterSlot: {{characterType: TAVINA}}}}}}]}}",
                x),
            m_Book->GetObject());
        const auto job = card->GetComponent<JobItem>();
        job->familyData.cashResourceBonus = 5;
        job->familyData.cashReward = {10, 20};
        job->familyData.waitTime = 20;
        return job;
    }

    std::vector<Ref<ResourceCharacterItem>> Items(ResourceCharacterType type) const {
        std::vector<Ref<ResourceCharacterItem>> found = m_Book->ResourceCharacterItems();
        std::erase_if(found, [type](const auto& item) { return item->characterType != type; });
        return found;
    }

    // Gives the centre at the moment of the call; an item that has moved since must be measured
    // again.
    static Vector2 ScreenOf(const Ref<SceneObject>& object) {
        return ScreenPoints::GetScreenRect(object->GetRect()).Center();
    }

    // Index 0 is the place that wants a Jovette, index 1 the one that wants a Tavina.
    static Ref<ResourceSlot> SlotOf(const Ref<JobItem>& job, int index) {
        return job->ResourceSlots()[index];
    }

    /// Presses on the item, moves there in steps and rests, then lets go.
    void Drag(const Ref<ResourceItem>& item, Vector2 to, double rest = 0.5) {
        const Vector2 from = ScreenOf(item->GetObject());
        Press(from);
        // Ten even steps give the drag positions in between, as a moving pointer would, instead of
        // one jump.
        for (int step = 1; step <= 10; ++step)
            MoveTo(Vector2::Lerp(from, to, float(step) / 10));
        // The rest lets the item settle over the target, and the second after release covers its
        // flight to a slot.
        RunFor(rest);
        Release();
        RunFor(1);
    }

    Ref<SceneObject> m_Board;
    Ref<JobsBook> m_Book;
    std::vector<Ref<JobItem>> m_Cards;
};

TEST_F(ResourcesTest, TheSidePanelStacksEachTypeAndCountsWhatIsHome) {
    const auto jovettes = Items(ResourceCharacterType::JOVETTE);
    ASSERT_EQ(jovettes.size(), 2u);
    const auto home = jovettes[0]->ownerSlot;
    EXPECT_EQ(home, jovettes[1]->ownerSlot);
    EXPECT_TRUE(jovettes[0]->IsStatusAvailable());
    // Both items share one stack, and it counts the items now at home, so the number falls to 1
    // when one is out on a card.
    EXPECT_EQ(home->ResourcesCount(), 2);
    EXPECT_EQ(home->quantityInfo->valueTextField->GetText(), "2");
    EXPECT_NE(home->id, Items(ResourceCharacterType::TAVINA)[0]->ownerSlot->id);
    EXPECT_FALSE(SlotOf(m_Cards[0], 0)->isAllocated);
    EXPECT_TRUE(SlotOf(m_Cards[0], 0)->isTarget);
}

TEST_F(ResourcesTest, ASitterDraggedOntoItsSlotBringsTheBonusAndGoesHomeFromNowhere) {
    const auto jovette = Items(ResourceCharacterType::JOVETTE)[0];
    const auto home = jovette->ownerSlot;
    int pressed = 0;
    // The listener is filed under the item and fires once for the whole press and drag, not for
    // each move.
    BabysitterHeroesGameManager::Instance()->onResourcePressed.Add(
        jovette, [&pressed](Ref<ResourceItem>) { ++pressed; });
    Drag(jovette, ScreenOf(SlotOf(m_Cards[0], 0)->GetObject()));
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(jovette->allocatedSlot, SlotOf(m_Cards[0], 0));
    EXPECT_EQ(jovette->slotMatchStatus, Match::MATCH);
    // The bonus is held twice, as cash on the item and as bonus on the card, and both return to 0
    // when the item leaves.
    EXPECT_EQ(jovette->cash, 5);
    EXPECT_EQ(m_Cards[0]->cash.bonus, 5);
    EXPECT_FALSE(m_Book->selectedResourceItem);
    EXPECT_EQ(home->ResourcesCount(), 1);

    // Let go far from every card, it goes back to its stack.
    Drag(jovette, {5, 5});
    EXPECT_EQ(jovette->allocatedSlot, home);
    EXPECT_EQ(jovette->cash, 0);
    EXPECT_EQ(m_Cards[0]->cash.bonus, 0);
    EXPECT_EQ(home->ResourcesCount(), 2);
}

TEST_F(ResourcesTest, TheWrongSitterStillStaffsASlotButBringsNothingAndShowsWhoIsWanted) {
    const auto jovette = Items(ResourceCharacterType::JOVETTE)[0];
    Drag(jovette, ScreenOf(SlotOf(m_Cards[0], 1)->GetObject()));
    EXPECT_EQ(jovette->allocatedSlot, SlotOf(m_Cards[0], 1));
    EXPECT_EQ(jovette->slotMatchStatus, Match::NO_MATCH);
    EXPECT_EQ(jovette->cash, 0);
    // One, not two: the first place is empty, and an empty place does not count as a wrong sitter.
    EXPECT_EQ(m_Cards[0]->PreferredResourcesInvalidCount(), 1);
    // The badge pictures the type the slot asks for, not the type of the sitter standing in it.
    ASSERT_TRUE(jovette->requiresInfo->iconObject);
    EXPECT_EQ(jovette->requiresInfo->iconObject->GetName(), "tavina");
}

TEST_F(ResourcesTest, AnItemShowsHidesAndBouncesItsTwoBadges) {
    const auto jovette = Items(ResourceCharacterType::JOVETTE)[0];
    jovette->SetRewardInfoVisible(true);
    EXPECT_TRUE(jovette->rewardInfo->IsVisible());
    jovette->SetRewardInfoVisible(false);
    EXPECT_FALSE(jovette->rewardInfo->IsVisible());
    jovette->SetRequiresInfoVisible(true);
    EXPECT_EQ(jovette->requiresInfo->canvasGroup->GetAlpha(), 1);
    jovette->SetRequiresInfoVisible(false);
    EXPECT_EQ(jovette->requiresInfo->canvasGroup->GetAlpha(), 0);
    jovette->PlayTickBounce();
    jovette->PlayRequiresInfoBounce();
    // No frame has been run since the bounces began, so the first change of scale happens in the
    // calls themselves; a second later both badges are back at 1.
    for (const Ref<SceneObject>& badge :
         {jovette->rewardInfo->GetObject(), jovette->requiresInfo->GetObject()})
        EXPECT_NE(badge->GetLocalScale().x, 1) << badge->GetName() << " swells";
    RunFor(1);
    for (const Ref<SceneObject>& badge :
         {jovette->rewardInfo->GetObject(), jovette->requiresInfo->GetObject()})
        EXPECT_FLOAT_EQ(badge->GetLocalScale().x, 1) << badge->GetName() << " settles";
}

TEST_F(ResourcesTest, TheRingRoundASitterAtWorkStandsUnderItsBadges) {
    const auto jovette = Items(ResourceCharacterType::JOVETTE)[0];
    Drag(jovette, ScreenOf(SlotOf(m_Cards[0], 0)->GetObject()));
    ASSERT_TRUE(jovette->rewardInfo->IsVisible());
    jovette->ShowLineEffects();
    ASSERT_TRUE(jovette->lineEffectObject);
    // Siblings draw in index order, later ones on top, so the ring must fall between the contents
    // and the two badges.
    const int ring = jovette->lineEffectObject->GetSiblingIndex();
    EXPECT_GT(ring, jovette->contentsTransform->GetSiblingIndex()) << "round the picture";
    for (const Ref<SceneObject>& badge :
         {jovette->rewardInfo->GetObject(), jovette->requiresInfo->GetObject()})
        EXPECT_LT(ring, badge->GetSiblingIndex()) << "drawn under " << badge->GetName();
    // Shown again, it takes its place afresh.
    jovette->ShowLineEffects();
    EXPECT_LT(jovette->lineEffectObject->GetSiblingIndex(),
              jovette->rewardInfo->GetObject()->GetSiblingIndex());
}

TEST_F(ResourcesTest, DroppingOnAFilledSlotSwapsOrSendsTheOccupantHome) {
    const auto jovettes = Items(ResourceCharacterType::JOVETTE);
    const auto first = SlotOf(m_Cards[0], 0);
    const auto second = SlotOf(m_Cards[1], 0);
    m_Cards[1]->familyData.cashResourceBonus = 7;
    Drag(jovettes[0], ScreenOf(first->GetObject()));
    Drag(jovettes[1], ScreenOf(second->GetObject()));
    ASSERT_EQ(jovettes[0]->allocatedSlot, first);
    ASSERT_EQ(jovettes[1]->allocatedSlot, second);

    // From one card onto the other: the two trade places, and each card pays its own family's
    // bonus for the match it now holds.
    Drag(jovettes[0], ScreenOf(second->GetObject()));
    EXPECT_EQ(jovettes[0]->allocatedSlot, second);
    EXPECT_EQ(jovettes[1]->allocatedSlot, first);
    EXPECT_TRUE(first->isAllocated);
    EXPECT_TRUE(second->isAllocated);
    EXPECT_EQ(m_Cards[0]->cash.bonus, 5);
    EXPECT_EQ(m_Cards[1]->cash.bonus, 7);
    // The one sent across still matches, and its badge shows the bonus of the card it is on now.
    EXPECT_EQ(jovettes[0]->cash, 7);
    EXPECT_EQ(jovettes[1]->cash, 5);
    RunFor(0.5);
    EXPECT_EQ(jovettes[1]->rewardInfo->valueTextField->GetText(), "$5");

    // From the side panel onto a filled slot: the occupant goes home.
    const auto tavina = Items(ResourceCharacterType::TAVINA)[0];
    // This Tavina comes from a stack and has no card place to give in exchange, so the displaced
    // Jovette goes to its own stack. The place wants a Jovette, yet a sitter that does not match
    // can still displace one that does.
    Drag(tavina, ScreenOf(first->GetObject()));
    EXPECT_EQ(tavina->allocatedSlot, first);
    EXPECT_EQ(jovettes[1]->allocatedSlot, jovettes[1]->ownerSlot);
}

TEST_F(ResourcesTest, PassingOverAFilledSlotLeavesItsOccupantInPlace) {
    const auto jovettes = Items(ResourceCharacterType::JOVETTE);
    const auto slot = SlotOf(m_Cards[0], 0);
    Drag(jovettes[0], ScreenOf(slot->GetObject()));
    ASSERT_EQ(slot->allocatedItem, jovettes[0]);

    // The second rests over the filled place long enough to settle, then moves on and is let go
    // away from every card.
    const Vector2 from = ScreenOf(jovettes[1]->GetObject());
    const Vector2 over = ScreenOf(slot->GetObject());
    Press(from);
    for (int step = 1; step <= 10; ++step)
        MoveTo(Vector2::Lerp(from, over, float(step) / 10));
    RunFor(0.5);
    for (int step = 1; step <= 10; ++step)
        MoveTo(Vector2::Lerp(over, {5, 5}, float(step) / 10));
    Release();
    RunFor(1);
    EXPECT_EQ(jovettes[1]->allocatedSlot, jovettes[1]->ownerSlot);
    // Hovering must not commit anything: item and slot still point at each other, and the card
    // keeps its 5. If the hover cleared one side, the slot would look free with a sitter still in
    // it.
    EXPECT_EQ(jovettes[0]->allocatedSlot, slot);
    EXPECT_TRUE(slot->isAllocated);
    EXPECT_EQ(slot->allocatedItem, jovettes[0]);
    EXPECT_EQ(m_Cards[0]->cash.bonus, 5);
}

TEST_F(ResourcesTest, AJobThatStopsTakingItemsSendsATravellingOneHome) {
    const auto jovette = Items(ResourceCharacterType::JOVETTE)[0];
    const Vector2 from = ScreenOf(jovette->GetObject());
    const Vector2 to = ScreenOf(SlotOf(m_Cards[0], 0)->GetObject());
    Press(from);
    for (int step = 1; step <= 10; ++step)
        MoveTo(Vector2::Lerp(from, to, float(step) / 10));
    // Let go without the full second that Drag allows, so the item is still in flight when the
    // card's slots are disabled.
    InputFeed::ReleaseMouse();
    RunFrames();
    m_Cards[0]->SetResourceSlotsDisabled();
    RunFor(1);
    EXPECT_EQ(jovette->allocatedSlot, jovette->ownerSlot);
    EXPECT_FALSE(SlotOf(m_Cards[0], 0)->isAllocated);
}

TEST_F(ResourcesTest, OnlyOneItemDragsAtATimeAndALockedItemDoesNotMove) {
    const auto jovettes = Items(ResourceCharacterType::JOVETTE);
    Press(ScreenOf(jovettes[0]->GetObject()));
    EXPECT_TRUE(jovettes[0]->isDragging);
    // While one item is held the book refuses the other, even though it is at home and unlocked.
    EXPECT_FALSE(m_Book->CanDragResourceItem(jovettes[1]));
    Release();
    RunFor(1);
    jovettes[0]->SetInteractionEnabled(false);
    Drag(jovettes[0], ScreenOf(SlotOf(m_Cards[0], 0)->GetObject()));
    EXPECT_EQ(jovettes[0]->allocatedSlot, jovettes[0]->ownerSlot);
}

TEST_F(ResourcesTest, TheGridBreaksRowsByIndexAndAHiddenSlotKeepsItsPlaceInTheCount) {
    const auto panel = m_Board->GetComponentInChildren<BabysitterHeroesResourcesSidePanel>();
    const auto list = panel->resourceKidKitList;
    list->UpdateLayout();
    EXPECT_EQ(list->GetRect()->GetHeight(), 130) << "a list with no slot";
    for (ResourceKidKitType type :
         {ResourceKidKitType::ARTS_CRAFT, ResourceKidKitType::NATURE, ResourceKidKitType::THEATRE})
        list->CreateSlot(type, 1);
    list->UpdateLayout();
    const auto at = [&](int index) { return list->slots[index]->GetRect()->GetAnchoredPosition(); };
    // Cells step by 160 across and down from (75, -75); with three slots the third starts a new
    // row.
    EXPECT_EQ(at(0), Vector2(75, -75));
    EXPECT_EQ(at(1), Vector2(235, -75));
    EXPECT_EQ(at(2), Vector2(75, -235));
    EXPECT_EQ(list->GetRect()->GetHeight(), 440);

    list->CreateSlot(ResourceKidKitType::LITERATURE, 1);
    list->slots[1]->SetVisible(false);
    list->UpdateLayout();
    // With slot 1 hidden, slot 2 moves into its cell at 235 and no row break comes before it; slot
    // 3 carries on along the same row at 235 + 160 = 395.
    EXPECT_EQ(at(2), Vector2(235, -75));
    EXPECT_EQ(at(3), Vector2(395, -75));
    EXPECT_EQ(list->AddResourceToSlot(ResourceKidKitType::THEATRE)->ownerSlot, list->slots[2]);

    list->SetVisible(true);
    panel->UpdateLayout();
    EXPECT_GT(panel->resourceCharacterList->GetRect()->GetAnchoredPosition().y,
              list->GetRect()->GetAnchoredPosition().y);
}

TEST_F(ResourcesTest, TheFlatRateFallsWithTheWaitToTheNearestEvenWhole) {
    struct Case {
        float waited;
        int pay;
    };
    const Ref<JobItem> job = m_Cards[0];
    job->familyData.cashReward = {10, 15};
    job->familyData.waitTime = 10;
    // Pay is 15 - 5 * waited / 10. At 5 seconds that is 12.5 and rounds to 12, at 3 it is 13.5 and
    // rounds to 14: halves go to the even neighbour. Past the wait time the pay stays at the
    // minimum, 10.
    for (const Case& test : {Case{0, 15}, Case{10, 10}, Case{5, 12}, Case{3, 14}, Case{12, 10}}) {
        job->waitingTime = test.waited;
        EXPECT_EQ(job->CalculateFlateRateCash(), test.pay) << test.waited;
    }
}

TEST_F(ResourcesTest, ACanvasInsideAPickedUpSitterRisesWithItAndSettlesBackWhenDropped) {
    // A sitter whose badge draws on a canvas of its own, two above the sitter.
    const Ref<ResourceCharacterItem> sitter =
        Instantiate<ResourceCharacterItem>(Template::Parse(R"(
from: minigames/job_board/board/sitter_item
children:
  - {name: Badge, rect: {size: [40, 40]}, components: {Canvas: {overrideSorting: true, sortingOrder: 2}}}
)"),
                                           m_Book->GetObject());
    sitter->characterType = ResourceCharacterType::JOVETTE;
    RunFrames();
    const Ref<Canvas> badge = sitter->GetObject()->FindChild("Badge")->GetComponent<Canvas>();
    // The sitter has noted the badge's canvas; the canvas's own order of 2 is the offset while the
    // sitter is lifted and the value to restore afterwards.
    ASSERT_EQ(sitter->canvasSortingOrderDictionary.size(), 1u);
    sitter->SetRenderingSortingOverride("Foreground", 5);
    EXPECT_EQ(badge->GetSortingLayer(), SortingLayer::Foreground);
    // The override's 5 plus the canvas's own 2 gives 7, so the badge keeps its distance above the
    // sitter.
    EXPECT_EQ(badge->GetSortingOrder(), 7);
    sitter->ClearRenderingSortingOverride();
    EXPECT_EQ(badge->GetSortingLayer(), SortingLayer::Default);
    EXPECT_EQ(badge->GetSortingOrder(), 2);
}

}
}
