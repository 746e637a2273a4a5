"""Entering an island, walking on it, meeting others, and the carpet."""

import math
import re
from pathlib import Path

import pytest

from lumtree import BUILD, island, start

LAB = dict(scene="Lab_island", content=Path(__file__).parent / "content")
ISLANDS = "MAIN BRKW ZQVU SKRL HOME TLMR VRNA PLST TUTO EVENTS CIRCLE".split()


def test_a_guest_walks_alone_and_uses_a_far_prop_with_a_long_press(stage):
    guest = island.guest(stage, **LAB)
    assert island.names(guest) == ["Guest"]
    island.walk_to(guest, (-3, 0, -4))

    guest.tap(guest.object("Bell").point, hold=0.12)
    assert not guest.objects("Rung")
    guest.object("Rung")
    assert math.dist(island.position(guest), (4, 0, 0.5)) < 1


@pytest.mark.parametrize("name", ISLANDS)
def test_every_island_has_ground_at_its_own_beacon_and_its_landing(stage, name):
    guest = stage.player(scene=f"{name}_island")
    beacon, landing = (guest.object(f"Island/{mark}").position
                       for mark in ("Spawn Beacon", "Landing Point"))
    guest.wait_until(lambda: guest.get(*island.LOCAL), "the player")
    guest.wait(1)
    assert guest.get("NavAgent", "isOnMesh", of="Player Guest/Agent")
    assert math.dist(island.position(guest), beacon) < 3
    # A map game's arena has a beacon of its own, which must never take the island's place.
    assert guest.get("World.IslandPlayerManager", "m_SpawnBeacon").endswith("Island/Spawn Beacon")
    assert math.dist(beacon, landing) < 15


def test_two_members_see_each_other_walk_and_leave(stage):
    fox = island.member(stage, "bluefox1", **LAB)
    island.walk_to(fox, (6, 0, -6))
    owl = island.member(stage, "bluefox2", **LAB)
    # The newcomer finds the fox where it stands; the fox hears of the newcomer from the server.
    assert island.names(owl) == ["bluefox1", "bluefox2"]
    assert math.dist(island.position(owl, "bluefox1"), island.position(fox)) < 0.3
    fox.wait_until(lambda: island.names(fox) == ["bluefox1", "bluefox2"], "the newcomer")
    owl.wait_for_text("bluefox1")
    # Each wears the look that the account keeps, in its own game and as the other sees it.
    for player in (fox, owl):
        worn = island.looks_worn(player)
        assert all(start.look_of(name) in worn for name in ("bluefox1", "bluefox2")), worn

    island.walk_to(owl, (-2, 0, -1))
    fox.wait_until(lambda: math.dist(island.position(fox, "bluefox2"), island.position(owl)) < 0.3,
                   "the owl where it stopped")

    owl.quit()
    fox.wait_until(lambda: island.names(fox) == ["bluefox1"], "the other to go")


def test_a_second_member_sees_the_emotes_emojis_and_bubbles_of_the_first(stage):
    fox, owl = island.member(stage, "bluefox1"), island.member(stage, "redowl2")
    # The second appears in a place of its own, as far from the first as two names need to be
    # read side by side, where the ring has room.
    assert math.dist(island.position(fox), island.position(owl)) >= 1.6
    rig = "Player bluefox1/Visual Root/Avatar/Rig"
    for emote, state in (("Wave", "Wave"), ("Dance", "Dance")):
        fox.tap("Emotes")
        fox.tap(emote)
        owl.wait_until(lambda: owl.get("Animator", "state", of=rig) == state, f"the {emote}")
        island.wait_until_free(fox)

    fox.tap("Closed/Emoji Button")
    fox.tap("Emoji Template", index=2)
    sent = fox.get("Image", "sprite", of="Own Emoji/Picture")
    owl.wait_until(lambda: owl.objects("Player bluefox1/Emoji")
                   and owl.get("Image", "sprite", of="Player bluefox1/Emoji/Picture") == sent,
                   "the emoji")
    assert not owl.objects("Player bluefox1/Own Emoji")

    island.open_chat(fox)
    fox.fill("Say something nice...", "Hello owl")
    fox.tap("Send")
    owl.wait_until(lambda: owl.objects("Player bluefox1/Bubble")
                   and owl.text_of("Player bluefox1/Bubble/Words") == "Hello owl", "the bubble")
    owl.wait_until(lambda: not owl.objects("Player bluefox1/Bubble")
                   and not owl.objects("Player bluefox1/Emoji"), "the bubble and emoji to go", 10)


