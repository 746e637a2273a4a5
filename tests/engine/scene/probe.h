/*
 * Gives scene tests a behaviour that logs the hooks it receives, with an enum, an interface and a
 * record to fill its fields. A hook goes through Note, which adds a line to the shared Trace and
 * then runs the script kept under that same line, so a test can act from inside a hook.
 */
#pragma once

#include "support/engine_test.h"

namespace Testing {

enum class Mood { Calm, Merry = 2, Wild = 4 };

struct IGreeter {
    virtual ~IGreeter() = default;
};

struct Item {
    std::string label;
    Ref<SceneObject> place;

    LUM_RECORD(Item)
};

/// Writes each of its hooks into `Trace`, as "Name.hook", and runs what a test has put there.
class Probe : public IGreeter, public Behaviour {
public:
    static inline std::vector<std::string> Trace;
    static inline std::map<std::string, std::function<void(Probe&)>> Scripts;

    // Empties the trace while reading it, so the next call gives only what came after.
    static std::string TakeTrace() {
        return fmt::to_string(fmt::join(std::exchange(Trace, {}), " "));
    }

    void Note(std::string what);
    void SetCount(int value) { count = value; }

    int count = 1;
    Mood mood = Mood::Calm;
    Ref<Probe> other;
    Ref<Template> source;
    Ref<DataAsset> data;
    std::vector<Item> items;
    Event<int> OnRung;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    LUM_TYPE(Probe)
};

}

using Testing::Probe;
