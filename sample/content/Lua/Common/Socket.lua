-- The game's messages. Each reply is passed on as a notification of its type's name, with the decoded table as body.
Socket = {}

local Ids = { ClubRequest = 1001 }
local Replies = { [1001] = "ClubReply" }

function Socket.Send(name, message)
    Tovarin.Qor.SocketMessageManager.Instance:Send(Ids[name], pb.encode("brasca." .. name, message))
end

-- Called by the client.
function Socket.Receive(id, bytes)
    local name = Replies[id]
    if name then Halvane.Facade.Instance:SendNotification(name, pb.decode("brasca." .. name, bytes)) end
end
