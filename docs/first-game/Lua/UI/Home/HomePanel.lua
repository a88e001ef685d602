-- The panel that the client opens when the game is entered: the squad in a recycling list, and a button.
HomePanel = {}

local UI = Tovarin.Qor.UI

local function Find(root, path)
    return root:FindChild(path) or error(("%s has no %s"):format(root.name, path), 2)
end

-- The language table's text for `key`, filled in with the arguments.
local function Translate(root, path, key, ...)
    Halvane.LanguageManager.Instance:UpdateText(Find(root, path), key, ...)
end

-- Panels are pooled, and a pooled view keeps its listeners: remove them before adding one.
local function OnClick(object, action)
    local button = object:GetComponent(UI.ButtonEx)
    Tovarin.Qor.EventUtils.RemoveClick(button)
    Tovarin.Qor.EventUtils.AddClick(button, action)
end

local function ShowPlayer(player)
    local Language = Halvane.LanguageManager.Instance
    local message = Language:Get("Home.Player", player:GetString("position"), player:GetString("number"))
    Tovarin.Qor.PopupManager.Instance:ShowAlert(player:GetString("name"), message, function()
        print("first game: alert closed")
    end)
end

-- The list calls this for each row that comes into view, with the row's record.
local function FillRow(row, player)
    Translate(row, "Name", "Verbatim", player:GetString("name"))
    Translate(row, "Position", "Verbatim", player:GetString("position"))
    OnClick(row, function() ShowPlayer(player) end)
end

local function Cheer()
    local Language = Halvane.LanguageManager.Instance
    Tovarin.Qor.PopupManager.Instance:ShowToast(Language:Get("Home.Cheered"), function()
        print("first game: toast tapped")
    end)
end

function HomePanel.Start(mediator)
    Tovarin.Qor.LuaManager.Instance:ClosePanel("UI/Login/LoginEntrancePanel", true, true, nil)
    local view = mediator.ViewObject
    Translate(view, "Title", "Home.Title")
    Translate(view, "BtnCheer/Text", "Home.Cheer")
    OnClick(Find(view, "BtnCheer"), Cheer)

    local list = Find(view, "List/Content"):GetComponent(UI.ScrollViewReused)
    list.onInitItem = FillRow
    -- The list shows what its provider holds, from the next frame on, and follows the provider's changes.
    local squad = UI.DataProvider.New(Tovarin.Qor.App.GameSheets:Get("Squad"))
    list.dataProvider = squad
    print("first game: home " .. squad.Count)
end
