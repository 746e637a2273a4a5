"""How players appear to themselves and to each other."""

from lumtree import start


def test_the_menu_shows_the_nickname_and_the_portrait_at_each_sign_in(stage):
    server = stage.start_server()
    token = server.register("bluefox1", start.PASSWORD)
    server.request("POST", "api/v1/misc/nickname/update", "Pip", token)
    player = stage.player()
    start.sign_in(player, "bluefox1")
    player.wait_for_text("Pip")
    start.press_play(player)

    player.restart()
    player.wait_until(lambda: player.objects("Portrait"), "the portrait")
    player.tap("Sign Out")
    player.wait_until(lambda: not player.objects("Portrait"), "the portrait to go")
    start.sign_in(player, "bluefox1")
    player.wait_until(lambda: player.objects("Portrait"), "the portrait again")