def test_members_who_arrive_at_once_stand_in_sight_and_their_names_read_apart(stage):
    members = island.members(stage, ["bluefox2", "bluefox3", "redowl4", "greencat5"])
    names = sorted(member.name for member in members)
    # Each stands where the others can see them, beside one another as each camera looks, not
    # hidden behind another's figure.
    for member in members:
        assert island.names(member) == names
        for other in members:
            x, y, z = island.position(member, other.name if other is not member else None)
            hidden = member.project((x, y + 0.8, z)).hiddenBy or ""
            assert not re.match(r"Player (?!%s/)" % other.name, hidden), \
                f"{member.name} sees {other.name} behind {hidden}"

    # Two say hello, and everyone reads each name and what it says as its own.
    for member in members[:2]:
        say(member, f"Hello from {member.name}")
    for member in members:
        member.check_layout_at_every_size()

    # Three walk up to stand side by side before the fourth, close enough for their names, on one
    # line, to run into one another; they stand apart, each over its own figure.
    viewer = members[-1]
    x, _, z = island.position(viewer)
    for step, member in zip((-1, 0, 1), members[:3]):
        island.walk_to(member, (x + step, 0, z + 3.5))
    stage.wait(2)

    def over_own_figures(size):
        for member in members[:3]:
            name = viewer.look().find_text(member.name)
            assert name, f"{member.name}'s name at {size}"
            figure = viewer.project(island.position(viewer, member.name))
            left, _, width, _ = name.rect
            assert left - width / 2 < figure.x < left + 1.5 * width, \
                f"{member.name}'s name stands away from its figure at {size}"

    viewer.check_layout_at_every_size(also=over_own_figures)


# A message that fills a bubble five lines tall.
LONG_MESSAGE = ("Hello everyone, does anybody want to come with me to play the maze game and then go "
                "to the shop together after that?")


def ahead(viewer, metres, right=0):
    """A place on the ground that many metres before the viewer, as its camera looks."""
    turn = math.radians(viewer.object("Island/Main Camera").rotation[1])
    x, y, z = island.position(viewer)
    return (x + metres * math.sin(turn) + right * math.cos(turn), y,
            z + metres * math.cos(turn) - right * math.sin(turn))


def say(speaker, message):
    island.open_chat(speaker)
    speaker.fill("Say something nice...", message)
    speaker.tap("Send")
    speaker.tap("Close Chat")


def say_at_length(speaker, viewer):
    say(speaker, LONG_MESSAGE)
    viewer.wait_for_text("after that?", under="Player bluefox1")


def reads_as_the_speakers(viewer, speaker, size):
    """The speaker's name stands over its figure, and the bubble's tail points down at it."""
    name = viewer.look().find_text(speaker, under=f"Player {speaker}")
    feet = viewer.project(island.position(viewer, speaker))
    assert name and 0 < name.rect[1] - feet.y < viewer.look().size[1] / 4, \
        f"the speaker's name stands away from its figure at {size}"
    x, y, width, height = name.rect
    tip = viewer.object(f"Player {speaker}/Tail").rect
    assert tip[0] - width / 2 < x + width / 2 < tip[0] + tip[2] + width / 2 \
        and abs(tip[1] - (y + height)) < height, f"the tail points away from {speaker} at {size}"


