#include "engine/audio/Mixer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Lasting.h"
#include "engine/core/Time.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {
namespace {

struct Voices {
    std::recursive_mutex mutex;
    std::vector<Ref<Voice>> playing;
    bool isInFrameLoop = false;
};

/// Voices are dropped here, so that the device's thread never frees a clip.
void OnFrame() {
    const auto lock = Mixer::Lock();
    std::vector<Ref<Voice>>& playing = Lasting<Voices>().playing;
    if (!AudioDevice::HasOutput())
        for (const Ref<Voice>& voice : playing) voice->Skip(Time::GetUnscaledDelta());
    std::erase_if(playing, [](const Ref<Voice>& voice) { return voice->IsOver(); });
}

float Limited(float value) {
    return std::isnan(value) ? 0 : std::clamp(value, -1.0f, 1.0f);
}

}  // namespace

std::unique_lock<std::recursive_mutex> Mixer::Lock() {
    return std::unique_lock(Lasting<Voices>().mutex);
}

Ref<Voice> Mixer::Start(Voice voice) {
    const auto lock = Lock();
    Voices& voices = Lasting<Voices>();
    if (!std::exchange(voices.isInFrameLoop, true)) FrameLoop::Add(FramePhase::Input, OnFrame);
    return voices.playing.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void Mixer::Mix(std::span<Vector2> output, int frequency) {
    std::ranges::fill(output, Vector2());
    const auto lock = Lock();
    for (const Ref<Voice>& voice : Lasting<Voices>().playing) voice->MixInto(output, frequency);
    for (Vector2& sample : output) sample = {Limited(sample.x), Limited(sample.y)};
}

}  // namespace Engine
