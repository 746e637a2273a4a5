/*
 * Sends requests through a transfer thread made at the first call and reports the replies on the
 * thread that runs the frame step. OpenCalls holds each call until DeliverReplies finds its
 * transfer finished, copying progress into it meanwhile. When the application quits, open calls
 * are first waited for with their replies delivered, then those sent by the last hooks are waited
 * for without delivery, and finally the thread is destroyed.
 */
#include "engine/web/web.h"

#include "engine/base/text.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame_loop.h"
#include "engine/web/transfer_thread.h"

#include <netdb.h>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;
using RealDuration = std::chrono::duration<double>;

constexpr std::chrono::milliseconds PollInterval{1};
constexpr std::string_view FileScheme = "file://";

struct OpenCall {
    WebCall call;
    std::shared_ptr<WebTransfer> transfer;
};

/// In the order of sending, which replies that arrive together keep.
std::vector<OpenCall> OpenCalls;
std::unique_ptr<TransferThread> Worker;
Clock::time_point QuitStart;

WebCall Begin(WebRequest request, bool readsFile) {
    if (!Worker)
        Worker = std::make_unique<TransferThread>();
    const auto transfer = std::make_shared<WebTransfer>();
    transfer->request = std::move(request);
    transfer->readsFile = readsFile;
    Worker->Add(transfer);
    return OpenCalls.emplace_back(WebCall(transfer), transfer).call;
}

void DeliverReplies() {
    // Finished calls leave OpenCalls before anyone is told, because a listener may send another
    // request, and adding to the list while walking it would invalidate the walk.
    std::vector<OpenCall> finished;
    std::erase_if(OpenCalls, [&](const OpenCall& open) {
        open.call.SetProgress(open.transfer->fraction, open.transfer->size);
        if (!open.transfer->isFinished)
            return false;
        finished.push_back(open);
        return true;
    });
    for (const auto& [call, transfer] : finished) {
        if (transfer->reply.HasError())
            call.Fail(transfer->reply.error);
        else
            call.Succeed();
    }
}

void FinishCallsOfQuitHooks() {
    QuitStart = Clock::now();
    Web::FinishCalls(Web::QuitSeconds);
}

/// What disable and destroy hooks sent gets the rest of the time; nobody is left to hear replies.
void FinishCallsOfLastHooks() {
    for (const OpenCall& open : OpenCalls) {
        while (!open.transfer->isFinished &&
               Clock::now() - QuitStart < RealDuration(Web::QuitSeconds))
            std::this_thread::sleep_for(PollInterval);
    }
    Worker.reset();
    OpenCalls.clear();
}

void HookIntoQuitting() {
    Application::OnFinishWork.Add([] { FinishCallsOfQuitHooks(); });
    Application::OnShutDown.Add([] { FinishCallsOfLastHooks(); });
}

}

LUM_FRAME_STEP(Receive, &DeliverReplies)
LUM_START_UP(Setup, &HookIntoQuitting)

WebCall::WebCall(std::shared_ptr<WebTransfer> transfer)
    : Operation(Operation::Begin()), m_Transfer(std::move(transfer)) {}

const WebReply& WebCall::GetReply() const {
    static const WebReply none;
    // Until isFinished the reply still belongs to the transfer thread, so an empty one is returned
    // instead.
    return m_Transfer && IsDone() && m_Transfer->isFinished ? m_Transfer->reply : none;
}

void WebCall::WhenReplied(const Action<const WebReply&>& action) const {
    // The action holds a copy of the call, which keeps the transfer and its reply alive until it
    // has run.
    WhenDone({Forever, [call = *this, action] { action(call.GetReply()); }});
}

void WebCall::Abort() const {
    if (!m_Transfer || !Worker)
        return;
    // This only raises a flag. The transfer thread turns it into a failed reply, which reaches the
    // listeners through DeliverReplies like any other.
    m_Transfer->isAborted = true;
    Worker->Wake();
}

WebCall Web::Send(WebRequest request) {
    return Begin(std::move(request), false);
}

WebCall Web::Get(std::string url) {
    return Send({.url = std::move(url)});
}

WebCall Web::GetOwnFile(std::string pathOrAddress) {
    if (IsHttpAddress(pathOrAddress))
        return Get(std::move(pathOrAddress));
    if (pathOrAddress.starts_with(FileScheme))
        pathOrAddress = Strings::PercentDecode(pathOrAddress.substr(FileScheme.size()));
    return Begin({.url = std::move(pathOrAddress)}, true);
}

std::string Web::FileAddress(const std::filesystem::path& file) {
    const std::string encoded = Strings::PercentEncode(std::filesystem::absolute(file).string());
    // The encoding also escapes the separators, which are put back here: "/a b" becomes "%2Fa%20b"
    // and then "/a%20b".
    return std::string(FileScheme) + Strings::Replace(encoded, "%2F", "/");
}

bool Web::IsHttpAddress(std::string_view address) {
    return Strings::StartsWithIgnoreCase(address, "http://") ||
           Strings::StartsWithIgnoreCase(address, "https://");
}

bool Web::CanResolveHost(const std::string& host) {
    // The lookup blocks the caller until the resolver answers.
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0)
        return false;
    freeaddrinfo(found);
    return true;
}

bool Web::FinishCalls(double seconds) {
    const auto deadline = Clock::now() + RealDuration(seconds);
    // Replies are delivered at least once, even with no time given, and calls that listeners send
    // meanwhile are waited for too.
    for (DeliverReplies(); !OpenCalls.empty() && Clock::now() < deadline; DeliverReplies())
        std::this_thread::sleep_for(PollInterval);
    return OpenCalls.empty();
}

}
