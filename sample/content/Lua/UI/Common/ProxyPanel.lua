-- Open from the login entrance until the player quits. It looks after the connection.
ProxyPanel = {}

local Descriptors = "Config/Messages"
local hasDescriptors = false

-- The client only logs a lost connection, so the panel looks for one itself and goes back to the login entrance.
local WatchInterval = 0.5

local function WatchConnection()
    if Tovarin.Qor.SocketMessageManager.Instance:IsConnected() and not Halvane.NetworkManager.Instance:IsConnected() then
        Halvane.Facade.Instance:SendNotification("QuitGame")
    end
end

function ProxyPanel.RequireList()
    return { Descriptors .. "@textasset" }
end

function ProxyPanel.Start()
    if hasDescriptors then return end
    pb.load(Halvane.ResourceManager.Instance:Get(Descriptors, "TextAsset"):ToString())
    hasDescriptors = true
    local timers = Halvane.TimerManager.Instance
    timers:AddTimer(timers:CreateTimer(WatchConnection, WatchInterval, 0))
end

function ProxyPanel.ListNotifications()
    return { "OnConnect", "OnDisconnect" }
end

function ProxyPanel.HandleNotification(name)
    local messages = Tovarin.Qor.SocketMessageManager.Instance
    if name == "OnConnect" then
        messages:SetConnected(true)
        Halvane.Facade.Instance:SendNotification("EnterGame")
    elseif messages:IsConnected() then -- Entering a server also disconnects, before it connects.
        Halvane.Facade.Instance:SendNotification("QuitGame")
    end
end
