-- What every panel does with its scene objects. Paths start at `root`.
View = {}

function View.Find(root, path)
    return root:FindChild(path) or error(("%s has no %s"):format(root.name, path), 2)
end

-- The language table's text for `key`, filled in and shaped.
function View.Translate(root, path, key, ...)
    Halvane.LanguageManager.Instance:UpdateText(View.Find(root, path), key, ...)
end

function View.SetText(root, path, text)
    View.Translate(root, path, "Verbatim", tostring(text))
end

-- Views are pooled, so this replaces what an earlier opening left.
function View.OnClick(root, path, action)
    local button = View.Find(root, path):GetComponent(Tovarin.Qor.UI.ButtonEx)
    Tovarin.Qor.EventUtils.RemoveClick(button)
    Tovarin.Qor.EventUtils.AddClick(button, action)
end

-- Calls `fill(row, item, index)` for each item, on copies of the first child of the object at `path`.
function View.FillRows(root, path, items, fill)
    local list = View.Find(root, path)
    for _ = list.childCount + 1, #items do
        list:GetChild(0):Copy(list)
    end
    for index = 1, list.childCount do
        local row, item = list:GetChild(index - 1), items[index]
        row:SetActive(item ~= nil)
        if item then fill(row, item, index) end
    end
end

function View.Close(panel)
    Tovarin.Qor.LuaManager.Instance:ClosePanel(panel, true, true, nil)
end
