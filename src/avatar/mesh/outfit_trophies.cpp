/*
 * Works out which outfit trophies a look has earned by comparing the names of its worn parts with
 * fixed lists. `PositionIn` does the matching, and the dragon and reading checks build on the
 * position it returns. `GetEarned` combines those checks with the scene name and changes nothing,
 * while `Credit` passes its result on to the trophy progress.
 */
#include "avatar/mesh/outfit_trophies.h"

#include "hub/progress/trophies/trophy_progress.h"

namespace Avatar::OutfitTrophies {

namespace {

using Names = std::initializer_list<std::string_view>;

// Five dragon costumes of four pieces each; a position in these lists is a costume.
constexpr Names DragonWings = {"SKRL_0031", "SKRL_0035", "SKRL_0048", "SKRL_0060", "SKRL_0071"};
// Keep the four dragon lists in the same order and of the same length: position 0 in each is one
// costume, such as SKRL_0031 with SKRL_0028, SKRL_0030 and SKRL_0029.
constexpr Names DragonHats = {"SKRL_0028", "SKRL_0032", "SKRL_0045", "SKRL_0057", "SKRL_0068"};
constexpr Names DragonShoes = {"SKRL_0030", "SKRL_0034", "SKRL_0047", "SKRL_0059", "SKRL_0070"};
constexpr Names DragonTops = {"SKRL_0029", "SKRL_0033", "SKRL_0046", "SKRL_0058", "SKRL_0069"};

constexpr Names Sunglasses = {"ZQVU_0022"};
constexpr Names ReadingAccessories = {"VLMP_0014", "VLMP_0016", "VLMP_0012", "SKRL_0019"};
constexpr Names ReadingBottoms = {"VLMP_0020"};
constexpr Names ReadingTops = {"VLMP_0001", "VLMP_0002", "VLMP_0013", "VLMP_0015", "VLMP_0017"};

/// The highest position in `names` of an item in the slots; -1 when there is none.
int PositionIn(Names names, std::span<const Clothing> slots) {
    // Position 0 is a real match, so callers test for `>= 0` and not for non-zero.
    int position = -1;
    for (const Clothing& item : slots) {
        if (const auto found = std::ranges::find(names, NameOfPart(item)); found != names.end())
            position = std::max(position, int(found - names.begin()));
    }
    return position;
}

// Views the single item as a span of one, without copying it.
int PositionIn(Names names, const Clothing& item) {
    return PositionIn(names, std::span(&item, 1));
}

bool WearsMixedDragon(const AvatarAppearanceData& look) {
    const int wings = PositionIn(DragonWings, look.GetAccessories());
    const int hat = PositionIn(DragonHats, look.GetAccessories());
    const int shoes = PositionIn(DragonShoes, look.SelectedShoes);
    const int top = PositionIn(DragonTops, look.SelectedTops);
    // A missing piece gives -1 and pulls the minimum below zero, so all four pieces must be worn.
    return std::min({wings, hat, shoes, top}) >= 0 && wings + hat + shoes + top != 4 * wings;
}

int CountReadingItems(const AvatarAppearanceData& look) {
    // Each comparison adds 0 or 1. The top VLMP_0001 with the accessory VLMP_0014 makes 2, which
    // is enough for `GetEarned`; so are two listed accessories without any listed garment.
    int count = (PositionIn(ReadingBottoms, look.SelectedBottoms) >= 0) +
                (PositionIn(ReadingTops, look.SelectedTops) >= 0);
    for (const Clothing& accessory : look.GetAccessories())
        count += PositionIn(ReadingAccessories, accessory) >= 0;
    return count;
}

}

std::vector<std::string> GetEarned(const AvatarAppearanceData& look, std::string_view sceneName) {
    std::vector<std::string> earned;
    // Scene names are compared exactly, including case.
    if (sceneName == "ZQVU_island" && PositionIn(Sunglasses, look.GetAccessories()) >= 0)
        earned.push_back("ZQVU_SUNGLASSES");
    if (sceneName == "SKRL_island" && WearsMixedDragon(look))
        earned.push_back("SKRL_HYBRID_DRAGON");
    if (CountReadingItems(look) > 1)
        earned.push_back("VLMP_OUTFIT");
    return earned;
}

void Credit(const AvatarAppearanceData& look, std::string_view sceneName) {
    for (const std::string& trophy : GetEarned(look, sceneName))
        Hub::TrophyProgress::Add(trophy);
}

}
