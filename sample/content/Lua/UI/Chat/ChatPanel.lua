-- The dressing room: everyone's lines in a list of bubbles that grow with their text, and a line to type, with
-- pictures.
ChatPanel = {}

local UI = Tovarin.Qor.UI
local Pictures = { "smile", "grin", "wink", "sad", "ball", "goal", "trophy", "card" }
local PictureSize = 28
local view, list, input, field

function ChatPanel.Open()
    Tovarin.Qor.LuaManager.Instance:OpenPanel("UI/Chat/ChatPanel", true)
end

-- A player's line is shown as typed: its angle brackets lose their meaning, but for picture tags.
local function Plain(text)
    return (text:gsub("<(/?)", function(slash)
        return "＜" .. slash
    end):gsub(">", "＞"):gsub("＜quad name=(%w+) size=([1-4]%d) ?/?＞", "<quad name=%1 size=%2 />"))
end

local function FillLine(item, line)
    local bubble = View.Find(item, "Bubble")
    local notice = line:GetBool("notice")
    View.SetText(bubble, "Sender", line:GetString("sender"))
    View.Find(bubble, "Line"):SetActive(not notice)
    View.Find(bubble, "Notice"):SetActive(notice)
    if notice then
        View.Find(bubble, "Notice"):GetComponent(UI.LinkImageText).text = line:GetString("text")
    else
        View.Find(bubble, "Line"):GetComponent(UI.SpriteText).text = Plain(line:GetString("text"))
    end
end

local function Say()
    local text = field.text
    if text == "" then return end
    Socket.Send("ChatSay", { text = text })
    field.text = ""
end

function ChatPanel.Start(mediator)
    view = mediator.ViewObject
    View.Translate(view, "BtnBack/Text", "Common.Back")
    View.Translate(view, "Room/Title", "Chat.Title")
    View.Translate(view, "Room/BtnSend/Text", "Chat.Send")
    View.Translate(view, "Room/Input/Placeholder", "Chat.Placeholder")
    View.OnClick(view, "BtnBack", function() Tovarin.Qor.LuaManager.Instance:BackPanel() end)
    View.OnClick(view, "Room/BtnSend", Say)

    local inputObject = View.Find(view, "Room/Input")
    field = inputObject:GetComponent(Engine.UI.InputField)
    input = inputObject:GetComponent(UI.SpriteInputField)
    input:RemoveAllListeners()
    input:AddListener("OnSubmit", Say)
    for _, picture in ipairs(Pictures) do
        View.OnClick(view, "Room/Pictures/" .. picture, function() input:Insert(picture, PictureSize) end)
    end

    list = View.Find(view, "Room/List/Viewport/Content"):GetComponent(UI.ScrollViewFlow)
    list.onInitItem = FillLine
    list.dataProvider = UI.DataProvider.New()
    Socket.Send("ChatJoin", {})
end

function ChatPanel.ListNotifications()
    return { "ChatLine" }
end

function ChatPanel.HandleNotification(_, line)
    local record = Halvane.Data.New()
    record:Set("sender", line.sender)
    record:Set("text", line.text)
    record:Set("notice", line.notice and "true" or "false")
    list:EnqueueData(record)
    print("sample: chat " .. line.sender .. ": " .. line.text)
end
