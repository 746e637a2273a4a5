"""What one player does on an island, as the others in the room see it."""

import math

from lumtree import island

COLOURS = "Colours/Viewport/Content"


def tap_avatar(player):
    x, y, z = island.position(player)
    player.tap_world((x, y + 0.8, z))


def change_skin(player):
    """Picks another skin colour in the avatar creator, saves it and gives its name."""
    player.tap("My Look")
    player.tap("To Face")
    player.wait(0.3)
    skin = [thing.path.split("/")[-1]
            for thing in player.objects(component="Avatar.AvatarGridSelectorButton")
            if COLOURS in thing.path][5]
    player.tap(f"{COLOURS}/{skin}")
    player.tap("Save")
    player.wait_for_text("Saved!")
    player.tap("Leave")
    player.wait_for_no_text("Surprise!")
    island.wait_until_free(player)
    return skin


def wears(player, skin):
    return any(skin in line for line in player.log() if "GetAppearanceDataFromJSON" in line)


def test_the_dice_and_new_clothes_reach_the_room_and_a_late_joiner(stage):
    fox, owl = island.member(stage, "bluefox1"), island.member(stage, "redowl2")
    tap_avatar(fox)
    fox.tap("Dice")
    rolled = fox.text_of("Own Dice/Number")
    fox.tap("Wave")
    owl.wait_until(lambda: owl.text_of("Player bluefox1/Dice/Number") == rolled, "the roll")
    island.wait_until_free(fox)

    skin = change_skin(fox)
    owl.wait_until(lambda: wears(owl, skin), "the new clothes")
    island.walk_to(fox, (0, 0, -10))

    cy = island.member(stage, "greencat3")
    cy.wait_until(lambda: wears(cy, skin), "the new clothes, not the ones of the first announcement")
    cy.wait_until(lambda: math.dist(island.position(cy, "bluefox1"), island.position(fox)) < 0.3,
                  "the fox where it stands")
    assert island.names(cy) == ["bluefox1", "greencat3", "redowl2"]
