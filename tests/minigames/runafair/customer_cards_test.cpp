/*
 * Tests the HUD's row of customer cards. Each test gives the row a bare CustomerPlayer and then
 * fires that customer's callbacks by hand, as if it were arriving, collecting books or running out
 * of time; the card made for it has to answer with icons, faces, spoken lines and colours. Many of
 * these changes are animated, so the checks wait for frames or fractions of a second first.
 */
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/runafair/customer_cards.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/game_data.h"
#include "support/engine_test.h"

namespace RunAFair {
namespace {

/// The HUD's row of cards, with the pictures of two brands.
class FairCardsTest : public EngineTest {
protected:
    // Templates exist here for two brands and one portrait only, so a test that uses another brand
    // or customer type has to add its own entry.
    FairCardsTest() {
        Spawn(R"(
name: Templates
components:
  RunAFair.RunAFairTemplateManager:
    BookRequestTemplates:
      - {type: VORNASH, Template: minigames/runafair/cards/vornash_request}
      - {type: GORVANE, Template: minigames/runafair/cards/gorvane_request}
    CustomerProfileTemplates: [{type: TYPE_3, Template: minigames/runafair/cards/portrait_3}]
)");
        m_Row =
            Spawn(
                R"({name: Canvas, from: minigames/framework/canvas, children: [{from: minigames/runafair/cards/row}]})")
                ->GetComponentInChildren<RunAFairCustomerStatusContainer>();
    }

    // The required books are set before the customer joins the row, since its card shows one icon
    // for each of them.
    Ref<CustomerPlayer> MakeCustomer(std::vector<BookType> books) {
        const auto customer = Spawn<CustomerPlayer>();
        customer->requiredBookTypes = std::move(books);
        return customer;
    }

