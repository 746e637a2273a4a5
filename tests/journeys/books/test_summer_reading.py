"""The summer reading programme: checking in, the boards and the reading report."""

import re
import struct

from lumtree import island, start

NAME = "bluefox1"


def open_check_in(player):
    player.tap("Check In", under="Places")
    player.wait_for_text("Summer Reading")


def check_in(player, title, minutes):
    player.fill("Book Title", title)
    player.choose("Minutes", minutes)
    player.tap("Check In Button")


def member(stage, server):
    server.register(NAME, start.PASSWORD)
    player = stage.player(server=server.url)
    start.sign_in(player, NAME)
    return player


def test_two_days_of_reading_grow_a_streak_pay_a_reward_and_show_the_boards(stage):
    server = stage.start_server()
    player = member(stage, server)
    open_check_in(player)
    # A member who has not checked in yet has noughts, not blanks.
    player.wait_until(lambda: player.text_of("Streak/Value") == "0", "the streak")
    assert player.text_of("Reading Now") == "No book yet"
    check_in(player, "The Egg in the Attic", "30 minutes")
    player.wait_for_text("Would you like your name")
    player.tap("Yes please")
    player.wait_for_text("Checked in lately")
    player.check_layout()
    player.tap("Safe Area/Back")
    player.wait_for_text("You've checked in today!")
    assert player.text_of("Time Left").endswith(" left")
    assert player.text_of("Streak/Value") == "1"
    assert player.text_of("Reading Now") == "The Egg in the Attic"
    player.tap("Safe Area/Back")
    player.wait_until(lambda: player.text_of("Reading Panel/Reading Card/Figures/Streak/Value") == "1",
                      "the menu's streak")

    player.quit()
    stage.skip(days=1)
    player.start()
    open_check_in(player)
    check_in(player, "The Lighthouse Cipher", "1 hour")
    player.wait_for_text("Streak Reward!")
    assert player.text_of("Reward Item/Name") == "Beach Reader Vest"
    assert player.text_of("Reward Tokens/Amount") == "15"
    player.check_layout()
    player.tap("Collect", under="Reward Popup")
    player.wait_for_text("Checked in lately")
    player.tap("Safe Area/Back")
    player.wait_for_text("You've checked in today!")
    assert player.text_of("Streak/Value") == "2"
    assert player.text_of("Donated/Value") == "2"


def test_a_player_without_an_account_is_asked_to_register(stage):
    player = stage.player()
    open_check_in(player)
    player.wait_for_text("Join the summer of reading!")
    assert player.text_of("Streak/Value") == "-"
    # Nor does one without an account learn the programme's totals, which are not nought.
    player.wait(2)
    assert player.text_of("Everyone Books") == player.text_of("Everyone Check-ins") == "-"
    player.tap("My Report", under="Tabs")
    player.tap("Get My Report")
    player.wait_for_text("Sign in up for a full account to get your reading report!")


def test_the_five_boards_and_reporting_a_title(stage):
    server = stage.start_server()
    player = member(stage, server)
    open_check_in(player)
    player.tap("Rewards", under="Tabs")
    player.wait_for_text("Beach Reader Vest")
    player.tap("Check In", under="Tabs")
    player.tap("Check In Button")
    # The question stands over a veil across the whole screen, the way back too, which would
    # leave the check-in that waits on the answer unsent.
    player.wait_for("No thanks")
    player.check_layout_at_every_size()
    assert not player.can_tap("Summer Reading (OPEN)/Safe Area/Back")
    player.tap("No thanks")
    player.wait_for_text("Checked in lately")
    player.wait_for_text("Otterly")
    assert NAME not in player.texts(), "a reader who declined is on no board"
    for tab, heading in (("Check-ins", "Total check-ins"), ("Friends", "Friends' best streaks"),
                         ("Streaks", "Best reading streaks"), ("Circles", "Circles reading together")):
        player.tap(tab, under="Tabs")
        player.wait_for_text(heading)
    player.tap("Friends", under="Tabs")
    player.wait_for_text("None of your friends has checked in yet. Invite them to read along!")
    player.tap("Check-ins", under="Tabs")
    player.wait_for_text("Otterly")
    player.tap("Report", under="Check-ins Page", index=0)
    player.wait_for_text(re.compile(r"Are you sure you want to report \w+ for the book title: "))
    player.tap("Yes")
    player.wait_for_text(re.compile(r"Reported \w+\. Thank you for making Lumtree a better place!"))
    player.tap("Okay")
    player.tap("Circles", under="Tabs")
    player.tap("Circle", under="Circles Page", index=0)
    player.wait_for("Group Popup/Window/Body/Action")
    # The circle stands over a veil across the whole screen, the boards' own way back too.
    player.check_layout_at_every_size()
    assert not player.can_tap("Reading Leaderboards (OPEN)/Safe Area/Back")
    player.tap("Group Popup/Window/Close")
    player.wait_until(lambda: not player.can_tap("Group Popup/Window/Body/Action"), "the popup to close")
    assert player.sees("Circles reading together")
    player.tap("Circle", under="Circles Page", index=0)
    player.tap("Group Popup/Window/Body/Action")
    # The circle's own page opens, and the reading boards close behind it.
    player.wait_for_text("Circle code:")
    player.wait_for_no_text("Reading Leaderboards")
    player.wait_for_no_text("Circles reading together")
    player.wait_for("Leave")
    player.check_layout()


def png_size(path):
    width, height = struct.unpack(">II", path.read_bytes()[16:24])
    return width, height


def test_the_reading_report_is_a_tall_picture_that_is_shared(stage):
    server = stage.start_server()
    player = member(stage, server)
    player.tap("My Report", under="Places")
    player.wait_for_text("My Reading Report")
    player.tap("Get My Report")
    player.wait_for_text("Reading Report Done")
    player.tap("Okay")
    # The note of where it was saved keeps clear of the report's screen.
    player.wait_for_text("is saved as")
    player.wait_for_no_text("Reading Report Done")
    player.check_layout_at_every_size()
    shared = list((player.data / "Shared").glob("*.png"))
    assert [file.name for file in shared] == ["Lumtree Reading Report.png"]
    assert png_size(shared[0]) == (2480, 3508)
    assert png_size(player.data / "Temp" / "ShareTexture.png") == (2480, 3508)


def test_visit_from_the_reading_screen_arrives_at_the_reading_corner(stage):
    player = start.member_on_island(stage, NAME)
    player.restart()
    player.wait_for_scene("MainMenu")
    open_check_in(player)
    player.tap("Check In Button")
    player.tap("Yes please")
    player.wait_for_text("Checked in lately")
    player.tap("Safe Area/Back")
    player.tap("Visit")
    start.arrive(player)
    x, _, z = island.position(player)
    assert abs(x + 23) < 2 and abs(z + 7) < 2
