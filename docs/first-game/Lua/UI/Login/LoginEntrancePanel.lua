-- The client opens this panel at each login entrance. This game has no accounts, so it goes straight in.
LoginEntrancePanel = {}

function LoginEntrancePanel.Start(mediator)
    mediator:SendNotification("EnterGame")
end
