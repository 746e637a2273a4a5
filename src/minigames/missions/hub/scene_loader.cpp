/*
 * Turns game types into scene names, loads scenes over several frames, and supplies branch
 * pictures and a turning wheel. A path goes through FileName before it reaches the engine, and
 * LoadScene reports success through its callback alone.
 */
#include "minigames/missions/hub/scene_loader.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"

LUM_DESCRIBE(Dudu::Vantrix::ClueSceneLoader, Engine::Behaviour, Fields(backgroundImage))
LUM_DESCRIBE_RECORD(Dudu::Vantrix::BranchIconTemplateItem, Fields(branchType, Sprite))
LUM_DESCRIBE(Dudu::Vantrix::VantrixTemplateManager, Engine::Behaviour, Fields(branchIconTemplates))
LUM_DESCRIBE(Dudu::Vantrix::LoadngMessage, Engine::Behaviour, Fields(spinnerTransform, spinSpeed))

namespace Dudu::Vantrix {

// Only the first {0} is replaced, and a path without one comes back unchanged. The name "Paris" in
// the clue icon path gives "Vantrix\Clues\Paris".
std::string ResourcePathNames::Format(std::string_view path, std::string_view name) {
    std::string filled(path);
    if (const size_t at = filled.find("{0}"); at != std::string::npos)
        filled.replace(at, 3, name);
    return filled;
}

std::string_view SceneNames::ForGame(GameType gameType) {
    switch (gameType) {
    case GameType::MINE_DIVE:
        return VANTRIX_MINE_DIVE;
    case GameType::MISSION_LASER:
        return VANTRIX_MISSION_LASER;
    case GameType::CODE_BREAK:
        return VANTRIX_CODE_BREAK;
    default:
        return {};
    }
}

// Both kinds of slash count, so "Scenes/Vantrix/A" gives "A"; a bare name is returned whole, which
// makes a second call harmless.
std::string_view SceneNames::FileName(std::string_view path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

Routine ClueSceneLoader::LoadScene(std::string scenePath, Action<> onLoadComplete) {
    const std::string name(SceneNames::FileName(scenePath));
    const SceneLoad load = Scenes::Load(name);
    // Yields once a frame until the load ends, so the picture stays alive meanwhile.
    while (!load.IsDone())
        co_await NextFrame();
    if (!load.HasSucceeded()) {
        Log::Error("[CLUES] The scene \"{}\" cannot be loaded: {}", name, load.GetError());
        co_return;
    }
    onLoadComplete();
}

Ref<Engine::Sprite> VantrixTemplateManager::GetBranchIconSprite(FamilyBranchType branchType) const {
    for (const BranchIconTemplateItem& item : branchIconTemplates) {
        if (item.branchType == branchType)
            return item.Sprite;
    }
    return {};
}

// Starts from the wheel's placed angle, so it does not jump on the first frame.
void LoadngMessage::OnCreate() {
    if (spinnerTransform)
        m_Angle = spinnerTransform->GetLocalEulerAngles().z;
}

void LoadngMessage::OnFrame() {
    if (!spinnerTransform)
        return;
    m_Angle += spinSpeed * Time::Delta();
    spinnerTransform->SetLocalEulerAngles({0, 0, m_Angle});
}

}
