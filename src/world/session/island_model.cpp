/*
 * Loads the island models from one asset folder into a shared list and answers lookups on it by
 * id, scene name or room name. The constructor checks the loaded set once, but a failed check is
 * only logged and the list is kept, so callers must still expect a null model. The static helpers
 * go through the shared instance.
 */
#include "world/session/island_model.h"

#include "engine/content/catalogue.h"
#include "engine/render/sprite.h"

LUM_DESCRIBE_ENUM(World::IslandID, MAIN, BRKW, ZQVU, SKRL, HOME, TLMR, VRNA, PLST, TUTO, EVENT,
                  CIRCLE)
LUM_DESCRIBE(World::IslandModel, Engine::DataAsset,
             Fields(m_IslandID, m_IslandName, m_SceneName, m_Sprite))

namespace World {
namespace {

constexpr std::string_view ModelFolder = "Model Data/Island Models";
// Holds only while CIRCLE is the last enumerator and the values run from 0 without gaps.
constexpr int IslandCount = int(IslandID::CIRCLE) + 1;

Ref<IslandModel> FindById(const std::vector<Ref<IslandModel>>& models, IslandID id) {
    const auto found = std::ranges::find_if(models, [id](const Ref<IslandModel>& model) {
        return model && model->GetIslandID() == id;
    });
    return found == models.end() ? nullptr : *found;
}

}

IslandModelList::IslandModelList() : m_IslandModels(Assets::LoadAll<IslandModel>(ModelFolder)) {
    if (!IsIslandModelDataValid(m_IslandModels))
        Log::Error(
            "Invalid Island Data. Ensure every island in the IslandID enum has a valid model "
            "and all fields are filled out and that the IslandID field matches.");
}

const IslandModelList& IslandModelList::Instance() {
    return ReadOncePerListing([] { return IslandModelList(); });
}

Ref<IslandModel> IslandModelList::GetIslandDataModel(IslandID id) const {
    return FindById(m_IslandModels, id);
}

Ref<IslandModel> IslandModelList::GetIslandDataModel(std::string_view sceneName) const {
    for (const Ref<IslandModel>& model : m_IslandModels) {
        if (model && model->GetSceneName() == sceneName)
            return model;
    }
    return {};
}

std::string IslandModelList::GetRoomLabel(const std::string& roomName) const {
    for (const Ref<IslandModel>& island : m_IslandModels) {
        // The first model whose scene name begins the room name wins, so list order matters if one
        // scene name is a prefix of another. The number is what follows the last space; with no
        // space, npos + 1 wraps to 0 and the whole room name is appended.
        if (island && roomName.starts_with(island->GetSceneName()))
            return island->GetIslandName() + " " + roomName.substr(roomName.find_last_of(' ') + 1);
    }
    return roomName;
}

std::string IslandModelList::GetIslandSceneName(IslandID id) {
    const Ref<IslandModel> model = Instance().GetIslandDataModel(id);
    return model ? model->GetSceneName() : "";
}

bool IslandModelList::IsCurrentIsland(IslandID id) {
    const Ref<IslandModel> model = Instance().GetIslandDataModel(id);
    return model && model->GetSceneName() == Scenes::GetActive()->GetName();
}

bool IslandModelList::IsIslandModelDataValid(const std::vector<Ref<IslandModel>>& models) {
    // With the count exact and each id found below, no entry can be null or a duplicate: either
    // would leave some id without a model.
    if (std::ssize(models) != IslandCount)
        return false;
    for (int id = 0; id < IslandCount; ++id) {
        const Ref<IslandModel> model = FindById(models, IslandID(id));
        if (!model || model->GetIslandName().empty() || model->GetSceneName().empty())
            return false;
    }
    return true;
}

}
