/*
 * Queues requests to open script panels and works through them with timers on the host. A request
 * passes from OpenPanel through DoOpenPanel, which loads its script, to Open and OnOpened, and
 * GoOn then arms the next step. The flag _inOpenPanel keeps a second opening from starting
 * meanwhile. Two lists hold the open panels in order, one of them only those opened without a
 * parent, and they supply the defaults for closing a panel and for opening a sub-panel.
 */
#include "game/lua/PanelQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/ScopeExit.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/FrameworkConst.h"
#include "game/lua/LuaManager.h"
#include "game/lua/LuaMediator.h"
#include "popups/PopupManager.h"
#include "popups/TooltipManager.h"
#include "popups/guide/UIGuideManager.h"
#include "resources/ResourceManager.h"
#include "ui/UIManager.h"

namespace Tovarin::Qor {
namespace {

using UI::LuaMediator;

/// A script that loads sooner than this shows no loading popup.
constexpr float ShowProgressDelay = 1;

std::string MediatorNameOf(std::string_view panel) {
    return UIManager::MakeMediatorName(LuaMediator::Name, panel);
}

// Counts back from the newest: of "A", "B" and "C", offset 0 gives "C" and offset 2 gives "A". An
// offset outside the list gives nothing.
std::optional<std::string> FromEnd(const std::vector<std::string>& panels, int offset) {
    if (offset < 0 || offset >= std::ssize(panels)) return std::nullopt;
    return panels.rbegin()[offset];
}

void SwitchOn(const SceneObject& view, const std::string& toggleName) {
    const auto toggles = view.GetComponentsInChildren<Engine::Toggle>();
    const auto found = std::ranges::find(toggles, toggleName, &Engine::Toggle::GetName);
    if (found != toggles.end()) (*found)->SetOn(true);
}

}  // namespace

void PanelQueue::OpenPanel(const std::string& panel, bool monopoly, const Action& callback,
                           const std::string& parentPanel) {
    AddOpeningPanel({panel, parentPanel, monopoly, callback});
    // Each request restarts the wait, so a burst of them is collected and merged before the first
    // one opens.
    InvokeOpenPanel();
}

void PanelQueue::OpenSubPanel(const std::string& panel, const std::string& parent, const Action& callback) {
    // The parent is settled now, not when the request's turn comes. If no panel is open, it stays
    // empty and the panel opens without one.
    OpenPanel(panel, false, callback, parent.empty() ? GetLastParentPanel().value_or("") : parent);
}

void PanelQueue::OpenPanelToggle(const std::string& panel, const std::string& toggleName, bool monopoly,
                                 const Action& callback) {
    OpenPanel(panel, monopoly, [=] {
        const Ref<IViewMediator> mediator = UIManager::Instance()->GetMediator(LuaMediator::Name, panel);
        // The callback is skipped if the panel has gone by now, but a missing toggle does not stop
        // it.
        if (!mediator) return;
        if (const auto view = mediator->GetViewObject(); view && !toggleName.empty()) SwitchOn(*view, toggleName);
        callback();
    });
}

void PanelQueue::ClosePanel(std::string panel, bool destroy, bool closeTooltip, const Action& callback) {
    if (panel.empty()) panel = GetLastPanel().value_or("");
    if (panel.empty()) return;
    if (closeTooltip) TooltipManager::Instance()->Close();
    UIManager::Instance()->Close(LuaMediator::Name, destroy, panel, callback);
    // Leaves the lists right away, without waiting for the callback, so a second close without a
    // path goes to the panel before it.
    RemovePanelFromList(panel);
}

void PanelQueue::BackPanel(const Action& callback, bool closeAll) {
    if (std::exchange(_inBackPanel, true)) return;
    TooltipManager::Instance()->Close();
    // The flag is cleared ahead of the caller's callback, so that callback may itself step back
    // again. A call ignored above never runs its callback.
    UIManager::Instance()->BackMonopoly(Action(this, [this] { _inBackPanel = false; }) += callback, closeAll);
}

std::optional<std::string> PanelQueue::GetLastPanel() const {
    return FromEnd(_panelList, 0);
}

std::optional<std::string> PanelQueue::GetLastParentPanel(int offset) const {
    return FromEnd(_parentPanelList, offset);
}

std::optional<std::string> PanelQueue::GetParent(const std::string& panel) const {
    return UIManager::Instance()->GetParent(MediatorNameOf(panel));
}

void PanelQueue::AddOpeningPanel(PanelItem item) {
    const auto waiting = std::ranges::find_if(_openingPanels, [&](const PanelItem& other) {
        return other.panel == item.panel || (!other.parent.empty() && other.parent == item.parent);
    });
    // Otherwise the new request takes the place of the old one in line: with "A" and "B" waiting,
    // "C" under the same parent as "B" leaves "A" and "C".
    if (waiting == _openingPanels.end()) return _openingPanels.push_back(std::move(item));
    // The older callbacks come first. They have to be merged before the next line overwrites them.
    item.callbacks = waiting->callbacks += item.callbacks;
    *waiting = std::move(item);
}

void PanelQueue::InvokeOpenPanel() {
    Rearm({this, &PanelQueue::DoOpenPanel}, openPanelInterval);
}

void PanelQueue::DoOpenPanel() {
    // The request stays in the queue meanwhile, and GoOn arms this step again.
    if (_inOpenPanel || _openingPanels.empty()) return;
    _inOpenPanel = true;
    // Rearming drops the timer of the panel before. If that one started at 0 s and this one at 0.6
    // s, the old timer would clear the flag at 2 s instead of 2.6 s, in the middle of this
    // opening.
    Rearm({this, &PanelQueue::ClearOpenPanelFlag}, inOpenFlagLifeTime);

    PanelItem item = std::move(_openingPanels.front());
    _openingPanels.pop_front();
    // A parent may come as a template's path, such as "UI/Shop", or as a full mediator name. The
    // path is turned into the name, by which the next line looks it up.
    if (item.parent.find('/') != std::string::npos && !item.parent.starts_with(MediatorNameOf("") + "@"))
        item.parent = MediatorNameOf(item.parent);
    // The dropped request's callbacks do not run.
    if (!item.parent.empty() && !UIManager::Instance()->GetMediator(item.parent)) return GoOn();

    const std::string script = LuaManager::LuaPath + item.panel + FrameworkConst::LuaExtension;
    if (!_host.IsRequired(script))
        PopupManager::Instance()->ShowLoading("", ResourceManager::Instance()->GetResourceLoader(), true,
                                              ShowProgressDelay);
    // The script has to run before the mediator exists, as the mediator asks its module what to
    // load.
    _host.LoadList({script}, {&_host, [this, item] { Open(item); }});
}

void PanelQueue::Open(const PanelItem& item) {
    const Action onOpened(&_host, [this, item] { OnOpened(item); });
    UIManager::Instance()->Open<LuaMediator>(item.monopoly, item.panel, onOpened, item.parent, true);
}

void PanelQueue::OnOpened(const PanelItem& item) {
    // Set up first, so that the queue goes on even if a callback throws. Panels requested by the
    // callbacks wait until then.
    const Engine::ScopeExit goOn([this] { GoOn(); });
    if (const Ref<IViewMediator> mediator = UIManager::Instance()->GetMediator(LuaMediator::Name, item.panel)) {
        mediator->RemoveListener(MediatorEvent::OnStateChangeComplete, OnPanelStateChangeComplete);
        mediator->AddListener(MediatorEvent::OnStateChangeComplete, OnPanelStateChangeComplete);
    }
    PopupManager::Instance()->CloseLoading();
    PopupManager::Instance()->CloseProgress();
    AddPanelToList(item.panel, item.parent);
    item.callbacks();
}

void PanelQueue::OnPanelStateChangeComplete(const Ref<IEvent>& /*evt*/) {
    UI::UIGuideManager::Instance()->StartGuide();
}

void PanelQueue::GoOn() {
    _inOpenPanel = false;
    InvokeOpenPanel();
}

void PanelQueue::Rearm(const Action& step, float delay) {
    // Late callbacks can still get here when the host is gone, and then nothing is scheduled.
    if (!Alive(&_host)) return;
    _host.CancelCall(step);
    _host.CallAfter(delay, step);
}

void PanelQueue::AddPanelToList(const std::string& panel, const std::string& parentPanel) {
    // A panel opened again moves to the end: "A", "B" becomes "B", "A". It also leaves the list of
    // parents if it now has a parent.
    RemovePanelFromList(panel);
    _panelList.push_back(panel);
    if (parentPanel.empty()) _parentPanelList.push_back(panel);
}

void PanelQueue::RemovePanelFromList(const std::string& panel) {
    std::erase(_panelList, panel);
    std::erase(_parentPanelList, panel);
}

}  // namespace Tovarin::Qor
