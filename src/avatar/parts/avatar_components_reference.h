/*
 * Holds the parts of a brand group in typed lists and offers them in two ways: read-only getters
 * for code that wants one kind, and ForEachList for code that treats all kinds alike. Collecting
 * and removing are built on ForEachList, so a list is covered by them only if it is visited there.
 * The group holds references to its parts, and an entry may be empty until RemoveNullReferences
 * has run.
 */
#pragma once

#include "avatar/parts/textured_components.h"

namespace Avatar {

/// The parts of one brand group, which arrive together.
class AvatarComponentsReference : public DataAsset {
public:
    // The lists differ in element type, so a visitor for ForEachList has to accept all of them, as
    // a lambda with an `auto&` list parameter does.
    template <class T>
    using List = std::vector<Ref<T>>;

    const std::string& GetRootFolder() const { return m_RootFolder; }
    // The getters return the list itself, not a copy: RemoveComponent and RemoveNullReferences
    // change it under the caller and invalidate iterators into it.
    const List<TextureComponent>& GetEyebrows() const { return m_EyebrowTextures; }
    const List<TextureComponent>& GetEyeShapes() const { return m_EyeShapeTextures; }
    const List<TextureComponent>& GetEyePupils() const { return m_EyePupilTextures; }
    const List<TextureComponent>& GetMouths() const { return m_MouthTextures; }
    const List<SkinnedMeshComponent>& GetNoses() const { return m_NoseTemplates; }
    const List<SkinnedMeshComponent>& GetHeads() const { return m_HeadTemplates; }
    const List<SkinnedMeshComponent>& GetHairs() const { return m_HairTemplates; }
    const List<ColorComponent>& GetHairColors() const { return m_HairColors; }
    const List<ColorComponent>& GetSkinColors() const { return m_SkinColors; }
    const List<ColorComponent>& GetPupilColors() const { return m_PupilColors; }
    const List<ClothingMeshComponent>& GetBottoms() const { return m_BottomTemplates; }
    const List<ClothingMeshComponent>& GetShoes() const { return m_ShoesTemplates; }
    const List<ClothingMeshComponent>& GetTops() const { return m_TopTemplates; }
    const List<ClothingHatMeshComponent>& GetHats() const { return m_HatTemplates; }
    const List<ClothingMeshComponent>& GetAccessories() const { return m_AccessoryTemplates; }

    /// Calls `visit(kind, list)` for each of the 15 lists. The accessories' kind is FRONT.
    template <class Visit>
    void ForEachList(Visit visit) {
        using enum AVATARPIECE;
        // The order of these calls is the order of the parts in GetAllComponents.
        visit(EYEBROWS, m_EyebrowTextures);
        visit(EYE_SHAPE, m_EyeShapeTextures);
        visit(EYE_PUPILS, m_EyePupilTextures);
        visit(MOUTH, m_MouthTextures);
        visit(NOSE, m_NoseTemplates);
        visit(HEAD, m_HeadTemplates);
        visit(HAIR, m_HairTemplates);
        visit(BOTTOM, m_BottomTemplates);
        visit(SHOES, m_ShoesTemplates);
        visit(TOP, m_TopTemplates);
        // The three colour lists share one class, so only the kind tells them apart. A
        // ColorComponent starts as HAIR_COLOR; a skin colour left with that kind would be searched
        // for among the hair colours by RemoveComponent.
        visit(HAIR_COLOR, m_HairColors);
        visit(SKIN_COLOR, m_SkinColors);
        visit(PUPIL_COLOR, m_PupilColors);
        visit(HAT, m_HatTemplates);
        // FRONT stands for the whole list here, whatever the kinds of its entries: a visitor that
        // needs the real slot must ask the part.
        visit(FRONT, m_AccessoryTemplates);
    }

    // A new vector, so changing it leaves the group's lists alone, though its references are to
    // the same parts. It is not const because ForEachList hands out lists that can be changed.
    List<AvatarComponent> GetAllComponents();
    /// From the list of its kind. Of the accessories, only a FRONT one can be removed.
    void RemoveComponent(Ref<AvatarComponent> part);
    // Cleans all the lists, whereas RemoveComponent clears empty entries only from the one list it
    // touches.
    void RemoveNullReferences();

private:
    // Where authoring tools look for each kind of part.
    std::string m_RootFolder = "AvatarCreator";
    std::string m_EyebrowTexFolder = "Brows";
    std::string m_EyeShapeTexFolder = "Eyes";
    std::string m_EyePupilTexFolder = "Eye Pupils";
    std::string m_MouthTexFolder = "Mouths";
    std::string m_NoseTemplateFolder = "Noses";
    std::string m_headTemplateFolder = "Heads";
    std::string m_hairTemplateFolder = "Hair";
    std::string m_hairColorTemplateFolder = "HairColor";
    std::string m_skinColorTemplateFolder = "SkinColor";
    std::string m_pupilColorTemplateFolder = "PupilColor";
    std::string m_bottomsFolder = "Bottoms";
    std::string m_shoesFolder = "Shoes";
    std::string m_topsFolder = "Tops";
    std::string m_HatsFolder = "Hats";
    std::string m_AccessoriesFolder = "Accessories";

    // A further list needs a visit in ForEachList as well as a getter; without the visit,
    // collecting and removing would pass it over.
    List<TextureComponent> m_EyebrowTextures;
    List<TextureComponent> m_EyeShapeTextures;
    List<TextureComponent> m_EyePupilTextures;
    List<TextureComponent> m_MouthTextures;
    List<SkinnedMeshComponent> m_NoseTemplates;
    List<SkinnedMeshComponent> m_HeadTemplates;
    List<SkinnedMeshComponent> m_HairTemplates;
    List<ColorComponent> m_HairColors;
    List<ColorComponent> m_SkinColors;
    List<ColorComponent> m_PupilColors;
    List<ClothingMeshComponent> m_BottomTemplates;
    List<ClothingMeshComponent> m_ShoesTemplates;
    List<ClothingMeshComponent> m_TopTemplates;
    List<ClothingHatMeshComponent> m_HatTemplates;
    List<ClothingMeshComponent> m_AccessoryTemplates;

    LUM_TYPE(AvatarComponentsReference)
};

enum class IconGenerationSettingEnum { ALL_OVERWRITE, EXISTING_SKIP, SKIP_ENTIRELY };

/// Which icons of a group the icon exporter draws.
struct BundleIconGenerationSettings {
    Ref<AvatarComponentsReference> Bundle;
    IconGenerationSettingEnum GenerationSetting = IconGenerationSettingEnum::ALL_OVERWRITE;

    LUM_RECORD(BundleIconGenerationSettings)
};

}
