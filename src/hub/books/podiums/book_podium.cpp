/*
 * Handles the book podiums of an island: which list and cover each one has, and what a tap on it
 * does. BookPodiumLocation builds the list key and fetches covers through static state shared by
 * all podiums: first the metadata, then one image per podium, with a cap on parallel requests.
 * BookPodiumV2 takes its key from the nearest location, and at a tap it fills the static fields of
 * the screen and its panels, opens the screen and counts trophies and goals. The simpler props
 * only run their events or open the screen at a fixed tab.
 */
#include "hub/books/podiums/book_podium.h"

#include "backend/requests/world/content_requests.h"
#include "backend/requests/world/media_requests.h"
#include "backend/server/ombrin_server_settings.h"
#include "core/events/static_component_events.h"
#include "engine/base/text.h"
#include "engine/object/record_json.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "hub/books/books_controller.h"
#include "hub/books/panels/podium_panels.h"
#include "hub/books/screens/book_card.h"
#include "hub/books/screens/podium_screen.h"
#include "hub/progress/daily_goals/daily_goals_manager.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "ui/events/vyx_event.h"
#include "world/interaction/player_interactable.h"
#include "world/player/island_player.h"
#include "world/session/island_model.h"

LUM_DESCRIBE_RECORD(Hub::BookPodiumInfo, Fields(PodiumKey, CoverImagePath))
LUM_DESCRIBE_RECORD(Hub::BookPodiums, Fields(Podiums))
LUM_DESCRIBE_RECORD(Hub::BookGoal, Fields(GoalID, ISBNs))
LUM_DESCRIBE(Hub::BookPodiumLocation, Engine::Behaviour,
             Fields(m_FeaturedPodium, m_PodiumBrand, m_PodiumLocation, m_BooklistKeyOverride,
                    m_BookCoverRenderer))
LUM_DESCRIBE(Hub::BookPodiumV2, Engine::Behaviour,
             Fields(m_OpenUIEvent, m_zoneEvar, m_FeaturedBookPodium, m_BooklistHeading,
                    m_BookListKeyList, m_AuthorData, m_VideoData, m_PodiumDailyGoal, m_DailyGoals,
                    OnClickEvents, m_Interactable),
             Watched(m_isFirstInteractionThisScene), Methods(OnClick, RegisterBookLists))
LUM_DESCRIBE(Hub::BookPodium, Engine::Behaviour, Fields(OnClickEvents, m_Interactable),
             Methods(OnClick))
LUM_DESCRIBE(Hub::PodiumTabProp, Engine::Behaviour, Fields(m_OpenUIEvent, m_Interactable))
LUM_DESCRIBE(Hub::BookPodium_BookClub, Hub::PodiumTabProp)
LUM_DESCRIBE(Hub::Library, Hub::PodiumTabProp)

