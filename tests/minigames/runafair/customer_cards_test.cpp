#include "engine/ui/text/text.h"
#include "minigames/runafair/customer_cards.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/game_data.h"
#include "support/engine_test.h"

namespace RunAFair {
namespace {

/// A row of cards, with an icon for each brand.
class FairCardsTest : public EngineTest {
protected:
    FairCardsTest() {
        AddContent("test/card.template.yaml", R"(
name: Card
rect: {size: [200, 100]}
components:
  RunAFair.RunAFairCustomerStatusInfo: {requiredBooksContainerTransform: ./Inner/Books, containerTransform: ./Inner}
children:
  - name: Inner
    rect: fill
    children: [{name: Books, rect: {size: [200, 40]}}]
)");
        AddContent("test/vornash_icon.template.yaml", R"(
name: Vornash Icon
rect: {size: [30, 30]}
components: {RunAFair.RunAFairCustomerBookRequest: {bookType: VORNASH}})");
        AddContent("test/gorvane_icon.template.yaml", R"(
name: Gorvane Icon
rect: {size: [30, 30]}
components: {RunAFair.RunAFairCustomerBookRequest: {bookType: GORVANE}})");
        Spawn(R"(
name: Templates
components:
  RunAFair.RunAFairTemplateManager:
    BookRequestTemplates: [{type: VORNASH, Template: test/vornash_icon}, {type: GORVANE, Template: test/gorvane_icon}]
)");
        m_Row = Spawn(R"(
name: Row
rect: {size: [1400, 100]}
components:
  RunAFair.RunAFairCustomerStatusContainer:
    {CustomerStatusInfoTemplate: test/card, containerTransform: ./Cards, moreInfoObject: ./More, moreInfoTextField: ./More}
children:
  - {name: Cards, rect: fill}
  - {name: More, active: false, rect: {size: [100, 40]}, components: {Text: {}}}
)")
                    ->GetComponent<RunAFairCustomerStatusContainer>();
    }

    Ref<CustomerPlayer> MakeCustomer(std::vector<BookType> books) {
        const auto customer = Spawn<CustomerPlayer>();
        customer->requiredBookTypes = std::move(books);
        return customer;
    }

    Ref<RunAFairCustomerStatusContainer> m_Row;
};

TEST_F(FairCardsTest, TheRowCountsTheCardsBeyondItsMostAndClosesRanksWhenOneGoes) {
    std::vector<Ref<CustomerPlayer>> customers;
    for (int i = 0; i < 7; ++i) {
        customers.push_back(MakeCustomer({BookType::VORNASH}));
        m_Row->AddCustomer(customers.back());
    }
    EXPECT_TRUE(m_Row->isMoreShown);
    EXPECT_EQ(m_Row->moreInfoTextField->GetText(), "1 more");
    EXPECT_EQ(m_Row->itemsList[1]->GetObject()->GetRect()->GetAnchoredPosition().x, 220);
    m_Row->RemoveCustomer(customers[0]);
    ASSERT_TRUE(RunUntil([&] { return m_Row->itemsList.size() == 6; }, 2));
    EXPECT_FALSE(m_Row->isMoreShown);
    RunFor(0.5);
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
    customer->onBookCollected(book);
    EXPECT_TRUE(card->bookRequests[2]->IsCompleted());
    EXPECT_FALSE(card->bookRequests[1]->IsCompleted());
    RunFor(0.5);
    EXPECT_FALSE(card->bookRequests[0]) << "gone once it has shrunk away";
}

}
}
