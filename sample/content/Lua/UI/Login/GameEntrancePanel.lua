-- Shows the announcement, and lets the player pick a server and enter it.
GameEntrancePanel = {}

local App = Tovarin.Qor.App
local panel, serverId

local function Choose(id)
    serverId = id
    local isListed, server = App.ServersData:TryGet(id, nil)
    View.Translate(panel, "BtnServer/Text", "Entrance.Server", isListed and server:GetString("name") or "-")
end

function GameEntrancePanel.Start(mediator)
    View.Close("UI/Login/LoginEntrancePanel")
    panel = View.Find(mediator.ViewObject, "Panel")
    View.Translate(panel, "Title", "Entrance.Welcome", GlobalRecord():GetString("LoginUserName"))
    View.Translate(panel, "BtnEnter/Text", "Entrance.Enter")

    local ids = {}
    App.ServersList:ForEach(function(id) ids[#ids + 1] = id end)
    local index = 1
    Choose(ids[index])
    View.OnClick(panel, "BtnServer", function()
        index = index < #ids and index + 1 or 1
        Choose(ids[index])
    end)
    View.OnClick(panel, "BtnEnter", function() mediator:SendNotification("EnterServer", serverId) end)

    mediator:SendNotification("AnnounceRequest")
    print("sample: game entrance")
end

function GameEntrancePanel.ListNotifications()
    return { "AnnounceResponse" }
end

function GameEntrancePanel.HandleNotification(_, announcement)
    if announcement then View.SetText(panel, "Announcement", announcement:GetString("content")) end
end