# Where the viewer goes first, on a shore whose landing has props before it, and where the speaker
# and the friend stand before it, in metres ahead and to the right, as its camera looks.
@pytest.mark.parametrize("scene, there, near, far", [
    ("MAIN_island", None, (3.5, 0), (12, 0.3)),
    ("BRKW_island", (-1.2, 0, -8.2), (3.5, 1.6), (9, 4.8))])
def test_a_long_bubble_slides_aside_of_a_friend_who_stands_far_behind_its_speaker(stage, scene,
                                                                                  there, near,
                                                                                  far):
    speaker, behind, viewer = island.members(stage, ["bluefox1", "redowl2", "greencat3"], scene)
    if there:
        island.walk_to(viewer, there)
    # In a line before the viewer's camera, the speaker nearer and the friend well beyond, where
    # the bubble over the speaker's head would stand in front of the friend and its name.
    island.walk_to(speaker, ahead(viewer, *near))
    island.walk_to(behind, ahead(viewer, *far))
    say_at_length(speaker, viewer)

    def friend_in_sight(size):
        reads_as_the_speakers(viewer, "bluefox1", size)
        # The friend's name stays over its own head, not pushed up over the bubble.
        feet = viewer.project(island.position(viewer, "redowl2"))
        x, y, z = island.position(viewer, "redowl2")
        tall = viewer.project((x, y + 1.5, z)).y - feet.y
        name = viewer.look().find_text("redowl2", under="Player redowl2")
        assert name and name.rect[1] - feet.y < 2 * tall, f"the friend's name rose at {size}"

    viewer.check_layout_at_every_size(settle=0.6, also=friend_in_sight)


def test_a_bubble_keeps_off_the_viewer_and_shows_only_over_a_speaker_in_sight(stage):
    speaker, viewer = island.members(stage, ["bluefox1", "greencat3"])
    # Between the viewer and its camera, the speaker's bubble would stand in front of the
    # viewer's own figure.
    island.walk_to(speaker, ahead(viewer, -2.5))
    say_at_length(speaker, viewer)
    viewer.check_layout_at_every_size(
        settle=0.6, also=lambda size: reads_as_the_speakers(viewer, "bluefox1", size))

    # Close behind the camera, its head out of sight, nothing of it hangs over the screen while
    # it speaks; back in sight, what it said shows over it again.
    island.walk_to(speaker, ahead(viewer, -6.5))
    say(speaker, "See you at the maze, it is just by the big tree!")
    viewer.wait_for_text("by the big tree!")

    def nothing_over_nobody(size):
        x, y, z = island.position(viewer, "bluefox1")
        assert not viewer.project((x, y + 1.25, z)).onScreen, f"the speaker's head at {size}"
        assert not [text for text in viewer.look().texts
                    if text.path.startswith("Player bluefox1/")], \
            f"a bubble or a name over nobody at {size}"

    viewer.check_layout_at_every_size(settle=0.3, also=nothing_over_nobody)
    island.walk_to(speaker, ahead(viewer, -2.5))
    viewer.wait_for_text("by the big tree!", under="Player bluefox1")


