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

-- A voice message is the recording's samples, as the microphone popup hands them over, at its rate.
local VoiceRate = 8000

local function Play(bubble, voice)
    local clip = Tovarin.Qor.AudioUtils.CreateClipByData(System.Conversion.FromBase64(voice), 1, VoiceRate)
    local source = View.Find(bubble, "Voice"):GetComponent(Tovarin.Qor.UI.GameSoundSource)
    Tovarin.Qor.SoundManager.Instance:PlayAudioClip(source, clip, nil)
end

local function FillLine(item, line)
    local bubble = View.Find(item, "Bubble")
    local notice, voice = line:GetBool("notice"), line:GetString("voice")
    View.SetText(bubble, "Sender", line:GetString("sender"))
    View.Find(bubble, "Line"):SetActive(not notice and voice == "")
    View.Find(bubble, "Notice"):SetActive(notice)
    View.Find(bubble, "Voice"):SetActive(voice ~= "")
    if voice ~= "" then
        View.SetText(bubble, "Voice/Text", ("▶  %.1f s"):format(line:GetInt("milliseconds") / 1000))
        View.OnClick(bubble, "Voice", function() Play(bubble, voice) end)
    elseif notice then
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

-- Held down, the voice button records; let go, it sends what it heard. A button let go before the popup is there
-- records nothing.
local isHeld = false

local function Record()
    isHeld = true
    Tovarin.Qor.PopupManager.Instance:ShowMicphone(function()
        if not isHeld then return Tovarin.Qor.PopupManager.Instance:CloseMicphone() end
        Halvane.Facade.Instance:SendNotification("MicStartRecord")
    end)
end

local function SendRecording()
    isHeld = false
    local facade = Halvane.Facade.Instance
    facade:SendNotification("MicStopRecord")
    facade:SendNotification("MicGetClipString", function(clip)
        local seconds = clip:GetFloat("length")
        if seconds > 0 then
            Socket.Send("ChatSay", { voice = clip:GetString("content"), milliseconds = math.floor(seconds * 1000) })
        end
    end)
    -- Notifications wait for the next frame, and the popup answers them only while it is shown.
    Halvane.CoroutineProvider.Instance:CallLater(function()
        Tovarin.Qor.PopupManager.Instance:CloseMicphone()
    end, 0.2)
end

function ChatPanel.Start(mediator)
    view = mediator.ViewObject
    View.Translate(view, "BtnBack/Text", "Common.Back")
    View.Translate(view, "Room/Title", "Chat.Title")
    View.Translate(view, "Room/BtnSend/Text", "Chat.Send")
    View.Translate(view, "Room/Input/Placeholder", "Chat.Placeholder")
    View.OnClick(view, "BtnBack", function() Tovarin.Qor.LuaManager.Instance:BackPanel() end)
    View.OnClick(view, "Room/BtnSend", Say)
    local voice, EventUtils, Kind = View.Find(view, "Room/BtnVoice"):GetComponent(UI.ButtonEx), Tovarin.Qor.EventUtils,
        Engine.Pointer.EventKind
    EventUtils.RemoveAllListeners(voice, Kind.PointerDown)
    EventUtils.RemoveAllListeners(voice, Kind.PointerUp)
    EventUtils.AddListener(voice, Kind.PointerDown, Record)
    EventUtils.AddListener(voice, Kind.PointerUp, SendRecording)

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
    record:Set("voice", line.voice or "")
    record:Set("milliseconds", line.milliseconds or 0)
    list:EnqueueData(record)
    local isVoice = (line.voice or "") ~= ""
    print("sample: chat " .. line.sender .. ": " .. (isVoice and ("voice " .. line.milliseconds) or line.text))
end
