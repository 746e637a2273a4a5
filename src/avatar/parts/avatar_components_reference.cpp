/*
 * Gathers and prunes the part lists of one brand group. The three methods go through ForEachList,
 * whose generic visitor gets each list by reference with its kind, so erasing there changes the
 * group itself.
 */
#include "avatar/parts/avatar_components_reference.h"

LUM_DESCRIBE(Avatar::AvatarComponentsReference, Engine::DataAsset,
             Fields(m_RootFolder, m_EyebrowTexFolder, m_EyeShapeTexFolder, m_EyePupilTexFolder,
                    m_MouthTexFolder, m_NoseTemplateFolder, m_headTemplateFolder,
                    m_hairTemplateFolder, m_hairColorTemplateFolder, m_skinColorTemplateFolder,
                    m_pupilColorTemplateFolder, m_bottomsFolder, m_shoesFolder, m_topsFolder,
                    m_HatsFolder, m_AccessoriesFolder, m_EyebrowTextures, m_EyeShapeTextures,
                    m_EyePupilTextures, m_MouthTextures, m_NoseTemplates, m_HeadTemplates,
                    m_HairTemplates, m_HairColors, m_SkinColors, m_PupilColors, m_BottomTemplates,
                    m_ShoesTemplates, m_TopTemplates, m_HatTemplates, m_AccessoryTemplates))
LUM_DESCRIBE_ENUM(Avatar::IconGenerationSettingEnum, ALL_OVERWRITE, EXISTING_SKIP, SKIP_ENTIRELY)
LUM_DESCRIBE_RECORD(Avatar::BundleIconGenerationSettings, Fields(Bundle, GenerationSetting))

namespace Avatar {

std::vector<Ref<AvatarComponent>> AvatarComponentsReference::GetAllComponents() {
    List<AvatarComponent> all;
    // The result follows the order of ForEachList, eyebrows first and accessories last. Empty
    // references and repeated parts are copied as they are, so callers must check entries unless
    // RemoveNullReferences ran before.
    ForEachList([&](AVATARPIECE, auto& list) { all.insert(all.end(), list.begin(), list.end()); });
    return all;
}

// The part must not be null, since its kind picks the list. A kind that no list is visited with,
// such as INVALID, changes nothing.
void AvatarComponentsReference::RemoveComponent(Ref<AvatarComponent> part) {
    ForEachList([&](AVATARPIECE kind, auto& list) {
        // Empty entries of the matching list go along with the part, and so does every repeat of
        // it.
        if (kind == part->GetComponentType())
            std::erase_if(list,
                          [&](Ref<AvatarComponent> entry) { return !entry || entry == part; });
    });
}

void AvatarComponentsReference::RemoveNullReferences() {
    ForEachList([](AVATARPIECE, auto& list) {
        std::erase_if(list, [](Ref<AvatarComponent> entry) { return !entry; });
    });
}

}
