"""Reading, filtering, liking, reporting and writing on the newsfeed."""

import re

from lumtree import start
from lumtree.newsfeed import (
    choose_filter,
    close_filters,
    escape_keeps_the_words,
    filters_shown,
    open_filters,
    pick_brand,
)


# The feed's screen, whose own way back closes it.
FEED = re.compile(r"^Newsfeed\b")


def open_newsfeed(player):
    player.tap("News")
    player.wait_for_text("Welcome to Lumtree!")


def member_on_island(stage):
    player = stage.player()
    start.register(player)
    # A new player's tour may end with a greeting first.
    player.wait_until(lambda: player.can_tap("News") or player.can_tap("Let's Play!"), "the HUD")
    if player.can_tap("Let's Play!"):
        player.tap("Let's Play!")
        player.wait_for_no_text("Tour complete!")
    return player


def member_in_newsfeed(stage):
    player = member_on_island(stage)
    open_newsfeed(player)
    return player


def scroll_to(player, text, steps=30):
    """The feed recycles its cells, so it is wheeled along until the post shows."""
    for _ in range(steps):
        if player.sees(text):
            return
        player.wheel("Posts", -2)
        player.wait(0.3)
    player.wait_for_text(text)


def open_post(player, title):
    scroll_to(player, title)
    player.tap(title)
    player.wait_for("Detail/Close Detail")
    player.wait_until(lambda: player.text_of("Detail Title") == title)


def close_post(player):
    player.tap("Detail/Close Detail")
    player.wait_until(lambda: not player.can_tap("Detail/Close Detail"))


def shade_holds_to_the_list(player, size):
    """The shade over the posts while the filters are out reaches past the list's sides by no more
    than the rim that holds its round corners, where it once lay over the sky beside it."""
    __tracebackhide__ = True
    shade, posts = player.object("Posts Blocker").rect, player.object("Body/Posts").rect
    rim = 0.01 * posts[2]
    if shade[0] < posts[0] - rim or shade[0] + shade[2] > posts[0] + posts[2] + rim:
        player.fail(f"the shade {shade} reaches past the sides of the posts {posts} at {size}")


def test_a_member_reads_filters_and_pages_through_the_feed(stage):
    player = member_in_newsfeed(stage)
    # The chat's greeting passes over everything for a moment.
    player.wait_for_no_text(re.compile(r" joined$"), timeout=30)
    player.wait_for_text("Make your own comic")
    player.check_layout_at_every_size()
    choose_filter(player, "Type", "Poll")
    player.wait_for_text("Pick your dragon")
    assert not player.sees("Joke of the day")
    # Escape folds an open list of the filters away, and leaves the filters out.
    open_filters(player)
    player.tap("Order")
    player.wait_for("Bookmarked")
    player.key("Escape")
    player.wait_until(lambda: not player.can_tap("Bookmarked"), "the list to fold away")
    assert filters_shown(player) and player.text_of("Order/Caption") == "Popular"
    player.check_layout_at_every_size(also=lambda size: shade_holds_to_the_list(player, size))
    close_filters(player)

    choose_filter(player, "Type", "All")
    choose_filter(player, "Order", "Latest")
    choose_filter(player, "Brand", "Tall Tales Bakery")
    scroll_to(player, "Word of the week")
    assert not player.sees("Joke of the day")

    # The oldest posts come with the next page, once the list is wheeled past its end.
    choose_filter(player, "Brand", "All")
    scroll_to(player, "Lantern Party", steps=80)
    # A post's circle stands over a veil across the whole screen, the feed's own way back too.
    player.tap("Announcements", index=0)
    player.wait_for("Circle Popup/Window/Body/Action")
    player.check_layout_at_every_size()
    assert not player.can_tap("Safe Area/Back", under=FEED)
    player.tap("Circle Popup/Window/Close")
    player.wait_until(lambda: player.can_tap("Safe Area/Back", under=FEED), "the circle to close")
    # Joining it leaves the feed for the circle's own page, and the feed comes back after.
    player.tap("Announcements", index=0)
    player.tap("Circle Popup/Window/Body/Action")
    player.wait_for_text("Circle code:")
    player.wait_until(lambda: player.can_tap("Page/Back"), "the circle's page in front")
    player.check_layout()
    player.tap("Page/Back")
    player.wait_for_text("Make your own comic")
    assert not player.sees("Circle code:")


