#pragma once

#include "floors.h"
#include "minigames/host/mini_game_type.h"

#include <cstdint>
#include <string>

namespace Avatar {
struct StoreItem;
enum class AVATARPIECE;
}

namespace Network {
enum class MapGameType : uint8_t;
}

/// One function for each moment that is reported. The texts are what reports are counted by, so
/// their odd spellings and spaces must stay. A report from an island, zone or game that the tables
/// in content/hub/analytics do not list is dropped with a warning.
namespace Hub::AdobeAnalyticsActions {

// Start-up and accounts

void OnAppLaunchAttempt();
void OnAppLaunchSuccess();
void OnPlayGuest();
void OnPlayRegistered();
void OnRegisterAccountStart();
void OnRegisterAccountComplete();
void OnGuestTransfer(const std::string& a_location);
void OnEvents_Join_FromMainMenu_RegistrationStart();
void OnEvents_Join_FromMainMenu_RegistrationComplete();

// Travel from a menu

/// Takes the name as it is to be reported, not a scene name.
void OnWorldMapIslandOpen(const std::string& a_island);
void OnExternalLink(const std::string& a_uiLocation, const std::string& a_linkedGame);
void OnTravelToHomeIsland();
void OnEvents_Join_FromMainMenu();
void OnEvents_Join_FromInGameNotification();
void OnEvents_Join_FromEventsCalendar();

// The newsfeed and the comic club

void OnNewsfeedTabOpen(const std::string& a_tabToOpen);
void OnNewsfeedTextPostSubmit(const std::string& a_postType);
void OnNewsfeedComicPostSubmit();
void OnNewsfeedCommentSubmit();
void OnNewsfeedBrandWatchReadALoadVideo(const std::string& a_videoName);
void OnTabbetComicClubLaunch();
void OnWCCWatchPOI();
void OnWCCJoinPOI();
void OnWCCCreatePOI();
void OnWCCOpenedNewsfeed();
void OnWCCPostedComic();

// The picture scanner

void OnARScanLaunched();
void OnImageScanSuccessfull(const std::string& a_itemName);
void OnImageScanFail(const std::string& failReason);
void OnImageScanReward(const std::string& a_itemReward);

// Menus and screens

void OnMenuOpen(const std::string& a_menuEVar);
void OnMenuClose(const std::string& a_menuEVar);
void OnOpenProfileTab(const std::string& a_evarTab);
void OnLibraryOpened();
void OnLibraryClosed();
void OnSelfieLaunch();
void OnEnterFurnishingMode();
void OnVideoInteractblePlayed(const std::string& videoId, const std::string& a_URL);

// Friends and progress

void OnFriendRequestSent();
void OnFriendRequestAccepted();
void OnLevelUp();
void OnTrophyEarned(const std::string& a_trophyName);
void OnDailyGoalComplete(const std::string& a_GoalType, const std::string& a_Difficulty);

// Chat

void OnToggleChatEnabled(bool a_Enabled);
void OnChatLaunched();
void OnChatMessageSent();
void OnEvents_ChatMessageSent();
void OnChatMessagePosted();

// Islands. Here and below, `a_Island` is a scene name, and a zone may be empty.

void OnEnteredIsland(const std::string& a_Island);
void OnLeftIsland(const std::string& a_Island);
void OnEnteredZone(const std::string& a_Island, const std::string& a_Zone);
void OnLeftZone(const std::string& a_Island, const std::string& a_Zone);
void OnNPCInteract(const std::string& a_Island, const std::string& a_NPCName, bool isFeaturedBook,
                   const std::string& a_zone);

// Map games

void OnEnrolMapGame(const std::string& a_Island, MapGameType a_mapGame);
void OnMapGameComplete(const std::string& a_Island, MapGameType a_mapGame);
void OnMapGameTokensEarned(int a_tokenGiven, const std::string& a_Island, MapGameType a_mapGame);
void OnMapGameXPEarned(int a_xpGiven, const std::string& a_Island, MapGameType a_mapGame);
void OnWorldEventLaunchedFromMenu(const std::string& a_Island, MapGameType a_mapGame);

// Minigames

/// Set by the games menu; the next `OnMinigameLaunch` says so and clears it.
inline bool OnMinigameLaunch_FromGamesMenu = false;

void OnMinigameLaunch(const std::string& a_Island, Minigames::MiniGameType a_minigame,
                      const std::string& a_zone);
void OnMinigameStart(const std::string& a_Island, Minigames::MiniGameType a_minigame,
                     const std::string& a_zone);
void OnMinigameComplete(const std::string& a_Island, Minigames::MiniGameType a_minigame,
                        const std::string& a_zone);
void OnMinigameQuit(const std::string& a_Island, Minigames::MiniGameType a_minigame,
                    const std::string& a_zone);
void OnMinigameRestart(const std::string& a_Island, Minigames::MiniGameType a_minigame,
                       const std::string& a_zone);
/// No variable carries the score itself.
void LogMinigameScore(int a_score, const std::string& a_Island, Minigames::MiniGameType a_minigame,
                      const std::string& a_zone);
void LogMinigameMedal(Minigames::MinigameMedal a_medal, const std::string& a_Island,
                      Minigames::MiniGameType a_minigame, const std::string& a_zone);
void LogMinigameTokens(int a_tokens, const std::string& a_Island,
                       Minigames::MiniGameType a_minigame, const std::string& a_zone);
void LogMinigameXP(int a_XP, const std::string& a_Island, Minigames::MiniGameType a_minigame,
                   const std::string& a_zone);

// Podiums and books

void OnPodiumOpened(const std::string& a_Island, bool a_FeaturedBookPodium,
                    const std::string& a_Zone);
void OnPodiumClosed(const std::string& a_Island, bool a_FeaturedBookPodium,
                    const std::string& a_Zone);
void OnBookTabOpened(const std::string& a_Island, const std::string& a_zone);
void OnVideoTabOpened(const std::string& a_Island, const std::string& a_zone);
void OnAuthorTabOpened(const std::string& a_Island, const std::string& a_zone);
void OnWebsiteTabOpened(const std::string& a_Island, const std::string& a_zone);
void OnBookPodiumVideoPlay(const std::string& a_Island, const std::string& a_VideoName,
                           const std::string& a_Zone);
void OnBookPodiumVideoComplete(const std::string& a_Island, const std::string& a_VideoName,
                               const std::string& a_Zone);
void OnBookReadExcerpt(const std::string& a_Island, const std::string& a_actionLocation,
                       const std::string& a_evarlocation, const std::string& a_bookname);
void OnBookAudioExcerpt(const std::string& a_Island, const std::string& a_actionLocation,
                        const std::string& a_evarlocation, const std::string& a_bookname);
void OnBookAudioExcerptReward(const std::string& a_Island, const std::string& a_actionLocation,
                              const std::string& a_evarlocation, const std::string& a_bookname);
void OnInfoPodiumLaunch(const std::string& a_Island, const std::string& a_exhibitName);
void OnEBookRead(const std::string& a_bookTitle);
void OnBookBoxLaunch(const std::string& a_grade, const std::string& a_Island);
void OnBookBoxStart(const std::string& a_Island);
void OnBookBoxComplete(const std::string& a_Island);

// Summer reading and the frozen festival

void OnSRCCheckIn();
void OnSRCReportDownloaded();
void OnSRCBookTitleEntered(const std::string& a_BookTitle);
void OnSRCMinutesReadEntered(int a_minutesRead);
void OnSRCReadingStreak(int a_streaks);
void OnFrozenFestivalCheckIn();
void OnFrozenFestivalCheckInNumber(int a_CheckInNumber);
void OnFrozenFestivalScavengerHuntCompleted();
void OnFrozenFestivalPodiumOpened();
void OnFrozenFestivalReadExcerpt(const std::string& a_BookTitle);
void OnFrozenFestivalAudioExcerpt(const std::string& a_BookTitle);

// The store and the avatar

/// Empty for a category that is no store.
std::string GetStoreTitle(const std::string& category);
void OnStoreOpened(const std::string& a_Island, const std::string& a_Category);
void OnStoreClosed(const std::string& a_Island, const std::string& a_Category);
void OnStoreItemPurchased(const std::string& a_Island, const std::string& a_Category,
                          const Avatar::StoreItem& a_Item);
void OnFreeItemReceived(const std::string& a_ItemID);
void LogItemEquipped(const Avatar::StoreItem& a_clothingPiece);
void LogCustomizationEquipped(Avatar::AVATARPIECE a_type, const std::string& a_name);

// Moments that the game announces, and that are deliberately not reported

inline void OnNewsfeedBrandFilterActive(const std::string& a_filter) {}
inline void OnPictureTaken() {}
inline void OnLoadScreenStart() {}
inline void OnLoadScreenEnd() {}

}
