/*
 * Checks what scripts see of dragging, dropping and notification badges. The fixture puts a UI
 * stage and small Lua helpers into a bound state; the tests then add components from Lua, move
 * simulated hands or step frames, and read the outcome back as text. The global string heard
 * collects the callbacks in the order in which they ran. For badges, control also goes the other
 * way: the native code calls script functions through Host.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "bindings/Unit.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/text/UiText.h"
#include "services/App.h"
#include "services/ScriptHost.h"
#include "support/BoundLuaTest.h"
#include "support/Content.h"
#include "support/Hands.h"
#include "support/QuietScripts.h"
#include "support/UiStage.h"
#include "widgets/drag/DroppableItem.h"

namespace Bindings {
namespace {

using Testing::Frames, Testing::Hands;
using Tovarin::Qor::ScriptHost;

/// Calls the script's functions as the Lua host would. Entries hold it, so it must not keep the state.
struct Host final : Testing::QuietScripts {
    // Keeps a weak pointer, so the state can be closed while entries still hold the host.
    explicit Host(const Ref<LuaState>& lua) : lua(lua) {}

    // The module name is ignored, and funcName alone is looked up, dotted as in
    // FuncModel.OnFuncItemNotify. A closed state or an absent function gives nullopt; a call that
    // was made gives an empty list, as the script's own results are dropped.
    std::optional<Values> CallFunction(const std::string&, const std::string& funcName, bool,
                                       const Values& args) override {
        const Ref<LuaState> state = lua.lock();
        if (!state || !state->HasFunction(funcName)) return std::nullopt;
        state->FindFunction(funcName)->Call(args);
        return Values();
    }
    Value RunCode(const std::string& code, const std::string& chunkName) override {
        return lua.lock()->Run(code, chunkName);
    }

    const Weak<LuaState> lua;
};

struct DragAndBadgeSurface : Testing::BoundLuaTest {
    DragAndBadgeSurface() {
        Import({"Engine", "Engine.UI", "Engine.Pointer", "Tovarin.Qor", "Tovarin.Qor.UI"});
        SetGlobal("root", stage.root);
        // Add anchors an item to its parent's lower left corner, so x and y count from there, and
        // returns the last component added: Add(root, 150, 300, UiImage, DraggableItem) gives the
        // DraggableItem. Hear returns a closure that appends its word to heard.
        lua->Run(R"(
            function Add(parent, x, y, ...)
                local rect = UiRect.Create("item", parent)
                rect.anchorMin, rect.anchorMax = Vector2.New(0, 0), Vector2.New(0, 0)
                rect.anchoredPosition, rect.sizeDelta = Vector2.New(x, y), Vector2.New(100, 100)
                local last
                for _, class in ipairs({...}) do last = rect.sceneObject:AddComponent(class) end
                return last
            end
            root:AddComponent(RayCaster)
            heard = ""
            function Hear(word) return function() heard = heard .. word .. ";" end end)");
    }

    const Testing::UiStage stage{{800, 600}};
};

TEST_F(DragAndBadgeSurface, ADraggableItemAndItsTargetTellTheScriptsOfADrop) {
    const auto target = stage.Add<Engine::UiImage>({500, 250, 100, 100})
                            ->GetSceneObject()
                            .AddComponent<Tovarin::Qor::UI::DroppableItem>();
    SetGlobal("target", target);
    // The PointerEnter listener is added and at once removed by kind. No "enter;" may therefore
    // turn up later, while the Drop listener on the same target must stay.
    lua->Run(R"(
        item = Add(root, 150, 300, UiImage, DraggableItem)
        item.data = Halvane.Data.New()
        item.moveDuration, item.startPower = 0.5, 4
        EventUtils.AddDraggableItemListener(item, EventKind.BeginDrag, Hear("begin"))
        EventUtils.AddListener(item, EventKind.EndDrag, Hear("end"))
        EventUtils.AddDroppableItemListener(target, EventKind.Drop, Hear("drop"))
        EventUtils.AddDroppableItemListener(target, EventKind.PointerEnter, Hear("enter"))
        EventUtils.RemoveDroppableItemAllListeners(target, EventKind.PointerEnter))");
    Frames::Step();
    Hands::Drag({150, 300}, {550, 300});
    // The pointer is still down here, so the drop and the end have not been told yet. What moves
    // is an object of its own, named after the item with a number at the end.
    ExpectResults({
        {"heard, DraggableItem.isDragging, DraggableItem.isBegin, DraggableItem.currentItem == item",
         "begin;, true, true, true"},
        {"item.dragTransform.sceneObject.name:match('^draggableitem%.item%.%d+$') ~= nil", "true"},
        {"DraggableItem.Name, DraggableItem.layer, item.clone, item.moveDuration, item.startPower, item.startCondition",
         "DraggableItem, 9, true, 0.5, 4, Always"},
    });
    // Letting go over the target tells the drop before the end of the drag, and clears the static
    // drag state.
    Hands::Lift({550, 300});
    ExpectResults({{"heard, DraggableItem.isDragging, DraggableItem.currentItem", "begin;drop;end;, false, nil"}});

    // The chunk returns nothing, so the empty text just shows that no call raised an error.
    ExpectResults({{"item:MoveTo(Vector3.New(1, 2, 3)); item.onClick:AddListener(Hear('click')); item:Back()", ""}});
    ExpectErrors({
        {"item:MoveTo()", "invalid arguments to method: Tovarin.Qor.UI.DraggableItem.MoveTo"},
        {"DraggableItem.isDragging = true", "isDragging"},
    });
}

TEST_F(DragAndBadgeSurface, TheScriptsAreAskedForBadgesInABatchAndAnswerWithANumber) {
    // The badge is built from this template; labelOn later finds its text under NotifyIcon/Number.
    const Testing::BuiltInContent content{Testing::Content{
        {"UI/Common/NotifyIcon.template.json", R"({"children": [{"name": "Number", "components": {"UiText": {}}}]})"}}};
    Tovarin::Qor::App::managersInited = true;
    const auto host = Make<Host>(lua);
    ScriptHost::Set(host);
    // Each flag is answered with its place in the batch plus 3. Had the two flags come in separate
    // calls, both would have had index 0 and the label 3, so the 4 on the second entry shows that
    // they came together.
    lua->Run(R"(
        FuncModel = {asked = ""}
        function FuncModel.OnFuncItemEnabled(entry) FuncModel.enabled = entry.flag end
        function FuncModel.OnFuncItemNotify(flags)
            for i = 0, flags.Count - 1 do
                FuncModel.asked = FuncModel.asked .. flags[i] .. ";"
                NotifyIconManager.Instance:ShowNotifyIcon(flags[i], tostring(i + 3), true)
            end
        end
        NotifyIconManager.checkCount = 5
        entries = {}
        for _, flag in ipairs({"Mail", " Shop"}) do
            local entry = Add(root, 100, 100, UiImage, UIFuncItem)
            entry.flag = flag
            table.insert(entries, entry)
        end)");
    Frames::Step();
    // The enabled callback saw " Shop" with its blank, although the flag is set after Add has
    // returned: it runs later than AddComponent but before the flag is trimmed and put in lower
    // case. Lookups ignore case too, as 'MAIL' shows.
    ExpectResults({
        {"FuncModel.asked, FuncModel.enabled, entries[2].flag", "mail;shop;,  Shop, shop"},
        {"UIFuncItem.IsActived('MAIL'), UIFuncItem.GetList('mail').Count, UIFuncItem.GetItem('shop') == entries[2]",
         "true, 1, true"},
        {"entries[1].isActived, entries[1].callLuaOnNotify, #UIFuncItem.GetAllActivedFlags()",
         "false, FuncModel.OnFuncItemNotify, 2"},
        {"string.format('%.2f', NotifyIconManager.checkInterval), NotifyIconManager.checkCount", "0.30, 5"},
    });
    // Takes a Lua expression for a component, not for a scene object, because it appends
    // .sceneObject itself. That is why plain is passed by way of its UiImage below.
    const auto labelOn = [&](const char* entry) {
        const auto object = lua->Run(fmt::format("return {}.sceneObject", entry)).As<SceneObject>();
        return object->RequireChild("NotifyIcon/Number").RequireComponent<UiText>()->GetText();
    };
    EXPECT_EQ(labelOn("entries[1]"), "3");
    EXPECT_EQ(labelOn("entries[2]"), "4");

    // Without a number the badge shows 1; the text '0' takes the whole component away.
    lua->Run("plain = Add(root, 300, 300, UiImage).sceneObject; NotifyIcon.Show(plain)");
    EXPECT_EQ(labelOn("plain:GetComponent(UiImage)"), "1");
    lua->Run("NotifyIcon.Show(plain, '0')");
    ExpectResults({{"plain:GetComponent(NotifyIcon)", "nil"}});
    ExpectErrors({{"MothEffect.Create('a', '', 1, Vector2.New(1, 1), Vector3.New(0, 0, 0))", "takes '5' arguments"}});
    ExpectResults(
        {{"MothEffect.secondPositionRange = 60; return MothEffect.New() ~= nil, "
          "MothEffect.secondPositionRange, MothEffect.maxFlyDuration",
          "true, 60, 1"}});
    // The host is set globally, so it is taken out again before the next test.
    ScriptHost::Set(nullptr);
}

// A flag without entries has an empty list, not nil, and answering it raises no error.
TEST_F(DragAndBadgeSurface, AnAnswerForAFlagThatNoEntryHasShowsNothing) {
    ExpectResults(
        {{"NotifyIconManager.Instance:ShowNotifyIcon('no-such-flag', '1', false); "
          "return UIFuncItem.GetList('no-such-flag').Count",
          "0"}});
}

}  // namespace
}  // namespace Bindings