def test_a_member_opens_a_post_follows_its_link_and_comments(stage):
    player = member_in_newsfeed(stage)
    choose_filter(player, "Order", "Latest")
    open_post(player, "New here?")
    # The feed behind holds the same words, in the cell that opened the post.
    player.tap(re.compile(r"Start with"), under="Detail")
    player.wait_for_text("by Lumtree")
    assert player.text_of("Detail Title") == "Welcome to Lumtree!"
    player.tap("Detail/Previous")
    player.wait_until(lambda: player.text_of("Detail Title") == "New here?")

    player.fill("Write a comment", "Thank you, I will!")
    player.tap("Comment")
    player.wait_for_text("Your comment")
    # The preview lies over a veil across the whole screen: the post's field and buttons, and the
    # feed's own way back, which would drop the comment, wait meanwhile.
    player.check_layout_at_every_size()
    assert not player.can_tap("Write a comment") and not player.can_tap("Detail/Previous")
    assert not player.can_tap("Safe Area/Back", under=FEED)
    # Escape shuts the preview alone, with the comment still in its field and the post open.
    player.key("Escape")
    player.wait_for_no_text("Your comment")
    assert player.control("Write a comment").value == "Thank you, I will!"
    assert player.text_of("Detail Title") == "New here?"
    player.wait_until(lambda: player.can_tap("Safe Area/Back", under=FEED),
                      "the feed's way back, free again")
    player.tap("Comment")
    player.wait_for_text("Your comment")
    player.tap("Send")
    player.wait_for_text("A helper will read it soon")
    player.tap("OK")
    close_post(player)


def test_a_post_under_the_pointer_stays_inside_the_list(stage):
    player = member_in_newsfeed(stage)
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.move("Welcome to Lumtree!")
        player.wait(1)
        player.check_layout()


def test_escape_closes_an_open_post_before_the_feed(stage):
    player = member_in_newsfeed(stage)
    open_post(player, "Welcome to Lumtree!")
    player.key("Escape")
    player.wait_until(lambda: not player.can_tap("Detail/Close Detail"), "the post to close")
    assert player.can_tap("Create"), "the feed stays open"
    player.key("Escape")
    player.wait_for("Emotes")


def test_a_post_being_written_is_not_lost_to_escape_or_the_way_back(stage):
    player = member_in_newsfeed(stage)
    player.tap("Create")
    player.tap("Post", under="Create Menu")
    player.key("Escape")
    player.wait_until(lambda: not player.can_tap("Post Title"), "the empty writer to close")

    player.tap("Create")
    player.tap("Post", under="Create Menu")
    player.fill("What would you like to share?", "Hello from the islands!")
    # The posts lie dimmed behind the writer, none of their words cut by its edge.
    for size in ("1024x768", "2560x1080", "1280x720"):
        player.ask("resize", size)
        player.wait(0.5)
        player.check_layout()
    escape_keeps_the_words(player, "What would you like to share?", "Hello from the islands!")
    # The feed's own way back asks too, as the writer's close button does.
    player.tap("Safe Area/Back", under=FEED)
    player.wait_for_text("What you wrote will be lost.")
    player.tap("Keep writing")
    player.wait_for_no_text("What you wrote will be lost.")
    assert player.control("What would you like to share?").value == "Hello from the islands!"
    player.key("Escape")
    player.tap("Leave")
    player.wait_until(lambda: not player.can_tap("Post Title"), "the writer to close")

    player.tap("Create")
    player.tap("Poll", under="Create Menu")
    player.fill("Your question", "Best snack for reading?")
    player.key("Escape")
    player.wait_for_text("What you wrote will be lost.")


def test_a_long_story_shows_its_comments_a_page_at_a_time(stage):
    player = member_in_newsfeed(stage)
    open_post(player, "The never-ending story chain")
    player.wait_for_text("23 COMMENTS")
    player.wait_for_text("tiny window in her soup")
    assert not player.sees("She knocked on it with her spoon.")
    # The oldest lines come with the next page, at the bottom of the list.
    for _ in range(40):
        if player.sees("She knocked on it with her spoon."):
            break
        player.wheel("Detail Scroll", -3)
        player.wait(0.3)
    player.wait_for_text("She knocked on it with her spoon.")
    close_post(player)

    # A roleplay goes on from its first line.
    choose_filter(player, "Type", "Roleplay")
    open_post(player, "Storm over the peaks")
    player.wait_for_text("I brought snacks.")
    for _ in range(10):
        if player.sees("by the waterfall"):
            break
        player.wheel("Detail Scroll", -2)
        player.wait(0.3)
    player.wait_for_text("by the waterfall")


