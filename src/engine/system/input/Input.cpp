/*
 * Turns a queue of input events into a state that holds still for a frame. Post only appends to
 * the queue; BeginFrame makes the current state the previous one, then feeds waiting events to the
 * InputState::Take overloads until one refuses. The getters read the result, so their answers
 * change only in BeginFrame. One refusal also holds back the events behind it, which keeps them in
 * the order they were posted.
 */
#include "engine/system/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Lasting.h"

namespace Engine {
namespace {

constexpr float AxisPerUnit = 0.1f;

/// Keys or buttons. A number that names none is never down.
template <class Switch>
class Switches {
public:
    void BeginFrame() { _wasDown = _isDown; }
    bool IsAnyDown() const { return _isDown.any(); }
    bool HasAnyChanged() const { return _isDown != _wasDown; }
    bool IsDown(Switch which) const { return Test(_isDown, which); }
    // The exclusive or leaves a bit set just where the two frames differ.
    bool HasChanged(Switch which) const { return Test(_isDown ^ _wasDown, which); }

    void Set(Switch which, bool isDown) {
        // A negative number becomes a huge size_t in the cast, so this one comparison rejects both
        // ends.
        if (static_cast<size_t>(which) < _isDown.size()) _isDown[static_cast<size_t>(which)] = isDown;
    }

private:
    using Bits = std::bitset<256>;

    static bool Test(const Bits& bits, Switch which) {
        return static_cast<size_t>(which) < bits.size() && bits[static_cast<size_t>(which)];
    }

    Bits _isDown, _wasDown;
};

struct InputState {
    // Each takes an event into this frame, or answers false when it must wait for the next.
    bool Take(const MouseMoved& event) {
        // A press at x = 10 followed by a move to x = 50 gives one frame with the press at 10 and
        // the move in the next, so a click is seen where it happened.
        if (buttons.HasAnyChanged()) return false;
        mouseDelta += event.position - mousePosition;
        mousePosition = event.position;
        return true;
    }

    bool Take(const MouseButtonChanged& event) {
        if (buttons.HasChanged(event.button)) return false;
        buttons.Set(event.button, event.isDown);
        return true;
    }

    bool Take(const WheelTurned& event) {
        wheelDelta += event.amount;
        return true;
    }

    bool Take(const TouchChanged& event) {
        const auto touch = std::ranges::find(touches, event.id, &Touch::id);
        if (touch == touches.end()) {
            // The lift of a finger that is not listed is dropped; refusing it would block the
            // queue for good.
            if (!event.isDown) return true;
            // Setting the position directly keeps the jump to a new finger out of mouseDelta. An
            // ended touch is still listed in its last frame, so a finger landing then does not
            // become the mouse's.
            if (touches.empty()) mouseFinger = event.id, mousePosition = event.position;
            touches.push_back({event.id, event.position, {}, TouchPhase::Began});
        } else {
            // A new touch shows its starting point for a whole frame, and an ended id cannot begin
            // again until BeginFrame has removed it.
            if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            touch->phase = event.isDown ? TouchPhase::Moved : TouchPhase::Ended;
        }
        if (mouseFinger == event.id) FollowWithMouse(event);
        return true;
    }

    bool Take(const KeyChanged& event) {
        // A repeat changes nothing in the switches but still adds a stroke below. One that arrives
        // in the frame of the press itself waits.
        if (keys.HasChanged(event.key)) return false;
        keys.Set(event.key, event.isDown);
        const auto isEither = [this](KeyCode a, KeyCode b) { return keys.IsDown(a) || keys.IsDown(b); };
        if (event.isDown) {
            strokes.push_back({.key = event.key,
                               .hasShift = isEither(KeyCode::LeftShift, KeyCode::RightShift),
                               .hasControl = isEither(KeyCode::LeftControl, KeyCode::RightControl)});
        }
        return true;
    }

    bool Take(const TextTyped& event) {
        strokes.push_back({.text = event.text});
        return true;
    }

