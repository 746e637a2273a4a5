"""Players make circles, join them in every way, and their leaders run them."""

import json
import re

from lumtree import island
from lumtree.newsfeed import escape_keeps_the_words, open_filters, pick_brand


def open_circles(player):
    player.tap("Circles")
    player.wait_for_text("All Circles")


def acknowledge(player, text):
    player.wait_for_text(text)
    player.tap("Info Popup/Window/Body/OK")


def create_circle(player, name, about, category, visibility):
    open_circles(player)
    player.tap("New Circle")
    player.fill("Circle name", name)
    player.fill("What is your circle about?", about)
    player.tap("Details/Category")
    # The open list dims the form around it, whose taps only fold the list away.
    player.check_layout_at_every_size()
    player.tap(category, under="Dropdown List")
    player.choose("Details/Visibility", visibility)
    player.tap("Next")
    player.wait_for_text(name)
    player.check_layout()
    player.tap("Create")
    acknowledge(player, "Your new circle is ready.")


def view_own_circle(player, name):
    player.tap("My Circles")
    player.wait_for_text(name)
    player.tap("View", index=0)
    player.wait_for_text("Circle code:")


def circle_code(player):
    return re.search(r"Circle code: (\S+)", player.text_of("Page/Header/Code")).group(1)


def test_a_public_circle_is_joined_by_tile_and_code_then_handed_over_and_deleted(stage):
    pip = island.member(stage, "bluefox1")
    create_circle(pip, "Owl Watchers", "We look for owls at night.", "Writing Circle", "Public")
    pip.wait_for_text("Ringleader")
    view_own_circle(pip, "Owl Watchers")
    code = circle_code(pip)
    assert re.fullmatch(r"[0-9a-z]{3}(-[0-9a-z]{3})+", code)
    assert pip.text_of("Page/Members Title/Count") == "1 / 50"
    pip.tap("Posts")
    pip.wait_for_text("Newsfeed")
    pip.tap("Safe Area/Back")
    pip.wait_for_text("Circle code: " + code)

    kit = island.member(stage, "bluefox2")
    open_circles(kit)
    kit.wait_for_text("#writing circle")
    kit.tap("Join", index=0)
    kit.wait_for_text("Joining In")
    kit.wait_for_text("We look for owls at night.")
    kit.check_layout()

    sam = island.member(stage, "bluefox3")
    open_circles(sam)
    sam.tap("Join by Code")
    sam.expect_error("Showing error popup")
    sam.fill("Circle code", "oak-1")
    sam.tap("Code Popup/Window/Body/Join")
    acknowledge(sam, "Please enter a valid Circle code")
    sam.fill("Circle code", code.upper())
    sam.tap("Code Popup/Window/Body/Join")
    acknowledge(sam, "Done!")

    pip.tap("Page/Back")
    view_own_circle(pip, "Owl Watchers")
    pip.wait_for_text("3 / 50")
    pip.tap("Remove", index=1)
    pip.wait_for_text("Are you sure you wish to remove 'bluefox3' from your Circle?")
    pip.tap("Question Popup/Window/Body/Yes")
    pip.wait_for_text("2 / 50")

    pip.tap("Edit About")
    pip.fill("About Field", "Owls, bats and other night birds.")
    pip.tap("About Popup/Window/Body/Save")
    acknowledge(pip, "sent to our mods for approval")

    pip.tap("Settings")
    pip.choose("Visibility/Choice", "Private")
    acknowledge(pip, "Your Circle's visibility has been set to Private.")

    pip.tap("Leave")
    pip.tap("bluefox2")
    pip.tap("Leader Popup/Window/Body/Next")
    pip.wait_for_text("New Leader: bluefox2")
    pip.tap("Leave Popup/Window/Body/Leave")
    pip.wait_for_text("New Circle")

    kit.tap("Page/Back")
    view_own_circle(kit, "Owl Watchers")
    kit.tap("Delete")
    kit.tap("Delete Popup/Window/Body/Delete Forever")
    kit.tap("Question Popup/Window/Body/Yes")
    kit.wait_for_text("New Circle")
    kit.tap("My Circles")
    kit.wait_for_text("No circles here yet")


def test_a_private_circle_takes_a_request_and_an_invitation(stage):
    pip = island.member(stage, "bluefox1")
    create_circle(pip, "Secret Owls", "Only the quietest owls.", "Friend", "Private")

    kit = island.member(stage, "bluefox2")
    open_circles(kit)
    kit.wait_for_text("Secret Owls")
    kit.tap("Request", index=0)
    acknowledge(kit, "Your request has been sent.")

    view_own_circle(pip, "Secret Owls")
    pip.tap("Invite")
    pip.wait_for_text("bluefox2")
    pip.tap("Accept")
    pip.wait_for_text("Nobody is waiting right now.")
    assert pip.text_of("Page/Members Title/Count") == "2 / 50"
    pip.check_layout()

    sam = island.member(stage, "bluefox3")
    pip.fill("Player's user name", "bluefox3")
    pip.tap("Send Invite")
    acknowledge(pip, "Your invite has been sent!")
    open_circles(sam)
    sam.tap("My Circles")
    sam.wait_for_text("Secret Owls")
    sam.tap("Accept", index=0)
    sam.wait_for_text("Only the quietest owls.")
    sam.wait_for_text("3 / 50")

    sam.tap("Reading")
    sam.fill("The book you are reading", "The Owl Who Was Afraid of the Dark")
    escape_keeps_the_words(sam, "The book you are reading", "The Owl Who Was Afraid of the Dark")
    sam.tap("Submit Status")
    acknowledge(sam, "Your status will be updated")
    sam.tap("Report", index=0)
    sam.fill("Tell us what happened", "Someone wrote an unkind description.")
    # A report being written is not lost to Escape.
    escape_keeps_the_words(sam, "Tell us what happened", "Someone wrote an unkind description.")
    sam.tap("Send Report")
    acknowledge(sam, "Your report has been sent")

    pip.tap("Members Popup/Window/Close")
    pip.tap("Settings")
    pip.tap("Players may ask to join")
    acknowledge(pip, "Invites to your Circle have been disabled.")