def test_a_member_likes_bookmarks_and_reports(stage):
    player = member_in_newsfeed(stage)
    # The new member's first trophy comes up over the feed, clear of its title and the buttons
    # at its head.
    player.wait_for_text("Level Up!")
    player.check_layout_at_every_size()
    choose_filter(player, "Order", "Latest")
    choose_filter(player, "Brand", "Tall Tales Bakery")
    open_post(player, "Word of the week")
    player.tap("Detail/Actions/Like")
    player.wait_until(lambda: player.text_of("Detail/Actions/Like/Count") == "2")
    # The trophy of a first like comes up beside the feed's title, its name narrowed to fit, clear
    # of the post's words and buttons.
    player.wait_for_text("Spread the Love")
    player.check_layout_at_every_size()
    player.tap("Detail/Actions/Keep")
    close_post(player)
    choose_filter(player, "Brand", "All")
    choose_filter(player, "Order", "Bookmarked")
    player.wait_for_text("Word of the week")
    assert not player.sees("Welcome to Lumtree!")

    open_post(player, "Word of the week")
    player.tap("Detail Report")
    player.wait_for_text("Are you sure you want to report")
    # The question stands over a veil across the whole screen: the post and the feed's own way
    # back wait until it is answered or shut.
    player.check_layout_at_every_size()
    assert not player.can_tap("Detail/Close Detail") and not player.can_tap("Detail/Actions/Like")
    assert not player.can_tap("Safe Area/Back", under=FEED)
    player.tap("Report", under="Report/Body")
    player.wait_for_text("Thank you for telling us.")
    player.tap("OK")
    # The reported post's page has closed behind the thanks.
    assert not player.can_tap("Detail/Close Detail")
    # A reported post leaves the player's feed, and so their bookmarks.
    choose_filter(player, "Order", "Latest")
    choose_filter(player, "Order", "Bookmarked")
    player.wait_for_text("Nothing here yet")


