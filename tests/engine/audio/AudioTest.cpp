/*
 * Plays clips of a few known samples through sources, draws frames from the mixer by hand and
 * compares them with sums worked out in advance. The mixer is shared: each draw moves its clock
 * and the position of what is playing, so an expectation depends on how many frames were drawn
 * before it. Without a device, stepping frames moves the mixer in real time instead. The tests
 * that use SDL set its environment variables before they make the AudioDevice, which is when the
 * driver is chosen.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <numbers>

#include "engine/animation/tweens/Tweener.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ListeningPoint.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Spectrum.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/Wav.h"

namespace Engine {
namespace {

using namespace testing;
using Testing::Frames;
using Testing::Near;
using Testing::Raw;
using Testing::Wav;

constexpr int Rate = Testing::WavRate;

Ref<AudioClip> Clip(std::vector<float> values, int channels = 1, int frequency = Rate) {
    return Make<AudioClip>("clip", Waveform{std::move(values), channels, frequency});
}

Ref<AudioSource> Playing(const Ref<AudioClip>& clip) {
    auto source = SceneObject::Create("source")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    return source;
}

// Fills the output with 9 first, so a frame that the mixer adds to or leaves out, rather than
// overwrites, shows up.
std::vector<Vector2> Mix(size_t count, int frequency = Rate) {
    std::vector<Vector2> output(count, Vector2(9));
    Mixer::Mix(output, frequency);
    return output;
}

auto IsMono(const std::vector<float>& values) {
    std::vector<Matcher<Vector2>> samples;
    samples.reserve(values.size());
    for (const float value : values) samples.push_back(Near(Vector2(value)));
    return ElementsAreArray(samples);
}

std::vector<float> ValuesOf(const AudioClip& clip) {
    return clip.GetWaveform()->values;
}

// A 200 Hz sine of half the full height; at 8000 samples a second one wave takes 40 samples.
float Tone(size_t index) {
    return 0.5f * std::sin(2 * std::numbers::pi_v<float> * 200 * static_cast<float>(index) / Rate);
}

// Needs the oggenc program on the path. It writes tone.ogg beside the WAV file, and a missing
// program shows as a status other than 0.
std::string OggOfTone(size_t count) {
    std::vector<std::int16_t> values(count);
    for (size_t i = 0; i < count; ++i) values[i] = static_cast<std::int16_t>(Tone(i) * 32767);
    const Testing::TempFolder folder;
    Files::Replace(folder / "tone.wav", Wav(values, 1));
    EXPECT_EQ(std::system(fmt::format("oggenc -Q -q 8 '{}'", (folder / "tone.wav").string()).c_str()), 0);
    return std::string(AsText(Files::Read(folder / "tone.ogg")));
}

TEST(AudioClip, ReadsAndWritesWithinItsLengthAndRefusesImpossibleShapes) {
    // Offsets count frames, not values. Of the three frames written from offset 1 only two fit, so
    // the clip holds (0, 0), (1, 2), (3, 4). Reading from frame 2 gives 3, 4 and then zeros past
    // the end.
    const auto clip = Make<AudioClip>("voice", 3, 2, Rate);
    clip->WriteSamples(std::vector<float>{1, 2, 3, 4, 5, 6}, 1);
    std::vector<float> values(6, 9);
    clip->ReadSamples(values, 2);
    EXPECT_THAT(values, ElementsAre(3, 4, 0, 0, 0, 0));
    EXPECT_THROW(clip->ReadSamples(values, -1), Error);
    EXPECT_THROW(clip->WriteSamples(values, 4), Error);

    // In the last shape the count alone fits an int, but count times channels does not.
    for (const auto [count, channels, rate] : {std::array{-1, 1, Rate}, {1, 0, Rate}, {1, 1, 0}, {INT_MAX, 2, Rate}})
        EXPECT_THROW(Make<AudioClip>("", count, channels, rate), Error) << count << " " << channels << " " << rate;
}

TEST(AudioClip, LoadsFromWavAndOgg) {
    const auto bundle =
        Testing::OpenBundle("sounds", {{"Tap.wav", Wav({0, 16384, -32768, 8192}, 2)}, {"Tone.ogg", OggOfTone(4000)}});
    const auto tap = bundle->Load<AudioClip>("Tap");
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->GetName(), "Tap");
    EXPECT_EQ(tap->GetChannels(), 2);
    EXPECT_THAT(ValuesOf(*tap), Pointwise(FloatNear(1e-3f), {0.0f, 0.5f, -1.0f, 0.25f}));

    const auto tone = bundle->Load<AudioClip>("Tone");
    ASSERT_TRUE(tone);
    EXPECT_FLOAT_EQ(tone->GetLength(), 0.5f);
    // Vorbis is lossy, hence the tolerance. Index 2025 lies on a steep part of the wave, where a
    // shift by one sample changes the value by about 0.05 and would be noticed.
    for (const size_t index : {1010, 2025, 3030}) EXPECT_NEAR(ValuesOf(*tone)[index], Tone(index), 0.03f);
}

TEST(AudioClip, OneFromAFileLetsGoOfItsSamplesAndMakesThemAgainWhenNeeded) {
    const std::string wav = Wav({0, 16384, -32768, 8192}, 1);
    const auto bundle = Testing::OpenBundle(
        "sounds", {{"Tap.wav", wav}, {"Late.wav", wav}, {"Late.wav.options.json", R"({"preload": false})"}});
    const auto tap = bundle->Load<AudioClip>("Tap"), late = bundle->Load<AudioClip>("Late");
    ASSERT_TRUE(tap && late);
    EXPECT_TRUE(tap->PreloadsData());
    EXPECT_EQ(tap->GetLoadState(), AudioDataState::Loaded);
    EXPECT_FALSE(late->PreloadsData());
    EXPECT_EQ(late->GetLoadState(), AudioDataState::Unloaded);
    EXPECT_TRUE(late->LoadData());
    EXPECT_EQ(late->GetLoadState(), AudioDataState::Loaded);

    const auto source = Playing(tap);
    EXPECT_TRUE(tap->UnloadData());
    EXPECT_EQ(tap->GetLoadState(), AudioDataState::Unloaded);
    EXPECT_THAT(Mix(2), IsMono({0, 0})) << "what played it is at its end";
    // Asking for the state leaves the clip unloaded, while asking for the sample count has to make
    // the samples again.
    EXPECT_EQ(tap->GetSampleCount(), 4) << "reading it makes the samples again";
    EXPECT_EQ(tap->GetLoadState(), AudioDataState::Loaded);

    const auto made = Clip({1, 2});
    EXPECT_FALSE(made->UnloadData()) << "it has nothing to make them again from";
    EXPECT_EQ(made->GetLoadState(), AudioDataState::Loaded);
    EXPECT_THAT(ValuesOf(*made), ElementsAre(1, 2));
}

TEST(AudioClip, ADamagedFileThatDoesNotPreloadFailsWhenLoadedAndStaysSilent) {
    // The function stands in for decoding a file. Without preloading it is not run by the
    // constructor, so the failure appears at LoadData. The sample count is asked for afterwards as
    // well, and still only one error may be logged.
    const auto clip = Make<AudioClip>(
        "Broken", []() -> Waveform { throw Error("damaged"); }, false);
    const Testing::LogCapture log;
    EXPECT_FALSE(clip->LoadData());
    EXPECT_EQ(clip->GetLoadState(), AudioDataState::Failed);
    EXPECT_EQ(clip->GetSampleCount(), 0);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Broken")));
    // With preloading the constructor makes the samples, so the error reaches the caller.
    EXPECT_THROW(Make<AudioClip>(
                     "Broken", []() -> Waveform { throw Error("damaged"); }, true),
                 Error);
}

TEST(AudioClip, ADamagedFileIsALoggedLoadFailure) {
    // The samples of the WAV file alone take 200 bytes, so 90 bytes cut it short. Mute.wav claims
    // no channels, and Other.ogg holds WAV data under the wrong extension.
    const std::string wav = Wav(std::vector<std::int16_t>(100), 1), ogg = OggOfTone(4000);
    const Testing::Content content = {
        {"Empty.wav", ""},  {"Cut.wav", wav.substr(0, 90)},  {"Mute.wav", Wav({0}, 0)},
        {"Other.ogg", wav}, {"Head.ogg", ogg.substr(0, 70)}, {"Tail.ogg", ogg.substr(0, ogg.size() - 200)}};
    const auto bundle = Testing::OpenBundle("sounds", content);
    for (const auto& [file, bytes] : content) {
        const Testing::LogCapture log;
        EXPECT_FALSE(bundle->Load<AudioClip>(file)) << file;
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(file)));
    }
}

TEST(Mixer, AddsVoicesByVolumeAndSideAndLimitsTheSum) {
    const auto music = Playing(Clip({0.5f, 0.5f, 1}));
    const auto effect = Playing(Clip({0.1f, 0.2f, 0.1f, 0.2f, 0.9f, 0.9f}, 2));
    music->SetVolume(0.5f);
    // Music gives 0.5 * 0.5 = 0.25 on both sides, to which the effect adds 0.1 on the left and 0.2
    // on the right.
    EXPECT_THAT(Mix(1), ElementsAre(Near(Vector2(0.35f, 0.45f))));
    music->SetPan(-1);
    effect->SetMuted(true);
    EXPECT_THAT(Mix(1), ElementsAre(Near(Vector2(0.25f, 0))));

    music->Stop();
    effect->SetMuted(false);
    effect->PlayOnce(Clip({0.8f, 0.8f}), 0.5f);
    // The muted effect kept moving, so it is now at its last frame: 0.9 + 0.8 * 0.5 = 1.3, limited
    // to 1. Then only the extra sound is left, at 0.4.
    EXPECT_THAT(Mix(3), IsMono({1, 0.4f, 0}));

    // A NaN must come out as silence, since adding it would spoil the whole sum.
    music->SetClip(Clip({NAN}));
    music->Play();
    EXPECT_THAT(Mix(1), IsMono({0}));
}

TEST(Mixer, ResamplesLoopsAndDelays) {
    const auto source = Playing(Clip({0, 0.4f, 0.8f}, 1, 4));
    source->SetLooping(true);
    // The clip moves half a sample per output frame, and values between samples are interpolated.
    // The sixth frame lies between the last sample and the first, (0.8 + 0) / 2 = 0.4. After eight
    // frames the position is 4, which is 1 in a loop of three.
    EXPECT_THAT(Mix(8, 8), IsMono({0, 0.2f, 0.4f, 0.6f, 0.8f, 0.4f, 0, 0.2f}));
    source->SetPitch(2);
    EXPECT_THAT(Mix(3, 8), IsMono({0.4f, 0.8f, 0}));

    source->SetLooping(false);
    source->Play(0.5f);
    // Half a second at 4 frames a second is two silent frames. Pitch 2 then steps over every other
    // sample: 0, 0.8, end.
    EXPECT_THAT(Mix(5, 4), IsMono({0, 0, 0, 0.8f, 0}));
    EXPECT_FALSE(source->IsPlaying());
}

TEST(Mixer, KeepsAClockAndTheLastSoundItMade) {
    const double start = Mixer::GetTime();
    Playing(Clip({0.1f, 0.2f, 0.3f}));
    Mix(4);
    EXPECT_NEAR(Mixer::GetTime() - start, 4.0 / Rate, 1e-9);
    std::vector<float> last(6, 9);
    // Reads the right channel, oldest first, and the newest value is the last one mixed.
    Mixer::ReadOutput(last, 1);
    EXPECT_THAT(last, Pointwise(FloatNear(1e-6f), {0.0f, 0.0f, 0.1f, 0.2f, 0.3f, 0.0f})) << "zeros before the start";

    // Without a device the frames mix, unheard, in real time.
    Frames::RunFor(0.5);
    EXPECT_NEAR(Mixer::GetTime() - start, 0.5, 2.0 / AudioDevice::Frequency + 0.05);
    EXPECT_THROW(Mixer::ReadOutput(last, 2), Error);
    std::vector<float> tooMany(Mixer::HistoryLength + 1);
    EXPECT_THROW(Mixer::ReadOutput(tooMany, 0), Error);
}

TEST(Mixer, ASpectrumShowsASineInItsBand) {
    constexpr std::size_t Bands = 256, Band = 40;
    std::vector<float> samples(2 * Bands), bands(Bands);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.6f * std::cos(2 * std::numbers::pi_v<float> * Band * static_cast<float>(i) / (2 * Bands));
    MeasureSpectrum(samples, bands);
    // The cosine makes 40 whole waves in the 512 samples, so it falls exactly on its band. The
    // band shows half the height, 0.6 / 2, and a neighbour half of that.
    EXPECT_NEAR(bands[Band], 0.3f, 1e-4f);
    EXPECT_NEAR(bands[Band + 1], 0.15f, 1e-4f) << "the window spreads it to its neighbours";
    for (const std::size_t far : {0, 10, 38, 42, 200}) EXPECT_LT(bands[far], 1e-4f) << far;

    // The first pair has matching sizes, but 100 is not a power of two; the second has four
    // samples to a band instead of two.
    std::vector<float> odd(100), oddSamples(200);
    EXPECT_THROW(MeasureSpectrum(oddSamples, odd), std::invalid_argument);
    EXPECT_THROW(MeasureSpectrum(samples, std::span(bands).first(128)), std::invalid_argument);
}

TEST(AudioSource, PlaysAndStopsOnTheMixersClock) {
    const auto source = SceneObject::Create("source")->AddComponent<AudioSource>();
    source->SetClip(Clip(std::vector<float>(Rate, 0.5f)));
    source->PlayScheduled(Mixer::GetTime() + 0.25);
    EXPECT_TRUE(source->IsPlaying());
    // An eighth of a second is drawn, half of the wait, so the start can still be moved.
    EXPECT_THAT(Mix(Rate / 8), Each(Vector2(0)));
    source->SetScheduledStartTime(Mixer::GetTime() + 2.0 / Rate);
    EXPECT_THAT(Mix(4), IsMono({0, 0, 0.5f, 0.5f}));

    source->SetScheduledEndTime(Mixer::GetTime() + 3.0 / Rate);
    EXPECT_THAT(Mix(5), IsMono({0.5f, 0.5f, 0.5f, 0, 0}));
    EXPECT_FALSE(source->IsPlaying());

    source->PlayScheduled(Mixer::GetTime() - 1);
    EXPECT_THAT(Mix(1), IsMono({0.5f})) << "a time gone by plays at once";
    source->SetScheduledStartTime(Mixer::GetTime() + 1);
    EXPECT_THAT(Mix(1), IsMono({0.5f})) << "what has begun goes on";
}

TEST(AudioSource, ASoundAtAPointComesFromItsSide) {
    const auto clip = Clip({0.5f});
    AudioSource::PlayAtPoint(clip, {9, 0, 0});
    AudioSource::PlayAtPoint(nullptr, {});
    // Without a listening point the sound is heard equally on both sides, and the null clip adds
    // nothing.
    EXPECT_THAT(Mix(2), IsMono({0.5f, 0}));

    SceneObject::Create("camera")->AddComponent<ListeningPoint>();
    AudioSource::PlayAtPoint(clip, {9, 0, 0});
    EXPECT_THAT(Mix(1), ElementsAre(Near(Vector2(0, 0.5f))));
}

TEST(AudioSource, WithoutADeviceAClipPausesAndEndsOnRealTime) {
    // SDL has no driver of this name, so no device opens and the source must run without one.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const AudioDevice device;
    EXPECT_EQ(Microphone::GetDeviceCount(), 0);
    EXPECT_FALSE(Microphone::Start(1, Rate));

    Frames::Step();
    // Stops game time, to show that the sound follows real time.
    Time::SetScale(0);
    const auto source = Playing(Make<AudioClip>("second", Rate, 1, Rate));
    Frames::RunFor(0.4);
    source->Pause();
    Frames::RunFor(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.4f, 1e-3f);

    source->Play();
    Frames::RunFor(0.58);
    // The two seconds of pause do not count: 0.4 + 0.58 = 0.98 of the one-second clip. The next
    // 0.04 carry it past the end.
    EXPECT_TRUE(source->IsPlaying());
    Frames::RunFor(0.04);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, FallsSilentWhenItOrItsClipGoes) {
    const std::function<void(AudioSource&)> endings[] = {
        [](AudioSource& source) { source.GetSceneObject().SetActive(false); },
        [](AudioSource& source) { source.GetSceneObject().DestroyNow(); },
        [](AudioSource& source) { source.GetClip()->DestroyNow(); },
        [](AudioSource& source) { source.SetClip(Clip({1})); },
    };
    for (const auto& end : endings) {
        const auto source = Playing(Clip({0.5f}));
        // Looping rules out that the silence comes from a clip that simply ran out.
        source->SetLooping(true);
        EXPECT_THAT(Mix(2), IsMono({0.5f, 0.5f}));
        end(*source);
        EXPECT_THAT(Mix(1), IsMono({0}));
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST(AudioSource, ATemplatePlaysByItselfAndFades) {
    const auto bundle = Testing::OpenBundle(
        "music", {{"Hum.wav", Wav({16384}, 1)},
                  {"Radio.template.json", R"({"components": {"AudioSource": {"clip": "Hum", "looping": true}}})"}});
    const auto source = bundle->Load<SceneObject>("Radio")->Copy()->GetComponent<AudioSource>();
    EXPECT_THAT(Mix(2), IsMono({0.5f, 0.5f}));
    source->TweenVolume(0.2f, 0.5f);
    Frames::RunFor(0.6);
    // The single sample of 0.5 loops at a steady level, so the faded volume gives 0.5 * 0.2.
    EXPECT_THAT(Mix(1), IsMono({0.1f}));
}

TEST(AudioSource, PitchAndPanTweensReachTheMixer) {
    const auto source = Playing(Clip({0, 0.4f, 0.8f}, 1, 4));
    source->SetLooping(true);
    source->TweenPan(-1, 0.5f);
    source->TweenPitch(2, 0.5f);
    Frames::RunFor(0.6);
    EXPECT_FLOAT_EQ(source->GetPan(), -1);
    EXPECT_FLOAT_EQ(source->GetPitch(), 2);
    // At twice the speed, three samples at twice the clip's rate walk once round its loop, all on the left.
    const auto mix = Mix(3, 8);
    EXPECT_THAT(mix, Each(Field(&Vector2::y, 0.0f)));
    // Where in the loop the mix begins is not known. Interpolation shares each clip sample between
    // two outputs with weights that add up to 1, so the sum is 0 + 0.4 + 0.8 from any position.
    EXPECT_NEAR(mix[0].x + mix[1].x + mix[2].x, 1.2f, 1e-4f);
}

/// SDL's disk driver plays into one file and records from another.
class DiskDevice : public Test {
protected:
    DiskDevice() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "out").c_str(), 1);
        setenv("SDL_DISKAUDIOFILEIN", (folder / "in").c_str(), 1);
    }

    Testing::TempFolder folder;
};

TEST_F(DiskDevice, PlaysTheMixOfAllSources) {
    const auto music = Playing(Clip(std::vector<float>(3000, 0.25f), 1, AudioDevice::Frequency));
    const auto effect = Playing(Clip(std::vector<float>(1000, 0.5f), 1, AudioDevice::Frequency));
    effect->SetPan(1);
    {
        // The inner scope closes the device before its output file is read.
        const AudioDevice device;
        ASSERT_TRUE(Frames::Await([&] { return !music->IsPlaying(); }));
    }
    const Bytes file = Files::Read(folder / "out");
    std::vector<Vector2> heard(file.size() / sizeof(Vector2));
    std::memcpy(static_cast<void*>(heard.data()), file.data(), heard.size() * sizeof(Vector2));
    // Both clips have the device's own rate, so nothing is interpolated, and sums such as 0.25 +
    // 0.5 are exact in binary and can be compared for equality.
    EXPECT_NEAR(std::ranges::count(heard, Vector2(0.25f, 0.75f)), 1000, 1);
    EXPECT_NEAR(std::ranges::count(heard, Vector2(0.25f)), 2000, 1);
}

TEST_F(DiskDevice, RecordsUntilTheClipIsFullOrItIsStopped) {
    std::vector<float> spoken(std::size_t{Rate} * 2);
    // The small offset keeps a spoken sample from being 0, the value that marks the unrecorded
    // part of a clip below. Two seconds of input make sure that the first recording ends because
    // its clip is full.
    for (size_t i = 0; i < spoken.size(); ++i) spoken[i] = Tone(i) + 0.001f;
    Files::Replace(folder / "in", Raw(spoken));
    const AudioDevice device;
    EXPECT_EQ(Microphone::GetDeviceCount(), 1);

    const auto clip = Microphone::Start(1, Rate);
    ASSERT_TRUE(Frames::Await([] { return !Microphone::IsRecording(); }));
    spoken.resize(Rate);
    EXPECT_EQ(ValuesOf(*clip), spoken);
    EXPECT_EQ(Microphone::GetPosition(), 0);
    EXPECT_EQ(Microphone::GetRecordedLength(), Rate);

    // A clip of 1000 seconds cannot fill up here, so this recording ends through Stop.
    const auto longer = Microphone::Start(1000, Rate);
    ASSERT_TRUE(Frames::Await([] { return Microphone::GetPosition() > 0; }));
    const int position = Microphone::GetPosition();
    Microphone::Stop();
    // A frame after the stop must not add to the recording.
    Frames::Step();
    EXPECT_EQ(Microphone::GetRecordedLength(), position);
    EXPECT_EQ(longer->GetWaveform()->values[0], spoken[0]);
    EXPECT_EQ(longer->GetWaveform()->values[position], 0);
}

}  // namespace
}  // namespace Engine
