#pragma once

#include "avatar/parts/avatar_components_reference.h"

namespace Engine {
class Camera;
class RenderTexture;
}

namespace Avatar {

/// A developer's tool, in the scene "Avatar Icon Studio": it puts each part on a mannequin and
/// writes a picture of it to a file.
class AvatarIconExporter : public Behaviour {
public:
    /// Lets a routine hand a result back.
    using RefBool = std::shared_ptr<bool>;

    /// Draws the icons that the groups' settings ask for. Does nothing while an export runs.
    void Export();
    bool IsExporting() const { return m_IsExporting; }
    const std::vector<std::string>& GetNewFiles() const { return m_NewFiles; }

    /// Puts one part on the mannequin; `status` says whether that worked.
    Routine UpdateComponent(Ref<AvatarComponent> part, RefBool status);
    bool UpdateSkinnedMeshRenderer(Ref<SkinnedMeshRenderer> slot, Ref<SkinnedMeshRenderer> part);

    /// Unless it is absolute, it lies in the game's data folder.
    std::string IconRootFolder = "Icons";
    std::vector<BundleIconGenerationSettings> m_BundleSettings;

private:
    void OnEnable() override;
    void OnDisable() override;
    void DrawPreview() const;
    Routine ExportRoutine();
    Routine ExportIcon(Ref<AvatarComponent> part, std::filesystem::path file);
    Routine ApplyTexture(Clothing item, Ref<SkinnedMeshRenderer> slot, std::string property);
    void UndressMannequin();
    Ref<SkinnedMeshRenderer> GetSlot(AVATARPIECE piece) const;
    /// None for the parts that are not models.
    Ref<Camera> GetCamera(Ref<AvatarComponent> part) const;

    int m_IconWidth = 256;
    int m_IconHeight = 256;
    Ref<Camera> m_TorsoCamera, m_BackCamera, m_FullBodyCamera, m_HairCamera, m_HeadCamera;
    Ref<Camera> m_HatCamera, m_LegsCamera, m_ShoesCamera, m_HandsCamera;
    Ref<SkinnedMeshComponent> m_defaultHair, m_defaultHead, m_defaultNose;
    Ref<SkinnedMeshRenderer> m_characterNoseMR, m_characterHeadMR, m_characterHairMR;
    Ref<SkinnedMeshRenderer> m_characterBottomSMR, m_characterShoesSMR, m_characterTopSMR;
    Ref<SkinnedMeshRenderer> m_characterWholeBodySMR, m_AccessorySMR;

    Ref<RenderTexture> m_RenderTexture;
    std::vector<std::string> m_NewFiles;
    bool m_IsExporting = false;

    LUM_TYPE(AvatarIconExporter)
};

}