def test_a_member_writes_a_post_and_a_poll_and_votes(stage):
    player = member_in_newsfeed(stage)
    # The menu of what to make stands over a veil across the whole screen; a tap beside it puts it
    # away.
    player.tap("Create")
    player.wait_for_text("What will you make?")
    player.check_layout_at_every_size()
    # The feed's own buttons wait under the veil, so that no filters open under the question, and
    # its way back too, which would leave the menu open for the feed's next opening.
    assert not player.can_tap("Filters Button") and not player.can_tap("Body/Create")
    assert not player.can_tap("Safe Area/Back", under=FEED)
    player.tap((40, 360))
    player.wait_for_no_text("What will you make?")
    player.tap("Create")
    player.tap("Post", under="Create Menu")
    player.fill("Post Title", "My first post")
    player.fill("What would you like to share?", "Hello from the islands!")
    # A post needs a brand: without one, Preview opens the hashtags.
    player.tap("Preview")
    player.wait_for("Post Brand/Hashtags")
    # Escape folds the hashtags away, and leaves the post being written.
    player.key("Escape")
    player.wait_until(lambda: not player.can_tap("Lumtree Island"), "the hashtags to fold away")
    assert not player.sees("Stop writing?") and player.can_tap("Preview")
    player.tap("Preview")
    player.wait_for("Post Brand/Hashtags")
    # The rest of the screen dims under the open hashtags, and a tap there folds them away.
    player.check_layout_at_every_size()
    player.tap(player.control("Post Title").point)
    player.wait_until(lambda: not player.can_tap("Lumtree Island"), "the hashtags to fold away")
    assert player.get("Hub.Play_Newsfeed_BrandHashtagManager", "m_SelectedHashtag", of="Post Brand") == ""
    player.tap("Preview")
    player.wait_for("Post Brand/Hashtags")
    player.tap("Lumtree Island", under="Post Brand")
    player.tap("Preview")
    # The preview stands over a veil across the whole screen: the post being written waits.
    player.wait_for("Publish")
    player.check_layout_at_every_size()
    assert not player.can_tap("Post Title") and not player.can_tap("Post Circle")
    player.tap("Publish")
    player.wait_for_text("A helper will read it soon")
    player.tap("OK")

    player.tap("Create")
    player.tap("Poll", under="Create Menu")
    player.fill("Poll Title", "Snack time")
    player.fill("Your question", "Best snack for reading?")
    player.fill("Option 1", "Apples")
    player.fill("Option 2", "Crackers")
    player.tap("Add Answer")
    player.fill("Option 3", "Cheese")
    pick_brand(player, "Ember Sky Dragons", "Poll Brand")
    player.tap("Publish", under="Ask")
    player.wait_for_text("A helper will read it soon")
    player.tap("OK")

    player.tap("Create")
    player.tap("Roleplay", under="Create Menu")
    player.wait_for_text("Start a Roleplay")
    player.fill("Post Title", "Dragon school")
    player.fill("What would you like to share?", "*opens the gate* Welcome, young riders!")
    pick_brand(player, "Ember Sky Dragons", "Post Brand")
    player.tap("Preview")
    player.tap("Publish")
    player.wait_for_text("A helper will read it soon")
    player.tap("OK")

    choose_filter(player, "Order", "My Posts")
    scroll_to(player, "Snack time")
    scroll_to(player, "Dragon school")

    # The author mends a post, then takes it away.
    open_post(player, "Dragon school")
    player.tap("Detail Edit")
    player.tap("Edit", under="Edit Menu")
    player.wait_until(lambda: player.control("Post Title").value == "Dragon school")
    assert player.text_of("Post Brand/Menu Button/Label") == "Ember Sky Dragons"
    player.fill("Post Title", "Dragon academy")
    player.tap("Preview")
    player.tap("Publish")
    choose_filter(player, "Order", "Latest")
    choose_filter(player, "Order", "My Posts")
    scroll_to(player, "Dragon academy")
    open_post(player, "Dragon academy")
    player.tap("Detail Edit")
    # The author's menu stands over a veil across the whole screen, and a tap beside it puts it
    # away, with the post still open.
    player.wait_for("Delete")
    player.check_layout_at_every_size()
    assert not player.can_tap("Safe Area/Back", under=FEED)
    player.tap((40, 360))
    player.wait_until(lambda: not player.can_tap("Delete"), "the menu to go")
    assert player.text_of("Detail Title") == "Dragon academy"
    player.tap("Detail Edit")
    player.tap("Delete", under="Edit Menu")
    player.wait_for_text("Your post is gone.")
    player.tap("OK")
    player.wait_for_no_text("Dragon academy")
    scroll_to(player, "My first post")

    choose_filter(player, "Order", "Latest")
    choose_filter(player, "Type", "Poll")
    open_post(player, "Best reading spot")
    assert not player.sees("%")
    player.tap("In bed", under="Detail")
    assert not player.sees("%")
    player.tap("Vote", under="Detail")
    player.wait_for_text("63%")
    assert not player.can_tap("Vote", under="Detail")


def test_a_video_post_plays_and_counts_when_it_ends(stage):
    player = member_in_newsfeed(stage)
    choose_filter(player, "Type", "Video")
    player.wait_for_text("A day on the islands")
    player.tap("Play Video", index=0)
    player.wait_for_text(re.compile(r"0:0[1-9] / 0:12"))
    player.tap("Play Pause", index=0)
    paused = player.texts()
    player.wait(2)
    assert [t for t in player.texts() if " / 0:12" in t] == [t for t in paused if " / 0:12" in t]
    # Dragging the bar of a paused video seeks, and it goes on from there.
    x, y = [track for track in player.objects("Controls/Track") if track.onScreen][0].point
    player.drag((x, y), (x + 120, y))
    player.tap("Play Pause", index=0)
    assert [t for t in player.texts() if re.fullmatch(r"0:(0[5-9]|10) / 0:12", t)]
    player.wait_for_text("0:11 / 0:12", timeout=30)


def test_a_guest_who_opens_a_post_is_sent_to_sign_in(stage):
    player = start.guest_on_island(stage)
    player.restart()
    player.tap("Newsfeed")
    player.wait_for_text("Welcome to Lumtree!")
    player.tap("Welcome to Lumtree!")
    player.wait_for("Register")
    assert not player.sees(re.compile(r"\d+ COMMENTS"))


def test_the_island_stands_open_the_feed_on_their_own_filters(stage):
    player = member_on_island(stage)
    player.wait(1)
    player.tap_world("News Stand")
    player.wait_for_text("Welcome to Lumtree!", timeout=40)
    open_filters(player)
    player.wait_until(lambda: player.control("Order").value == "Latest")



