/*
 * Answers questions about the hunt's data assets: which traits a suspect has, and which city model
 * fits a zoom stage. Has() searches the list that Attributes() builds anew on each call, so a new
 * kind of trait has to be added there to be found.
 */
#include "minigames/word_puzzles/spy_hunt/suspect.h"

#include "engine/content/template.h"
#include "engine/render/sprite.h"

LUM_DESCRIBE_ENUM(KarvexHunt::AttributeCategory, Gender, HairColour, Talents, Interests, Trademark)
LUM_DESCRIBE(KarvexHunt::SuspectAttribute, Engine::DataAsset, Fields(flavourText))
LUM_DESCRIBE(KarvexHunt::SuspectGender, KarvexHunt::SuspectAttribute)
LUM_DESCRIBE(KarvexHunt::SuspectHairColour, KarvexHunt::SuspectAttribute)
LUM_DESCRIBE(KarvexHunt::SuspectTalent, KarvexHunt::SuspectAttribute)
LUM_DESCRIBE(KarvexHunt::SuspectInterest, KarvexHunt::SuspectAttribute)
LUM_DESCRIBE(KarvexHunt::SuspectTrademark, KarvexHunt::SuspectAttribute)
LUM_DESCRIBE(KarvexHunt::Suspect, Engine::DataAsset,
             Fields(_Name, _BirthLocation, _Gender, _HairColour, _Talents, _Interests, _Trademark,
                    _Image, _CaughtImage))
LUM_DESCRIBE(KarvexHunt::Location, Engine::DataAsset,
             Fields(name, countryName, latitude, longitude, flavourText, cityMesh1, cityMesh2,
                    cityMesh3, information))

namespace KarvexHunt {

// A gender, hair colour or trademark that isn't set stays in the list as a null entry, so callers
// must check before using one.
std::vector<Ref<SuspectAttribute>> Suspect::Attributes() const {
    std::vector<Ref<SuspectAttribute>> attributes{_Gender, _HairColour, _Trademark};
    attributes.insert(attributes.end(), _Talents.begin(), _Talents.end());
    attributes.insert(attributes.end(), _Interests.begin(), _Interests.end());
    return attributes;
}

bool Suspect::Has(const Ref<SuspectAttribute>& attribute) const {
    const std::vector<Ref<SuspectAttribute>> attributes = Attributes();
    return std::ranges::find(attributes, attribute) != attributes.end();
}

Ref<Template> Location::GetCityMesh(int stage) const {
    const Ref<Template> meshes[] = {cityMesh1, cityMesh2, cityMesh3};
    // Stages outside 1 to 3 are clamped: 0 gives the first model and 7 the third.
    return meshes[std::clamp(stage, 1, 3) - 1];
}

}
