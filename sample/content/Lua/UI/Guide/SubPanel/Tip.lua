-- Says more about the step that the guide shows: the language text that the step's "tip" names.
Tip = {}

function Tip.Start(mediator)
    local guide = Halvane.UIManager.Instance:GetMediator("GuideMediator")
    local step = guide and guide.currentData
    local key = step and step:GetString("tip") or ""
    View.Translate(mediator.ViewObject, "Banner/Text", key ~= "" and key or "Guide.Tip")
end
