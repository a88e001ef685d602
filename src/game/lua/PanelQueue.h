#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/Event.h"

namespace Tovarin::Qor {

class LuaManager;

/// Opens the script panels, one at a time and a moment apart, loading each one's script first. A panel goes by the path
/// of its template.
class PanelQueue final : public Object {
public:
    /// Seconds after which a panel that never opens stops holding up the next request.
    static inline float inOpenFlagLifeTime = 2;

    explicit PanelQueue(LuaManager& host) : _host(host) {}

    /// A request that still waits for the same panel, or for another child of the same parent, gives way to this one,
    /// and both callbacks run. One whose parent is unknown when its turn comes is dropped.
    void OpenPanel(const std::string& panel, bool monopoly = false, const Action& callback = {},
                   const std::string& parentPanel = {});

    /// Without a parent, under the last panel that has none.
    void OpenSubPanel(const std::string& panel, const std::string& parent = {}, const Action& callback = {});

    /// Switches the panel's toggle of that name on before the callback.
    void OpenPanelToggle(const std::string& panel, const std::string& toggleName, bool monopoly = false,
                         const Action& callback = {});

    /// An empty path is the last panel.
    void ClosePanel(std::string panel, bool destroy = true, bool closeTooltip = true, const Action& callback = {});

    /// Ignored while a step back is under way.
    void BackPanel(const Action& callback = {}, bool closeAll = false);

    std::optional<std::string> GetLastPanel() const;
    std::optional<std::string> GetLastParentPanel(int offset = 0) const;

    /// The name of its parent's mediator.
    std::optional<std::string> GetParent(const std::string& panel) const;

    /// Seconds from the last request to the next step.
    float openPanelInterval = 0.1f;

private:
    struct PanelItem {
        std::string panel;
        std::string parent;
        bool monopoly;
        Action callbacks;
    };

    void AddOpeningPanel(PanelItem item);
    void InvokeOpenPanel();
    void DoOpenPanel();
    void Open(const PanelItem& item);
    void OnOpened(const PanelItem& item);
    /// Every panel's, so that it is added only once. Each change of a panel may show the next step of the guide.
    static void OnPanelStateChangeComplete(const Ref<IEvent>& evt);
    void GoOn();
    void ClearOpenPanelFlag() { _inOpenPanel = false; }
    void Rearm(const Action& step, float delay);
    void AddPanelToList(const std::string& panel, const std::string& parentPanel);
    void RemovePanelFromList(const std::string& panel);

    LuaManager& _host;
    std::deque<PanelItem> _openingPanels;
    std::vector<std::string> _panelList;
    std::vector<std::string> _parentPanelList;
    bool _inOpenPanel = false;
    bool _inBackPanel = false;
};

}  // namespace Tovarin::Qor
