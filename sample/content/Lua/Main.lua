-- The client runs every script of the bundle once, in the order of their paths, then the files of RequireList, and
-- then calls Main. A panel's script is the file of the panel's own path, and defines a global table of the panel's
-- name. Files use each other only inside functions, so that their order does not matter.

function RequireList()
    return { "Lua/Common/View.lua", "Lua/Common/Socket.lua", "Lua/Common/FuncModel.lua", "Lua/Common/Tutorial.lua" }
end

-- Loaded behind a progress bar on the way into the game.
function PreloadPanels()
    return { "UI/Home/HomePanel", "Scenes/Match" }
end

function Main()
    math.randomseed(os.time())
end

-- The application is about to end.
function Quit()
    Tovarin.Qor.SocketMessageManager.Instance:Disconnect()
end

-- The record that the client empties at each login entrance, and fills as the player logs in.
function GlobalRecord()
    local App = Tovarin.Qor.App
    return App.Database:GetRecord(App.GlobalTable)
end
