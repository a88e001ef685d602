-- What the feature entries of the screens ask the scripts: whether a feature is open, and whether it wants a badge.
FuncModel = {}

-- Every feature of the sample is open from the start.
function FuncModel.OnFuncItemEnabled(item)
    item:SetActive(true)
end

-- What each feature's badge counts.
local Counts = {
    squad = function() return SquadPanel.OpenPlaces() end,
}

-- `flags` is lent for the call only.
function FuncModel.OnFuncItemNotify(flags)
    local manager = Tovarin.Qor.UI.NotifyIconManager.Instance
    flags:ForEach(function(flag)
        local count = Counts[flag]
        if count then manager:ShowNotifyIcon(flag, tostring(count()), true) end
    end)
end
