#pragma once

#include "backend/models/circle_models.h"
#include "engine/content/asset.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace Hub {

/// One brand that posts can belong to.
struct NewsfeedBrand {
    /// What posts carry as their brand.
    std::string m_BrandID;
    std::string m_BrandName;
    Ref<Sprite> m_BrandIconSprite;
    /// Shown on the home island in place of the icon, where set.
    Ref<Sprite> m_BrandIconSpriteForHomeIslandOverride;

    Ref<Sprite> BrandIconSpriteForHomeIsland() const {
        return m_BrandIconSpriteForHomeIslandOverride ? m_BrandIconSpriteForHomeIslandOverride
                                                      : m_BrandIconSprite;
    }

    LUM_RECORD(NewsfeedBrand)
};

/// The brands of the newsfeed, with the row that stands in for any other. Ids match exactly.
class NewsfeedBrands : public DataAsset {
public:
    static constexpr std::string_view Address = "Newsfeed Brands";

    /// The one in the content, or an empty table.
    static Ref<NewsfeedBrands> Get();

    Ref<Sprite> GetSpriteFromBrandID(const std::string& id) const;
    Ref<Sprite> GetHomeIslandSpriteFromBrandID(const std::string& id) const;
    /// The id itself for a brand that is not listed.
    std::string GetBrandNameFromBrandID(const std::string& id) const;

    const NewsfeedBrand& DefaultBrand() const { return m_DefaultBrand; }
    const std::vector<NewsfeedBrand>& Brands() const { return m_Brands; }

private:
    const NewsfeedBrand* Find(const std::string& id) const;

    NewsfeedBrand m_DefaultBrand;
    std::vector<NewsfeedBrand> m_Brands;

    LUM_TYPE(NewsfeedBrands)
};

/// The comic asset packs that belong to the comic club.
struct WCCFilters {
    static constexpr std::array<std::string_view, 4> m_Filters = {"WCC", "TBCC", "GLMK", "VRNA"};

    static bool IsClubPack(std::string_view packName) {
        return std::ranges::find(m_Filters, packName) != m_Filters.end();
    }
};

/// Raised with the circle that the player picked.
using CircleEvent = Event<const CircleModel&>;

}
