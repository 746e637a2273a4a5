"""The newsfeed's filters, which slide in from the left over the shaded posts, and its writers."""

SIDEBAR = "Hub.Play_Newsfeed_Sidebar"
PICKER = "Hub.Play_Newsfeed_BrandHashtagManager"
# A little longer than the panel's slide.
SLIDE = 1.2


def filters_shown(player):
    return player.get(SIDEBAR, "m_ShowFilters")


def open_filters(player):
    if not filters_shown(player):
        player.tap("Filters Button")
        player.wait(SLIDE)


def close_filters(player):
    """A tap on the shade puts the filters away."""
    if filters_shown(player):
        player.tap("Posts Blocker")
        player.wait(SLIDE)
    assert not player.can_tap("Order")


def choose_filter(player, dropdown, option):
    open_filters(player)
    player.choose(dropdown, option)
    close_filters(player)


def pick_brand(player, brand, picker):
    """A post's brand is one of the hashtags that the creator's brand button opens, unless the
    creator has opened them already."""
    if not player.get(PICKER, "m_isShowingHashtagMenu", of=picker):
        player.tap("Menu Button", under=picker)
    player.tap(brand, under=picker)
    player.wait_until(lambda: player.text_of(f"{picker}/Menu Button/Label") == brand, "the brand")


def escape_keeps_the_words(player, field, words):
    """Escape on a half-written writer asks before throwing the words away, and Escape on that
    question keeps them, with the writer still open."""
    player.key("Escape")
    player.wait_for_text("What you wrote will be lost.")
    player.wait_until_still("the question")
    player.check_layout()
    player.key("Escape")
    player.wait_for_no_text("What you wrote will be lost.")
    assert player.control(field).value == words
    player.wait_until_still("the question to go")
