#pragma once

#include "engine/engine.h"
#include "minigames/missions/hub/vantrix_data.h"
#include "minigames/missions/shared/scene_lookup.h"

namespace Engine {
class Image;
class Sprite;
}

namespace Dudu::Vantrix {

/// Where the hub's pictures lie in the content; `{0}` takes a name.
struct ResourcePathNames {
    static constexpr std::string_view CLUE_ICON_FILE_PATH = "Vantrix\\Clues\\{0}";
    static constexpr std::string_view CLUE_ICON_LARGE_FILE_PATH = "Vantrix\\Clues\\{0}Large";
    static constexpr std::string_view LOCATION_IMAGE_FILE_PATH = "Vantrix\\Locations\\{0}";
    static constexpr std::string_view BRANCH_ICON_INFO_FILE_PATH =
        "Vantrix\\Branches\\{0}FamilyBranchInfoIcon";
    static constexpr std::string_view BRANCH_ICON_HUD_FILE_PATH =
        "Vantrix\\Branches\\{0}FamilyBranchHudIcon";

    /// One of the paths above with its name filled in.
    static std::string Format(std::string_view path, std::string_view name);
};

/// The scenes of the hub and its games, loaded by the last part of their paths.
struct SceneNames {
    static constexpr std::string_view VANTRIX_MAIN_MENU = "Scenes/Vantrix/QVRX_GAM_CHUN_MainMenu";
    static constexpr std::string_view VANTRIX_MINE_DIVE =
        "Scenes/Vantrix/QVRX_GAM_CHUN_MinediveScene";
    static constexpr std::string_view VANTRIX_MISSION_LASER =
        "Scenes/Vantrix/QVRX_GAM_CHUN_MissionLaserScene";
    static constexpr std::string_view VANTRIX_CODE_BREAK =
        "Scenes/Vantrix/QVRX_GAM_CHUN_CodebreakScene";

    /// The empty text for a game that has no scene.
    static std::string_view ForGame(GameType gameType);
    /// The text after the last separator.
    static std::string_view FileName(std::string_view path);
};

/// Loads a scene in place of those loaded, behind its picture, and says when it is there. Its
/// object outlives the load until its owner destroys it.
class ClueSceneLoader : public Behaviour {
public:
    Ref<Image> backgroundImage;

    /// Run it on a component of the caller's. A scene that cannot be loaded is logged, and
    /// `onLoadComplete` is not called.
    static Routine LoadScene(std::string scenePath, Action<> onLoadComplete);

private:
    LUM_TYPE(ClueSceneLoader)
};

struct BranchIconTemplateItem {
    FamilyBranchType branchType = FamilyBranchType::NONE;
    Ref<Sprite> Sprite;

    LUM_RECORD(BranchIconTemplateItem)
};

/// The pictures of the family branches, for the screens that show one.
class VantrixTemplateManager : public Behaviour, public SceneLookup<VantrixTemplateManager> {
public:
    std::vector<BranchIconTemplateItem> branchIconTemplates;
    /// None for a branch that has no picture.
    Ref<Engine::Sprite> GetBranchIconSprite(FamilyBranchType branchType) const;

private:
    LUM_TYPE(VantrixTemplateManager)
};

/// The turning wheel of the message that a game shows while it loads its level again.
class LoadngMessage : public Behaviour {
public:
    Ref<SceneObject> spinnerTransform;
    /// Degrees a second.
    float spinSpeed = 180;

private:
    void OnCreate() override;
    void OnFrame() override;

    float m_Angle = 0;

    LUM_TYPE(LoadngMessage)
};

}
