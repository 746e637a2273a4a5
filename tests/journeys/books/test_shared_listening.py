"""A book started at a story horn plays for the whole room, in step."""

from lumtree import island

EXCERPTS = "Hub.AudioBookExcerptManager"
PAUSED = 3
PLAYING = 4
EGG = "9780000001078"


def state(player):
    return player.get(EXCERPTS, "m_State")


def hears(player, wanted):
    player.wait_until(lambda: state(player) == wanted
                      and player.get(EXCERPTS, "m_CurrentExcerptISBN") == EGG,
                      f"the shared excerpt in state {wanted}")


def controls(player):
    return player.can_tap("Pause", under="Excerpt Player (OPEN)")


def test_the_starter_pauses_for_everyone_a_late_comer_joins_in_and_control_passes_on(stage):
    fox = island.member(stage, "bluefox1")
    owl = island.member(stage, "redowl2")
    island.use(fox, "Story Horn")
    fox.wait_for_text("Pick a shelf")
    fox.tap("Ember Sky Dragons")
    fox.wait_for_text("The Egg in the Attic")
    fox.tap("Listen +100", index=0)
    hears(fox, PLAYING)
    hears(owl, PLAYING)
    assert not owl.can_tap("Pause", under="Excerpt Player (OPEN)"), "only the starter controls it"

    stage.wait(12)
    cat = island.member(stage, "greencat3")
    hears(cat, PLAYING)
    heard = cat.get(EXCERPTS, "m_currPlayTime")
    assert heard < 5, "the late comer counts its own listening"

    fox.tap("Safe Area/Back")
    fox.wait_until(lambda: controls(fox), "the starter's controls")
    fox.tap("Pause", under="Excerpt Player (OPEN)")
    for player in (fox, owl, cat):
        hears(player, PAUSED)
    fox.tap("Play", under="Excerpt Player (OPEN)")
    for player in (fox, owl, cat):
        hears(player, PLAYING)

    # The leaving avatar has often gone before the news of its leaving, and then the new
    # controller is chosen once five seconds show that nobody carries the starter's name.
    for player in (owl, cat):
        player.expect_error(r"Failed to get info for leaving player")
    fox.quit()
    owl.wait_until(lambda: any(controls(player) for player in (owl, cat)), "an heir to the book")
    stage.wait(2)
    heirs = [player for player in (owl, cat) if controls(player)]
    assert len(heirs) == 1, "exactly one listener takes the book over"
    heir, other = heirs[0], ({owl, cat} - set(heirs)).pop()
    heir.tap("Pause", under="Excerpt Player (OPEN)")
    hears(other, PAUSED)
