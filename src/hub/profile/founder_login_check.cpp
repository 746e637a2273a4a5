/*
 * Once the save system is ready, compares the server's time with a configured date and adds a
 * trophy if the date hasn't come yet. The subscription lives only while the behaviour is enabled.
 */
#include "backend/save/save_system.h"
#include "backend/server/r2u_server_manager.h"
#include "engine/engine.h"
#include "hub/progress/trophies/trophy_progress.h"

namespace Hub {

/// The first day on which a sign-in no longer makes a founder.
class FounderDate : public DataAsset {
public:
    DateTime GetFounderDateTime() const { return DateTime(m_Year, m_Month, m_Day); }

private:
    int m_Day = 1;
    int m_Month = 1;
    int m_Year = 2000;

    LUM_TYPE(FounderDate)
};

/// Awards the founder's trophy to whoever signs in before the founder date.
class FounderLoginCheck : public Behaviour {
    void OnEnable() override {
        SaveSystem::FireOnInitialised({this, &FounderLoginCheck::OnLoaded});
    }

    void OnDisable() override {
        // Has to name the same object and method as in OnEnable for the subscription to be found.
        SaveSystem::UnsubscribeFromFireOnInitialised({this, &FounderLoginCheck::OnLoaded});
    }

    void OnLoaded() { StartRoutine(CheckNextFrame()); }

    Routine CheckNextFrame() {
        co_await NextFrame();
        Log::Info("Checking founder Trophy");
        const std::shared_ptr<User> user = R2UServerManager::GetUser();
        // Uses the server's time, not the device clock. The comparison is strict, so the founder
        // date itself is already too late, and with no user nothing is awarded.
        if (user && user->ServerTimeNow() < m_FounderDate->GetFounderDateTime())
            TrophyProgress::Add("FOUNDER");
    }

    Ref<FounderDate> m_FounderDate;

    LUM_TYPE(FounderLoginCheck)
};

}

LUM_DESCRIBE(Hub::FounderDate, Engine::DataAsset, Fields(m_Day, m_Month, m_Year))
LUM_DESCRIBE(Hub::FounderLoginCheck, Engine::Behaviour, Fields(m_FounderDate))
