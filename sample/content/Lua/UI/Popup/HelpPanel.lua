-- The client's help popup: a title and a text, or a module's own help.
HelpPanel = {}

local view

-- What each module says of itself.
local Modules = { Squad = { "Squad.Title", "Squad.Help" } }

function HelpPanel.Start(mediator)
    view = mediator.ViewObject
    View.Translate(view, "Panel/BtnClose/Text", "Common.Close")
    local close = function() Tovarin.Qor.PopupManager.Instance:CloseHelp() end
    View.OnClick(view, "Panel/BtnClose", close)
    View.OnClick(view, "Shade", close)
end

function HelpPanel.ListNotifications()
    return { "SetHelpData" }
end

function HelpPanel.HandleNotification(_, help)
    local module = Modules[help:GetString("module")]
    if module then
        View.Translate(view, "Panel/Title", module[1])
        View.Translate(view, "Panel/Content", module[2])
    else
        View.SetText(view, "Panel/Title", help:GetString("title"))
        View.SetText(view, "Panel/Content", help:GetString("content"))
    end
    print("sample: help " .. help:GetString("title") .. help:GetString("module"))
end
