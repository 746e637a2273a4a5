"""Reward cards, which come over whatever is on screen, one after another, at any moment."""

from .player import GLANCE, PATIENCE, JourneyFailure
from .view import same_path

# Game seconds for which the screen must stay clear of cards before it counts as settled: a card
# opens with a fade, and one that was queued while another showed follows its Collect.
SETTLE = 1.5
# Game seconds within which a card takes a tap once it shows, and goes once collected.
CARD_CHANGE = 5


def settle(player, clear=lambda: True, what="the reward cards to go", timeout=PATIENCE):
    """Until `clear()` has held, with no reward card on screen or fading in, for SETTLE seconds;
    collects every card meanwhile and gives what they said."""
    __tracebackhide__ = True
    deadline, clear_since, cards = player.clock + timeout, None, []
    while True:
        if player.can_tap("Collect"):
            if card := collect(player):
                cards.append(card)
            deadline = max(deadline, player.clock + PATIENCE)
        if player.look().matches("Collect") or not clear():
            clear_since = None
        elif clear_since is None:
            clear_since = player.clock
        elif player.clock - clear_since >= SETTLE:
            return cards
        if player.clock >= deadline:
            player.fail(what)
        player.wait(GLANCE)


def _card(player):
    """The texts of the reward card on top, by their paths."""
    look = player.look()
    buttons = look.matches("Collect")
    if not buttons:
        return {}
    screen = buttons[0].path.split("/")[0]
    return {text.path: text.text for text in look.readable if text.is_under(screen)}


def collect(player):
    """Taps Collect on the card on top; gives the card once it has gone, or nothing when the tap
    did not take, as on a card that was already closing."""
    card = _card(player)
    try:
        player.tap("Collect", timeout=CARD_CHANGE)
        player.wait_until(lambda: not player.can_tap("Collect") or _card(player) != card,
                          "the card to go", CARD_CHANGE)
    except JourneyFailure:
        return None
    return card


def pays(cards):
    """The tokens and experience of each collected card that is a game's pay, which shows both."""
    def amount(card, name):
        return next((int(text) for path, text in card.items() if same_path(name, path)), None)

    found = [(amount(card, "Main/Tokens/Number"), amount(card, "Main/Experience/Number"))
             for card in cards]
    return [pay for pay in found if None not in pay]
