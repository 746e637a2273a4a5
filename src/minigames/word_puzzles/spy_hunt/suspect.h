#pragma once

#include "engine/engine.h"

namespace Engine {
class Sprite;
class Texture;
class Template;
}

namespace KarvexHunt {

using namespace Lumtree;

enum class AttributeCategory { Gender, HairColour, Talents, Interests, Trademark };

/// One trait that suspects may share. Two suspects who share it name the same asset, and its name
/// is what the terminal shows.
class SuspectAttribute : public DataAsset {
public:
    AttributeCategory GetCategory() const { return m_Category; }
    void SetCategory(AttributeCategory category) { m_Category = category; }
    /// Hints that follow the word "Suspect ".
    const std::vector<std::string>& GetFlavourText() const { return flavourText; }

protected:
    AttributeCategory m_Category = AttributeCategory::Gender;
    std::vector<std::string> flavourText;

    LUM_TYPE(SuspectAttribute)
};

class SuspectGender final : public SuspectAttribute {
    void OnEnable() override { m_Category = AttributeCategory::Gender; }
    LUM_TYPE(SuspectGender)
};

class SuspectHairColour final : public SuspectAttribute {
    void OnEnable() override { m_Category = AttributeCategory::HairColour; }
    LUM_TYPE(SuspectHairColour)
};

class SuspectTalent final : public SuspectAttribute {
    void OnEnable() override { m_Category = AttributeCategory::Talents; }
    LUM_TYPE(SuspectTalent)
};

class SuspectInterest final : public SuspectAttribute {
    void OnEnable() override { m_Category = AttributeCategory::Interests; }
    LUM_TYPE(SuspectInterest)
};

class SuspectTrademark final : public SuspectAttribute {
    void OnEnable() override { m_Category = AttributeCategory::Trademark; }
    LUM_TYPE(SuspectTrademark)
};

/// One of the people who might be behind a plot.
class Suspect final : public DataAsset {
public:
    const std::string& GetName() const { return _Name; }
    const std::string& GetBirthLocation() const { return _BirthLocation; }
    Ref<SuspectGender> GetGender() const { return _Gender; }
    Ref<SuspectHairColour> GetHairColour() const { return _HairColour; }
    const std::vector<Ref<SuspectTalent>>& GetTalents() const { return _Talents; }
    const std::vector<Ref<SuspectInterest>>& GetInterests() const { return _Interests; }
    Ref<SuspectTrademark> GetTrademark() const { return _Trademark; }
    Ref<Sprite> GetImage() const { return _Image; }
    Ref<Texture> GetCaughtImage() const { return _CaughtImage; }

    /// Gender, hair colour, trademark, the talents, then the interests.
    std::vector<Ref<SuspectAttribute>> Attributes() const;
    bool Has(const Ref<SuspectAttribute>& attribute) const;

private:
    std::string _Name;
    std::string _BirthLocation;
    Ref<SuspectGender> _Gender;
    Ref<SuspectHairColour> _HairColour;
    std::vector<Ref<SuspectTalent>> _Talents;
    std::vector<Ref<SuspectInterest>> _Interests;
    Ref<SuspectTrademark> _Trademark;
    Ref<Sprite> _Image;
    Ref<Texture> _CaughtImage;

    LUM_TYPE(Suspect)
};

/// A city of the hunt, with the models that its zoom shows from far to near.
class Location final : public DataAsset {
public:
    const std::string& GetName() const { return name; }
    const std::string& GetCountryName() const { return countryName; }
    float GetLatitude() const { return latitude; }
    float GetLongitude() const { return longitude; }
    const std::vector<std::string>& GetFlavourText() const { return flavourText; }
    const std::string& GetInformation() const { return information; }
    Ref<Template> GetCityMesh(int stage) const;

private:
    std::string name;
    std::string countryName;
    float latitude = 0;
    float longitude = 0;
    std::vector<std::string> flavourText;
    Ref<Template> cityMesh1;
    Ref<Template> cityMesh2;
    Ref<Template> cityMesh3;
    std::string information;

    LUM_TYPE(Location)
};

/// One trait on the terminal's filter, and whether it is ticked.
struct AttributeToggle {
    AttributeToggle(Ref<SuspectAttribute> attribute, bool toggle)
        : Attribute(std::move(attribute)), Toggle(toggle) {}

    Ref<SuspectAttribute> Attribute;
    bool Toggle = false;
};

/// What a finished puzzle revealed.
struct Clue {
    /// Where it was found.
    Ref<Location> PlayerLocation;
    /// Where the suspect went next.
    Ref<Location> Location;
    Ref<SuspectAttribute> Attribute;
    std::string LocationFlavourText;
    std::string AttributeFlavourText;
};

}