def test_a_circle_of_five_visits_its_own_island_and_talks_in_its_room(stage):
    pip = island.member(stage, "bluefox1")
    create_circle(pip, "Night Owls", "We stay up for the stars.", "Discussion", "Public")
    view_own_circle(pip, "Night Owls")
    assert not pip.control("Visit Island").enabled

    server = stage.server
    tokens = [server.register(name) for name in ("redowl1", "redowl2", "redowl3")]
    status, text = server.request("GET", "api/v1/misc/circles/list", token=tokens[0])
    circle = json.loads(text)[0]
    assert status == 200 and circle["circleName"] == "Night Owls"
    for token in tokens:
        status, _ = server.request("POST", f"api/v1/misc/circles/join?circleId={circle['circleId']}",
                                   token=token)
        assert status == 200

    kit = island.member(stage, "bluefox2")
    open_circles(kit)
    kit.tap("Join", index=0)
    kit.wait_for_text("We stay up for the stars.")
    pip.tap("Page/Back")
    view_own_circle(pip, "Night Owls")
    pip.wait_for_text("5 / 50")
    pip.tap("Posts")
    pip.wait_for_text("Newsfeed")
    pip.tap("Create")
    pip.tap("Post", under="Create Menu")
    pip.fill("Post Title", "Owl spotting")
    pip.tap("No circle")
    pip.wait_for_text("Pick one of your circles")
    pip.tap("Select", index=0)
    pip.wait_for_text("Night Owls")
    pip.fill("What would you like to share?", "Two owls in the old oak tonight!")
    pick_brand(pip, "Lumtree Island", "Post Brand")
    pip.tap("Preview")
    pip.tap("Publish")
    pip.wait_for_text("Circle News")
    pip.tap("OK")
    # A poll goes to the circle too, and shows in its posts.
    pip.tap("Create")
    pip.tap("Poll", under="Create Menu")
    pip.fill("Poll Title", "Owl quiz")
    pip.fill("Your question", "Which owl hoots loudest?")
    pip.fill("Option 1", "Barn owl")
    pip.fill("Option 2", "Snowy owl")
    pip.tap("No circle", under="Ask")
    pip.wait_for_text("Pick one of your circles")
    pip.tap("Select", index=0)
    pip.wait_until(lambda: pip.text_of("Poll Circle/Label") == "Night Owls", "the poll's circle")
    pick_brand(pip, "Lumtree Island", "Poll Brand")
    pip.tap("Publish", under="Ask")
    pip.wait_for_text("Circle News")
    pip.tap("OK")
    # Back with the filters out puts them away and fetches the feed again.
    open_filters(pip)
    pip.tap("Safe Area/Back")
    pip.wait_for_text("Owl quiz")
    assert pip.sees("Owl spotting")
    pip.tap("Safe Area/Back")
    pip.wait_for_text("Circle code:")

    pip.tap("Visit Island")
    pip.wait_for_scene("CIRCLE_island", timeout=60)
    island.wait_until_free(pip)
    kit.tap("Visit Island")
    kit.wait_for_scene("CIRCLE_island", timeout=60)
    island.wait_until_free(kit)
    pip.wait_for_text("bluefox2 joined")

    island.open_chat(pip)
    assert not pip.control("Open/Scope").enabled, "a circle's island talks in its room only"
    pip.fill("Say something nice...", "Welcome to our island!")
    pip.tap("Send")
    kit.wait_for_text("bluefox1: Welcome to our island!")


def test_next_waits_for_a_name_and_words_about_the_circle(stage):
    pip = island.member(stage, "bluefox1")
    open_circles(pip)
    pip.tap("New Circle")
    pip.wait_for("Circle name")
    assert not pip.control("Next").enabled
    pip.fill("Circle name", "Owl Watchers")
    pip.fill("What is your circle about?", "   ")
    pip.wait(0.2)
    assert not pip.control("Next").enabled, "spaces say nothing about the circle"
    pip.fill("What is your circle about?", "We look for owls at night.")
    pip.wait_until(lambda: pip.control("Next").enabled, "Next to be ready")
    pip.tap("Next")
    pip.wait_for_text("We look for owls at night.")


def test_a_new_circle_being_written_is_not_lost_to_escape(stage):
    pip = island.member(stage, "bluefox1")
    open_circles(pip)
    pip.tap("New Circle")
    pip.wait_for("Circle name")
    pip.key("Escape")
    pip.wait_until(lambda: not pip.can_tap("Circle name"), "the empty circle to close")

    pip.tap("New Circle")
    pip.fill("Circle name", "Owl Watchers")
    # The circle being written stands over a veil across the whole screen, the screen's title too:
    # the circles' own way back, which would drop the words, waits meanwhile.
    pip.check_layout_at_every_size()
    assert not pip.can_tap("Board/Back")
    assert pip.sees("Circles", under="Safe Area/Title")
    assert not pip.reads("Circles", under="Safe Area/Title")
    escape_keeps_the_words(pip, "Circle name", "Owl Watchers")
    pip.tap("Create Popup/Window/Close")
    pip.tap("Leave")
    pip.wait_until(lambda: not pip.can_tap("Circle name"), "the circle to close")
