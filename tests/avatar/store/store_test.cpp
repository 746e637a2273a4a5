/*
 * Runs the avatar store against a local server: tags become store records, the goods list is
 * loaded, and purchases change the token balance, the owned items and the trophy counts. The goods
 * have to be loaded before anything is bought, because a purchase looks its item up in that list.
 * Requests finish while Play runs, so results are read after it.
 */
#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/home/furniture_asset.h"
#include "avatar/store/store_items.h"
#include "avatar/store/store_purchase.h"
#include "backend/login/tokens.h"
#include "backend/models/content_models.h"
#include "core/save/vyx_prefs.h"
#include "support/signed_in_test.h"

using namespace Avatar;

namespace {

class Store : public SignedInTest {
protected:
    static StoreItem Tagged(std::string id, std::vector<std::string> tags) {
        return StoreItem(StoreItemModel{.uniqueId = std::move(id), .tags = std::move(tags)});
    }

    static void LoadGoods() {
        StoreItems::UpdateStoreItems();
        Play();
    }

    // The goods must be loaded and the id on sale, since the result of Find is dereferenced. The
    // callback shares ownership of the flag, and a purchase without an answer by the end of Play
    // counts as refused.
    static bool Buy(std::string_view id) {
        const auto bought = std::make_shared<bool>();
        PurchaseStoreItem(*StoreItems::Find(id),
                          {Forever, [bought](bool done) { *bought = done; }});
        Play();
        return *bought;
    }

    static bool Owns(const std::string& id) {
        return AvatarAssetsManager::GetOwnedItems().contains(id);
    }

    // No server is expected on port 1 of the loopback address, so with up false the requests fail
    // to connect.
    void SetServerUp(bool up) {
        const std::string base = up ? m_Services.GetBaseUrl() : "http://127.0.0.1:1/";
        R2UServerManager::UpdateAPIURLs(base, base, base, base, base);
    }
};

TEST_F(Store, TagsFillInTheRecord) {
    StartGame();
    PlayAsGuest();
    const StoreItem top =
        Tagged("VRNA_0001", {"BRA_TLMR", "BRA_SKRL", "TYP_Outfit", "SLO_Top", "VER_1.2",
                             "EVL_Summer_Party_2023", "RAR_Rare", "bra_other"});
    // BRA_SKRL wins over BRA_TLMR because the later tag replaces the earlier, bra_other is passed
    // over for its lower-case prefix, and underscores in the event label become spaces.
    EXPECT_EQ(std::tie(top.Brand, top.Category, top.MinVersion, top.EventLabel),
              std::tuple("BRA_SKRL", "SLO_Top", "1.2", "Summer Party 2023"));
    EXPECT_EQ(top.Rarity, Rarity::Rare);
    EXPECT_TRUE(top.ClothingMeshComponent);

    const StoreItem untyped = Tagged("FUR_LMTR_0141", {"SLO_Top", "RAR_Mythic", "VER_"});
    EXPECT_EQ(untyped.Category, "SLO_WallDecor");
    EXPECT_EQ(untyped.Rarity, Rarity::Common);
    EXPECT_EQ(Tagged("FUR_NONE_0001", {"TYP_Furniture", "SLO_Top"}).Category, "");
}

TEST_F(Store, CallersWaitThroughAFailedLoadAndAreAnsweredOnce) {
    AddContent("services/store/later.yaml",
               "- {uniqueId: FUR_SOON_0001, name: Soon, tokenPrice: 1, tags: [VER_999]}");
    StartGame();
    PlayAsGuest();
    // The callback is a plain function pointer, which can't capture, so the counter has to be
    // static.
    static int answers = 0;
    SetServerUp(false);
    StoreItems::UpdateStoreItems(+[](const StoreItems::List&) { ++answers; });
    Play();
    EXPECT_FALSE(m_Log.TakeErrors().empty());
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(StoreItems::GetItems());

    SetServerUp(true);
    LoadGoods();
    // The second load shows that a waiting caller is answered once and then dropped.
    LoadGoods();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(StoreItems::Find("FUR_LMTR_0127"));
    EXPECT_FALSE(StoreItems::Find("FUR_SOON_0001")) << "it needs a later version";
}

TEST_F(Store, EverythingOnSaleExists) {
    StartGame();
    PlayAsGuest();
    LoadGoods();
    for (const StoreItem& item : *StoreItems::GetItems())
        EXPECT_TRUE(item.ClothingMeshComponent || item.FurnitureAsset) << item.UniqueID;
}

TEST_F(Store, ARefusedPaymentGrantsNothing) {
    StartGame();
    PlayAs("bluefox1");
    LoadGoods();
    // Brings the balance to 499 whatever it was, one short of the price; the single token added
    // below lets the purchase go through at 500.
    Tokens::AddOrRemoveTokens(499 - Tokens::GetCurrentTokens());
    Play();
    EXPECT_FALSE(Buy("FUR_SKRL_0101"));
    m_Log.TakeErrors();
    EXPECT_FALSE(Owns("FUR_SKRL_0101"));
    EXPECT_EQ(TrophyCount("BUY_TEN_ITEMS"), 0);

    Tokens::AddOrRemoveTokens(1);
    Play();
    EXPECT_TRUE(Buy("FUR_SKRL_0101"));
    EXPECT_TRUE(Owns("FUR_SKRL_0101"));
    EXPECT_EQ(TrophyCount("OBTAIN_TEN_LEGS"), 1);
}

TEST_F(Store, PurchasesCountWithinADayAndForAWholeBrand) {
    StartGame();
    PlayAsGuest();
    LoadGoods();
    Tokens::AddOrRemoveTokens(5000);
    // With the brand's outfits already owned, its furniture is what is still missing, so the
    // whole-brand trophy waits for FUR_VRNA_0102.
    for (const StoreItem& item : *StoreItems::GetItems())
        if (item.Brand == "BRA_VRNA" && item.IsOutfit())
            AvatarAssetsManager::GrantItem(item.UniqueID);

    vyxPrefs::Set("LAST_ITEM_BOUGHT", std::string("some day"));
    Buy("FUR_LMTR_0104");
    Buy("FUR_VRNA_0101");
    EXPECT_EQ(TrophyCount("BUY_TEN_ITEMS"), 2);
    EXPECT_EQ(TrophyCount("BUY_ALL_ISLAND_ITEMS"), 0);

    // 25 hours is past the one-day window, so the count starts again at 1 instead of going from 2
    // to 3.
    vyxPrefs::Set("LAST_ITEM_BOUGHT", Time::UtcNow().AddHours(-25).ToString("o"));
    Buy("FUR_VRNA_0102");
    EXPECT_EQ(TrophyCount("BUY_TEN_ITEMS"), 1);
    EXPECT_EQ(TrophyCount("BUY_ALL_ISLAND_ITEMS"), 1);
}

}
