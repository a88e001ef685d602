/*
 * Records through the microphone popup from a file that stands in for the microphone, and compares
 * what comes out with the tone that went in. A case writes the input file, opens the audio device
 * and the popup, sends notifications to start recording, and takes the clip as bytes or as a text
 * record. Playback goes to a second file, which is read once the device is closed. Some cases use
 * no device at all, or open the popup in two steps to send notifications before it is there. The
 * others check the level, the label, the music and the drawn pixels.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <optional>

#include "engine/assets/BuiltInResources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Microphone.h"
#include "engine/system/Application.h"
#include "engine/system/codecs/Base64.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/UiText.h"
#include "popups/Micphone.h"
#include "popups/MicphoneMediator.h"
#include "popups/MicphoneNoti.h"
#include "popups/PopupManager.h"
#include "resources/LanguageManager.h"
#include "services/sound/AudioUtils.h"
#include "services/sound/SoundManager.h"
#include "support/Hands.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"
#include "support/TempFolder.h"
#include "support/UiStage.h"
#include "support/Wav.h"

namespace Tovarin::Qor::UI {
namespace {

using Engine::Microphone, Engine::Vector2;
using Testing::Frames, Testing::Hands;

// Samples per second of the written input and of the clips that are handed over.
constexpr int Rate = 8000;

std::vector<float> Tone(double seconds, double hertz, float peak = 0.5f, int rate = Rate) {
    std::vector<float> values(static_cast<std::size_t>(seconds * rate));
    // The shift of 0.3 keeps the first sample away from zero, so Heard finds the tone from its
    // very start and does not shorten it.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = peak * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / rate + 0.3));
    return values;
}

int CountZeroCrossings(std::span<const float> values) {
    int count = 0;
    // A sine crosses zero twice in each cycle, so the count divided by twice the seconds gives its
    // pitch: 1320 crossings in 1.5 s are 440 Hz.
    for (std::size_t i = 1; i < values.size(); ++i) count += (values[i - 1] < 0) != (values[i] < 0);
    return count;
}

/// The part that is not silent.
std::span<const float> Heard(std::span<const float> values) {
    const auto isLoud = [](float value) { return std::abs(value) > 1e-3f; };
    const auto first = std::ranges::find_if(values, isLoud);
    // base() of the reverse iterator points just behind the last loud sample. In pure silence
    // first is the end and last is the beginning, so the comparison fails and the result is empty.
    const auto last = std::find_if(values.rbegin(), values.rend(), isLoud).base();
    return first < last ? std::span(first, last) : std::span<const float>();
}

/// The microphone popup with the sample's template, on SDL's disk driver: the microphone hears a file that a test
/// writes, and the loudspeakers play into another.
struct VoicePopup : testing::Test, Testing::UiStage {
    VoicePopup() : UiStage({1280, 720}) {
        // SDL reads these when the device opens, so they must be set before that. This is why the
        // device is optional and opened by the cases. The delay is the driver's pause in
        // milliseconds for each buffer, and a small one lets the sound pass quickly.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "out").c_str(), 1);
        setenv("SDL_DISKAUDIOFILEIN", (folder / "in").c_str(), 1);
        Engine::Application::SetPersistentFolder(folder.GetPath());
        Engine::BuiltInResources::Open(BRASCA_SAMPLE);
    }

    /// Opens the popup over a microphone that hears `spoken` and then silence.
    Micphone& Open(const std::vector<float>& spoken) {
        // The file must be complete before the device opens and starts to read it.
        Engine::Files::Replace(folder / "in", Testing::Raw(spoken));
        device.emplace();
        return Open();
    }

    // Opens the popup with whatever device there is, which may be none.
    Micphone& Open() {
        Show();
        return AwaitOpening();
    }

    void Show() {
        // Reset first, so that a second opening does not pass for done because of the one before.
        isOpen = false;
        PopupManager::Instance()->ShowMicphone([this] { isOpen = true; });
    }

    Micphone& AwaitOpening() const {
        // Opening takes some frames. It is kept apart from Show so that a case can send
        // notifications in between.
        EXPECT_TRUE(Frames::RunUntil([this] { return isOpen; }, 2));
        return Engine::Require(root->GetComponentInChildren<Micphone>(), "the recorder");
    }

    static void Send(const char* notification, const Value& body = {}) {
        Facade::Instance()->SendNotification(notification, body);
        Frames::Step();
    }

    /// What "MicGetClipBytes" hands over, if anything.
    static std::optional<std::pair<Bytes, float>> ClipBytes() {
        // Stays empty when the popup never calls back, which is how the cases tell that there was
        // no voice. The callback writes to this local, so it has to run before Send returns.
        std::optional<std::pair<Bytes, float>> clip;
        Send(MicphoneNoti::GetClipBytes, MicphoneMediator::ClipBytesCallback([&](const Bytes& bytes, float length) {
                 clip = {bytes, length};
             }));
        return clip;
    }

    static Ref<Data> ClipString() {
        // Null means that no record was given, which is different from a record without content.
        Ref<Data> record;
        Send(MicphoneNoti::GetClipString,
             MicphoneMediator::ClipStringCallback([&](const Ref<Data>& given) { record = given; }));
        return record;
    }

    static void LoadLanguage(const std::string& language) {
        LanguageManager::Instance()->Initialize("Languages", {}, language);
        ASSERT_TRUE(Frames::RunUntil([] { return LanguageManager::Instance()->IsInited(); }, 1));
    }

    /// The loudspeakers' left side, from when the device opened until it closed.
    std::vector<float> Played() {
        // Closing the device comes first, so that the file is written to its end before it is
        // read. Nothing can be played or recorded after this, so a case calls it last.
        device.reset();
        const Bytes file = Engine::Files::Read(folder / "out");
        // The file holds pairs of floats, left and right, and a Vector2 has the size of one pair.
        // The division drops an incomplete pair at the end.
        std::vector<Vector2> frames(file.size() / sizeof(Vector2));
        std::memcpy(static_cast<void*>(frames.data()), file.data(), frames.size() * sizeof(Vector2));
        std::vector<float> left;
        left.reserve(frames.size());
        for (const Vector2& frame : frames) left.push_back(frame.x);
        return left;
    }

    Testing::TempFolder folder;
    // Declared after the folder and so destroyed before it: the device has closed its files by the
    // time the folder goes.
    std::optional<Engine::AudioDevice> device;
    bool isOpen = false;
};

TEST_F(VoicePopup, AVoiceMessageKeepsTheLengthAndPitchOfWhatWasSaid) {
    constexpr double Said = 1.5, Pitch = 440;
    Micphone& micphone = Open(Tone(Said, Pitch));
    Send(MicphoneNoti::StartRecord);
    // Recording runs at least half a second past the 1.5 s of tone, so there is silence at the end
    // to cut off.
    ASSERT_TRUE(Frames::Await([&] { return micphone.GetLength() >= 2; }));

    const auto clip = ClipBytes();
    ASSERT_TRUE(clip);
    const auto& [bytes, length] = *clip;
    // Asking for the clip also ends the recording.
    EXPECT_FALSE(Microphone::IsRecording());
    // The length is that of the whole recording, silence included, while the samples below end
    // with the tone: 1.5 * 8000 = 12000.
    EXPECT_GE(length, 2);
    EXPECT_EQ(length, micphone.length);

    const std::vector<float> decoded = AudioUtils::BytesToSamples(bytes);
    EXPECT_EQ(decoded.size(), static_cast<std::size_t>(Said * Rate)) << "the silence after the words is cut off";
    EXPECT_NEAR(std::ranges::max(decoded), 0.5f, 0.01f);
    EXPECT_NEAR(CountZeroCrossings(decoded) / (2 * Said), Pitch, 1);

    const auto speaker = SceneObject::Create("speaker")->AddComponent<Engine::AudioSource>();
    // The bytes do not say how they were recorded, so one channel and the rate are given here.
    speaker->SetClip(AudioUtils::CreateClipByData(bytes, 1, Rate));
    speaker->Play();
    ASSERT_TRUE(Frames::Await([&] { return !speaker->IsPlaying(); }));
    const std::vector<float> played = Played();
    const std::span<const float> heard = Heard(played);
    // The device plays at its own frequency, not at Rate. A clip played without conversion would
    // come out with the wrong length and pitch.
    const double seconds = static_cast<double>(heard.size()) / Engine::AudioDevice::Frequency;
    EXPECT_NEAR(seconds, Said, 0.005);
    EXPECT_NEAR(CountZeroCrossings(heard) / (2 * seconds), Pitch, 1);
}

TEST_F(VoicePopup, ARecordingThatFillsItsClipHasItsWholeLength) {
    Micphone& micphone = Open(Tone(2, 300));
    // The tone lasts 2 s and the clip only 1 s, so the recording stops by itself when the clip is
    // full, with no silence to cut.
    micphone.maxRecordTime = 1;
    Send(MicphoneNoti::StartRecord);
    ASSERT_TRUE(Frames::Await([] { return !Microphone::IsRecording(); }));

    const Ref<Data> record = ClipString();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetFloat("length"), 1);
    EXPECT_EQ(micphone.length, 1);
    // The text form carries the same samples in Base64, here one second of them.
    const Bytes bytes = Engine::Base64::Decode(record->GetString("content"));
    EXPECT_EQ(AudioUtils::BytesToSamples(bytes).size(), std::size_t{Rate});

    Send(MicphoneNoti::PlayRecord);
    EXPECT_TRUE(micphone.GetAudioSource()->IsPlaying());
    EXPECT_FALSE(micphone.GetAudioSource()->IsMuted());
}

TEST_F(VoicePopup, WithoutARecordingOrAnythingHeardThereIsNoVoiceToHandOver) {
    const Testing::LogCapture log;
    Micphone& micphone = Open(std::vector<float>(Rate, 0));
    // Before any recording the two forms differ: no bytes are handed over at all, but the text
    // form gives a record with length 0 and no content.
    EXPECT_FALSE(ClipBytes());
    const Ref<Data> record = ClipString();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Get("length") == Value(0)) << record->ToString();
    EXPECT_TRUE(record->Get("content").IsNone());

    Send(MicphoneNoti::StartRecord);
    ASSERT_TRUE(Frames::Await([&] { return micphone.GetLength() >= 0.5f; }));
    // After a recording of pure silence neither form hands anything over, and that is not logged
    // as an error.
    EXPECT_FALSE(ClipBytes());
    EXPECT_FALSE(ClipString());
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(VoicePopup, ShowsTheLevelAndTheLabelAndHushesTheMusicWhileOpen) {
    // Replaces the fixture's short delay before the device opens, so that the sound passes more
    // slowly while the popup is watched.
    setenv("SDL_DISKAUDIODELAY", "40", 1);
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayBackSound("Built-In/Sounds/Start", 0);
    ASSERT_TRUE(Frames::RunUntil([&] { return sound.IsPlaying(); }, 1));

    // A constant level for 60 s, so the slider has one value to settle on and the input does not
    // run out.
    Engine::Files::Replace(folder / "in", Testing::Raw(std::vector<float>(std::size_t{Rate} * 60, 0.3f)));
    device.emplace();
    // The label and the start are sent while the popup is still opening. The label is kept for it,
    // but the start is lost and has to be sent again below.
    Show();
    Send(MicphoneNoti::SetLabel, std::string("Speak now"));
    Send(MicphoneNoti::StartRecord);
    Micphone& micphone = AwaitOpening();
    EXPECT_FALSE(Microphone::IsRecording()) << "the popup was not there to hear it";
    EXPECT_EQ(root->GetComponentInChildren<Engine::UiText>()->GetText(), "Speak now");
    EXPECT_FALSE(sound.IsPlaying());

    micphone.maxRecordTime = 60;
    Send(MicphoneNoti::StartRecord);
    ASSERT_TRUE(Frames::Await([&] { return micphone.GetLength() > 0.1f; }));
    Frames::RunFor(0.4);
    // The slider shows twice the level heard: 0.3 becomes 0.6.
    EXPECT_FLOAT_EQ(root->GetComponentInChildren<Engine::Slider>()->GetValue(), 0.6f);

    // The point lies near the corner, well away from the panel in the middle.
    Hands::Tap(Vector2(20, 20));
    Frames::RunFor(0.2);
    EXPECT_FALSE(root->GetComponentInChildren<Micphone>()) << "a tap anywhere closes it";
    // Closing also ends the recording, and the music that was hushed goes on.
    EXPECT_FALSE(Microphone::IsRecording());
    EXPECT_TRUE(sound.IsPlaying());

    // No label has been sent since the first opening, so the text must come from there.
    Open();
    EXPECT_EQ(root->GetComponentInChildren<Engine::UiText>()->GetText(), "Speak now") << "the label is kept";
}

TEST_F(VoicePopup, WithoutAMicrophoneItSaysSoAndRecordsNothing) {
    LoadLanguage("en");
    // No device was opened in this case, so there is no microphone to be found.
    Micphone& micphone = Open();
    Send(MicphoneNoti::StartRecord);
    Frames::RunFor(0.5);
    EXPECT_FALSE(Microphone::IsRecording());
    EXPECT_EQ(micphone.GetVolume(), 0);

    std::string toast;
    // The popup has labels too, so the toast's text is picked out by the name of its object.
    for (const auto& label : root->GetComponentsInChildren<Engine::UiText>())
        if (label->GetName() == "Message") toast = label->GetText();
    EXPECT_EQ(toast, "No microphone was found.");
}

TEST_F(VoicePopup, IsDrawnInTheMiddleInEnglishAndArabic) {
    setenv("SDL_DISKAUDIODELAY", "40", 1);
    const Testing::OffscreenDisplay display({1280, 720});
    // The steady level fills the track only in part, so that one of the points below lies in the
    // filled part and one beyond it.
    Micphone& micphone = Open(std::vector<float>(std::size_t{Rate} * 60, 0.4f));
    micphone.maxRecordTime = 60;
    Send(MicphoneNoti::StartRecord);
    ASSERT_TRUE(Frames::Await([&] { return micphone.GetLength() > 0.1f; }));

    // The recorder sits inside the panel, so the panel is its parent.
    const auto panel = Engine::UiRect::Of(&Engine::Require(micphone.GetSceneObject().GetParent(), "the panel"));
    for (const std::string language : {"en", "ar"}) {
        LoadLanguage(language);
        // The label is text that was handed in, so it does not follow the language by itself and
        // is sent again for each.
        Send(MicphoneNoti::SetLabel, LanguageManager::Instance()->Get("Chat.SpeakNow"));
        Frames::RunFor(0.4);
        Testing::OffscreenDisplay::Keep("micphone-" + language);

        // The middle of 1280 by 720: (1280 - 360) / 2 = 460 and (720 - 260) / 2 = 230. The
        // language must not move the panel.
        EXPECT_EQ(panel->GetScreenBounds(), (Engine::Rect{460, 230, 360, 260})) << language;
        EXPECT_THAT(root->GetComponentInChildren<Engine::UiText>()->GetText(), testing::Not(testing::IsEmpty()));
        const struct {
            const char* what;
            int x, y;
            const char* color;
        } pixels[] = {
            {"the microphone", 640, 430, "#f5c542"},
            {"the level", 520, 276, "#f5c542"},
            {"the rest of the track", 760, 276, "#0b1222"},
        };
        for (const auto& [what, x, y, color] : pixels)
            EXPECT_THAT(Testing::OffscreenDisplay::ColorAt(x, y), Testing::Near(*Engine::Color::Parse(color), 0.05f))
                << what << " in " << language;
    }
}

}  // namespace
}  // namespace Tovarin::Qor::UI
