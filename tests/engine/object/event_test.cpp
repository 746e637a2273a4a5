/*
 * Checks how subscriptions bound to an owner behave when they are removed or when the event
 * changes in mid-raise, and how described records turn into JSON and back. The listener appends
 * what it hears, so its list shows both the calls and their order. Each record has two halves, a
 * macro in its body and a description outside the namespace that sets the names and order of its
 * fields.
 */
#include "engine/base/json.h"
#include "engine/scene/probe.h"

namespace {

struct Listener : Tracked {
    void Hear(int value) { heard.push_back(value); }
    void HearTwice(int value) { heard.push_back(value * 2); }
    std::vector<int> heard;
};

struct Named {
    std::string name = "nobody";

    LUM_RECORD(Named)
};

struct Player : Named {
    Testing::Mood mood = Testing::Mood::Merry;
    std::optional<std::string> motto;
    std::vector<Vector2> path;
    OrderedMap<std::string, int64_t> scores;
    bool default_ = true;

    LUM_RECORD(Player)
};

}

LUM_DESCRIBE_RECORD(Named, Fields(name))
LUM_DESCRIBE_RECORD(Player, Base(Named), Fields(mood, motto, path), Renamed(scores, "top-scores"),
                    Fields(default_))

using testing::ElementsAre;

TEST(Events, ACapturingLambdaNeedsAnOwner) {
    int count = 0;
    const auto capturing = [&count] { ++count; };
    static_assert(!std::is_constructible_v<Action<>, decltype(capturing)>);

    auto owner = std::make_unique<Listener>();
    const Action<> action(owner.get(), capturing);
    action();
    // Nothing unsubscribes by hand: the action goes quiet and turns false once its owner is gone,
    // so count stays at 1.
    owner.reset();
    action();
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(action);
}

TEST(Events, RemovingTakesTheLatestSubscriptionOfThatMethod) {
    Listener listener;
    Event<int> event;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::HearTwice);
    event.Add(&listener, &Listener::Hear);
    // Leaves Hear, HearTwice, which hear 1 and 2 in that order; dropping the first Hear instead
    // would give 2, 1.
    event.Remove(&listener, &Listener::Hear);
    event(1);
    EXPECT_THAT(listener.heard, ElementsAre(1, 2));
}

TEST(Events, MayBeChangedOrDestroyedDuringARaise) {
    Listener listener;
    auto event = std::make_unique<Event<int>>();
    event->Add(&listener, [&] {
        event->Add(&listener, &Listener::HearTwice);
        // Hear must still get the 5 after this frees the event, while HearTwice, added during the
        // raise, must not add a 10.
        event.reset();
    });
    event->Add(&listener, &Listener::Hear);
    (*event)(5);
    EXPECT_THAT(listener.heard, ElementsAre(5));
}

TEST(RecordJson, WritesBaseFieldsFirstAndAbsentValuesByStyle) {
    Player player;
    player.path = {{1, 2.5f}};
    // Too large for 32 bits, and put in before "a" to show that insertion order is kept.
    player.scores["b"] = 5'000'000'000;
    player.scores["a"] = 1;
    EXPECT_EQ(ToJson(player), R"({"name":"nobody","mood":2,"motto":"","path":[{"x":1.0,"y":2.5}],)"
                              R"("top-scores":{"b":5000000000,"a":1},"default":true})");
    EXPECT_TRUE(ToValue(player, JsonStyle::General)["motto"].IsNull());
    EXPECT_EQ(ToJson(FromJson<Player>(ToJson(player))), ToJson(player));
}

TEST(RecordJson, KeepsDefaultsSkipsUnknownKeysAndRefusesWrongKinds) {
    const auto player = FromJson<Player>(R"({"name":null,"Mood":"Wild","extra":[1],"path":null})");
    EXPECT_EQ(player.name, "nobody");
    EXPECT_EQ(player.mood, Testing::Mood::Wild);
    for (const char* bad :
         {R"({"name":[]})", R"({"path":3})", R"({"default":"maybe"})", "[1]", "{"})
        EXPECT_THROW(FromJson<Player>(bad), JsonError) << bad;
}
