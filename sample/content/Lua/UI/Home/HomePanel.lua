-- The player's club and its league, as the server tells them.
HomePanel = {}

local Grass, Night = Engine.Color.New(0.122, 0.478, 0.271, 1), Engine.Color.New(0.043, 0.071, 0.133, 1)
local view

local function ShowAdvice()
    local sheet = Tovarin.Qor.App.GameSheets:Get("Advice")
    local row = sheet:Get(tostring(math.random(sheet:Count(nil))))
    View.SetText(view, "Club/Advice", row:GetString("Text"))
end

local function ShowClub(club)
    HomePanel.coins = club.coins
    View.SetText(view, "Club/Name", club.name)
    View.SetText(view, "Club/Coins/Amount", Tovarin.Qor.GameUtils.ScientificNotation(club.coins))
    View.FillRows(view, "League/Table", club.table, function(row, standing, place)
        row:GetComponent(Engine.UI.UiImage).color = standing.club == club.name and Grass or Night
        View.SetText(row, "Place", place)
        View.SetText(row, "Club", standing.club)
        View.SetText(row, "Played", standing.played)
        View.SetText(row, "Points", standing.points)
    end)
end

function HomePanel.Start(mediator)
    View.Close("UI/Login/GameEntrancePanel")
    view = mediator.ViewObject
    View.Translate(view, "Club/BtnQuit/Text", "Home.Quit")
    View.Translate(view, "League/Title", "Home.League")
    View.Translate(view, "League/Played", "Home.Played")
    View.Translate(view, "League/Points", "Home.Points")
    View.Translate(view, "Club/BtnSquad/Text", "Home.Squad")
    View.Translate(view, "Club/BtnChat/Text", "Home.Chat")
    View.OnClick(view, "Club/BtnQuit", function() mediator:SendNotification("QuitGame") end)
    View.OnClick(view, "Club/BtnSquad", function()
        Tutorial.Done(1)
        SquadPanel.Open()
    end)
    View.OnClick(view, "Club/BtnChat", ChatPanel.Open)
    View.Translate(view, "Club/BtnMatch/Text", "Home.Match")
    View.OnClick(view, "Club/BtnMatch", MatchPanel.Open)
    Halvane.UIManager.Instance:AddEffect(View.Find(view, "Club/BallShow"), "Match/Effects/SpinningBall")
    local coins = View.Find(view, "Club/Coins"):GetComponent(Engine.Pointer.EventTrigger)
    Tovarin.Qor.TooltipManager.Instance:Register(coins, Halvane.LanguageManager.Instance:Get("Home.CoinsTip"))
    ShowAdvice()

    -- A pooled view still shows the last player's club.
    ShowClub({ name = "", coins = 0, table = {} })
    Socket.Send("ClubRequest", { token = GlobalRecord():GetString("LoginUserCode") })
    Tutorial.Resume()
end

function HomePanel.ListNotifications()
    return { "ClubReply", "Notice" }
end

function HomePanel.HandleNotification(name, body)
    if name == "Notice" then
        Tovarin.Qor.PopupManager.Instance:ShowNotice(body.text)
        return print("sample: notice " .. body.text)
    end
    ShowClub(body)
    print("sample: home " .. body.name)
end
