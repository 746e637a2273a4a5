"""The frame around an island, a talk with a character, the world map and the server browser."""

import math
import re

import pytest

from lumtree import island, start

DRAGON_PEAKS = "SKRL_island"
BROWSER = "Hub.Play_ServerBrowser_UIScreen"


def select(player, spot):
    player.tap("Map")
    player.tap(f"Picture/{spot}")


def open_rooms(player, spot):
    select(player, spot)
    player.tap(f"{spot}/Buttons/Rooms")
    player.wait_for_text("Rooms on")


def arrive(player, scene):
    player.wait_for_scene(scene, timeout=60)
    island.wait_until_free(player)
    player.wait_for("Map")


def wait_for_company(player, names):
    player.wait_until(lambda: island.names(player) == names, f"the island to hold {names}")


def test_a_talk_by_the_hovering_icon_pays_into_the_hud_and_is_remembered(stage):
    player = island.guest(stage)
    assert (player.text_of("Tokens/Label"), player.text_of("Level/Label")) == ("0", "1")
    assert player.text_of("Experience/Label") == "0/100 XP"
    player.check_layout()
    began_at = island.position(player)

    player.tap("Hoot Icon")
    player.wait_for_text("I am Hoot")
    assert island.position(player) != began_at
    def icon_up():
        return player.get("Image", "enabled", of="Hoot Icon/Picture")

    # Hoot's own talk icon goes for the close-up, which it would stand over, and comes back after.
    player.wait_until(lambda: not icon_up(), "Hoot's icon to go for the talk")
    assert not island.is_free(player) and not player.can_tap("Map")
    player.tap("Where can I go?")
    player.wait_for_text("flying carpet")
    player.check_layout()
    player.tap("Bye, Hoot!")

    island.wait_until_free(player)
    player.wait_until(icon_up, "Hoot's icon to come back")
    player.wait_until(lambda: player.text_of("Tokens/Label") == "25", "the first talk's trophy")
    assert player.get("Image", "fillAmount", of="Experience/Fill") > 0
    assert player.text_of("Experience/Label") != "0/100 XP"

    player.restart()
    island.wait_until_free(player)
    player.tap("Hoot Icon")
    player.wait_for("Bye, Hoot!")
    assert not player.sees("I am Hoot")


@pytest.mark.parametrize("size", [(1024, 768), (1680, 720)])
def test_each_button_leads_somewhere_and_back(stage, size):
    player = island.member(stage, size=size)
    player.check_layout()
    assert not player.can_tap("Sign Up")
    for button in ("Games", "Shop", "Map", "Goals", "Events", "Look"):
        player.tap(button, under="Menu Area")
        player.wait_until(lambda: not player.can_tap("Emotes"), f"{button} to cover the HUD")
        way_back = player.wait_until(
            lambda: next((way for way in ("Back", "Close", "Leave") if player.can_tap(way)), None),
            f"a way back from {button}")
        player.tap(way_back)
        player.wait_for("Emotes")
        island.wait_until_free(player)

    player.tap("Fold Away")
    assert not player.can_tap("Look")
    player.tap("Fold Out")
    player.tap("Emotes")
    player.tap("Wave")
    player.wait_until(lambda: not island.is_free(player), "the wave")
    assert not player.can_tap("Dance")


def test_the_maps_marker_of_an_island_in_the_lower_row_leaves_its_neighbours_names_clear(stage):
    player = island.guest(stage, DRAGON_PEAKS)
    player.tap("Map")
    player.wait_for_text("You")
    player.check_layout_at_every_size(settle=0.5)



def test_the_maps_marker_of_an_island_under_the_title_bobs_clear_of_it(stage):
    """Fairy Tale Isle, in the upper row, stands in the middle of the map under its title."""
    player = island.guest(stage, "TLMR_island")
    player.tap("Map")
    player.wait_for_text("You")
    for size in ("1280x720", "2560x1080", "1024x768"):
        player.ask("resize", size)
        player.wait(0.5)
        title = player.look().find_text("World Map").rect
        # Through a whole bob of the pin, which takes 1.2 s.
        for _ in range(13):
            pin = player.object("Marker/Pin").rect
            assert pin[1] + pin[3] <= title[1], f"the pin at {pin} runs under the title at {size}"
            player.wait(0.1)

