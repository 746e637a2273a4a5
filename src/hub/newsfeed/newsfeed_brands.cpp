/*
 * Looks up a brand's icon or name by its id in a table loaded once and then shared. Both icon
 * lookups fall back to the default row, while the name lookup returns the id it was given.
 */
#include "hub/newsfeed/newsfeed_brands.h"

LUM_DESCRIBE_RECORD(Hub::NewsfeedBrand, Fields(m_BrandID, m_BrandName, m_BrandIconSprite,
                                               m_BrandIconSpriteForHomeIslandOverride))
LUM_DESCRIBE(Hub::NewsfeedBrands, Engine::DataAsset, Fields(m_DefaultBrand, m_Brands))

namespace Hub {

Ref<NewsfeedBrands> NewsfeedBrands::Get() {
    static Ref<NewsfeedBrands> brands;
    // An empty table made after a failed load is kept too, so later calls neither retry nor log
    // again while it exists.
    if (!brands)
        brands = Assets::TryLoad<NewsfeedBrands>(Address);
    if (!brands) {
        Log::Error("[NewsfeedBrands] Cannot find '{}'", Address);
        brands = CreateAsset<NewsfeedBrands>();
    }
    return brands;
}

// The pointer leads into m_Brands, and the first row wins if ids repeat.
const NewsfeedBrand* NewsfeedBrands::Find(const std::string& id) const {
    const auto row = std::ranges::find(m_Brands, id, &NewsfeedBrand::m_BrandID);
    return row == m_Brands.end() ? nullptr : &*row;
}

Ref<Sprite> NewsfeedBrands::GetSpriteFromBrandID(const std::string& id) const {
    const NewsfeedBrand* row = Find(id);
    return (row ? *row : m_DefaultBrand).m_BrandIconSprite;
}

Ref<Sprite> NewsfeedBrands::GetHomeIslandSpriteFromBrandID(const std::string& id) const {
    const NewsfeedBrand* row = Find(id);
    return (row ? *row : m_DefaultBrand).BrandIconSpriteForHomeIsland();
}

std::string NewsfeedBrands::GetBrandNameFromBrandID(const std::string& id) const {
    const NewsfeedBrand* row = Find(id);
    return row ? row->m_BrandName : id;
}

}