def test_the_comic_club_locks_the_feed_to_its_own_comics(stage):
    player = member_on_island(stage)
    player.wait(1)
    player.tap_world("Comic Booth")
    player.wait_for("Make a Comic", timeout=40)
    reports = next(player.data.rglob("analytics.jsonl")).read_text()
    assert "main island:zone wrenfield comic club:join" in reports
    open_filters(player)
    player.wait_for_text("Wrenfield Comic Club")
    player.wait_until(lambda: player.control("Order").value == "Latest")
    assert player.control("Type").value == "Comic"
    assert not player.control("Order").enabled
    assert not player.can_tap("Circle Filter")
    close_filters(player)
    assert not player.sees("Welcome to Lumtree!")
    player.tap("Safe Area/Back", under=FEED)
    player.wait_until(lambda: not player.can_tap("Make a Comic"), "the club to close")

    # Out of the club the feed is the whole newsfeed again.
    player.tap("News")
    player.wait_for_text("Welcome to Lumtree!")
    open_filters(player)
    assert player.control("Order").enabled
    assert player.can_tap("Circle Filter")


def test_an_authors_name_leads_to_their_profile(stage):
    player = member_in_newsfeed(stage)
    choose_filter(player, "Order", "Latest")
    choose_filter(player, "Type", "Poll")
    player.wait_for_text("Blanket. Cocoa. Chapter nine.")
    # A cell's report may be about the author's signature, once; the choice stands over a veil
    # across the feed.
    player.tap("Report", index=0)
    player.wait_for("The signature")
    player.check_layout_at_every_size()
    assert not player.can_tap("Safe Area/Back", under=FEED)
    player.tap("The signature")
    player.wait_for_text("Are you sure you want to report cosypuffin2918's signature?")
    player.tap("Report", under="Report Signature")
    player.wait_for_no_text("Are you sure you want to report")
    player.tap("Report", index=0)
    player.wait_until(lambda: not player.control("The signature").enabled)
    player.tap("Close", under="Report Choice")
    player.tap("Puff")
    player.wait_for_text("cosypuffin2918")
    assert not player.sees("Where do you read best?")


def test_a_comic_post_pages_through_its_panels(stage):
    player = member_in_newsfeed(stage)
    choose_filter(player, "Type", "Comic")
    open_post(player, "Make your own comic")
    player.wait_for_text("1/3")
    player.tap("Comic Detail/Right")
    player.wait_for_text("2/3")
    player.tap("Comic Detail/Left")
    player.wait_for_text("1/3")
    # A swipe to the left turns to the next panel, one to the right back again.
    x, y = player.object("Comic Detail/Display").point
    player.drag((x + 80, y), (x - 120, y), seconds=0.4)
    player.wait_for_text("2/3")
    player.drag((x - 80, y), (x + 120, y), seconds=0.4)
    player.wait_for_text("1/3")
    player.check_layout_at_every_size()


def test_a_long_comment_shows_whole_and_a_link_in_a_comment_opens_its_post(stage):
    player = member_in_newsfeed(stage)
    choose_filter(player, "Order", "Latest")
    open_post(player, "What should I read next?")
    player.wait_for_text("Read [Welcome")
    # The comments grow to their texts a moment after they come; the tap goes on the words.
    player.wait(0.5)
    link = player.look().find_text("Read [Welcome", None)
    player.tap((link.x, link.y))
    player.wait_until(lambda: player.text_of("Detail Title") == "Welcome to Lumtree!", "the linked post")
    player.tap("Detail/Previous")
    player.wait_until(lambda: player.text_of("Detail Title") == "What should I read next?")

    for _ in range(10):
        if player.sees(re.compile(r"made from a spoon\.$")):
            break
        player.wheel("Detail Scroll", -2)
        player.wait(0.3)
    player.wait_for_text("made from a spoon.")
    player.check_layout()
    # A comment's author leads to their profile.
    player.tap("Mango")
    player.wait_for_text("bravemango8035")
    player.wait_until(lambda: not player.can_tap("Detail/Close Detail"), "the newsfeed to close")


def test_the_author_of_an_open_post_leads_to_their_profile(stage):
    player = member_in_newsfeed(stage)
    choose_filter(player, "Order", "Latest")
    open_post(player, "What should I read next?")
    player.tap("Creator")
    player.wait_for_text("wiseacorn2205")
    player.wait_until(lambda: not player.can_tap("Detail/Close Detail"), "the newsfeed to close")
