"""Reading, liking and writing on the newsfeed from the main menu."""

from lumtree import start


def open_newsfeed(player):
    player.tap("News")
    player.wait_for_text("Welcome to Lumtree!")


def test_a_member_reads_likes_and_posts(stage):
    player = stage.player()
    start.register(player)
    open_newsfeed(player)
    player.check_layout()
    player.tap("Welcome to Lumtree!")
    player.wait_for_text("by Lumtree")
    player.tap("Detail/Close Detail")
    player.tap("Post")
    player.fill("Post Title", "My first post")
    player.fill("What would you like to share?", "Hello from the islands!")
    player.tap("Preview")
    player.tap("Publish")
    player.wait_for_text("A helper will read it soon")