    void FollowWithMouse(const TouchChanged& event) {
        // The move comes first, because Take refuses it once a button has changed in this frame.
        Take(MouseMoved{event.position});
        buttons.Set(MouseButton::Primary, event.isDown);
        if (!event.isDown) mouseFinger.reset();
    }

    std::deque<InputEvent> waiting;
    Switches<KeyCode> keys;
    Switches<MouseButton> buttons;
    Vector2 mousePosition{-1};  // Over nothing until the mouse first moves.
    Vector2 mouseDelta;
    Vector2 wheelDelta;
    std::optional<int> mouseFinger;
    std::vector<Touch> touches;
    std::vector<KeyStroke> strokes;
};

InputState& State() {
    return Lasting<InputState>();
}

}  // namespace

std::span<const EnumEntry> EnumEntries(MouseButton) {
    using enum MouseButton;
    static constexpr EnumEntry Entries[] = {{"Primary", Primary}, {"Secondary", Secondary}, {"Middle", Middle}};
    return Entries;
}

std::span<const EnumEntry> EnumEntries(TouchPhase) {
    using enum TouchPhase;
    static constexpr EnumEntry Entries[] = {
        {"Began", Began}, {"Moved", Moved}, {"Stationary", Stationary}, {"Ended", Ended}};
    return Entries;
}

void Input::Post(InputEvent event) {
    State().waiting.push_back(std::move(event));
}

void Input::BeginFrame() {
    InputState& state = State();
    state.keys.BeginFrame();
    state.buttons.BeginFrame();
    state.mouseDelta = state.wheelDelta = {};
    state.strokes.clear();
    // Ended touches have been visible for a frame by now. The others lose their movement below and
    // count as stationary until an event says otherwise.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) touch = {touch.id, touch.position, {}, TouchPhase::Stationary};

    const auto take = [&](const auto& event) { return state.Take(event); };
    while (!state.waiting.empty() && std::visit(take, state.waiting.front())) state.waiting.pop_front();
}

Vector2 Input::GetMousePosition() {
    return State().mousePosition;
}

Vector2 Input::GetMouseDelta() {
    return State().mouseDelta;
}

Vector2 Input::GetWheelDelta() {
    return State().wheelDelta;
}

bool Input::IsHeld(MouseButton button) {
    return State().buttons.IsDown(button);
}

bool Input::WasPressed(MouseButton button) {
    // A change since the last frame that left the button down is a press; one that left it up is a
    // release.
    return State().buttons.HasChanged(button) && IsHeld(button);
}

bool Input::WasReleased(MouseButton button) {
    return State().buttons.HasChanged(button) && !IsHeld(button);
}

bool Input::IsHeld(KeyCode key) {
    return State().keys.IsDown(key);
}

bool Input::WasPressed(KeyCode key) {
    return State().keys.HasChanged(key) && IsHeld(key);
}

bool Input::WasReleased(KeyCode key) {
    return State().keys.HasChanged(key) && !IsHeld(key);
}

bool Input::IsAnyKeyHeld() {
    return State().keys.IsAnyDown() || State().buttons.IsAnyDown();
}

std::span<const Touch> Input::GetTouches() {
    return State().touches;
}

std::span<const KeyStroke> Input::GetKeyStrokes() {
    return State().strokes;
}

float Input::GetAxis(std::string_view name) {
    // A movement of 25 pixels gives 2.5.
    if (name == "Mouse X") return GetMouseDelta().x * AxisPerUnit;
    if (name == "Mouse Y") return GetMouseDelta().y * AxisPerUnit;
    if (name == "Mouse ScrollWheel") return GetWheelDelta().y * AxisPerUnit;
    // Both arrows held cancel out: 1 - 1 = 0.
    if (name == "Horizontal") return static_cast<float>(IsHeld(KeyCode::Right) - IsHeld(KeyCode::Left));
    if (name == "Vertical") return static_cast<float>(IsHeld(KeyCode::Up) - IsHeld(KeyCode::Down));
    throw Error("there is no input axis \"{}\"", name);
}

}  // namespace Engine
