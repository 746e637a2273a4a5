/*
 * Feeds short YAML scores through the reader and checks the notes, the complaints and the rendered
 * samples that come out. Read turns text into a score, and Each lifts one field out of a track's
 * notes as floats, so that a test can compare a whole track with a plain list. The sound tests
 * pass the same scores on to Synth::Render and measure the frames.
 */
#include "engine/audio/synth/score.h"
#include "engine/content/content_folder.h"
#include "engine/content/yaml.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

Synth::Score Read(std::string_view yaml) {
    return Synth::ReadScore(Yaml::Parse(yaml));
}

template <class T>
std::vector<float> Each(const Synth::Track& track, T Synth::Note::* member) {
    std::vector<float> values;
    for (const Synth::Note& note : track.notes)
        values.push_back(float(note.*member));
    return values;
}

}

TEST(Synth, ReadsLengthsHoldsRestsAndRepeats) {
    const auto score =
        Read("{tempo: 120, voices: {instrument: sine, notes: 'C4+Eb4 - . | [F#4:1/2]x2 A4>A5!'}}");
    const Synth::Track& track = score.tracks.at(0);
    // A4>A5 ends on its second pitch, 81, while a note without a slide ends on its own.
    EXPECT_THAT(Each(track, &Synth::Note::endPitch), ElementsAre(60, 63, 66, 66, 81));
    // At tempo 120 a step lasts 0.5 s: the chord and its hold fill 1 s, the rest moves on to 1.5,
    // and two half steps of 0.25 s lead to 2.
    EXPECT_THAT(Each(track, &Synth::Note::start), ElementsAre(0, 0, 1.5, 1.75, 2));
    EXPECT_THAT(Each(track, &Synth::Note::length), ElementsAre(1, 1, 0.25, 0.25, 0.5));
    EXPECT_GT(score.length, 2.5);
}

TEST(Synth, AnAccompanimentFollowsTheChordsAndSwings) {
    const auto score = Read("{loop: true, swing: 1, bar: 1, chords: C Am,"
                            " voices: {instrument: bass, octave: 2, step: 1/2, notes: 1 10}}");
    EXPECT_EQ(score.length, 2);
    // Degrees follow the chord of the bar: 1 and 10 over C are C2 and the E above the octave (36,
    // 52), over Am A1 and C3 (33, 48).
    EXPECT_THAT(Each(score.tracks[0], &Synth::Note::pitch), ElementsAre(36, 52, 33, 48));
    // Full swing moves the second half step from 0.5 to two thirds of the beat.
    EXPECT_THAT(Each(score.tracks[0], &Synth::Note::start),
                Pointwise(FloatNear(0.01f), {0.f, 0.67f, 1.f, 1.67f}));
}

TEST(Synth, SaysWhatIsWrongAndWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"voices: {instrument: kazoo, notes: C4}", "marimba"},
        {"voices: {instrument: sine, notes: H4}", "\"H4\" is not a note"},
        {"voices: {instrument: sine, notes: 'C4:0'}", "not a length"},
        {"voices: {instrument: sine, notes: '[C4]'}", "a repeat"},
        {"voices: {instrument: sine, notes: '[[C4]x9999]x9999'}", "too long"},
        {"voices: {instrument: sine, notes: 'C4:999'}", "at most"},
        {"voices: {instrument: sine, notes: 1 5}", "need \"chords\""},
        {"{chords: Cx, drums: {kick: x}}", "not a chord"},
        {"{loop: true, drums: {kick: x..., hat: x..}}", "evenly"},
        {"tempo: 90", "needs"},
    };
    for (const auto& [yaml, complaint] : cases) {
        // Each complaint must also give its place, here the first line of the text.
        EXPECT_THAT([yaml] { Read(yaml); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::HasSubstr(complaint), testing::HasSubstr("text:1"))));
    }
}

TEST(Synth, ANoteHasItsPitchAndLevel) {
    const Samples sound =
        Synth::Render(Read("{volume: 0.5, voices: {instrument: sine, notes: A4, pan: -1}}"));
    // Counts the upward zero crossings of the first second, one for each cycle. The loop reads
    // frame SampleRate itself, so the sound must be longer than a second.
    int rises = 0;
    for (size_t i = 1; i <= SampleRate; ++i)
        rises += sound[i - 1].left < 0 && sound[i].left >= 0;
    EXPECT_NEAR(rises, 440, 1);
    // Volume 0.5 is half of the 16-bit full scale of 32768.
    EXPECT_NEAR(std::ranges::max(sound, {}, &SampleFrame::left).left, 16384, 20);
    EXPECT_EQ(std::ranges::max(sound, {}, &SampleFrame::right).right, 0);
}

TEST(Synth, ALoopRingsOnIntoItsStartWithoutAClick) {
    const Samples sound =
        Synth::Render(Read("{loop: true, voices: {instrument: pad, notes: . C3}}"));
    ASSERT_EQ(sound.size(), 2u * SampleRate);
    // The loop opens with a rest, so what sounds this early is the end of C3 carried round.
    EXPECT_GT(std::ranges::max(std::span(sound).first(1000), {}, &SampleFrame::left).left, 4000);
    // The last frame is followed by the first when the loop repeats, so a large step between them
    // would click.
    EXPECT_NEAR(sound.back().left, sound.front().left, 600);
}

TEST(Synth, EveryStarterEffectIsAudibleAndEndsInSilence) {
    for (const auto& file : std::filesystem::directory_iterator(ContentFolder::Root() / "sounds")) {
        if (!file.path().string().ends_with(".sound.yaml"))
            continue;
        const Samples sound = Synth::Render(Synth::ReadScore(Yaml::ParseFile(file)));
        EXPECT_GT(std::ranges::max(sound, {}, &SampleFrame::left).left, 3000) << file;
        EXPECT_NEAR(sound.back().left, 0, 50) << file;
    }
}
