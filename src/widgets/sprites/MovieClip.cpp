/*
 * Steps through the pictures of a sprite sheet on a repeating timed call. The ways to play all end
 * in StartPlay, which corrects the range, cancels the earlier call and schedules OnUpdate;
 * OnUpdate shows _currentFrame and moves it on, wrapping or finishing once it has passed endFrame.
 * Frames count from 1 here and from 0 in the sheet, and ShowFrame converts between them.
 */
#include "widgets/sprites/MovieClip.h"

#include <limits>

#include "engine/core/FieldList.h"
#include "engine/scene/MethodList.h"
#include "engine/ui/graphics/UiImage.h"
#include "framework/events/Event.h"
#include "widgets/sprites/SpriteAsset.h"

namespace Tovarin::Qor::UI {
namespace {

const Registration<MovieClip> MovieClipRegistration;

/// The last frame that a number can name stands past every sheet, and has no frame after it.
int After(int frame) {
    return frame < std::numeric_limits<int>::max() ? frame + 1 : frame;
}

int RequireRate(int rate) {
    if (rate <= 0) throw Error("a clip's frame rate must be above 0, not {}", rate);
    return rate;
}

}  // namespace

void MovieClip::Play() {
    Play(0, 0);
}

void MovieClip::Play(int frameStart, int frameEnd) {
    startFrame = frameStart;
    endFrame = frameEnd;
    StartPlay();
}

void MovieClip::GotoAndStop(int frame) {
    Stop();
    // Stop puts _currentFrame back to startFrame, so the frame must be stored after it.
    _currentFrame = frame;
    ShowFrame(frame);
}

void MovieClip::GotoAndPlay(int frame) {
    GotoAndStop(frame);
    StartPlay(frame);
}

void MovieClip::SetFrameRate(int rate) {
    // A bad rate throws before anything is stored, so the old rate and a running range stay as
    // they were.
    _frameRate = RequireRate(rate);
    _interval = 1.0f / static_cast<float>(_frameRate);
    if (_isPlaying) StartPlay();
}

void MovieClip::ListFields(FieldList& fields) {
    BaseMono::ListFields(fields);
    fields.Add("frameRate", _frameRate).Add("spriteAsset", spriteAsset).Add("graphic", graphic);
    fields.Add("startFrame", startFrame).Add("endFrame", endFrame).Add("autoPlay", autoPlay).Add("loop", loop);
}

void MovieClip::ListMethods(MethodList& methods) {
    BaseMono::ListMethods(methods);
    methods.Add("OnUpdate", this, &MovieClip::OnUpdate);
}

void MovieClip::Start() {
    BaseMono::Start();
    if (!graphic) graphic = GetComponent<Engine::UiImage>();
    if (autoPlay) StartPlay();
}

void MovieClip::OnDestroy() {
    BaseMono::OnDestroy();
    spriteAsset = nullptr;
    graphic = nullptr;
}

void MovieClip::StartPlay(std::optional<int> from) {
    const int frameCount = Require(spriteAsset, "the clip's sprite asset").GetCount();
    // The corrected bounds are written back to the fields, and before Stop, which copies
    // startFrame into _currentFrame.
    startFrame = std::max(startFrame, 1);
    endFrame = endFrame == 0 ? frameCount : std::min(endFrame, frameCount);
    // Checked here too, because a rate that came in through ListFields has not passed
    // SetFrameRate.
    _interval = 1.0f / static_cast<float>(RequireRate(_frameRate));
    Stop();
    _isPlaying = true;

    // Going on from a frame that is shown already, the next tick shows the one after it.
    if (from) _currentFrame = After(*from);
    // A fresh start shows its first frame without delay. After GotoAndPlay(5), frame 5 is already
    // up, so the first tick waits one interval and shows 6.
    CallEvery(from ? _interval : 0, _interval, GetTick());
}

void MovieClip::Stop() {
    CancelCall(GetTick());
    _currentFrame = startFrame;
    _isPlaying = false;
}

void MovieClip::ShowFrame(int frame) {
    if (!Alive(spriteAsset) || !Alive(graphic)) return;
    // Testing before subtracting keeps the lowest int from overflowing. A frame past the sheet
    // gets no picture from GetSprite.
    graphic->SetSprite(frame >= 1 ? spriteAsset->GetSprite(frame - 1) : nullptr);
}

void MovieClip::OnUpdate() {
    // With the range 1 to 3, the fourth tick finds 4 > 3: a loop shows frame 1 in that same tick,
    // while a single run ends with 3 still on the image.
    if (_currentFrame > endFrame) {
        _currentFrame = startFrame;
        if (!loop) {
            _isPlaying = false;
            Stop();
            // Comes after Stop, so that a listener can call Play without its new timed call being
            // cancelled.
            DispatchEvent(Make<Event>(OnComplete));
            return;
        }
    }
    ShowFrame(_currentFrame);
    _currentFrame = After(_currentFrame);
}

}  // namespace Tovarin::Qor::UI
