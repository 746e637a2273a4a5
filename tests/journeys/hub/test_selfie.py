"""Selfie mode: a picture with the Lumtree behind, kept in the gallery and deleted again."""

from lumtree import island

SELFIE = "Hub.Play_Selfie"


def open_selfie_mode(player):
    x, y, z = island.position(player)
    player.tap_world((x, y + 0.8, z))
    player.tap("Selfie")
    player.wait_for("Take Picture")


def test_a_selfie_with_the_lumtree_is_kept_in_the_gallery_until_deleted(stage):
    fox = island.member(stage)
    open_selfie_mode(fox)
    assert not fox.can_tap("Emotes") and not fox.can_tap("🙂")
    fox.check_layout()
    # Turn until the tree stands behind the player.
    for _ in range(12):
        if fox.object("Great Tree").onScreen:
            break
        fox.drag((700, 360), (560, 360))
    fox.tap("Take Picture")
    # The trophy shows once the camera's flash has cleared, clear of the camera's controls.
    fox.wait_for_text("Me and the Lumtree", timeout=30)
    assert fox.reads("Me and the Lumtree")
    fox.check_layout_at_every_size()
    fox.wait_until(lambda: not fox.sees("Saving..."), "the upload")

    fox.tap("My Pictures")
    fox.wait_until(lambda: len(fox.objects(component=SELFIE)) == 1, "the picture in the gallery")
    assert not fox.sees("Delete")
    fox.tap(fox.objects(component=SELFIE)[0].point)
    fox.tap("Delete")
    fox.wait_until(lambda: not fox.objects(component=SELFIE), "the picture to go")

    fox.tap("Close Gallery")
    fox.tap("Leave")
    fox.wait_for("Emotes")
    fox.wait_for("🙂")
    island.wait_until_free(fox)
