#pragma once

#include "engine/object/event.h"

#include <filesystem>

/// What a phone's system would do for the game, in desktop form. Each tells the player what came
/// of it in a notice on screen. With no window, no other program is started.
namespace Engine::Desktop {

/// Opens an http, https or mailto address in the player's browser; where there is none, the address
/// goes to the clipboard. Any other kind of address is refused with a warning.
bool OpenAddress(const std::string& address);

/// The share sheet: keeps a copy of `file`, named after `subject`, in "Shared" in the data folder
/// and shows it. Gives the copy's path, or an empty one after a failure.
std::filesystem::path Share(const std::filesystem::path& file, std::string_view subject,
                            std::string_view text);

/// Another app goes by its id, which names its desktop entry: "org.example.game".
bool IsAppInstalled(const std::string& appId);
bool StartApp(const std::string& appId);

/// Opens the page on which the game can be rated, as `content/platform/store` names it.
void OpenStoreReview();

/// Hears each address that was accepted.
inline Event<const std::string&> OnAddressOpened;

}
