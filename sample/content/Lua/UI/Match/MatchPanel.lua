-- The match's highlights on the 3D stage, one shoot event after another, told by the ball's events.
MatchPanel = {}

local Stage = Tovarin.Qor.MatchStage
local Language = Halvane.LanguageManager.Instance
local Timers = Halvane.TimerManager.Instance
local MatchScene = "Scenes/Match"

-- Two sides of eleven, by position id: 1 keeper, 2-5 the back four, 6-9 midfield, 10-11 up front.
local Squads = {
    {
        { 1, "Brandt", 3 }, { 2, "Okafor", 4, 2 }, { 3, "Moreau", 1 }, { 4, "Varga", 2 }, { 5, "Lindqvist", 1 },
        { 6, "Santos", 3 }, { 7, "Keane", 1, 1 }, { 8, "Ishida", 1 }, { 9, "Mbeki", 4 }, { 10, "Costa", 3, 4 },
        { 11, "Novak", 1 },
    },
    {
        { 1, "Alves", 4 }, { 2, "Herrera", 1 }, { 3, "Dubois", 3, 3 }, { 4, "Kowalski", 1 }, { 5, "Adeyemi", 4 },
        { 6, "Rossi", 1 }, { 7, "Petrov", 2, 1 }, { 8, "Yilmaz", 1 }, { 9, "Haddad", 3 }, { 10, "Silva", 4 },
        { 11, "Jansen", 1, 2 },
    },
}

-- The highlights, in match order. Positions are the ids of the players who make the play.
local Events = {
    { tpl = 1, side = 0, time = 12, secondActionId = 0, firstAtkPlayerPositions = "8|11" },
    { tpl = 2, side = 1, time = 38, secondActionId = 1, firstAtkPlayerPositions = "6", secondAtkPlayerPositions = "10" },
    { tpl = 1, side = 1, time = 61, secondActionId = 0, firstAtkPlayerPositions = "7|10" },
    { tpl = 2, side = 0, time = 84, secondActionId = 2, firstAtkPlayerPositions = "9", secondAtkPlayerPositions = "11" },
}

local view, played, score

local function Record(fields)
    local data = Halvane.Data.New()
    for key, value in pairs(fields) do data:Set(key, value) end
    return data
end

local function Squad(side)
    local list = System.Collections.Generic.List_Halvane_IData.New()
    for _, player in ipairs(Squads[side]) do
        local position, name, race, status = player[1], player[2], player[3], player[4] or 0
        local id = (side - 1) * 11 + position
        list:Add(Record({ playerId = id, position = position, race = race, status = status, number = position,
                          name = name }))
    end
    return list
end

local function ShowScore()
    View.SetText(view, "Score/Text", Language:Get("Match.Score", score[1], score[2]))
end

local function Say(key, ...)
    View.Translate(view, "Caption", key, ...)
end

local function Later(seconds, action)
    Timers:AddTimer(Timers:CreateTimer(action, seconds, 1))
end

local PlayNext

local function Listen(tracker)
    tracker:AddListener("FirstEvent", function()
        Say("Match.FirstEvent")
        print("sample: match FirstEvent " .. played)
    end)
    tracker:AddListener("SecondEvent", function()
        Say("Match.SecondEvent")
        print("sample: match SecondEvent " .. played)
    end)
    tracker:AddListener("CompleteEvent", function()
        local side = Events[played].side + 1
        score[side] = score[side] + 1
        ShowScore()
        Say("Match.Goal")
        print("sample: match CompleteEvent " .. played)
    end)
    tracker:AddListener("OnComplete", function()
        print("sample: match OnComplete " .. played)
        Later(1.5, PlayNext)
    end)
end

PlayNext = function()
    if not view then return end
    played = played + 1
    local event = Events[played]
    if not event then
        Say("Match.FullTime")
        return print("sample: match over " .. score[1] .. "-" .. score[2])
    end
    Say("Verbatim", Language:Get("Match.Minute", event.time))
    Stage.Instance:PlayEvent(Record(event))
    print("sample: match event " .. played)
end

local function Kick()
    local stage = Stage.Instance
    stage:Initialize()
    local initData = Record({ atkSkin = 1, defSkin = 2 })
    stage:InitMatchData(View.Find(view, "Labels"), initData, Squad(1), Squad(2), function()
        print("sample: match squads")
        Listen(stage.mainTracker)
        PlayNext()
    end)
end

-- The stage's scene was loaded on the way into the game; naming it in RequireList makes it the panel's stage, active
-- and shown while the panel is.
local function OpenScene()
    if not Tovarin.Qor.SceneUtils.GetScene(MatchScene) then error("the match's scene is not loaded") end
    Tovarin.Qor.SceneUtils.LoadScene(MatchScene)
    Kick()
end

function MatchPanel.Open()
    Tovarin.Qor.LuaManager.Instance:OpenPanel("UI/Match/MatchPanel", true)
end

function MatchPanel.RequireList()
    return { "Highlights/ThroughBall", "Highlights/WingCross", "Scenes/Match" }
end

function MatchPanel.Start(mediator)
    view = mediator.ViewObject
    played, score = 0, { 0, 0 }
    ShowScore()
    Say("Match.KickOff")
    View.Translate(view, "BtnBack/Text", "Common.Back")
    View.OnClick(view, "BtnBack", function()
        Stage.Instance:StopAllEvents()
        Stage.Instance:Disable()
        view = nil
        Tovarin.Qor.LuaManager.Instance:BackPanel()
    end)
    OpenScene()
end
