/*
 * Tests the sound manager's music and effects, and the conversion of recorded samples. Hear()
 * pulls sound out of the mixer without running a frame, while fades, loading and reports of an
 * effect's end go forward in Frames. The clips have a constant level of one half, so a heard value
 * divided by 0.5 is the volume in force. The settings "music" and "sound" switch the two kinds off
 * separately.
 */
#include <gmock/gmock.h>

#include "engine/audio/Mixer.h"
#include "engine/scene/Transform.h"
#include "engine/system/Application.h"
#include "engine/system/files/StoredSettings.h"
#include "framework/Utils.h"
#include "services/sound/AudioUtils.h"
#include "services/sound/SoundManager.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/Published.h"
#include "support/Wav.h"

namespace Tovarin::Qor {
namespace {

using namespace testing;
using Engine::Action, Engine::Ref;
using Engine::StoredSettings;
using Testing::Frames;
using Samples = std::vector<float>;

constexpr char Start[] = "Built-In/Sounds/Start";
constexpr char Match[] = "Built-In/Sounds/Match";
constexpr char Goal[] = "Built-In/Sounds/Goal";
constexpr char Missing[] = "Built-In/Sounds/Missing";

/// The sound manager, with three built-in clips of music.
struct Sounds {
    /// Takes that much from the mixer, as the device would, and gives the last value heard.
    static float Hear(double seconds) {
        // The time must come to at least one sample, as the last one is read without a check.
        std::vector<Vector2> output(std::lround(seconds * Testing::WavRate));
        Engine::Mixer::Mix(output, Testing::WavRate);
        return output.back().x;
    }

    std::string MusicName() const {
        const auto& clip = sound.GetAudio()->GetClip();
        return clip ? clip->GetName() : "";
    }

    /// One and a half seconds at half level.
    const std::string wav = Testing::Wav(std::vector<std::int16_t>(Testing::WavRate * 3 / 2, 16384), 1);
    // Built from `wav`, which therefore has to be declared before it.
    Testing::BuiltInContent content{
        {{std::string(Start) + ".wav", wav}, {std::string(Match) + ".wav", wav}, {std::string(Goal) + ".wav", wav}}};
    SoundManager& sound = *SoundManager::Instance();
};

struct Sound : Test, Sounds {
    Sound() { Engine::Application::SetPersistentFolder(folder.GetPath()); }

