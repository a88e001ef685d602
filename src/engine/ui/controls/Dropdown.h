#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EngineEvent.h"

namespace Engine {

class Toggle;
class UiText;

/// A control that shows one of several options, and on a click opens a list of them above everything else.
class Dropdown final : public Selectable {
public:
    const std::vector<std::string>& GetOptions() const { return _options; }

    /// Closes the list. A value beyond the new options becomes the last of them, unannounced.
    void SetOptions(const std::vector<std::string>& options);
    void AddOption(std::string option);

    /// The index of the chosen option; 0 when there are none.
    int GetValue() const { return _value; }
    void SetValue(int value);

    /// Shows the chosen option.
    const Ref<UiText>& GetCaption() const { return _caption; }
    void SetCaption(const Ref<UiText>& caption);

    bool IsOpen() const { return Alive(_list); }
    void Open();
    void Close();

    bool Takes(EventKind kind) const override;
    void OnPointerClick(PointerEvent& event) override;
    void OnSubmit(EventData&) override { Open(); }
    void ListFields(FieldList& fields) override;
    void OnFieldsChanged() override;

    /// An inactive object that is copied to make the list. The toggle in it is the pattern of a row, with a text in or
    /// below it; the rows fill its parent from the top, which may be a scroll view's content.
    Ref<UiRect> listTemplate;

    /// Raised with the index of the new option.
    class ValueChangedEvent final : public EngineEvent<int> {};

    const Ref<ValueChangedEvent> onValueChanged = Make<ValueChangedEvent>();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Release() override;

    int Constrain(int value) const;
    void ShowValue();
    void AddBlocker();
    std::vector<Ref<Toggle>> AddRows(UiRect& list, SceneObject& pattern);
    Ref<Toggle> AddRow(const SceneObject& pattern, int index);
    void Dismiss();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<UiText> _caption;

    Ref<SceneObject> _list;

    /// Lies under the open list and over all else, and closes the list when it is clicked.
    Ref<SceneObject> _blocker;
};

}  // namespace Engine
