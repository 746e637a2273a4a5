#include "engine/base/outside_work.h"

namespace Engine {

namespace {

constexpr std::chrono::microseconds PollInterval{100};

struct Ledger {
    std::atomic<int> count = 0;
    std::mutex probesLock;
    std::vector<const OutsideWork::Probe*> probes;
};

/// Never destroyed, as a thread may finish its work while the program exits.
Ledger& TheLedger() {
    static Ledger* ledger = new Ledger;
    return *ledger;
}

}

OutsideWork::OutsideWork() {
    ++TheLedger().count;
}

OutsideWork::~OutsideWork() {
    --TheLedger().count;
}

OutsideWork::Probe::Probe(std::function<bool()> isBusy) : m_IsBusy(std::move(isBusy)) {
    const std::lock_guard lock(TheLedger().probesLock);
    TheLedger().probes.push_back(this);
}

OutsideWork::Probe::~Probe() {
    const std::lock_guard lock(TheLedger().probesLock);
    std::erase(TheLedger().probes, this);
}

bool OutsideWork::IsInFlight() {
    Ledger& ledger = TheLedger();
    const std::lock_guard lock(ledger.probesLock);
    // The count is read on both sides, as work may pass between a probe and a mark meanwhile.
    return ledger.count > 0 || std::ranges::any_of(ledger.probes, &Probe::IsBusy) ||
           ledger.count > 0;
}

bool OutsideWork::WaitUntilDone(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (IsInFlight()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

}
