-- The first day of a new manager (the account "rookie"): a word from the coach, then the squad opened, a striker put
-- in the line-up and the training bonus taken, each shown by the guide. Its one mission is the first row of the
-- database table "MissionProcess".
Tutorial = { step = 1 }

local Account = "rookie"

function Tutorial.IsRunning()
    return Tutorial.step < 4 and GlobalRecord():GetString("LoginUserAccount") == Account
end

-- Called by the screens that the tutorial visits, as they open.
function Tutorial.Resume()
    if not Tutorial.IsRunning() then return end
    local database = Tovarin.Qor.App.Database
    if not database:GetTable("MissionProcess") then
        local missions = Halvane.Table.New("MissionProcess", "missionId")
        database:AddTable(missions)
        local mission = Halvane.Data.New()
        mission:Set("missionId", "1")
        mission:Set("type", 1)
        mission:Set("isCompleted", false)
        missions:Insert(mission)
    end
    Tovarin.Qor.UI.UIGuideManager.Instance:StartGuide()
end

-- Moves on from `step` only.
function Tutorial.Done(step)
    if Tutorial.step ~= step or not Tutorial.IsRunning() then return false end
    Tutorial.step = step + 1
    if Tutorial.step == 4 then
        Tovarin.Qor.App.Database:GetRecord("MissionProcess", "1"):Set("isCompleted", true)
    end
    print("sample: tutorial step " .. step)
    return true
end