namespace Hub {

using namespace Backend;
using World::IslandID;

namespace {

// Matched as a part of the object's name, so a name with a prefix or a number after it still
// counts.
constexpr std::string_view CoverRendererName = "PodiumBrandingBook";

/// The islands whose podiums belong to a brand; the brand's code is the island's name.
constexpr IslandID BrandIslands[] = {IslandID::BRKW, IslandID::ZQVU, IslandID::SKRL,
                                     IslandID::TLMR, IslandID::VRNA, IslandID::PLST};

// A target set in the fields wins; otherwise the one on the prop's own object is used. The result
// can be null, which is why the callers check it before they add or remove listeners.
Ref<World::PlayerInteractable> TapTargetOf(const Behaviour& prop,
                                           Ref<World::PlayerInteractable> set) {
    return set ? set : prop.GetComponent<World::PlayerInteractable>();
}

// The cover requests are static and have no object of their own to run routines on, so they borrow
// this shared one.
Ref<Core::StaticComponentEvents> Runner() {
    return Core::StaticComponentEvents::Instance();
}

}

// For location FEAT.A and version 7, a featured podium gets BookList_FEAT.A_7 and any other gets
// BookList_FEAT.A. An empty version still leaves the last underscore on a featured key.
std::string BookPodiumLocation::GetBooklistKey(const std::string& locationKey,
                                               const std::string& version, bool featured) {
    return featured ? "BookList_" + locationKey + "_" + version : "BookList_" + locationKey;
}

std::string BookPodiumLocation::BooklistKey() const {
    // The override is used whole: neither the prefix nor the version is added to it.
    if (!m_BooklistKeyOverride.empty())
        return m_BooklistKeyOverride;
    const Ref<OmbrinServerSettings> settings = OmbrinServerSettings::Instance();
    return GetBooklistKey(LocationKey(), settings ? settings->BooklistVersion() : "",
                          m_FeaturedPodium);
}

void BookPodiumLocation::OnCreate() {
    if (!m_BookCoverRenderer)
        for (const Ref<MeshRenderer>& renderer :
             GetObject()->GetComponentsInChildren<MeshRenderer>())
            if (Strings::Contains(renderer->GetObject()->GetName(), CoverRendererName)) {
                // The first match in the search order is kept, even if several renderers carry the
                // name.
                m_BookCoverRenderer = renderer;
                break;
            }
    if (!m_BookCoverRenderer) {
        Log::Warning("[BookPodiumLocation] Could not find book renderer for podium '{}'; will not "
                     "be able to change cover.",
                     LocationKey());
        // Without a renderer there is nothing to put a cover on, so no request is made.
        return;
    }
    RequestBookCover(LocationKey(), {this, &BookPodiumLocation::ShowCover});
}

// A null cover means none is known, and the model then keeps the texture it came with.
void BookPodiumLocation::ShowCover(Ref<Texture> cover) {
    if (cover && m_BookCoverRenderer)
        m_BookCoverRenderer->GetMaterial()->SetTexture(cover);
}

void BookPodiumLocation::RequestBookCover(const std::string& locationKey,
                                          Action<Ref<Texture>> callback) {
    Runner()->StartRoutine(RequestBookCover_Routine(locationKey, std::move(callback)));
}

// Answers from the cache where it can and otherwise leaves the answer to HandlePodiumInfo. The
// parameters are values because the routine can wait over many frames, long after its caller has
// returned.
Routine BookPodiumLocation::RequestBookCover_Routine(std::string locationKey,
                                                     Action<Ref<Texture>> callback) {
    if (!m_BookPodiums) {
        // Only the first routine to get here sends the request. Podiums created in the meantime
        // find the flag set and wait for the same reply.
        if (!m_IsFetchingBookMetadata)
            RequestPodiumMetadata({});
        while (m_IsFetchingBookMetadata)
            co_await NextFrame();
        // The wait also ends when the fetch failed, so the result is checked again before it is
        // used.
        if (!m_BookPodiums)
            co_return callback(nullptr);
    }
    // A stored null is an answer too: it ends the request here without another search or download.
    if (const auto cached = m_BookCovers.find(locationKey); cached != m_BookCovers.end())
        co_return callback(cached->second);
    const auto& podiums = m_BookPodiums->Podiums;
    const auto info = std::ranges::find(podiums, locationKey, &BookPodiumInfo::PodiumKey);
    if (info == podiums.end() || info->CoverImagePath.empty()) {
        m_BookCovers[locationKey] = nullptr;
        co_return callback(nullptr);
    }
    // The entry is copied into the routine, which may wait for a free slot before it uses it.
    Runner()->StartRoutine(HandlePodiumInfo(*info, callback));
}

void BookPodiumLocation::RequestPodiumMetadata(Action<const std::optional<BookPodiums>&> callback) {
    // Raised before the request goes out, so that cover requests made before the reply wait
    // instead of sending their own.
    m_IsFetchingBookMetadata = true;
    const auto read = [callback](const ServerRequest&, const ServerResponse& response) {
        // Cleared ahead of every return below. If a failure path left it set, the routines waiting
        // in RequestBookCover_Routine would never go on.
        m_IsFetchingBookMetadata = false;
        const auto* reply = response->As<HttpServerResponse_Metadata_GetMetadata>();
        if (!reply) {
            Log::Error("[BookPodiumLocation] Failed to fetch podium metadata. \n{}",
                       response->Error);
            return callback(std::nullopt);
        }
        // An empty reply leaves m_BookPodiums unset, so a later cover request asks the server
        // again.
        if (reply->Models.empty())
            return callback(std::nullopt);
        m_BookPodiums = TryFromJson<BookPodiums>(reply->Models.front().value);
        if (!m_BookPodiums)
            Log::Error("[BookPodiumLocation] Failed to decode podium info from metadata.");
        callback(m_BookPodiums);
    };
    SendRequest<HttpServerRequest_Metadata_GetMetadata>({Forever, read},
                                                        std::string(PODIUM_METADATA_KEY));
}

Routine BookPodiumLocation::HandlePodiumInfo(BookPodiumInfo info, Action<Ref<Texture>> callback) {
    // With two requests running, a third cover looks again every half second until one of them has
    // ended.
    while (m_NumActiveHttpRequests >= MAX_SIMULTANEOUS_HTTP_REQUESTS)
        co_await Seconds(CoverWaitSeconds);
    // Nothing suspends between the check and this line, so a routine that saw a free slot has
    // taken it before another routine on the same thread can look.
    ++m_NumActiveHttpRequests;
    // The reply can come after this routine has finished, so the handler captures its own copy of
    // the key.
    const std::string key = info.PodiumKey;
    const auto read = [key, callback](const ServerRequest&, const ServerResponse& response) {
        // The slot is given back before the result is looked at, so a failed download frees it as
        // well. Two slots lost this way would block all later covers.
        --m_NumActiveHttpRequests;
        const auto* reply = response->As<HttpServerResponse_GetImage>();
        if (!reply || !reply->Image) {
            Log::Error("[BookPodiumLocation] Failed to fetch cover for podium '{}'. \n{}", key,
                       response->Error);
            // A failed download is stored like a podium without a cover, so later requests for
            // this key get null at once.
            m_BookCovers[key] = nullptr;
            return callback(nullptr);
        }
        m_BookCovers[key] = reply->Image;
        callback(reply->Image);
    };
    SendRequest<HttpServerRequest_GetImage>({Forever, read}, info.CoverImagePath, true, CoverSize,
                                            CoverSize);
}

// Compares the active scene with the scene name of each brand island and returns the name of the
// matching enum value, such as BRKW. On any other island the result is empty.
std::string BookPodiumV2::BrandCodeOfActiveIsland() {
    const std::string scene = Scenes::GetActive()->GetName();
    for (const IslandID island : BrandIslands)
        if (World::IslandModelList::GetIslandSceneName(island) == scene)
            return std::string(EnumName(island));
    return {};
}

void BookPodiumV2::OnCreate() {
    m_Interactable = TapTargetOf(*this, m_Interactable);
}

void BookPodiumV2::OnEnable() {
    if (m_Interactable)
        m_Interactable->OnInteract_NoParam.Add(this, &BookPodiumV2::OnClick);
}

void BookPodiumV2::OnStart() {
    Ref<SceneObject> object = GetObject();
    // The search starts at the podium's own object and climbs, so the nearest location wins. The
    // cap of 6 covers the object and five ancestors.
    for (int searched = 0; object && searched < PODIUM_LOCATION_PARENT_SEARCH_CAP; ++searched) {
        if (const Ref<BookPodiumLocation> location = object->GetComponent<BookPodiumLocation>()) {
            m_PodiumLocation = location;
            // The location's key replaces whatever list keys were set in the fields; without a
            // location those stay in use.
            m_BookListKeyList = {location->BooklistKey()};
            return;
        }
        object = object->GetParent();
    }
}

void BookPodiumV2::OnDisable() {
    if (m_Interactable)
        m_Interactable->OnInteract_NoParam.RemoveAllOf(this);
    OnClickEvents.RemoveAll();
}

// The read listener stays through disabling, since OnClick adds it only once, and is dropped here.
void BookPodiumV2::OnDestroy() {
    BookPodium_BookInfo::OnBookRead.RemoveAllOf(this);
}

void BookPodiumV2::RegisterBookLists() {
    for (const std::string& key : m_BookListKeyList)
        BooksController::Instance()->RegisterBookList(key);
}

// The static fields must be filled before m_OpenUIEvent fires, because the panels read them when
// they are enabled. A field set later would show the previous podium's content.
void BookPodiumV2::OnClick() {
    RegisterBookLists();
    Play_BookPodium_UIScreen::SetTabToInitialiseTo(Play_BookPodium_UIScreen::Tab::Books);
    BookPodium_Books::CurrentBookLists = m_BookListKeyList;
    BookPodium_Authors::Authors = m_AuthorData;
    // A podium without video data sets an empty list, which clears the videos of the podium opened
    // before it.
    BookPodium_Videos::Videos = m_VideoData ? m_VideoData->Videos() : std::vector<Video>();
    Play_BookPodium_UIScreen::SetPageZones(m_zoneEvar);
    Play_BookPodium_UIScreen::FeaturedBookPodium = m_FeaturedBookPodium;
    BookPodium_Books::BooklistHeading = m_BooklistHeading;
    Play_BookPodium_UIScreen::CurrentBrandID = BrandCodeOfActiveIsland();
    Play_BookPodium_UIScreen::CurrentPodium = this;
    // Once for the podium's life: a listener added at every tap would pile up, and outlive it.
    if (!std::exchange(m_IsListeningForReads, true))
        BookPodium_BookInfo::OnBookRead.Add(this, &BookPodiumV2::OnBookRead);
    if (m_OpenUIEvent)
        m_OpenUIEvent->FireEvent(this);
    OnClickEvents();
    // The exchange returns the old value and clears the flag, so only the first tap on this podium
    // reaches the trophy.
    if (std::exchange(m_isFirstInteractionThisScene, false))
        TrophyProgress::Add("FIRST_BOOK_PODIUM");
    // Each podium counts once a day, by its scene, its name and where it stands. The key is kept
    // in the day's save, so a podium that a later version moves counts once more on the day of
    // the update only.
    const Vector3 place = GetObject()->GetPosition();
    // A podium named Stand in scene Plaza at (1.26, 0, -3) gives "Plaza_Stand (1.3, 0.0, -3.0)".
    // The position tells apart podiums that share a name.
    const std::string progressId =
        fmt::format("{}_{} ({:.1f}, {:.1f}, {:.1f})", GetObject()->GetScene()->GetName(),
                    GetObject()->GetName(), place.x, place.y, place.z);
    DailyGoalsManager::AddUnique("BOOK_PODIUMS_8", progressId);
    if (!m_PodiumDailyGoal.empty())
        DailyGoalsManager::AddUnique(m_PodiumDailyGoal, progressId);
}

// Every podium tapped so far is still listening, so those that did not open the screen last must
// ignore the read.
void BookPodiumV2::OnBookRead(const std::string& isbn) {
    if (Play_BookPodium_UIScreen::CurrentPodium != this)
        return;
    // A goal with an empty ISBN list counts any book; one that lists two ISBNs ignores a third.
    // The ISBN is passed as the unique part, so the count goes by book and not by podium.
    for (const BookGoal& goal : m_DailyGoals)
        if (!goal.GoalID.empty() && (goal.ISBNs.empty() || std::ranges::count(goal.ISBNs, isbn)))
            DailyGoalsManager::AddUnique(goal.GoalID, isbn);
}

void BookPodium::OnCreate() {
    m_Interactable = TapTargetOf(*this, m_Interactable);
}

void BookPodium::OnEnable() {
    if (m_Interactable)
        m_Interactable->OnInteract_NoParam.Add(this, &BookPodium::OnClick);
}

void BookPodium::OnDisable() {
    if (m_Interactable)
        m_Interactable->OnInteract_NoParam.RemoveAllOf(this);
}

void BookPodium::OnClick() {
    OnClickEvents();
}

void PodiumTabProp::OnCreate() {
    m_Interactable = TapTargetOf(*this, m_Interactable);
}

void PodiumTabProp::OnEnable() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.Add(this, &PodiumTabProp::OnInteract);
}

void PodiumTabProp::OnDisable() {
    if (m_Interactable)
        m_Interactable->OnInteract_PlayerParam.RemoveAllOf(this);
}

void PodiumTabProp::OnInteract(Ref<World::IslandPlayer> player) {
    // The interaction also names the player who made it, and only the one owned by this client may
    // open the screen here.
    if (!player || !player->IsLocallyOwned())
        return;
    // Set before the event, so that the screen finds its tab when it opens.
    Play_BookPodium_UIScreen::SetTabToInitialiseTo(m_TabToOpen);
    if (m_OpenUIEvent)
        m_OpenUIEvent->FireEvent(this);
}

}
