-- Tells one scene of the tutorial's story. The guide opens it and names the scene; its button closes it.
StoryPanel = {}

local view

function StoryPanel.Start(mediator)
    view = mediator.ViewObject
    View.Translate(view, "Card/Speaker", "Story.Speaker")
    View.Translate(view, "Card/BtnNext/Text", "Story.Next")
end

function StoryPanel.ListNotifications()
    return { "OnShowStory" }
end

function StoryPanel.HandleNotification(_, story)
    View.Translate(view, "Card/Text", "Story." .. story:GetInt("storyId"))
    print("sample: story " .. story:GetInt("storyId"))
end
