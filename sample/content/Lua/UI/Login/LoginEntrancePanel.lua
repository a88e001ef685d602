-- Asks for an account and a language. The client does the logging in.
LoginEntrancePanel = {}

local App = Tovarin.Qor.App
local Languages = { BtnEnglish = "en", BtnChinese = "zh", BtnArabic = "ar" }

-- It ends the configuration's address, where the application id stands in for an empty one.
local function StartParameter()
    local parameter = App.GameConfig:GetString("GameConfigURL"):match("&param=(.*)")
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
end
