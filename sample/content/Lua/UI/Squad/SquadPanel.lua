-- Everyone on the club's books in a recycling grid, the line-up they are dragged onto, and the training bonus.
SquadPanel = {}

local UI = Tovarin.Qor.UI
local Shirts = {
    GK = Engine.Color.New(0.961, 0.773, 0.259, 1),
    DF = Engine.Color.New(0.365, 0.612, 0.925, 1),
    MF = Engine.Color.New(0.435, 0.835, 0.545, 1),
    FW = Engine.Color.New(0.929, 0.361, 0.361, 1),
}
local Places = { "GK", "LB", "LCB", "RCB", "RB", "LM", "LCM", "RCM", "RM", "LS", "RS" }
local TicketPrice = 120
local Language = Halvane.LanguageManager.Instance
local view, grid, coins

-- The line-up outlives the panel: place name to the player's record.
SquadPanel.lineUp = {}

function SquadPanel.Open()
    Tovarin.Qor.LuaManager.Instance:OpenPanel("UI/Squad/SquadPanel", true)
end

-- How many places of the line-up are still empty.
function SquadPanel.OpenPlaces()
    local open = #Places
    for _ in pairs(SquadPanel.lineUp) do open = open - 1 end
    return open
end

local function ShowPlace(place)
    local slot = View.Find(view, "LineUp/Pitch/" .. place)
    local player = SquadPanel.lineUp[place]
    View.SetText(slot, "Place", player and "" or place)
    View.SetText(slot, "Name", player and player:GetString("name") or "")
    local shirt = View.Find(slot, "Shirt"):GetComponent(Engine.UI.UiImage)
    shirt.color = player and Shirts[player:GetString("position")] or Engine.Color.New(1, 1, 1, 0.25)
end

local function Drop(player, place)
    for other, placed in pairs(SquadPanel.lineUp) do
        if placed:GetInt("id") == player:GetInt("id") then
            SquadPanel.lineUp[other] = nil
            ShowPlace(other)
        end
    end
    SquadPanel.lineUp[place] = player
    ShowPlace(place)
    UI.NotifyIconManager.Instance:Check("squad")
    print("sample: " .. place .. " " .. player:GetString("name"))
end

local function MenuItem(key, action)
    local item = Halvane.Data.New()
    item:Set("text", Language:Get(key))
    item:Set("callback", action)
    return item
end

-- A tap on a player offers what the squad can do with him.
local function ShowMenu(card, player)
    local items = System.Collections.Generic.List_Halvane_IData.New()
    items:Add(MenuItem("Squad.MenuLineUp", function()
        for _, place in ipairs(Places) do
            if not SquadPanel.lineUp[place] then return Drop(player, place) end
        end
    end))
    items:Add(MenuItem("Squad.MenuDetails", function()
        local details = Language:Get("Squad.Details", player:GetString("position"), player:GetString("rating"))
        Tovarin.Qor.PopupManager.Instance:ShowHelp(player:GetString("name"), details)
    end))
    Tovarin.Qor.PopupManager.Instance:ShowMenu(card, items)
    print("sample: menu " .. player:GetString("name"))
end

local function FillCard(card, player)
    View.SetText(card, "Name", player:GetString("name"))
    View.SetText(card, "Position", player:GetString("position"))
    View.SetText(card, "Rating", player:GetString("rating"))
    View.Find(card, "Shirt"):GetComponent(Engine.UI.UiImage).color = Shirts[player:GetString("position")]
    local draggable = card:GetComponent(UI.DraggableItem)
    draggable.data = player
    local EventUtils, Click = Tovarin.Qor.EventUtils, Engine.Pointer.EventKind.PointerClick
    EventUtils.RemoveAllListeners(draggable, Click)
    EventUtils.AddListener(draggable, Click, function()
        if player:GetString("position") == "FW" and Tutorial.Done(2) then return Drop(player, "LS") end
        ShowMenu(card, player)
    end)
end

local function ShowSquad(players)
    local records = System.Collections.Generic.List_Halvane_IData.New()
    for _, player in ipairs(players) do
        local record = Halvane.Data.New()
        record:Set("id", player.id)
        record:Set("name", player.name)
        record:Set("position", player.position)
        record:Set("rating", player.rating)
        records:Add(record)
    end
    grid.dataProvider = UI.DataProvider.New(records)
    View.Translate(view, "Squad/Count", "Squad.Count", #players)
    print("sample: squad " .. #players)
end

local function BuyTickets()
    print("sample: tickets")
    local most = math.floor((HomePanel.coins or 0) / TicketPrice)
    local buy = function(count) Socket.Send("TicketRequest", { count = count }) end
    local short = function() Tovarin.Qor.PopupManager.Instance:ShowToast(Language:Get("Squad.NotEnough")) end
    local title = Language:Get("Squad.TicketsTitle")
    Tovarin.Qor.PopupManager.Instance:ShowNumberSelector(buy, 1, 1, most, "UI/Art/Ball", title, "Coin", TicketPrice, short)
end

local function Celebrate(reward)
    if reward.amount > 0 then
        local from = View.Find(view, "BtnBonus").transform.position
        local to = View.Find(view, "Coins/Icon").transform.position
        UI.MothEffect.Create("UI/Art/Coin", "", 12, Engine.Vector2.New(36, 36), from, to)
    end
    HomePanel.coins = reward.coins
    coins.value = tostring(reward.coins)
    print("sample: coins " .. reward.amount)
end

function SquadPanel.Start(mediator)
    view = mediator.ViewObject
    View.Translate(view, "BtnBack/Text", "Common.Back")
    View.Translate(view, "BtnBonus/Text", "Squad.Bonus")
    View.Translate(view, "Squad/Title", "Squad.Title")
    View.Translate(view, "Squad/Hint", "Squad.Hint")
    View.Translate(view, "LineUp/Title", "Squad.LineUp")
    View.OnClick(view, "BtnBack", function() Tovarin.Qor.LuaManager.Instance:BackPanel() end)
    View.Translate(view, "BtnTickets/Text", "Squad.Tickets")
    View.OnClick(view, "BtnBonus", function()
        Tutorial.Done(3)
        Socket.Send("RewardRequest", {})
    end)
    View.OnClick(view, "BtnTickets", BuyTickets)
    View.OnClick(view, "Squad/BtnHelp", function() Tovarin.Qor.PopupManager.Instance:ShowHelp("Squad") end)

    coins = View.Find(view, "Coins/Amount"):GetComponent(Tovarin.Qor.ImageLabel)
    coins.value = tostring(HomePanel.coins or 0)
    grid = View.Find(view, "Squad/List/Viewport/Content"):GetComponent(UI.ScrollViewReused)
    grid.onInitItem = FillCard
    grid.onReclaimItem = function(card) card:GetComponent(UI.DraggableItem).data = nil end
    for _, place in ipairs(Places) do ShowPlace(place) end
    Socket.Send("SquadRequest", {})
    Tutorial.Resume()
end

function SquadPanel.ListNotifications()
    return { "SquadReply", "RewardReply", "OnDrop", "OnCompleteMission" }
end

function SquadPanel.HandleNotification(name, body, target)
    if name == "SquadReply" then
        ShowSquad(body.players)
    elseif name == "RewardReply" then
        Celebrate(body)
    elseif name == "OnCompleteMission" then
        print("sample: mission " .. tostring(body) .. " done")
    elseif name == "OnDrop" and body then
        Drop(body, target.sceneObject.name)
    end
end
