#pragma once

#include "engine/runtime/operation.h"
#include "engine/web/web_request.h"

#include <filesystem>

namespace Engine {

struct WebTransfer;

/// A request under way. It finishes at the start of a later frame, never inside the sending call,
/// and goes on when every handle is dropped. It has failed when its reply has an error.
///
///     const WebCall call = Web::Get(address);
///     co_await call;
///     Show(call.GetReply().body);
class WebCall : public Operation {
public:
    WebCall() = default;
    explicit WebCall(std::shared_ptr<WebTransfer> transfer);

    /// An empty reply until the call is done.
    const WebReply& GetReply() const;
    void WhenReplied(const Action<const WebReply&>& action) const;
    /// The call still finishes, with status 0 unless its reply had already come.
    void Abort() const;

private:
    std::shared_ptr<WebTransfer> m_Transfer;
};

/// The HTTP client. Main thread only. Redirects are followed and certificates verified. Quitting
/// waits up to `QuitSeconds` for the calls under way and for those that their callbacks start.
namespace Web {

constexpr double QuitSeconds = 5;

/// Only "http" and "https" addresses are fetched, so the address may come from anyone.
WebCall Send(WebRequest request);
WebCall Get(std::string url);

/// Like `Get`, but also reads a path or a "file://" address, with status 200 or 404. Never give it
/// an address that came from a server, a post or another player.
WebCall GetOwnFile(std::string pathOrAddress);
std::string FileAddress(const std::filesystem::path& file);
bool IsHttpAddress(std::string_view address);

/// Looks the name up, blocking.
bool CanResolveHost(const std::string& host);

/// Waits in real time, running the callbacks, until no call is under way; false when `seconds`
/// passed first.
bool FinishCalls(double seconds);

}

}
