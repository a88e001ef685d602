#include "game/debug/ShowFps.h"

#include "engine/core/FieldList.h"
#include "engine/core/Time.h"
#include "engine/ui/text/UiText.h"

namespace {

const Engine::Registration<ShowFps> ShowFpsRegistration;

}  // namespace

void ShowFps::ListFields(Engine::FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("updateInterval", updateInterval);
}

void ShowFps::Start() {
    BaseMono::Start();
    UIText = GetComponent<Engine::UiText>();
    if (!UIText) {
        Engine::Log::Info("FramesPerSecond needs a GUIText component!");
        return SetEnabled(false);
    }
    timeleft = updateInterval;
}

void ShowFps::OnFrame() {
    const float delta = Engine::Time::GetDelta();
    // A frame of stopped time says nothing of the rate, and would spoil the average.
    if (!(delta > 0)) return;
    timeleft -= delta;
    accum += Engine::Time::GetScale() / delta;
    frames += 1;
    if (timeleft > 0) return;
    if (Alive(UIText)) UIText->SetText(fmt::format("FPS:{:.2f}", accum / static_cast<float>(frames)));
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
}
