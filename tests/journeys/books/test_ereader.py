"""The e-reader's free books."""

import re

from lumtree import start


def open_book(player, title):
    player.tap("Free Books", under="Places")
    player.wait_for_text(title)
    player.wait_until(lambda: player.can_tap("Read"), "a book to be ready")
    player.tap("Read", index=0)


def test_a_book_is_read_page_by_page_finished_and_reopened_where_it_was_left(stage):
    server = stage.start_server()
    server.register("bluefox1", start.PASSWORD)
    player = stage.player(server=server.url)
    start.sign_in(player, "bluefox1")
    open_book(player, "The Tree of Lanterns")
    # A wide screen opens on two facing pages, and Pages turns them to one tall page and back.
    player.wait_for_text("Page 1")
    player.wait_for_text("Page 2")
    player.check_layout()
    player.wait(1.2)
    player.tap("Pages")
    player.wait_for_no_text("Page 2")
    player.check_layout()
    player.wait(1.2)
    player.tap("Pages")
    player.wait_for_text("Page 2")
    player.wait(1.2)
    player.tap("Next Page")
    player.wait_for_text("Page 4")
    player.wait(1.2)
    player.fill("Page Number", "99")
    player.tap("Jump")
    player.wait_for_text(re.compile(r"Go to page \d+\?"))
    # A question keeps the reader's own buttons out of reach, and Escape answers No.
    assert not player.can_tap("The End") and not player.can_tap("Next Page")
    player.check_layout()
    player.key("Escape")
    player.wait_for_no_text(re.compile(r"Go to page \d+\?"))
    assert player.sees("Page 4") and player.can_tap("The End")
    player.fill("Page Number", "99")
    player.tap("Jump")
    player.wait_for_text(re.compile(r"Go to page \d+\?"))
    player.tap("Yes")
    player.wait(1.2)
    player.wait_until(lambda: not player.sees("Page 4"), "the last spread")
    while not player.sees("You finished it!"):
        player.tap("Next Page")
        player.wait(1.2)
    assert not player.can_tap("Next Page")
    # Escape stays with the book, as Stay Here does.
    player.key("Escape")
    player.wait_for_no_text("You finished it!")
    player.tap("Previous Page")
    player.wait(1.2)
    player.tap("Safe Area/Back")

    player.restart()
    player.wait_for_scene("MainMenu")
    open_book(player, "The Tree of Lanterns")
    player.wait_for_text("Welcome back!")
    player.tap("Carry On")
    assert not player.sees("Page 1")
    player.tap("All Books")
    player.wait_for_text("Free books to read right now")
    # Escape in a book goes back to the books, one step, and from there leaves them.
    player.tap("Read", index=0)
    player.wait_for_text("Welcome back!")
    player.tap("Carry On")
    player.key("Escape")
    player.wait_for_text("Free books to read right now")
    assert not player.sees("Page 1") and not player.sees("Page 2")
    player.key("Escape")
    player.wait_until(lambda: player.can_tap("Play", under="Title"), "the main menu")


def test_a_card_shows_a_plain_cover_until_the_books_own_arrives(stage, gateway):
    stage.server.register("bluefox1", start.PASSWORD)
    player = stage.player(server=gateway.url)
    start.sign_in(player, "bluefox1")
    with gateway.holding("renditions", player):
        player.tap("Free Books", under="Places")
        player.wait_until(lambda: player.can_tap("Read"), "a book to be ready")
        plain = player.get("Image", "sprite", of="Book Card/Cover")
        assert plain
    player.wait_until(lambda: player.get("Image", "sprite", of="Book Card/Cover") != plain,
                      "the book's own cover")
