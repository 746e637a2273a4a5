#pragma once

#include "backend/requests/server_callback.h"
#include "backend/save/save_state.h"
#include "core/save/vyx_save_parser.h"

namespace Backend {

/// The panel that offers a way on when the player's data could not be loaded.
class ILoadDataErrorPanel {
public:
    enum class Result { TryAgain, WipeData };

    /// The save system sets it; the panel calls it with the player's choice.
    Action<Result> m_OnResult_Returned;

protected:
    virtual ~ILoadDataErrorPanel() = default;
};

/// Decides where the keys of `vyxPrefs` live: in a file for a guest, and one record a key on the
/// server for a registered player. It keeps the store locked until the player's data is there.
class SaveSystem final : public ISaveSystemHandler, public Tracked {
public:
    /// Opens the panel and puts it into its argument.
    using PanelProvider = Action<Ref<ILoadDataErrorPanel>&>;

    static constexpr const char* m_saveName = "profileData";
    static constexpr const char* m_Brand = "LMTR";

    /// When a guest's data has reached their new account.
    [[clang::no_destroy]] static inline constinit Event<> OnGuestTransferred;

    /// Stays true after a logout, until the next account's load begins.
    static bool IsInitialLoadComplete() { return !m_IsInitialLoad; }
    /// Runs `a_Method` after every completed load, and now if there has been one. Never twice a
    /// load.
    static void FireOnInitialised(const Action<>& a_Method);
    static void UnsubscribeFromFireOnInitialised(const Action<>& a_method) {
        InitialLoadCompleteEvent.Remove(a_method);
    }
    static void SubscribeToProvideLoginErrorPanelRequest(const PanelProvider& a_Provider);
    static void UnsubscribeToProvideLoginErrorPanelRequest(const PanelProvider& a_Provider);
    static void DeleteSaveFile();

    bool UseOverrideSaveSystem() const override { return true; }
    void Initialise() override;

private:
    using StatePointer = std::shared_ptr<SaveState>;

    /// Whose data the store holds or is waiting for.
    enum class Owner { Nobody, Guest, Account };

    struct ServerDataRequest {
        ServerRequest Request;
        double RequestTime = -1;
        int Attempt = 0;
    };

    /// A guest's data on its way to their new account. The guest's file is kept up to date until
    /// all of it has arrived, so that a later run can take the move up again.
    struct Migration : Tracked {
        double startTime = 0;
        bool areTokensMoved = false;
        /// None while the transfer is under way.
        std::optional<double> nextTransferTime = 0;
    };

    void OnLoginSuccess();
    void OnUpdate();
    void OnApplicationPaused(bool paused);
    void OnApplicationFocus(bool focused);
    void ResetSaveSystem();

    void LoadData();
    void LoadDataFromServer();
    void HandleLoadDataFromServerResponse(const ServerRequest& a_Request,
                                          const ServerResponse& a_Response);
    void StoreLoadedValue(const std::string& name, const std::string& json);
    void RetryLoadOrAsk();
    void CompleteInitialLoad();
    void FireCompleteLoadEvent();
    void LaunchLoginErrorPanel();
    void OnLoadDataErrorPanelResult_Returned(ILoadDataErrorPanel::Result a_Result);
    static void OpenWaitingPanel();

    StatePointer FindOrAddState(const std::string& key);
    void OnSetData(const std::string& a_key, const Value& a_object, const std::any& a_CustomData);
    void OnDeleteKey(const std::string& key);
    void SaveDataImmediately();
    void SaveData(const std::vector<StatePointer>& states);
    bool WriteSaveFile();
    void SaveDataToServer(const StatePointer& state);
    void HandleSaveDataResponse(const StatePointer& state, const HttpServerResponse& a_Response);

    void MigrateSaveToFullAccount();
    void UpdateMigration();
    void FinishMigration();

    [[clang::no_destroy]] static inline constinit Event<> InitialLoadCompleteEvent;
    static inline bool m_IsInitialLoad = true;
    static inline PanelProvider m_OnRequestLoadDataErrorPanel;
    static inline bool m_HasRequestedLoadDataErrorPanel = false;
    /// The answer for a panel that has no provider yet.
    static inline Action<ILoadDataErrorPanel::Result> m_OnRequestLoadDataErrorPanelCache;

    /// Whether the events that last the run hear this already.
    bool m_IsListening = false;
    Owner m_Owner = Owner::Nobody;
    OrderedMap<std::string, StatePointer> m_saveTracker;
    /// A map in the save can change without a set, so a file that was ever touched is written at
    /// every pause and at the end.
    bool m_HasSaveBeenTouched = false;
    vyxSaveParser::SavePointer m_saveFileRef;
    std::optional<ServerDataRequest> m_LoadDataRequest;
    std::optional<Migration> m_Migration;
};

}
