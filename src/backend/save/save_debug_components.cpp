// Components that a developer puts into a scene to try the save system. Only content names them.

#include "backend/server/r2u_server_manager.h"
#include "core/save/vyx_prefs.h"
#include "ui/developer/console/vyx_control_window.h"

namespace Backend {

/// Logs the signature of a list of values.
class ServerSecurityKeyDebug : public Behaviour {
    void DoCreateSecurityKey() {
        // The signed text has a colon after each value, so the list can be given as one.
        const std::string joined = fmt::to_string(fmt::join(m_SecurityValuesToCheck, ":"));
        Log::Error("Security Key is:\n{}", R2UServerManager::GetSecurityKey(
                                               std::initializer_list<std::string_view>{joined}));
    }

    std::vector<std::string> m_SecurityValuesToCheck;

    LUM_TYPE(ServerSecurityKeyDebug)
};

/// Puts buttons into the cheats menu that set, delete and read one key.
class TestSaveSystem : public Behaviour {
    void OnCreate() override {
        vyxCheatsMenu::AddButton({this, &TestSaveSystem::SetTestData}, "Add Test Data");
        vyxCheatsMenu::AddButton({this, &TestSaveSystem::DeleteTestData}, "Delete Test Data");
        vyxCheatsMenu::AddButton({this, &TestSaveSystem::RetrieveTestData}, "Retrieve Test Data");
    }

    void SetTestData() {
        Log::Warning("[Save System Test] Setting {0} key with value {1}", m_TestKey, m_TestValue);
        vyxPrefs::Set(m_TestKey, m_TestValue);
    }

    void DeleteTestData() {
        Log::Warning("[Save System Test] Deleting key {0}", m_TestKey);
        vyxPrefs::DeleteKey(m_TestKey);
    }

    void RetrieveTestData() {
        Log::Warning("[Save System Test] Retrieving {0} key. Value should be {1}", m_TestKey,
                     m_TestValue);
        if (vyxPrefs::HasKey(m_TestKey))
            Log::Warning("[Save System Test] Retrieved key {0} has value of {1}", m_TestKey,
                         vyxPrefs::GetValue<float>(m_TestKey));
        else
            Log::Warning("[Save System Test] Key doesn't exist in Save System");
    }

    std::string m_TestKey = "deleteTest";
    float m_TestValue = 8745235;

    LUM_TYPE(TestSaveSystem)
};

}

LUM_DESCRIBE(Backend::ServerSecurityKeyDebug, Engine::Behaviour, Fields(m_SecurityValuesToCheck),
             Methods(DoCreateSecurityKey))
LUM_DESCRIBE(Backend::TestSaveSystem, Engine::Behaviour, Fields(m_TestKey, m_TestValue),
             Methods(SetTestData, DeleteTestData, RetrieveTestData))
