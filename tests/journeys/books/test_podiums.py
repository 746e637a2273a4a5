"""Book podiums, their cards and excerpts, the library and the book club."""

import re
from datetime import datetime, timezone
from pathlib import Path

from lumtree import island, minigames

HERE = Path(__file__).parent
# An hour of the author's visit, while the festival is open to members.
DURING_AN_EVENT = datetime(2026, 6, 15, 17, 5, tzinfo=timezone.utc)
EXCERPTS = "Hub.AudioBookExcerptManager"
PLAYING = 4
FINISHED = 5


def open_featured_podium(player):
    island.use(player, "Featured Podium")
    player.wait_for_text("Books of the Week")
    player.wait_until(lambda: player.can_tap("Read"), "the cards")


def close_screen(player):
    player.tap("Safe Area/Back")
    player.wait_for_no_text("Books to Read")
    island.wait_until_free(player)


def tokens(player):
    return int(player.text_of("Tokens/Label"))


def test_a_podium_shows_its_books_in_two_languages_its_authors_and_a_readable_excerpt(stage):
    player = island.guest(stage)
    open_featured_podium(player)
    # The cards' words come in a moment after their buttons.
    player.wait_for_text("The Egg in the Attic")
    player.check_layout()
    # The trophy it earned shows at the podium's foot, under the shelf, over none of its rows.
    player.wait_for_text("Browsing")
    player.check_layout()
    assert not player.sees("El huevo del desván")
    assert not player.sees("Next Summer"), "a book for a later build of the game"

    player.choose("Languages", "Español")
    player.wait_for_text("El huevo del desván")
    assert not player.sees("The Egg in the Attic")
    player.choose("Languages", "English")
    player.wait_for_text("The Egg in the Attic")

    player.tap("Author")
    player.wait_for_text("Imani Reyes")
    assert player.sees("Tobias Fenn")
    player.tap("Books")
    player.tap("Read", index=0)
    player.wait_for_text(re.compile(r"excerpts/egg-in-attic\.pdf"))
    # The line that tells of the link stands at the foot, over none of the shelf's rows.
    player.check_layout_at_every_size()
    close_screen(player)
    # Back on the island, the excerpt's trophy shows.
    player.wait_for_text("Page Turner")

    # The trophy of a podium counts once in a scene.
    open_featured_podium(player)
    player.stage.wait(3)
    assert player.get("Hub.BookPodiumV2", "m_isFirstInteractionThisScene") is False


def test_escape_pressed_while_a_podium_opens_closes_it_once_it_has_opened(stage):
    player = island.guest(stage)
    island.use(player, "Featured Podium")
    assert not player.objects("Book Podium (OPEN)"), "the screen has opened already"
    player.key("Escape")
    player.wait_for_no_text("Books to Read")
    island.wait_until_free(player)
    # The press was the podium's alone: nothing else opened in its stead.
    player.wait(1)
    assert not player.objects("Options (OPEN)") and not player.sees("Books to Read")


def test_an_excerpt_heard_for_half_a_minute_pays_once_and_to_its_end_earns_a_trophy(stage):
    player = island.guest(stage)
    open_featured_podium(player)
    player.tap("Listen +100", index=0)
    close_screen(player)
    player.wait_for_text("The Egg in the Attic", under="Excerpt Player (OPEN)")
    player.wait_until(lambda: player.get(EXCERPTS, "m_State") == PLAYING, "the excerpt to play")
    before = tokens(player)
    player.wait(31)
    player.wait_for_text("You earned 100 tokens!")
    player.wait_until(lambda: tokens(player) == before + 100, "the reward")
    player.wait_until(lambda: player.get(EXCERPTS, "m_State") == FINISHED, "the excerpt's end", 60)
    player.wait_for_text("All Ears")

    open_featured_podium(player)
    assert player.sees("Listen", under="Book Card")
    player.tap("Listen", index=0)
    close_screen(player)
    player.wait_until(lambda: player.get(EXCERPTS, "m_State") == PLAYING, "the excerpt again")
    before = tokens(player)
    player.wait(35)
    assert tokens(player) == before
    player.tap("Stop")
    player.wait_for_no_text("The Egg in the Attic")


def test_the_library_and_the_book_club_open_their_own_shelves(stage):
    player = island.guest(stage)
    island.use(player, "Library Shelves")
    player.wait_for_text("Pick a shelf")
    player.tap("Brookwick Mysteries")
    player.wait_for_text("The Lighthouse Cipher")
    player.check_layout()
    player.tap("Back To Library")
    player.wait_for_text("Pick a shelf")
    close_screen(player)

    island.use(player, "Book Club Table")
    player.tap("This Month's Picks")
    player.wait_for_text("The Case of the Silent Bell")
    assert player.can_tap("Back To Book Club")
    close_screen(player)


def test_after_a_game_its_brand_advertises_a_book_that_plays_back_on_the_island(stage):
    player = island.guest(stage)
    minigames.enter_portal(player, "Word Scramble Portal")
    player.tap("Start")
    player.wait(0.5)
    player.wait(player.get("WordPuzzles.WordScrambleManager", "m_TimeLeft") + 5)
    player.tap("Quit")
    player.wait_for_text(minigames.BOOK_ADVERT)
    player.wait_for_text("The Tree of Lanterns")
    player.check_layout()
    player.tap("Listen")
    minigames.wait_until_back(player)
    player.wait_until(lambda: player.get(EXCERPTS, "m_CurrentExcerptISBN") == "9780000001184",
                      "the advertised excerpt")
    minigames.collect_rewards(player)
    player.wait_for_text("The Tree of Lanterns", under="Excerpt Player (OPEN)")


