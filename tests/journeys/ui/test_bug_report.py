import json


def test_a_tester_unlocks_the_reporter_and_files_a_bug(stage):
    player = stage.player(scene="UI Gallery")
    player.ask("key", "LeftShift", "down")
    for letter in "PLUMSKETTLE":
        player.key(letter)
    player.ask("key", "LeftShift", "up")

    def enter(password):
        player.wait_for_text("Please enter the password")
        player.tap((200, 675))
        player.type(password)
        player.tap("Submit")

    enter("guess")
    player.wait_for_text("INCORRECT PASSWORD")
    enter("Tr4pdoor!")
    player.wait_for_text("ready!")

    player.key("LeftShift+LeftControl+Z")
    player.wait_for_text("Card Title:")
    title = next(text for text in player.ask("look")["texts"] if text["text"] == "Card Title:")
    player.tap((400, title["y"]))
    player.type("The unicorn is upside down")
    player.tap("Submit")
    player.wait_for_text("reported!")

    [report] = player.data.rglob("report.json")
    fields = json.loads(report.read_text())
    assert fields["cardTitle"] == "The unicorn is upside down"
    assert "summary" not in fields
    assert "Key entry complete!" in (report.parent / "PlayerLog.txt").read_text()
    assert (report.parent / "Screenshot.png").read_bytes().startswith(b"\x89PNG")