    Testing::TempFolder folder;
};

TEST_F(Sound, LoopsMusicAndFadesFromOneToTheNext) {
    sound.SetVolume(0.8f);
    sound.PlayBackSound(Start, 0);
    // 0.8 of the half level is 0.4. The clip lasts 1.5 s, so sound after 2.2 s proves that it
    // loops.
    EXPECT_NEAR(Hear(2.2), 0.4, 0.01);

    sound.PlayBackSound(Match);
    // The default fade takes about half a second down and as long up, with the clips changed at
    // the lowest point between the two checks.
    Frames::RunFor(0.46);
    EXPECT_EQ(MusicName(), "Start");
    EXPECT_LT(sound.GetVolume(), 0.1);
    Frames::RunFor(0.08);
    EXPECT_EQ(MusicName(), "Match");
    EXPECT_LT(sound.GetVolume(), 0.3);
    Frames::RunFor(0.5);
    // The new music rises to full volume, not to the 0.8 set before.
    EXPECT_NEAR(Hear(2.2), 0.5, 0.01);

    // Music that cannot be loaded still ends the one that was playing.
    sound.PlayBackSound(Missing, 0);
    EXPECT_FALSE(sound.IsPlaying());
}

TEST_F(Sound, ResumesTheCurrentMusicWithoutAFadeAndReloadsItAfterAStop) {
    sound.PlayBackSound();
    // With no earlier music to go back to, the call does nothing.
    EXPECT_FALSE(sound.GetLastBackSound());
    sound.PlayBackSound(Start, 0);
    sound.PauseBackSound();
    EXPECT_FALSE(sound.IsPlaying());
    // The same music goes on at once. A fade would have it almost silent after 0.4 s.
    sound.PlayBackSound(Start);
    Frames::RunFor(0.4);
    EXPECT_NEAR(Hear(0.1), 0.5, 0.01);

    // Stopping lets go of the clip but not of its name, so the empty name below can load it again.
    sound.StopBackSound();
    EXPECT_EQ(MusicName(), "");
    sound.PlayBackSound("", 0);
    EXPECT_EQ(MusicName(), "Start");
}

TEST_F(Sound, EndsOnTheMusicThatWasAskedForLast) {
    sound.PlayBackSound(Start, 0);
    sound.PlayBackSound(Match);
    Frames::RunFor(0.2);
    // Start is asked for while it is still fading out for Match. The pending change must not win,
    // nor leave the volume lowered.
    sound.PlayBackSound(Start);
    Frames::RunFor(2);
    EXPECT_EQ(MusicName(), "Start");
    EXPECT_EQ(sound.GetVolume(), 1);
}

TEST_F(Sound, StartsNothingThatIsSwitchedOff) {
    sound.PlayBackSound(Start, 0);
    StoredSettings::SetInt("music", 0);
    sound.PlayBackSound(Match, 0);
    EXPECT_EQ(MusicName(), "Start");
    EXPECT_TRUE(sound.IsPlaying());
    // The refused music is still remembered, while the one already playing goes on.
    EXPECT_EQ(sound.GetLastBackSound(), Match);
    sound.StopBackSound();

    // Effects do not depend on the music setting. Unlike music they do not loop, so after 2 more
    // seconds there is silence.
    sound.PlayAtPoint(Start, {});
    EXPECT_NEAR(Hear(0.1), 0.5, 0.01);
    EXPECT_EQ(Hear(2), 0);
    StoredSettings::SetInt("sound", 2);
    // Nothing is played, so no source is returned and the callback is not run.
    EXPECT_FALSE(sound.Play(Start, [] { ADD_FAILURE(); }));
    sound.PlayAtPoint(Start, {});
    EXPECT_EQ(Hear(0.1), 0);
}

TEST_F(Sound, ReportsAnEffectsEndAtTheNextWholeSecondAndReusesItsObject) {
    int completedCount = 0;
    const Action count = [&] { ++completedCount; };
    sound.SetVolume(0.5f);
    const auto source = sound.Play(Start, count);
    EXPECT_NEAR(Hear(0.1), 0.25, 0.01);
    Frames::RunFor(1.9);
    // The clip ended at 1.5 s, but its end is reported at the next whole second. At about 1.9 s it
    // is therefore silent and not yet counted.
    EXPECT_EQ(Hear(0.1), 0);
    EXPECT_EQ(completedCount, 0);
    Frames::RunFor(3);
    EXPECT_EQ(completedCount, 1);

    // A missing clip counts as finished at once, and it takes the object that has become free.
    EXPECT_EQ(sound.Play(Missing, count), source);
    EXPECT_EQ(completedCount, 2);
    EXPECT_EQ(Hear(0.1), 0);
    EXPECT_EQ(sound.Play(Match), source);
    EXPECT_NEAR(Hear(0.1), 0.25, 0.01);
    // The object is busy now, so a second effect at the same time needs another.
    EXPECT_NE(sound.Play(Match), source);
    Hear(2);
    Frames::RunFor(1.1);
    // Match was played without a callback, so the one from the earlier use of the object must not
    // run again.
    EXPECT_EQ(completedCount, 2);
}

TEST_F(Sound, ASourceReportsOnceAndFallsSilentWhenDestroyed) {
    const auto source = SceneObject::Create("button")->AddComponent<UI::GameSoundSource>();
    int completedCount = 0;
    source->AddListener(SoundSource::OnComplete, [&](const Ref<IEvent>&) { ++completedCount; });
    // No clip is set yet. This play, the two below and the Stop() add up to a single report.
    source->Play();
    Frames::RunFor(1.1);
    sound.LoadAudioClip(Start, [&](const Ref<Engine::AudioClip>& clip) { source->Play(clip); });
    source->Play();
    source->Stop();
    Frames::RunFor(3);
    EXPECT_EQ(completedCount, 1);

    source->Play();
    EXPECT_GT(Hear(0.1), 0);
    source->DestroyNow();
    // Destroying the source cuts the sound off at once, although most of the clip is still to
    // come.
    EXPECT_EQ(Hear(0.1), 0);
}

/// The same, and music that a bundle brings from the resource server frames after it is asked for.
struct LateSound : Halvane::Published, Sounds {
    static constexpr char Late[] = "Sounds/Late";

