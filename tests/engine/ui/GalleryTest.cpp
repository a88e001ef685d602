/*
 * Loads one gallery scene with its templates and tests it in two ways. The first test draws it off
 * screen, compares bounds and samples pixels. The second opens a real window on a virtual display
 * and works the controls with xdotool, waiting for each effect before sending the next command.
 * Both make their display before calling Open.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/SceneAsset.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "support/Content.h"
#include "support/Hands.h"
#include "support/Near.h"
#include "support/OffscreenDisplay.h"
#include "support/Program.h"
#include "support/UiStage.h"
#include "support/VirtualDisplay.h"

namespace Engine {
namespace {

using Testing::Frames, Testing::Hands, Testing::Near, Testing::OffscreenDisplay, Testing::Program;

constexpr PixelSize Size{800, 600};

// Plate takes its text from Label, and Option builds on Plate, so a change to one passes on to the
// others. Label stretches over its parent, and the -24 leaves 12 free on either side.
const Testing::Content Templates = {
    {"Column.template.json", R"({"components": {"UiRect": {"sizeDelta": [370, 0]}, "VerticalLayoutGroup": {
        "spacing": 12, "controlWidth": false, "controlHeight": false, "expandWidth": false, "expandHeight": false}}})"},
    {"Label.template.json", R"({"components": {
        "UiRect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-24, 0]},
        "UiText": {"fontSize": 20, "color": "#ffffff", "alignment": "MiddleCenter"}}})"},
    {"Plate.template.json", R"({"components": {"UiRect": {"sizeDelta": [370, 44]}, "UiImage": {"color": "#17233f"}},
        "children": [{"name": "Text", "template": "Label"}]})"},
    {"Option.template.json", R"({"template": "Plate", "components": {"Toggle": {"mark": "./Mark"}}, "children": [{
        "name": "Mark", "components": {"UiImage": {"color": "#f5c542"},
        "UiRect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "anchoredPosition": [22, 0], "sizeDelta": [16, 16]}}}]})"},
};

struct Gallery : testing::Test {
    // Works on a copy, so the shared templates stay as they are, and adds the scene as read from
    // disk.
    static Testing::Content ReadContent() {
        Testing::Content files = Templates;
        files["Gallery.scene.json"] = AsText(Files::Read(BRASCA_GALLERY));
        return files;
    }

    static void Open() {
        SceneAsset::Load("Gallery", Scene::Mode::Single);
        // Gives the scene frames to lay itself out; bounds read earlier might not be final.
        Frames::RunFor(0.2);
    }

    static SceneObject& Part(const std::string& path) { return Require(SceneObject::Find("Gallery/" + path), path); }
    static Rect BoundsOf(const std::string& path) { return UiRect::Of(&Part(path))->GetScreenBounds(); }

    // Declared before the content, so the stage is set up first and taken down last.
    Testing::UiStage fonts{Size};
    Testing::BuiltInContent content{ReadContent()};
};

TEST_F(Gallery, IsLaidOutClippedAndDrawnInOrder) {
    const OffscreenDisplay display(Size);
    Open();
    Hands::Tap(Part("Controls/Tactic"));
    Frames::RunFor(0.3);
    OffscreenDisplay::Keep("gallery");

    // Y counts from the bottom: 536 + 44 = 580, which leaves 20 to the top of the 600.
    EXPECT_EQ(BoundsOf("Controls/Button"), (Rect{20, 536, 370, 44}));
    EXPECT_EQ(BoundsOf("Controls/Sides/Away"), (Rect{210, 424, 180, 44}));
    EXPECT_EQ(BoundsOf("Texts/Scroll"), (Rect{410, 216, 370, 140}));

    // The scroll's lower edge is at y 216, so samples at 218 and 214 fall just inside and just
    // outside its mask. The open list must cover a sibling that comes later and would otherwise be
    // drawn over it.
    const struct {
        const char* what;
        int x, y;
        const char* color;
    } pixels[] = {
        {"the slider's fill", 100, 390, "#f5c542"},
        {"the slider's track", 300, 390, "#17233f"},
        {"the open list, over a later sibling", 380, 222, "#2c3e6b"},
        {"the content inside its mask", 433, 218, "#1f7a45"},
        {"the content beyond its mask", 433, 214, "#0b1222"},
    };
    for (const auto& [what, x, y, color] : pixels)
        EXPECT_THAT(OffscreenDisplay::ColorAt(x, y), Near(*Color::Parse(color), 0.03f)) << what;
}

TEST_F(Gallery, AnswersARealMouseAndKeyboardInARealWindow) {
    // Must exist before the window that opens on it; being declared first, it also outlives that
    // window.
    const Testing::VirtualDisplay server(Size.x, Size.y);
    Testing::hasOpenedGl = true;
    Display display("gallery", Size, Window::Mode::Visible);
    Open();

    // Finds a point at the given share of the width and half the height. The tool counts y from
    // the top, so it is turned over: a middle at 558 becomes 600 - 558 = 42.
    const auto pointAt = [](const std::string& path, float share = 0.5f) {
        const Rect bounds = BoundsOf(path);
        return fmt::format("mousemove {} {}", static_cast<int>(bounds.x + bounds.width * share),
                           Size.y - static_cast<int>(bounds.Center().y));
    };
    const auto perform = [&](const std::string& commands, const auto& isDone) {
        EXPECT_EQ(Program({"sh", "-c", "exec xdotool " + commands}).Finish(), 0);
        // The input comes from another process and arrives some frames later, so events are pumped
        // until the effect shows. The comma runs the pump first and returns only isDone.
        EXPECT_TRUE(Frames::Await([&] { return display.GetWindow().PumpEvents(), isDone(); })) << commands;
    };

    int clicks = 0;
    Part("Controls/Button").GetComponent<Button>()->onClick->AddListener([&] { ++clicks; });
    perform(pointAt("Controls/Button") + " click 1", [&] { return clicks == 1; });

    const auto slider = Part("Controls/Slider").GetComponent<Slider>();
    // A press at 0.9 of the width is checked against 0.85, which leaves room for the rounding to
    // whole pixels.
    perform(pointAt("Controls/Slider", 0.9f) + " click 1", [&] { return slider->GetValue() > 0.85f; });

    const auto scroll = Part("Texts/Scroll").GetComponent<ScrollView>();
    // Button 5 is the wheel turned down in X11, so the position falls from 1 at the top.
    perform(pointAt("Texts/Scroll") + " click 5", [&] { return scroll->GetVerticalPosition() < 0.9f; });

    const auto name = Part("Controls/Name").GetComponent<InputField>();
    perform(pointAt("Controls/Name") + " click 1", [&] { return name->HasFocus(); });
    // Focuses the window by its title and waits for that before typing, or the first letters could
    // go astray.
    perform("search --name gallery windowfocus --sync type Inez", [&] { return name->GetText() == "Inez"; });
    perform("key BackSpace", [&] { return name->GetText() == "Ine"; });
}

}  // namespace
}  // namespace Engine