def test_a_guest_travels_by_the_map_but_is_refused_rooms_and_offered_an_account(stage):
    player = island.guest(stage)
    assert not player.sees("Connecting to room")
    select(player, "Main")
    assert not player.control("Main/Buttons/Travel").enabled

    player.tap("Picture/Festival")
    player.wait_for_text("No upcoming events")
    assert not player.can_tap("Go!")
    player.tap("Picture/Advert")
    player.tap("Go!")
    player.wait_for_text("Would you like to find out about Story Sprouts?")
    player.tap("Let's Go!")
    player.wait_for_text("lumtree.example/story-sprouts")

    player.tap("Picture/Dragon")
    player.tap("Dragon/Buttons/Rooms")
    player.wait_for_text("Rooms are for members")
    player.tap("Close")
    player.tap("Go!")
    arrive(player, DRAGON_PEAKS)

    player.tap("Sign Up")
    player.tap("Register", under="Dialog")
    player.wait_for_scene("MainMenu")
    player.wait_for("Let's Go!")


def test_the_home_button_leads_to_the_tour_of_the_house(stage):
    player = island.guest(stage)
    player.tap("Home")
    player.wait_for_scene("HOME_island", timeout=60)
    player.wait(12)
    assert not player.objects("Menu Area")


def test_a_member_goes_offline_and_joins_the_room_again(stage):
    owl = island.member(stage, "redowl2")
    fox = island.member(stage)
    both = ["bluefox1", "redowl2"]
    wait_for_company(owl, both)

    for way_back in ("Join", "Join Any Room"):
        open_rooms(fox, "Main")
        fox.wait_for(re.compile(r"^2/\d+$"))
        fox.check_layout()
        fox.tap("Go Offline")
        wait_for_company(fox, ["bluefox1"])
        wait_for_company(owl, ["redowl2"])

        fox.tap(way_back)
        wait_for_company(fox, both)
        wait_for_company(owl, both)
        if fox.get(BROWSER, "m_isOpen"):
            fox.tap("Close")
        fox.tap("Back")
        fox.wait_for_no_text("World Map")

    island.walk_to(fox, (2, 0, -13))
    owl.wait_until(lambda: abs(island.position(owl, "bluefox1")[0] - 2) < 1, "the walk to show")
    assert fox.scene == start.MAIN_ISLAND


def test_the_rooms_of_another_island_are_listed_and_one_is_travelled_to(stage):
    owl = island.member(stage, "redowl2", scene=DRAGON_PEAKS)
    fox = island.member(stage)
    open_rooms(fox, "Fairy Tale")
    fox.wait_for_text("Nobody is here yet")
    fox.tap("Close")

    fox.tap("Picture/Dragon")
    fox.tap("Dragon/Buttons/Rooms")
    fox.wait_for_text("Rooms on Dragon Peaks")
    fox.wait_for_text("Dragon Peaks 1")
    fox.tap("Join")
    arrive(fox, DRAGON_PEAKS)
    wait_for_company(owl, ["bluefox1", "redowl2"])


def test_on_the_events_island_the_stage_can_be_watched(stage):
    player = island.member(stage, scene="EVENTS_island")
    camera_at = player.object("Main Camera").position
    # Stop, or Escape as at any way back, ends the watching.
    for stop in (lambda: player.tap("Stop"), lambda: player.key("Escape")):
        player.tap("Watch")
        player.wait(2)
        assert math.dist(player.object("Main Camera").position, camera_at) > 1
        assert not player.can_tap("Map")
        stop()
        player.wait_for("Map")
        assert not player.can_tap("Stop") and not player.sees("Music")
    player.tap("Help")
    player.wait_for_text("best view of the stage")
    player.check_layout()


def test_a_guest_watching_the_stage_is_still_offered_an_account(stage):
    player = island.guest(stage, scene="EVENTS_island")
    player.tap("Watch")
    player.wait(1)
    assert not player.can_tap("Goals")
    player.check_layout_at_every_size()
    player.tap("Sign Up")
    player.wait_for("Register", under="Dialog")
    # Escape, or a phone's back key, puts the offer off as Not Now does, and the watching goes on.
    player.wait_until_still("the offer to open")
    player.key("Escape")
    player.wait_for_no_text("Join Lumtree!")
    player.wait_until(lambda: player.can_tap("Stop"), "the stage to be watched still")