def test_an_info_stand_shows_its_own_book_close_up_and_lets_the_player_go(stage):
    player = island.guest(stage, "BRKW_island")
    island.use(player, "Wave Plaque")
    player.wait_for_text("The Great Wave")
    player.wait_for_text("led her whole village up the hill")
    assert player.sees("By Noor Haddad")
    player.check_layout()
    assert not island.is_free(player), "the player stays put while reading the stand"
    player.tap("Back")
    player.wait_for_no_text("The Great Wave")
    island.wait_until_free(player)

    # The one across the boardwalk shows its own.
    island.use(player, "Mountain Plaque")
    player.wait_for_text("The Fire Mountain")
    assert not player.sees("The Great Wave")
    player.tap("Back")
    island.wait_until_free(player)


def test_reading_the_advertised_book_opens_its_excerpt_and_returns_to_the_island(stage):
    player = island.guest(stage)
    minigames.enter_portal(player, "Word Scramble Portal")
    player.tap("Start")
    player.wait(0.5)
    player.wait(player.get("WordPuzzles.WordScrambleManager", "m_TimeLeft") + 5)
    player.tap("Quit")
    player.wait_for_text(minigames.BOOK_ADVERT)
    player.tap("Read")
    player.wait_for_text(re.compile(r"excerpts/tree-of-lanterns\.pdf"))
    minigames.wait_until_back(player)
    assert player.get(EXCERPTS, "m_CurrentExcerptISBN") == ""


def test_a_tap_on_a_podiums_cover_walks_the_player_there_and_opens_it(stage):
    player = island.guest(stage, "SKRL_island")
    cover = "Book Podium/PodiumBrandingBook"
    assert player.get("World.PlayerInteractableReference", "m_TargetInteractable", of=cover)
    island.use(player, cover)
    player.wait_for_text("Ember Sky Dragons", timeout=40)


def test_a_guest_who_asks_a_podium_for_its_videos_is_told_they_are_for_members(stage):
    player = island.guest(stage, server=stage.start_server().url)
    open_featured_podium(player)
    player.tap("Videos")
    # The feed shows a guest no videos: it says why, not that there are none.
    player.wait_for_text("Videos and posts are for members")
    assert not player.sees("No posts found")
    player.check_layout_at_every_size()
    # The filters shade the words with the rest of the feed.
    player.tap("Filters Button")
    player.wait_until(lambda: not player.reads("Videos and posts are for members"),
                      "the filters to shade the feed")
    player.check_layout()


# The islands in the order that a child may go round them at any hour, each with its book podium
# and a title of the podium's own shelf; Cheddar Cove's second, beyond the first, is the eighth.
PODIUMS = [("MAIN_island", "Featured Podium", "Books of the Week"),
           ("BRKW_island", "Book Podium", "Brookwick Mysteries"),
           ("ZQVU_island", "Book Podium", "Officer Biscuit"),
           ("SKRL_island", "Book Podium", "Ember Sky Dragons"),
           ("TLMR_island", "Book Podium", "Tall Tales Bakery"),
           ("VRNA_island", "Book Podium", "Vornash Workshop"),
           ("PLST_island", "Book Podium", "Planet Cheese"),
           ("PLST_island", "Sea Podium", "Cheddar Cove Shelf")]


def test_a_child_who_opens_every_podium_in_the_world_meets_the_goal_of_eight(stage):
    player = island.member(stage, content=HERE / "content")
    for count, (scene, podium, heading) in enumerate(PODIUMS, 1):
        if player.scene != scene:
            player.restart(scene=scene)
            island.wait_until_free(player)
        island.use(player, podium)
        player.wait_for_text(heading)
        player.wait_until(lambda: player.can_tap("Read"), "the cards")
        if podium == "Sea Podium":
            # The second shelf of the island counts apart from the first and holds its own books,
            # the lighthouse's first.
            player.wait_for_text("The Lighthouse Cipher")
            player.check_layout_at_every_size()
        close_screen(player)
        if count == len(PODIUMS) - 1:
            # A podium counts once: the seventh, opened again, leaves the goal one short.
            island.use(player, podium)
            player.wait_for_text(heading)
            close_screen(player)
            player.tap("Goals")
            player.wait_for_text("Open 8 book podiums")
            assert not player.control("100").enabled, "seven podiums meet the goal"
            player.tap("Daily Goals (OPEN)/Close")
            player.wait_for_no_text("Resets in")

    player.tap("Goals")
    player.wait_for_text("Open 8 book podiums")
    player.tap("100")
    player.wait_for_text("Hooray!")


def test_a_member_who_goes_to_the_festival_during_an_event_opens_its_own_shelf(stage):
    stage.start_date = DURING_AN_EVENT
    player = island.member(stage)
    player.tap("Map")
    player.tap("Picture/Festival")
    player.tap("Go!")
    player.wait_for_scene("EVENTS_island", timeout=60)
    island.wait_until_free(player)
    island.use(player, "Book Podium")
    player.wait_for_text("Festival Reads")
    player.wait_until(lambda: player.can_tap("Read"), "the cards")
    player.check_layout_at_every_size()
    close_screen(player)
