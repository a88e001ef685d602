-- The game's messages. Each reply is passed on as a notification of its type's name, with the decoded table as body.
Socket = {}

local Ids = {
    ClubRequest = 1001, SquadRequest = 1002, ChatSay = 1003, ChatJoin = 1004, RewardRequest = 1005, TicketRequest = 1007,
}
local Replies = {
    [1001] = "ClubReply", [1002] = "SquadReply", [1003] = "ChatLine", [1004] = "ChatLine", [1005] = "RewardReply",
    [1006] = "Notice", [1007] = "RewardReply",
}

function Socket.Send(name, message)
    Tovarin.Qor.SocketMessageManager.Instance:Send(Ids[name], pb.encode("brasca." .. name, message))
end

-- Called by the client.
function Socket.Receive(id, bytes)
    local name = Replies[id]
    if name then Halvane.Facade.Instance:SendNotification(name, pb.decode("brasca." .. name, bytes)) end
end
