#pragma once

#include "minigames/host/minigame_data.h"
#include "minigames/host/minigame_info.h"
#include "minigames/host/minigame_medal_rewards.h"

namespace Ui {
class AddressableProgressContainer;
}

namespace Avatar {
struct AvatarAppearanceData;
}

namespace Minigames {

class MiniGameBase;
class MinigameCommonGUI;

/// Takes the player from an island into a minigame and back. It is loaded shortly after start-up
/// and then stays; what it knows of the latest visit lasts until the next launch.
class MiniGameManager : public Behaviour {
public:
    static constexpr std::string_view TemplateAddress = "minigames/host/minigame_manager";

    [[clang::no_destroy]] static inline constinit Event<> OnInitialized;
    /// When a launch has failed, and when the player is back on the island.
    [[clang::no_destroy]] static inline constinit Event<> OnMinigame_Finished;
    /// "_Easy", say. It serves one request for the leaderboard's id.
    static inline std::string LeaderboardSuffix;

    static void Initiailize();
    /// None until the manager has been loaded, and when its template failed to load.
    static Ref<MiniGameManager> Instance() { return _instance; }

    /// The caller has left the room. The island gives the picture and title of the way back.
    /// Without a manager, whose template failed to load, the launch fails and the island loads
    /// again.
    static void InitializeMiniGame(MiniGameType a_Type, World::IslandID a_LoadedFrom,
                                   const std::string& a_zoneLoadedFrom);
    static void InitializeMiniGame(MiniGameType a_Type, const std::string& a_LoadBackScene,
                                   Ref<Sprite> a_LoadBackSprite, const std::string& a_LoadBackName,
                                   const std::string& a_zoneLoadedFrom);
    /// Returns to the island. It follows the game's `QuitGame`.
    static void CloseMiniGame();
    /// Where the player reappears after the game, and on which scene that place lies.
    /// `whereThePlayerStood` keeps it also when the launch fails and the island reloads.
    static void KeepReturnPlace(Vector3 place, const std::string& scene, bool whereThePlayerStood);

    static Ref<MiniGameBase> GetCurrentMinigame() { return m_CurrentMinigame; }
    static MiniGameType GetCurrentMinigameType() { return m_CurrentMinigameType; }
    static const MinigameInfoData& GetCurrentMinigameData() { return m_CurrentMinigameData; }
    static Ref<MinigameCommonGUI> GetCommonGUI() { return m_CommonMinigameGUI; }
    static const std::string& GetIslandSceneName() { return m_sceneLoadedFrom; }
    static const std::string& GetIslandZoneName() { return m_zoneLoadedFrom; }
    static bool IsLoadingOutFromMinigame() { return isLoadingOutFromMinigame; }

    /// The key of a game's entry in "MinigameSaves".
    static std::string GetMinigameSaveID(MiniGameType type);
    static std::string GetMinigameSaveID();
    static std::string GetMinigameBrand(MiniGameType type);
    static std::string GetMinigameBrand();
    /// With `LeaderboardSuffix`, which this clears.
    static std::string GetMinigameLeaderboardID();
    /// The running game's reward row, doubled for the game of the day; all zero without a manager,
    /// whose table it is.
    static MinigameReward GetCurrentReward();

    // These report to analytics, and move the daily goals where the moment counts for one.
    static void LogMinigameLoad();
    static void LogMinigameStart();
    static void LogMinigameComplete();
    static void LogMinigameQuit();
    static void LogMinigameRestart();
    static void LogMinigameScore(int score);
    static void LogMinigameMedal(MinigameMedal medal);
    static void LogMingameTokensEarned(int tokens);
    static void LogMingameXPEarned(int xp);

    /// A game opened by itself, as a developer may open its scene, has no common interface: its
    /// round then ends without the result screen, and a quit needs no book advert first.
    static void ShowPostGameUI(const MinigameOutputData& result, Action<> replay, Action<> play,
                               Action<> quit);
    static void ShowBookAdUI(Action<> quit);
    /// Gives the running game an avatar inside the call. Should the player's appearance still be
    /// loading, the avatar takes it on when it arrives.
    void BuildPlayerAvatarNow();

    Ref<MinigameMedalRewards> m_MinigameMedalRewards;
    Ref<MinigameInfo> m_minigameInfo;

private:
    using LoadingHandle = std::shared_ptr<AddressableProgressContainer>;

    static void LoadAddressableData();
    static void OnTemplateLoaded(Ref<Template> loaded);
    void OnCreate() override;
    void OnDestroy() override;

    static void ReseedAsTheGameOpens(const std::string& scene, SceneMode mode);
    static void OnGameSceneLoaded(bool succeeded);
    /// Loads the island again; `whenBack` hears whether it loaded.
    static void OnLaunchFailed(Action<bool> whenBack);
    /// Where nothing else has told the player why the game did not open.
    static void TellTheGameCannotOpen(bool backOnTheIsland);
    static void OnSecondSceneLoaded();
    static bool InitializeFoundGame();
    void DoInitializeMiniGame(Ref<MiniGameBase> game, const MinigameInputData& savedData);

    /// The island that the player goes back to.
    static std::string ReturnScene();
    static void OnIslandLoaded(bool succeeded, LoadingHandle loadingScreen);
    Routine FinishWhenInRoom(LoadingHandle loadingScreen);
    void FinishReturn(const LoadingHandle& loadingScreen);

    void OnLocalAppearance(std::shared_ptr<Avatar::AvatarAppearanceData> appearance);
    /// It starts inactive.
    void InstantiatePlayerAvatarMesh();

    Ref<MinigameCommonGUI> m_CommonMinigameGUITemplate;
    Ref<Template> m_BlankAvatarMesh;
    std::shared_ptr<Avatar::AvatarAppearanceData> m_avatarApprearanceData;

    static inline Ref<MiniGameManager> _instance;
    static inline std::string m_returnPlaceScene;
    static inline bool m_returnPlaceStood = false;
    static inline Ref<MiniGameBase> m_CurrentMinigame;
    static inline Ref<MinigameCommonGUI> m_CommonMinigameGUI;
    static inline MinigameInputData m_CurrentMinigameInputData;
    static inline MiniGameType m_CurrentMinigameType{};
    static inline MinigameInfoData m_CurrentMinigameData;
    static inline bool isLoadingOutFromMinigame = false;
    static inline std::string m_sceneLoadedFrom;
    static inline std::string m_zoneLoadedFrom;
    static inline Ref<Sprite> m_LoadBackSprite;
    static inline std::string m_LoadBackName;

    LUM_TYPE(MiniGameManager)
};

}
