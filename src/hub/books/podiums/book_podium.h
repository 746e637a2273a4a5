#pragma once

#include "hub/books/podiums/book_assets.h"
#include "hub/books/screens/podium_screen.h"
#include "world/stands/link_props.h"

namespace Engine {
class MeshRenderer;
class Texture;
}

namespace Ui {
class vyxEvent;
}

namespace World {
class IslandPlayer;
class PlayerInteractable;
}

namespace Hub {

/// The cover that one podium wears.
struct BookPodiumInfo {
    std::string PodiumKey;
    /// Under the storage base; empty for none.
    std::string CoverImagePath;

    LUM_RECORD(BookPodiumInfo)
};

/// The covers of all podiums, kept on the server as one metadata item.
struct BookPodiums {
    std::vector<BookPodiumInfo> Podiums;

    LUM_RECORD(BookPodiums)
};

/// Which list a podium shows, and which cover its model wears. The covers of all podiums are
/// fetched once a run, two at a time.
class BookPodiumLocation : public Behaviour {
public:
    static constexpr std::string_view PODIUM_METADATA_KEY = "BookPodiumInfo";
    static constexpr int MAX_SIMULTANEOUS_HTTP_REQUESTS = 2;
    static constexpr float CoverWaitSeconds = 0.5f;
    static constexpr int CoverSize = 512;

    std::string LocationKey() const { return m_PodiumBrand + "." + m_PodiumLocation; }
    std::string BooklistKey() const;
    static std::string GetBooklistKey(const std::string& locationKey, const std::string& version,
                                      bool featured);
    /// The callback hears the podium's cover once it is known; none for a podium without one.
    static void RequestBookCover(const std::string& locationKey, Action<Ref<Texture>> callback);
    static void RequestPodiumMetadata(Action<const std::optional<BookPodiums>&> callback);

private:
    void OnCreate() override;
    void ShowCover(Ref<Texture> cover);
    static Routine RequestBookCover_Routine(std::string locationKey, Action<Ref<Texture>> callback);
    static Routine HandlePodiumInfo(BookPodiumInfo info, Action<Ref<Texture>> callback);

    bool m_FeaturedPodium = true;
    std::string m_PodiumBrand = "FEAT";
    std::string m_PodiumLocation = "A";
    std::string m_BooklistKeyOverride;
    Ref<MeshRenderer> m_BookCoverRenderer;

    static inline bool m_IsFetchingBookMetadata = false;
    static inline std::optional<BookPodiums> m_BookPodiums;
    /// None marks a podium without a cover.
    static inline std::map<std::string, Ref<Texture>> m_BookCovers;
    static inline int m_NumActiveHttpRequests = 0;

    LUM_TYPE(BookPodiumLocation)
};

/// Books that count a daily goal when read at a podium; any book when the list is empty.
struct BookGoal {
    std::string GoalID;
    std::vector<std::string> ISBNs;

    LUM_RECORD(BookGoal)
};

/// A podium's tap: it fills the podium screen with its lists, authors and videos, opens it and
/// counts the podium's trophy and goals.
class BookPodiumV2 : public Behaviour, public World::IBookPodium {
public:
    /// Objects searched for the podium's location: its own and its ancestors'.
    static constexpr int PODIUM_LOCATION_PARENT_SEARCH_CAP = 6;

    void RegisterBookLists();
    void OnClick();
    void OnBookRead(const std::string& isbn);
    Ref<World::PlayerInteractable> GetInteractable() const override { return m_Interactable; }
    const std::vector<std::string>& BookListKeys() const { return m_BookListKeyList; }

    static std::string BrandCodeOfActiveIsland();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Ui::vyxEvent> m_OpenUIEvent;
    std::string m_zoneEvar;
    bool m_FeaturedBookPodium = false;
    std::string m_BooklistHeading;
    std::vector<std::string> m_BookListKeyList;
    std::vector<Ref<AuthorData>> m_AuthorData;
    Ref<VideoData> m_VideoData;
    std::string m_PodiumDailyGoal;
    std::vector<BookGoal> m_DailyGoals;
    Event<> OnClickEvents;
    Ref<BookPodiumLocation> m_PodiumLocation;
    Ref<World::PlayerInteractable> m_Interactable;
    bool m_isFirstInteractionThisScene = true;
    bool m_IsListeningForReads = false;

    LUM_TYPE(BookPodiumV2)
};

/// The first kind of podium: a tap runs its designer events.
class BookPodium : public Behaviour {
public:
    void OnClick();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Event<> OnClickEvents;
    Ref<World::PlayerInteractable> m_Interactable;

    LUM_TYPE(BookPodium)
};

/// A prop that opens the podium screen at one of its own tabs.
class PodiumTabProp : public Behaviour {
public:
    void OnInteract(Ref<World::IslandPlayer> player);

protected:
    Play_BookPodium_UIScreen::Tab m_TabToOpen = Play_BookPodium_UIScreen::Tab::Books;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Ui::vyxEvent> m_OpenUIEvent;
    Ref<World::PlayerInteractable> m_Interactable;

    LUM_TYPE(PodiumTabProp)
};

/// The book club's table: the screen opens on its lists.
class BookPodium_BookClub : public PodiumTabProp {
public:
    BookPodium_BookClub() { m_TabToOpen = Play_BookPodium_UIScreen::Tab::BookClub; }

    LUM_TYPE(BookPodium_BookClub)
};

/// The library's shelves: the screen opens on its brands.
class Library : public PodiumTabProp {
public:
    Library() { m_TabToOpen = Play_BookPodium_UIScreen::Tab::Library; }

    LUM_TYPE(Library)
};

}
