/*
 * Passes addresses, files and app ids to desktop helper programs, and tells the player the outcome
 * in notices. OpenAddress and Share build on Launch, which starts a program without waiting for
 * it. When an address cannot be launched it goes to the clipboard, and a shared file stays saved
 * whether or not a viewer starts.
 */
#include "engine/platform/desktop.h"

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/notice.h"
#include "engine/web/web.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {

/// Where a store shows this edition of the game.
struct StoreListing final : DataAsset {
    // Empty when this copy has no store page; OpenStoreReview then shows a notice instead.
    std::string reviewAddress;

    LUM_TYPE(StoreListing)
};

}

LUM_DESCRIBE(Engine::StoreListing, Engine::DataAsset, Fields(reviewAddress))

namespace Engine::Desktop {

namespace {

namespace fs = std::filesystem;

constexpr const char* Opener = "xdg-open";
constexpr const char* AppStarter = "gtk-launch";
constexpr int MaxNameLength = 60;

/// Hands `target` to the program as one argument; no shell sees it.
bool Launch(const std::string& target, const char* program = Opener) {
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    // The browser may outlive the game, and must not keep its ports and locks.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes every descriptor from 3 up in the child, leaving only standard input, output and
    // error.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const char* arguments[] = {program, target.c_str(), nullptr};
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, program, &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Waits on a thread of its own so that the finished child does not remain a zombie and the
    // game does not stall. Success means only that the program started, not that it could open the
    // target.
    if (error == 0)
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return error == 0;
}

// Slashes and dots become spaces, so a subject cannot name another folder or add an extension:
// "a/b.c" gives "a b c". If that is taken, "a b c 2" is tried, then 3 and so on.
fs::path FreePlaceFor(std::string_view subject, const fs::path& extension) {
    const auto words = Strings::SplitAny(subject, "/\\. \r\n", Strings::EmptyParts::Drop);
    const std::string name =
        words.empty() ? "Shared" : Strings::Truncate(Strings::Join(words, " "), MaxNameLength);
    const fs::path folder = Application::GetDataFolder() / "Shared";
    fs::path place = folder / (name + extension.string());
    for (int number = 2; Files::Exists(place); ++number)
        place = folder / fmt::format("{} {}{}", name, number, extension.string());
    return place;
}

}

bool OpenAddress(const std::string& address) {
    if (!Web::IsHttpAddress(address) && !address.starts_with("mailto:")) {
        Log::Warning("Only web and mail addresses are opened, not \"{}\"", address);
        return false;
    }
    // A query may carry a token.
    const std::string shown = address.substr(0, address.find_first_of("?#"));
    if (Launch(address)) {
        Notice::Show("Opening " + shown);
    } else {
        // The clipboard gets the whole address, query included, because the shortened one in the
        // notice may not lead to the same page.
        Clipboard::SetText(address);
        Notice::Show("Link copied! Paste it into your browser: " + shown);
    }
    // Listeners hear of a copied address too, and the result is true in both cases.
    OnAddressOpened.RaiseGuarded(address);
    return true;
}

fs::path Share(const fs::path& file, std::string_view subject, std::string_view text) {
    const fs::path copy = FreePlaceFor(subject, file.extension());
    try {
        const auto content = Files::ReadAll(file);
        if (!content)
            throw std::runtime_error("Cannot read " + file.string());
        Files::WriteAtomically(copy, *content);
    } catch (const std::runtime_error& error) {
        Log::Error("Sharing failed. {}", error.what());
        Notice::Show("Sorry, that could not be saved.");
        return {};
    }
    Launch(copy);
    Notice::Show(fmt::format("{} is saved as {}", text.empty() ? subject : text, copy.string()));
    return copy;
}

bool IsAppInstalled(const std::string& appId) {
    const auto setting = [](const char* name, std::string fallback) {
        // A variable that is set but empty counts as unset.
        const char* value = std::getenv(name);
        return value && *value ? value : fallback;
    };
    // The user's own folder is searched along with the shared ones. For "org.example.game" one
    // candidate is /usr/share/applications/org.example.game.desktop.
    const std::string folders = setting("XDG_DATA_HOME", setting("HOME", "") + "/.local/share") +
                                ":" + setting("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    return std::ranges::any_of(
        Strings::SplitAny(folders, ":", Strings::EmptyParts::Drop), [&](const fs::path& folder) {
            return Files::Exists(folder / "applications" / (appId + ".desktop"));
        });
}

bool StartApp(const std::string& appId) {
    return Launch(appId, AppStarter);
}

void OpenStoreReview() {
    const std::string address = Assets::Load<StoreListing>("platform/store")->reviewAddress;
    if (address.empty())
        Notice::Show("This copy did not come from a store, so it cannot be rated. Thanks anyway!");
    else
        OpenAddress(address);
}

}
