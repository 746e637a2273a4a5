#pragma once

#include "engine/object/action.h"
#include "engine/object/record_json.h"
#include "minigames/framework/data/record_repair.h"
#include "minigames/host/mini_game_manager.h"
#include "minigames/host/minigame_data.h"

namespace Dudu {

/// A game's record that the hub keeps among the game's saved values under "PlayerData": read as
/// the game loads, handed to whoever waits for it, and written back whole on request.
template <class Record>
class HubSavedRecord {
public:
    static constexpr std::string_view Key = "PlayerData";

    /// Starts the round's output for the running game's save id and reads the record when the
    /// hub has one, keeping every part of it that fits (see `ReadFitting`), and has
    /// `repair(record, repairs)` hold it to the game's data, as the game's own store of it is;
    /// `what` names it in the log. The record put right is saved with the next save. Then those
    /// that waited run, in the order they came, and no more wait.
    template <class Repair>
    void Load(const Minigames::MinigameInputData& input, Minigames::MinigameOutputData& output,
              std::string_view what, Repair repair) {
        output = Minigames::MinigameOutputData(Minigames::MiniGameManager::GetMinigameSaveID(), 0,
                                               Minigames::MinigameMedal::NONE);
        const ValueMap saved = input.GetSavedData();
        if (const auto found = saved.find(std::string(Key)); found != saved.end()) {
            RecordRepairs repairs(what);
            if (found->second.IsText()) {
                m_Record = ReadFitting<Record>(found->second.AsText(), repairs);
                repair(*m_Record, repairs);
            } else {
                repairs.Fix("it is no text, so it starts afresh");
                m_Record = Record();
            }
        }
        for (const Action<>& callback : std::exchange(m_Listeners, {}))
            callback();
        m_IsLoaded = true;
    }

    bool IsLoaded() const { return m_IsLoaded; }

    /// Runs `callback` once the record has been read: at once if it has, or else at the load.
    void Listen(Action<> callback) {
        if (m_IsLoaded)
            callback();
        else
            m_Listeners.push_back(std::move(callback));
    }

    void StopListening(const Action<>& callback) {
        std::erase_if(m_Listeners, [&](const Action<>& each) { return each.IsSameAs(callback); });
    }

    /// The live record, made fresh if there is none yet.
    Record& Get() {
        if (!m_Record)
            m_Record = Record();
        return *m_Record;
    }

    /// Writes the whole record into the round's saved values and stores them at once.
    void Save(Minigames::MinigameOutputData& output) {
        output.SetSavedValue(std::string(Key), ToJson(Get()));
        output.SaveData();
    }

private:
    std::optional<Record> m_Record;
    std::vector<Action<>> m_Listeners;
    bool m_IsLoaded = false;
};

}
