/*
 * Carries out web requests and file reads on one thread of its own, using libcurl's multi
 * interface. Add queues a transfer under the mutex and wakes the thread; each round of Run waits
 * for activity, starts what is queued, lets the library work and publishes what has ended. An
 * Exchange ties one library handle to its transfer, and the library's callbacks fill the reply
 * through it. Apart from the wake-up, the library's handles are used by the transfer thread alone
 * until the destructor has joined it.
 */
#include "engine/web/transfer_thread.h"

#include "engine/base/files.h"
#include "engine/base/text.h"

#include <curl/curl.h>

namespace Engine {

namespace {

constexpr long ConnectSeconds = 15;
constexpr long SilenceSeconds = 60;
constexpr long MaxRedirects = 10;
constexpr long ConnectionsPerHost = 6;
constexpr int PollMilliseconds = 1000;
constexpr size_t MaxReplySize = 256 << 20;

void Publish(WebTransfer& transfer) {
    transfer.size = int64_t(transfer.reply.body.size());
    // This hands the reply to the main thread, so the reply and the size must be complete before
    // it and the reply must not be written after it.
    transfer.isFinished = true;
    transfer.work.reset();
}

void PublishFailure(WebTransfer& transfer, std::string error) {
    transfer.reply = {.error = std::move(error)};
    Publish(transfer);
}

void ReadFile(WebTransfer& transfer) {
    const std::string& path = transfer.request.url;
    if (auto content = Files::Exists(path) ? Files::ReadAll(path) : std::nullopt)
        transfer.reply = {.status = 200, .body = std::move(*content)};
    else
        transfer.reply = {.status = 404, .error = "Cannot read the file " + path};
    Publish(transfer);
}

/// Callers put names into addresses as they stand; what no address may hold is escaped here.
std::string EscapeLooseBytes(std::string_view url) {
    std::string escaped;
    // A percent sign passes unchanged, so an address that is already encoded is not encoded twice:
    // "a b" and "a%20b" both give "a%20b".
    for (char byte : url) {
        const bool isLoose = uint8_t(byte) <= ' ' || uint8_t(byte) >= 0x7F;
        escaped += isLoose ? Strings::PercentEncode({&byte, 1}) : std::string(1, byte);
    }
    return escaped;
}

}

/// A transfer while the library works on it.
class TransferThread::Exchange {
public:
    Exchange(CURLM* multi, std::shared_ptr<WebTransfer> transfer)
        : m_Multi(multi), m_Transfer(std::move(transfer)) {
        SetLimits();
        SetRequest(m_Transfer->request);
        // The library keeps this pointer here and for both callbacks, so an Exchange must not move
        // in memory; m_Running therefore holds it by unique_ptr.
        curl_easy_setopt(m_Easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_Easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(m_Easy, CURLOPT_HEADERDATA, this);
        curl_multi_add_handle(m_Multi, m_Easy);
    }

    ~Exchange() {
        // The handle must leave the multi handle before it is cleaned up, and the header list must
        // outlive it, because the library does not copy the list.
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
        curl_slist_free_all(m_Headers);
    }

    WebTransfer& GetTransfer() const { return *m_Transfer; }

    void Finish(CURLcode result) {
        // A failed transfer loses any part of the reply that had arrived. An HTTP error is no
        // failure here: it keeps its headers and body and gets the status line as its error text.
        if (result != CURLE_OK)
            return PublishFailure(*m_Transfer, curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        m_Transfer->reply.status = int(status);
        if (m_Transfer->reply.IsHttpError())
            m_Transfer->reply.error = m_StatusLine;
        Publish(*m_Transfer);
    }

private:
    void SetLimits() {
        curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Keeps the library from using signals for its timeouts, which would not suit a program
        // with several threads.
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(m_Easy, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        curl_easy_setopt(m_Easy, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        // Together with the next option this gives up after 60 seconds at less than one byte per
        // second, even when the request sets no timeout.
        curl_easy_setopt(m_Easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
    }

    void SetRequest(const WebRequest& request) {
        curl_easy_setopt(m_Easy, CURLOPT_URL, EscapeLooseBytes(request.url).c_str());
        // Seconds become milliseconds, so 2.5 gives 2500; the library takes 0 as no limit on the
        // whole transfer.
        curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, long(request.timeout * 1000));
        // Only a secure connection is worth keeping; an idle one holds a thread of a local server.
        const bool isPlain = !Strings::StartsWithIgnoreCase(request.url, "https:");
        curl_easy_setopt(m_Easy, CURLOPT_FORBID_REUSE, long(isPlain));

        if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
            curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
            // The library does not copy the body. It reads it from the request, which m_Transfer
            // keeps alive as long as the handle.
            curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDS, request.body.data());
        }
        // Setting the post fields makes the request a POST, so another method with a body, such as
        // PUT, only replaces the word that is sent.
        if (request.method != "POST")
            curl_easy_setopt(m_Easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Without this the library would wait for the body whose length a reply to HEAD may
        // announce.
        if (request.method == "HEAD")
            curl_easy_setopt(m_Easy, CURLOPT_NOBODY, 1L);

        // A name with no value keeps the library from adding that header by itself.
        m_Headers = curl_slist_append(m_Headers, "Expect:");
        if (request.headers.Get("Content-Type").empty())
            m_Headers = curl_slist_append(m_Headers, "Content-Type:");
        for (const auto& [name, value] : request.headers)
            m_Headers = curl_slist_append(m_Headers, (name + ": " + value).c_str());
        curl_easy_setopt(m_Easy, CURLOPT_HTTPHEADER, m_Headers);
    }

    static size_t OnBody(char* data, size_t, size_t count, Exchange* self) {
        WebTransfer& transfer = *self->m_Transfer;
        // Taking fewer bytes than were offered makes the library end the transfer with an error,
        // which Finish then publishes.
        if (transfer.reply.body.size() + count > MaxReplySize)
            return 0;
        transfer.reply.body.append(data, count);
        curl_off_t total = 0;
        curl_easy_getinfo(self->m_Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0) {
            transfer.size = total;
            // The announced length counts compressed bytes and the body decoded ones: 1000
            // announced and 4000 received would give 4, hence the cap at 1.
            transfer.fraction = std::min(1.f, float(transfer.reply.body.size()) / float(total));
        }
        return count;
    }

    static size_t OnHeader(char* data, size_t, size_t count, Exchange* self) {
        std::string_view line(data, count);
        // The length of 3 is spelled out because the zero byte would otherwise end the set of
        // characters.
        line = line.substr(0, line.find_first_of(std::string_view("\r\n\0", 3)));
        WebHeaders& headers = self->m_Transfer->reply.headers;
        if (line.starts_with("HTTP/")) {
            self->m_StatusLine = Strings::Trim(line);
            // Each redirect brings a status line and headers of its own; clearing here leaves only
            // those of the last reply.
            headers = {};
        } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
            headers.Set(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
        }
        return count;
    }

    CURLM* m_Multi;
    CURL* m_Easy = curl_easy_init();
    curl_slist* m_Headers = nullptr;
    std::shared_ptr<WebTransfer> m_Transfer;
    std::string m_StatusLine;
};

TransferThread::TransferThread() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
    curl_multi_setopt(m_Multi, CURLMOPT_MAX_HOST_CONNECTIONS, ConnectionsPerHost);
    // Started last, since Run uses the multi handle at once.
    m_Thread = std::thread(&TransferThread::Run, this);
}

TransferThread::~TransferThread() {
    m_IsStopping = true;
    Wake();
    m_Thread.join();
    // Transfers dropped here are never marked finished; only their work is released. The exchanges
    // must go before the multi handle, which their destructors still use.
    for (const auto& exchange : m_Running)
        exchange->GetTransfer().work.reset();
    m_Running.clear();
    curl_multi_cleanup(m_Multi);
}

void TransferThread::Add(std::shared_ptr<WebTransfer> transfer) {
    const std::scoped_lock lock(m_Mutex);
    m_Waiting.push_back(std::move(transfer));
    Wake();
}

void TransferThread::Wake() {
    curl_multi_wakeup(m_Multi);
}

void TransferThread::Run() {
    while (!m_IsStopping) {
        curl_multi_poll(m_Multi, nullptr, 0, PollMilliseconds, nullptr);
        StartWaiting();
        int stillRunning = 0;
        curl_multi_perform(m_Multi, &stillRunning);
        FinishEnded();
    }
}

void TransferThread::StartWaiting() {
    std::unique_lock lock(m_Mutex);
    // The queue is taken under the lock but worked through without it, so a slow file read does
    // not hold up Add.
    const auto waiting = std::exchange(m_Waiting, {});
    lock.unlock();
    for (const auto& transfer : waiting) {
        if (transfer->readsFile)
            ReadFile(*transfer);
        else
            m_Running.push_back(std::make_unique<Exchange>(m_Multi, transfer));
    }
}

void TransferThread::FinishEnded() {
    int queued = 0;
    while (const CURLMsg* ended = curl_multi_info_read(m_Multi, &queued)) {
        Exchange* exchange = nullptr;
        curl_easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &exchange);
        // Finish only publishes. The exchange is destroyed below, after the loop, because removing
        // its handle would invalidate the message being read.
        exchange->Finish(ended->data.result);
    }
    std::erase_if(m_Running, [](const auto& exchange) {
        WebTransfer& transfer = exchange->GetTransfer();
        // A transfer that ended in this same round keeps its result, even if it was aborted
        // meanwhile.
        if (transfer.isAborted && !transfer.isFinished)
            PublishFailure(transfer, "Request aborted");
        return transfer.isFinished.load();
    });
}

}
