/*
 * Turns the map games' JSON files into typed models. Each getter passes a reader to ReadDataFile,
 * which finds, parses and converts the file, with ReadList applying a smaller reader to every
 * element. The result is kept in a static, so the file is read once and later callers share the
 * same object.
 */
#include "services/map_games/game_data.h"

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/content/content_folder.h"

namespace Services {

using namespace Network;

namespace {

// Counts redraws only, so there can be 21 draws in all.
constexpr int MostRedraws = 20;
constexpr int AnswerOptions = 4;

// Any failure, be it in finding, parsing or converting, is thrown again with the path in front, so
// that the message names the file.
template <class Read>
auto ReadDataFile(std::string_view path, Read read) {
    try {
        const std::optional<std::filesystem::path> file = ContentFolder::FindFile(path);
        const std::optional<std::string> text = file ? Files::ReadAll(*file) : std::nullopt;
        if (!text)
            throw std::runtime_error("the file is missing");
        return read(Json::Parse(*text));
    } catch (const std::exception& fault) {
        throw std::runtime_error(fmt::format("{}: {}", path, fault.what()));
    }
}

// The reader may be a plain function or a pointer to a member function such as AsInt, hence
// std::invoke.
template <class Read>
auto ReadList(const Value& list, Read read) {
    std::vector<std::invoke_result_t<Read, const Value&>> elements;
    for (const Value& element : list.AsList())
        elements.push_back(std::invoke(read, element));
    return elements;
}

Vector2 ReadVector(const Value& vector) {
    return {vector["x"].AsFloat(), vector["y"].AsFloat()};
}

VolumeModel ReadVolume(const Value& volume) {
    return {ReadVector(volume["m_Position"]), ReadVector(volume["m_Scale"])};
}

WaveModel ReadWave(const Value& wave) {
    return {wave["m_BaseChickenCount"].AsInt(), wave["m_ExtraChickensPerPlayer"].AsInt(),
            wave["m_WaveStartTime"].AsFloat(), ReadList(wave["m_SpawnerIndex"], &Value::AsInt),
            wave["m_Announcement"].TextOr()};
}

TriviaQuestionModel ReadQuestion(const Value& entry) {
    const TriviaQuestionModel question{
        entry["m_Question"].AsText(),      entry["m_AnswerOptionA"].AsText(),
        entry["m_AnswerOptionB"].AsText(), entry["m_AnswerOptionC"].AsText(),
        entry["m_AnswerOptionD"].AsText(), entry["m_CorrectAnswer"].AsInt()};
    // The correct answer is an index from 0 to 3; a file that holds 4 is refused as a whole.
    if (question.m_CorrectAnswer < 0 || question.m_CorrectAnswer >= AnswerOptions)
        throw std::runtime_error(fmt::format("\"{}\" has no such answer", question.m_Question));
    return question;
}

}

const WavesModel& SpawnWaves::Get() {
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const WavesModel waves =
        ReadDataFile("Data/ChickenChaser/Waves.json", [](const Value& file) {
            return WavesModel{ReadList(file["m_Waves"], ReadWave)};
        });
    return waves;
}

const MapDataModel& MapDataModel::Get() {
    static const MapDataModel map =
        ReadDataFile("Data/ChickenChaser/MapData.json", [](const Value& file) {
            return MapDataModel{ReadVolume(file["m_MapBounds"]), ReadVolume(file["m_RescueBounds"]),
                                ReadList(file["m_Blockers"], ReadVolume),
                                ReadList(file["m_SpawnPositions"], ReadVector)};
        });
    return map;
}

const TriviaQuestions& TriviaQuestions::Get() {
    static const TriviaQuestions questions =
        ReadDataFile(MapGameDataFile::PathOf(MapGameType::BRKW_TRIVIA), [](const Value& file) {
            return TriviaQuestions{ReadList(file["m_Questions"], ReadQuestion)};
        });
    return questions;
}

// Questions are compared by their text alone. The returned reference points into the list, so it
// must not outlive it.
const TriviaQuestionModel&
TriviaQuestions::GetRandomQuestion(std::span<const TriviaQuestionModel> toSkip,
                                   RandomGenerator& random) const {
    for (int redraws = 0;; ++redraws) {
        const TriviaQuestionModel& drawn =
            m_Questions.at(random.Next(static_cast<int>(m_Questions.size())));
        // The limit lets the loop end even when every question is to be skipped; the last draw is
        // then returned although it is a repeat.
        if (redraws == MostRedraws ||
            std::ranges::count(toSkip, drawn.m_Question, &TriviaQuestionModel::m_Question) == 0)
            return drawn;
    }
}

}
