#pragma once

#include "framework/events/BaseMono.h"

namespace Engine {
class UiImage;
}

namespace Tovarin::Qor::UI {

class SpriteAsset;

/// Plays the pictures of a sprite sheet on an image, one each tick at `frameRate`: a range once or over and over, or
/// one frame held. Frames count from 1. A range that does not loop raises "OnComplete" on the tick after its last
/// frame, which stays shown.
class MovieClip : public BaseMono {
public:
    static constexpr char OnComplete[] = "OnComplete";

    /// The whole sheet.
    void Play();

    /// 0 or less starts at frame 1; an end of 0, or past the sheet, is its last frame.
    void Play(int frameStart, int frameEnd);

    /// Shows the frame and holds it. One outside the sheet shows no picture.
    void GotoAndStop(int frame);

    /// Shows the frame, and plays on from it through the range.
    void GotoAndPlay(int frame);

    int GetFrameRate() const { return _frameRate; }

    /// Starts the range again at that rate, if it is playing. It must be above 0.
    void SetFrameRate(int rate);

    bool IsPlaying() const { return _isPlaying; }

    /// While playing, the frame that is next; after a jump, the frame that is shown.
    int GetCurrentFrame() const { return _currentFrame; }

    void ListFields(FieldList& fields) override;
    void ListMethods(MethodList& methods) override;

    Ref<SpriteAsset> spriteAsset;

    /// None is the image on the clip's own object, once the clip starts.
    Ref<Engine::UiImage> graphic;

    int startFrame = 0;
    int endFrame = 0;
    bool autoPlay = false;
    bool loop = true;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// Plays from `startFrame`, unless a frame to go on from is given.
    void StartPlay(std::optional<int> from = std::nullopt);
    void Stop();

    /// Frame 1 is the sheet's first picture.
    void ShowFrame(int frame);
    void OnUpdate();
    Action GetTick() { return {this, &MovieClip::OnUpdate}; }

    int _frameRate = 30;
    float _interval = 1.0f / 30;
    bool _isPlaying = false;
    int _currentFrame = 0;
};

}  // namespace Tovarin::Qor::UI
