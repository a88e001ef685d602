-- Asks for an account and a language. The client does the logging in.
LoginEntrancePanel = {}

local App = Tovarin.Qor.App
local Languages = { BtnEnglish = "en", BtnChinese = "zh", BtnArabic = "ar" }

-- "%C3%BC%20a" is "ü a".
local function PercentDecoded(text)
    return (text:gsub("%%(%x%x)", function(hex) return string.char(tonumber(hex, 16)) end))
end

-- It ends the configuration's address, percent-encoded, where the application id stands in for an empty one.
local function StartParameter()
    local parameter = App.GameConfig:GetString("GameConfigURL"):match("&param=(.*)")
    parameter = parameter and PercentDecoded(parameter)
    return parameter ~= App.GameConfig:GetString("AppId") and parameter
end

local function ShowTexts(panel)
    View.Translate(panel, "Title", "Login.Title")
    View.Translate(panel, "Account/Placeholder", "Login.Account")
    View.Translate(panel, "BtnLogin/Text", "Login.LogIn")
    for button, language in pairs(Languages) do
        View.Translate(panel, button .. "/Text", "Language." .. language)
    end
end

-- With the start parameter "census", what the run holds once everything that can go has gone: a long run that keeps
-- coming back here tells a leak by these figures. The screen that was left is freed at the end of a frame, and a
-- collected object's finaliser may free more, hence the wait and the second collection. Compiled code counts in the
-- heap too, and grows with whatever has run hot so far until the compiler's own limits flush it, so it is dropped
-- first.
local CensusDelay = 0.5

local function TakeCensus()
    if jit then jit.flush() end
    collectgarbage("collect")
    collectgarbage("collect")
    print(("sample: census %d objects %.1f KB"):format(Engine.Application.liveObjects, collectgarbage("count")))
end

local function SwitchLanguage(panel, language)
    Halvane.LanguageManager.Instance:SetLanguage(language, function()
        Halvane.ResourceManager.Instance:LoadJsonAsset(("Config/GameSheets.%s.json"):format(language), App.LoadGameSheets)
        ShowTexts(panel)
        local startUp = Halvane.Facade.Instance:RetrieveMediator("StartUpMediator")
        View.Translate(startUp.ViewObject, "Logo/PlayTips", "Login.PlayTips")
    end)
end

function LoginEntrancePanel.Start(mediator)
    local panel = View.Find(mediator.ViewObject, "Panel")
    local account = View.Find(panel, "Account"):GetComponent(Engine.UI.InputField)
    account.text = StartParameter() or account.text

    ShowTexts(panel)
    for button, language in pairs(Languages) do
        View.OnClick(panel, button, function() SwitchLanguage(panel, language) end)
    end
    View.OnClick(panel, "BtnLogin", function()
        GlobalRecord():Set("LoginCode", account.text)
        GlobalRecord():Set("LoginType", "guest")
        mediator:SendNotification("PickServer")
    end)
    print("sample: login entrance")
    if StartParameter() == "census" then
        local timers = Halvane.TimerManager.Instance
        timers:AddTimer(timers:CreateTimer(TakeCensus, CensusDelay, 1))
    end
end
