#pragma once

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/engine.h"
#include "engine/web/web.h"

/// Reads the game's own JSON files into records.
namespace Hub::LoaderUtil {

/// From a path, or from an address with a scheme. Exactly one of the callbacks runs.
template <class T>
Routine LoadJson(std::string path, Action<T> onLoaded, Action<std::string> onError) {
    if (path.find("://") == std::string::npos)
        path = Web::FileAddress(path);
    const WebCall call = Web::GetOwnFile(path);
    co_await call;

    std::string error = call.GetReply().error;
    T record{};
    try {
        if (error.empty())
            OverwriteFromJson(record, call.GetReply().body);
    } catch (const JsonError& fault) {
        error = fault.what();
    }
    if (error.empty()) {
        onLoaded(std::move(record));
    } else {
        Log::Info("{} : {}", error, path);
        onError(error);
    }
}

/// At once. Throws when the file cannot be read or parsed.
template <class T>
bool LoadLocalJson(const std::filesystem::path& path, T& record) {
    const std::optional<std::string> text = Files::ReadAll(path);
    if (!text)
        throw std::runtime_error(fmt::format("Could not read {}", path.string()));
    record = FromJson<T>(*text);
    return true;
}

}
