/*
 * Checks playing sounds, their end callbacks and the audio helpers from Lua, using one tiny
 * built-in clip. Playback is started from a script, and frames are then run so that the callback
 * can arrive.
 */
#include <gmock/gmock.h>

#include "engine/system/Application.h"
#include "support/BoundLuaTest.h"
#include "support/Content.h"
#include "support/Frames.h"
#include "support/Wav.h"

namespace Bindings {
namespace {

struct SoundSurface : Testing::BoundLuaTest {
    SoundSurface() {
        // The folder must be set before the script fetches SoundManager.Instance, so that the
        // manager starts out with this test's temporary folder.
        Engine::Application::SetPersistentFolder(folder.GetPath());
        Import({"Tovarin.Qor"});
        lua->Run("sound = SoundManager.Instance");
    }

    const Testing::TempFolder folder;
    const Testing::BuiltInContent content{Testing::Content{{"Click.wav", Testing::Wav({0, 16384, 0}, 1)}}};
};

TEST_F(SoundSurface, PlaysAndCallsBack) {
    // Trimming keeps only the middle sample of the clip, since the outer two are 0. In the table
    // the limit of 0.25 is itself trimmed, which leaves 1 and 0.5. Stopping the source does not
    // call back at once, so done is still nil here and turns true only after the frames below.
    ExpectResults({
        {"sound:PlayBackSound(); return sound:GetLastBackSound(), sound:IsPlaying()", "nil, false"},
        {"sound:PlayBackSound('Click', 0); return sound:GetLastBackSound(), sound:IsPlaying()", "Click, true"},
        {"sound:LoadAudioClip('Click', function(loaded) clip = loaded end); return clip.name", "Click"},
        {"#AudioUtils.TrimSilence(clip), #AudioUtils.TrimSilence({0, 1, 0.5, 0.25}, 0.25, 1, 8000)", "1, 2"},
        {"source = sound:Play('Click', function() done = true end); source:Play(); source:Stop(); return done", "nil"},
    });
    Testing::Frames::RunFor(1.1);
    ExpectResults({{"done", "true"}});
    ExpectErrors({{"sound:PlayAtPoint('Click')", "no overload"}, {"sound:PlayBackSound('a', 1, 2)", "invalid arg"}});
}

TEST_F(SoundSurface, EncodesAndDecodesVoice) {
    // The round trip is not exact: none of the samples put in is 0.5. The bytes stay in the global
    // voice for the second row.
    ExpectResults({
        {"voice = AudioUtils.SamplesToBytes({0, 9, 1, 9}); return AudioUtils.BytesToSamples(voice)[2]", "0.5"},
        {"AudioUtils.CreateClipByData(voice, 1, 8000).name", "TempClip"},
    });
}

}  // namespace
}  // namespace Bindings
