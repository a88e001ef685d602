-- The client runs every script of the bundle, then calls Main, and then opens the login entrance.
function Main()
    print("first game: main")
end
