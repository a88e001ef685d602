#pragma once

#include "framework/events/BaseMono.h"

namespace Engine {
class UiText;
}

/// Shows the frame rate on the label of its own object, as the average over each interval of game time.
class ShowFps : public Halvane::BaseMono {
public:
    /// Seconds of game time.
    float updateInterval = 0.5f;

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    Engine::Ref<Engine::UiText> UIText;

    void ListFields(Engine::FieldList& fields) override;

protected:
    void Start() override;

private:
    void OnFrame() override;
};