    /// Holds the bundle back until the server resumes.
    void Stall() {
        // Only the first answer stalls.
        const std::string bundle = Publish("sounds/late", {{std::string(Late) + ".wav", wav}});
        server.ServeOnce("/android/sounds/late.grebund", {bundle, 200, Testing::WebServer::Fault::Stall});
    }
};

TEST_F(LateSound, AMusicAskedForLastOwnsTheVolumeWhileAnEarlierOneArrives) {
    Stall();
    Start();
    sound.PlayBackSound(Match, 0);
    sound.PlayBackSound(Late, 1);
    ASSERT_TRUE(Frames::RunUntil([&] { return loader.IsLoading(); }, 2));
    // Match has faded out and the manager now waits, silent, for the clip to arrive.
    EXPECT_EQ(sound.GetVolume(), 0);

    // This fade takes 3 s down and 3 s up. Late's clip arrives during the first half and must
    // neither be played nor raise the volume, so Match stays in place until Goal takes over.
    sound.PlayBackSound(Goal, 3);
    server.Resume();
    ASSERT_TRUE(Frames::Await([&] { return !loader.IsLoading(); }));
    Frames::RunFor(0.5);
    EXPECT_EQ(MusicName(), "Match");
    EXPECT_EQ(sound.GetVolume(), 0) << "the later music is still fading out";
    Frames::RunFor(6);
    EXPECT_EQ(MusicName(), "Goal");
    EXPECT_EQ(sound.GetVolume(), 1);
}

TEST(AudioUtils, EncodesEveryNthSampleOfWholeGroups) {
    const auto encode = [](const Samples& samples, int rate) {
        return std::string(AsText(Utils::Decompress(AudioUtils::SamplesToBytes(samples, rate))));
    };
    // Groups of two keep their first sample, giving 1 and -1. The fifth sample has no partner and
    // is dropped.
    EXPECT_EQ(encode({1, 9, -1, 9, 9}, 2), Testing::Raw<std::int16_t>({32767, -32767}));
    // Values are multiplied by 32767 and cut, not rounded: 0.99999 gives 32766. 2 gives 65534,
    // which wraps to -2 in 16 bits, and NAN gives 0.
    EXPECT_EQ(encode({0.99999f, 2, NAN}, 1), Testing::Raw<std::int16_t>({32766, -2, 0}));
    EXPECT_EQ(encode({1}, 2), "");
    EXPECT_THROW(encode({1}, 0), Error);
}

TEST(AudioUtils, DecodesOnStraightLinesIntoAClip) {
    // The extra "x" is half a sample and is ignored.
    const Bytes voice = Utils::Compress(AsBytes(Testing::Raw<std::int16_t>({-32767, 32767}) + "x"));
    EXPECT_THAT(AudioUtils::BytesToSamples(voice, 1), ElementsAre(-1, 1));
    // Each sample becomes four on a line from the one before it. The first has none before it and
    // is repeated, then the steps are 0.5 from -1 to 1.
    EXPECT_THAT(AudioUtils::BytesToSamples(voice, 4), ElementsAre(-1, -1, -1, -1, -0.5, 0, 0.5, 1));
    EXPECT_THAT(AudioUtils::BytesToSamples({}), IsEmpty());
    // Two samples times 2^30 are 2^31, more than an int can count.
    for (const int rate : {-1, 0, 1 << 30}) EXPECT_THROW(AudioUtils::BytesToSamples(voice, rate), Error) << rate;

    const auto clip = AudioUtils::CreateClipByData(voice, 1, 8000);
    EXPECT_EQ(clip->GetName(), "TempClip");
    // The four values are what a rate of two gives. The zero stays because it lies between louder
    // samples.
    EXPECT_THAT(AudioUtils::TrimSilence(*clip), ElementsAre(-1, -1, 0, 1));
}

TEST(AudioUtils, TrimsBothEndsDownToOneSample) {
    struct Case {
        Samples samples;
        float min;
        Samples expected;
    };
    // A sample must be louder than the limit to count, whatever its sign: 0.25 goes at a limit of
    // 0.25, while -0.5 stays. If none is louder the last sample is kept, and only an empty input
    // gives an empty result.
    for (const auto& [samples, min, expected] : {Case{{0, 0, 0.5, 0, 0.3f, 0, 0}, 0, {0.5, 0, 0.3f}},
                                                 {{0.5, 0}, 0, {0.5}},
                                                 {{0.25, -0.5, -0.25}, 0.25, {-0.5}},
                                                 {{0.25, 0, 0.125}, 1, {0.125}},
                                                 {{}, 0, {}}})
        EXPECT_EQ(AudioUtils::TrimSilence(samples, min), expected);
}

}  // namespace
}  // namespace Tovarin::Qor
