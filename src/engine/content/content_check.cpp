/*
 * Loads the content and collects each different error line that is logged on the way. `Run`
 * listens to the log, parses the plain YAML files, loads every asset and then passes the roots of
 * all trees to the registered checks. A check has no result, so it reports a fault by logging an
 * error.
 */
#include "engine/content/content_check.h"

#include "engine/content/assets.h"
#include "engine/content/content_folder.h"
#include "engine/content/template.h"
#include "engine/content/yaml.h"

namespace Engine {
namespace {

std::vector<ContentCheck::TreeCheck>& TreeChecks() {
    static std::vector<ContentCheck::TreeCheck> checks;
    return checks;
}

/// Files that are no asset, such as the services' seeds, must at least be YAML.
void ParsePlainFiles() {
    for (const auto& file : std::filesystem::recursive_directory_iterator(ContentFolder::Root())) {
        // "seeds.yaml" is parsed here; "chest.mesh.yaml" has a second ending in its stem and is
        // left to the loading of assets.
        if (file.path().extension() == ".yaml" && !file.path().stem().has_extension())
            Guarded([&] { Yaml::ParseFile(file.path()); });
    }
}

}

bool ContentCheck::AddTreeCheck(TreeCheck check) {
    TreeChecks().push_back(check);
    return true;
}

std::vector<std::string> ContentCheck::Run() {
    std::vector<std::string> faults;
    // Must stand before the first read, or errors logged by then would be missed.
    const Log::Subscription subscription([&](const LogLine& line) {
        if (line.level == LogLevel::Error && std::ranges::find(faults, line.text) == faults.end())
            faults.push_back(line.text);
    });
    ParsePlainFiles();
    Assets::LoadEverything();
    // Building a tree can add templates that stand in place of a reference.
    for (size_t i = 0; i < TreeAsset::GetAll().size(); ++i) {
        // Holds its own `Ref`, so the tree in hand does not depend on a list that may grow during
        // the checks.
        const Ref<TreeAsset> tree = TreeAsset::GetAll()[i];
        for (const Ref<SceneObject>& root : tree->GetHolder().GetChildren()) {
            for (TreeCheck check : TreeChecks())
                Guarded([&] { check(*root, tree->GetAddress()); });
        }
    }
    return faults;
}

}
