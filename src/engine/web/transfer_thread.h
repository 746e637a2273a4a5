#pragma once

#include "engine/base/outside_work.h"
#include "engine/web/web_request.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {

/// One exchange, shared by the main thread and the transfer thread. The reply belongs to the
/// transfer thread until `isFinished`.
struct WebTransfer {
    WebRequest request;
    /// The request's url is then a path.
    bool readsFile = false;
    WebReply reply;
    std::atomic<float> fraction = 0;
    std::atomic<int64_t> size = 0;
    std::atomic<bool> isAborted = false;
    std::atomic<bool> isFinished = false;
    std::optional<OutsideWork> work{std::in_place};
};

/// Carries out any number of exchanges at once. Destroying it drops those under way.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();

    void Add(std::shared_ptr<WebTransfer> transfer);
    /// Has the thread look at the transfers' abort flags now.
    void Wake();

private:
    class Exchange;

    void Run();
    void StartWaiting();
    void FinishEnded();

    void* m_Multi = nullptr;
    std::mutex m_Mutex;
    std::vector<std::shared_ptr<WebTransfer>> m_Waiting;
    std::vector<std::unique_ptr<Exchange>> m_Running;
    std::atomic<bool> m_IsStopping = false;
    std::thread m_Thread;
};

}