    Ref<RunAFairCustomerStatusContainer> m_Row;
};

TEST_F(FairCardsTest, TheRowCountsTheCardsBeyondItsMostAndClosesRanksWhenOneGoes) {
    const int most = m_Row->customerInfoMax;
    std::vector<Ref<CustomerPlayer>> customers;
    // The bound is inclusive, so one customer more than the row's most is added and the label
    // reads "1 more".
    for (int i = 0; i <= most; ++i) {
        customers.push_back(MakeCustomer({BookType::VORNASH}));
        m_Row->AddCustomer(customers.back());
    }
    EXPECT_TRUE(m_Row->isMoreShown);
    EXPECT_EQ(m_Row->moreInfoTextField->GetText(), "1 more");
    const float step = m_Row->itemSize + m_Row->itemPadding;
    EXPECT_EQ(m_Row->itemsList[1]->GetObject()->GetRect()->GetAnchoredPosition().x, step);
    // The row's window shows the first cards whole, and none of the one past them.
    const auto card = [&](int index) {
        // Cards may be scaled, so the width on screen is the rect's width times the scale.
        const Ref<SceneObject> object = m_Row->itemsList[index]->GetObject();
        return object->GetRect()->GetWidth() * object->GetLocalScale().x;
    };
    const float window = m_Row->containerTransform->GetParent()->GetRect()->GetWidth();
    // Two bounds pin the window: the last shown card's right edge must fit, and the next card's
    // left edge must lie at or past the end. With 4 cards of 90 at a step of 100, for example, any
    // width from 390 to 400 passes.
    EXPECT_LE(step * float(most - 1) + card(most - 1), window);
    EXPECT_GE(step * float(most), window);
    m_Row->RemoveCustomer(customers[0]);
    // The card leaves the list some time after the call, so the test waits for it before looking
    // at the label.
    ASSERT_TRUE(RunUntil([&] { return int(m_Row->itemsList.size()) == most; }, 2));
    EXPECT_FALSE(m_Row->isMoreShown);
    RunFor(0.5);
    // The card that stood one step along has slid into first place.
    EXPECT_NEAR(m_Row->itemsList[0]->GetObject()->GetRect()->GetAnchoredPosition().x, 0, 0.5f);
}

TEST_F(FairCardsTest, EachBookArrivingTakesTheFirstOpenIconOfItsBrand) {
    const auto customer = MakeCustomer({BookType::VORNASH, BookType::GORVANE, BookType::VORNASH});
    m_Row->AddCustomer(customer);
    const Ref<RunAFairCustomerStatusInfo> card = m_Row->itemsList.front();
    ASSERT_EQ(card->bookRequests.size(), 3u);
    const auto book = Spawn("{name: Book, components: {RunAFair.Book: {bookType: VORNASH}}}")
                          ->GetComponent<Book>();
    customer->onBookCollected(book);
    EXPECT_TRUE(card->bookRequests[0]->IsCompleted());
    EXPECT_FALSE(card->bookRequests[2]->IsCompleted());
    // The same book object is passed twice, so icons are matched by brand and not by book. The
    // second one skips the GORVANE icon at index 1 and completes index 2.
    customer->onBookCollected(book);
    EXPECT_TRUE(card->bookRequests[2]->IsCompleted());
    EXPECT_FALSE(card->bookRequests[1]->IsCompleted());
    RunFor(0.5);
    // The entry keeps its index while its object is destroyed, and a reference to a destroyed
    // object tests false.
    EXPECT_FALSE(card->bookRequests[0]) << "gone once it has shrunk away";
}

TEST_F(FairCardsTest, ACardShowsWhoIsComingThenTheirFaceAndWhatTheySayAsTheOrderGoes) {
    const auto customer = MakeCustomer({BookType::GORVANE});
    // The type is known before the card is made, yet the face must stay hidden until the customer
    // enters the store.
    customer->customerType = CustomerType::TYPE_3;
    m_Row->AddCustomer(customer);
    const Ref<RunAFairCustomerStatusInfo> card = m_Row->itemsList.front();
    const auto face = [&] {
        // Runs a frame first so that a picture swapped by the last callback is in place.
        RunFrames();
        const auto icon =
            card->profileContainer->contentContainerTransform->GetComponentInChildren<Image>();
        return icon ? icon->GetSprite() : Ref<Sprite>();
    };
    EXPECT_EQ(face(), Assets::Load<Sprite>("emoji:❔")) << "a face not yet known";
    const auto said = [&] {
        const Ref<RunAFairCustomerDialogueMessage> line =
            card->dialogueMessagesContainer->currentMessage;
        // With no line showing this gives an empty string, so the check fails cleanly instead of
        // reading through an empty reference.
        return line ? line->labelTextField->GetText() : std::string();
    };
    customer->onStoreArrivingStarted();
    RunFor(2);
    EXPECT_THAT((std::vector<std::string>{"On my way!", "Nearly there!", "Coming soon!"}),
                testing::Contains(said()));
    customer->onStoreEntering();
    EXPECT_EQ(face(), Assets::Load<Sprite>("emoji:👴")) << "the face of its kind";
    EXPECT_FALSE(card->completedStatusObject->IsActiveSelf());
    customer->onOrderCompleted();
    RunFor(0.5);
    EXPECT_TRUE(card->completedStatusObject->IsActiveSelf());
    EXPECT_FALSE(card->progressStatusObject->IsActiveSelf()) << "the books give way to the tick";
    EXPECT_THAT((std::vector<std::string>{"Thank you!", "Hooray!", "Perfect!"}),
                testing::Contains(said()));
}

// Once at its alert colour, the circle swings between its two alert colours at an even pace.
TEST_F(FairCardsTest, LowTimeSwingsTheProfileBetweenItsAlertColoursEvenly) {
    m_Row->AddCustomer(MakeCustomer({BookType::GORVANE}));
    const Ref<RunAfairCharacterProfileContainer> profile =
        m_Row->itemsList.front()->profileContainer;
    const Color from = profile->alert1BackgroundColor;
    const Color to = profile->alert2BackgroundColor;
    const float span = to.r - from.r;
    // The swing is measured on the red channel alone, so both alert colours must differ there, or
    // the division by span would mean nothing.
    ASSERT_GT(std::abs(span), 0.1f);
    m_Row->itemsList.front()->customer->onTimeLow();
    RunFor(0.25);
    std::vector<float> shares;
    for (int frame = 0; frame < 60 && (shares.empty() || shares.back() < 0.95f); ++frame) {
        RunFrames();
        // Gives 0 at the first alert colour and 1 at the second, whichever is redder: from 0.8 to
        // 0.4 the span is -0.4, and a red of 0.6 gives 0.5.
        const float share = (profile->backgroundShape->GetColor().r - from.r) / span;
        // Keeps rising values only and drops those close to either end, where the swing turns
        // round.
        if (share > 0.02f && share < 0.98f && (shares.empty() || share > shares.back()))
            shares.push_back(share);
    }
    ASSERT_GE(shares.size(), 5u);
    const float first = shares[1] - shares[0];
    const float last = shares[shares.size() - 1] - shares[shares.size() - 2];
    // Even motion gives equal steps per frame. Steps of 0.04 and 0.05 make a ratio of 1.25 and
    // pass; 0.04 and 0.06 make 1.5 and fail.
    EXPECT_NEAR(last / first, 1, 0.3f) << "a swing neither slows nor speeds up";
}

}
}