# Which way the speaker walks out of sight, to the left (-1) or the right.
@pytest.mark.parametrize("scene, side", [("MAIN_island", -1), ("BRKW_island", -1)])
def test_a_speaker_walking_out_past_the_screens_edge_reads_whole_while_it_shows(stage, scene,
                                                                                 side):
    speaker, viewer = island.members(stage, ["bluefox1", "greencat3"], scene)
    # The looks at each size at which the speaker's figure stood across the screen's edge.
    by_the_edge = {}

    def whole_while_in_sight(size):
        # While a quarter or more of its figure shows, its name and all that it says stand
        # whole within the screen, and nothing of it reads wrong.
        look = viewer.look()
        faults = [f"{bubble.path} {bubble.fault}" for bubble in look.bubble_faults]
        assert not faults, f"{', '.join(faults)} at {size}"
        x, y, z = island.position(viewer, "bluefox1")
        head, feet = viewer.project((x, y + 1.25, z)), viewer.project((x, y, z))
        inside = min(head.x, look.size[0] - head.x)
        if inside + (head.y - feet.y) / 8 < 0:
            return
        if inside < (head.y - feet.y) / 4:
            by_the_edge[size] = by_the_edge.get(size, 0) + 1
        # A prop nearer the camera may stand in front of them, as of the figure.
        for wanted in ("bluefox1", "after that?"):
            text = next((text for text in look.texts if text.is_under("Player bluefox1")
                         and wanted in text.text), None)
            assert text and text.alpha == 1 and not text.cut and not text.offScreen, \
                f"{wanted!r} over the speaker by the screen's edge at {size}: {text}"

    for size in ("1024x768", "2560x1080", "1280x720"):
        viewer.ask("resize", size)
        # Back, in two walks where the way bends round the props.
        island.walk_to(speaker, ahead(viewer, 4, 10 * side), near=1)
        island.walk_to(speaker, ahead(viewer, 4, 2 * side))
        say_at_length(speaker, viewer)
        island.walk_to(speaker, ahead(viewer, 4, 20 * side), near=1,
                       watch=lambda: whole_while_in_sight(size))
        # Looked at while it crossed the edge, and not only while it stood well within the screen
        # or far beyond it.
        assert by_the_edge.get(size), f"the speaker was never seen by the screen's edge at {size}"


def test_the_carpet_takes_a_member_into_the_next_room(stage):
    there = island.member(stage, "bluefox1", "BRKW_island")
    rider = island.member(stage, "bluefox2", **LAB)

    island.use(rider, "Signpost")
    rider.wait_for_scene("BRKW_island")
    island.wait_until_free(rider)

    assert math.dist(island.position(rider), rider.object("Island/Landing Point").position) < 1.5
    for player in (there, rider):
        player.wait_until(lambda: island.names(player) == ["bluefox1", "bluefox2"], "the meeting")
    island.walk_to(rider, "Island/Spawn Beacon", near=3.5)
    there.wait_until(lambda: math.dist(island.position(there, "bluefox2"), island.position(rider))
                     < 0.3, "the rider where it stopped")
    assert not rider.objects("Island Transition")


def test_a_lost_connection_leads_to_the_main_menu(stage):
    fox = island.member(stage, **LAB)
    fox.expect_error(r"Returning to main menu from error")
    stage.server.stop()
    fox.wait_for_text("Lost connection to room, returning to main menu")
    stage.start_server()
    fox.wait(2)
    assert fox.scene == "Lab_island"
    fox.wait_for_scene("MainMenu", timeout=3)


def test_a_member_who_gets_no_room_plays_alone(stage, gateway):
    gateway.failing = "misc/gl"
    fox = island.member(stage, server=gateway.url, **LAB)
    fox.expect_error(r"^\[VYX_NETOWRK\]")
    assert fox.get("World.IslandManager", "m_IsOfflineMode")
    assert island.names(fox) == ["bluefox1"]
    island.walk_to(fox, (-3, 0, -2))


def test_an_outdated_game_is_asked_to_update_and_goes_no_further(stage):
    ours, older = (folder / "core/build_info.asset.yaml"
                   for folder in (BUILD / "generated" / "content", stage.folder / "older"))
    older.parent.mkdir(parents=True)
    older.write_text(re.sub(r"m_FullBuildVersion.*", "m_FullBuildVersion: 0.9.12", ours.read_text()))
    player = stage.player(content=stage.folder / "older")
    player.wait_for_text("You are currently using version 0.9.12, you need to update to version 1.0.0")
    player.check_layout()
    player.tap("Update")
    player.wait(5)
    assert player.scene == "Startup"
