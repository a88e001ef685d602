/*
 * Opens a copy of a template as a list of toggles, one for each option, and turns the chosen
 * toggle into a new value. Open copies the template, fills it through AddRows, gives it a high
 * sorting order and lays a blocker beneath it. A choice, a cancel or a click on the blocker goes
 * through Dismiss, which closes the list and selects the dropdown again. ShowValue keeps the value
 * within the options and the caption up to date.
 */
#include "engine/ui/controls/Dropdown.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/FieldList.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/RayCaster.h"
#include "engine/ui/text/UiText.h"

namespace Engine {
namespace {

const Registration<Dropdown> DropdownRegistration;

constexpr int ListSortingOrder = 10'000;

void SortAt(SceneObject& object, int order) {
    const auto canvas = object.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    object.GetOrAddComponent<RayCaster>();
}

/// Mirrors a list that would leave the screen at the bottom to the other side of its parent.
void KeepOnScreen(UiRect& list) {
    if (list.GetScreenBounds().y >= 0) return;
    // Each new edge comes from the opposite old one, so min stays below max: a list hung from
    // anchors at 0 with its pivot at 1 ends up on anchors at 1 with its pivot at 0.
    const auto mirror = [](Vector2 share, Vector2 from) { return Vector2(share.x, 1 - from.y); };
    const Vector2 min = list.GetAnchorMin(), max = list.GetAnchorMax();
    list.SetAnchorMin(mirror(min, max));
    list.SetAnchorMax(mirror(max, min));
    list.SetPivot(mirror(list.GetPivot(), list.GetPivot()));
    list.SetAnchoredPosition(list.GetAnchoredPosition() * Vector2(1, -1));
}

}  // namespace

void Dropdown::SetOptions(const std::vector<std::string>& options) {
    if (!Change(_options, options)) return;
    Close();
    ShowValue();
}

void Dropdown::AddOption(std::string option) {
    std::vector<std::string> options = _options;
    options.push_back(std::move(option));
    SetOptions(options);
}

void Dropdown::SetValue(int value) {
    // With three options, 7 becomes 2 and -1 becomes 0; a value that is already set raises
    // nothing.
    if (!Change(_value, Constrain(value))) return;
    ShowValue();
    onValueChanged->Raise(_value);
}

void Dropdown::SetCaption(const Ref<UiText>& caption) {
    if (Change(_caption, caption)) ShowValue();
}

void Dropdown::Open() {
    if (IsOpen() || !IsUsable() || _options.empty()) return;
    const SceneObject& original = Require(listTemplate, "the dropdown's list template").GetSceneObject();
    const auto row = original.GetComponentInChildren<Toggle>(SceneObject::Search::All);
    // The rows become siblings of this toggle, so it has to lie below the template's root and not
    // on it.
    if (!row || &row->GetSceneObject() == &original) throw Error("{} holds no toggle for its rows", original.GetPath());

    _list = original.Copy(&GetSceneObject());
    _list->SetName("List");
    UiRect& list = *UiRect::Of(_list.get());
    // The search is repeated because row belongs to the template, not to the copy.
    const auto rows = AddRows(list, _list->GetComponentInChildren<Toggle>(SceneObject::Search::All)->GetSceneObject());
    KeepOnScreen(list);
    SortAt(*_list, ListSortingOrder);
    _list->SetActive(true);
    AddBlocker();
    rows[_value]->Select();
}

void Dropdown::Close() {
    // Both members are cleared before the parts are torn down, so a call back into Close finds
    // nothing left to do.
    for (const Ref<SceneObject>& part : {std::exchange(_list, nullptr), std::exchange(_blocker, nullptr)}) {
        if (!Alive(part) || part->IsEnding()) continue;
        part->SetActive(false);
        part->Destroy();
    }
}

bool Dropdown::Takes(EventKind kind) const {
    return kind == EventKind::PointerClick || kind == EventKind::Submit || Selectable::Takes(kind);
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (event.IsPrimary()) Open();
}

void Dropdown::ListFields(FieldList& fields) {
    Selectable::ListFields(fields);
    fields.Add("options", _options).Add("value", _value).Add("caption", _caption).Add("listTemplate", listTemplate);
    fields.Add("onValueChanged", *onValueChanged);
}

void Dropdown::OnFieldsChanged() {
    if (IsCreated()) ShowValue();
    Selectable::OnFieldsChanged();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Dropdown::OnDisable() {
    // The blocker lies below the root canvas, not below this object, and would stay behind.
    Close();
    Selectable::OnDisable();
}

void Dropdown::Release() {
    onValueChanged->RemoveAllListeners();
    Selectable::Release();
}

int Dropdown::Constrain(int value) const {
    // The lower bound is applied last, so that no options, where the upper bound is -1, give 0.
    return std::max(0, std::min(value, static_cast<int>(_options.size()) - 1));
}

void Dropdown::ShowValue() {
    _value = Constrain(_value);
    if (Alive(_caption)) _caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::AddBlocker() {
    Canvas* canvas = Canvas::Around(GetSceneObject());
    if (!canvas) return;
    UiRect& rect = UiRect::Create("Blocker", &canvas->GetRoot().GetSceneObject());
    rect.StretchBetween();
    _blocker = Share(&rect.GetSceneObject());
    SortAt(*_blocker, ListSortingOrder - 1);
    // Hidden but still touchable: DrawWalk skips a transparent tint, and HitWalk does not look at
    // it.
    _blocker->AddComponent<Graphic>()->CrossFadeAlpha(0, 0);
    _blocker->AddComponent<EventTrigger>()->Add(EventKind::PointerClick, {this, [this](const auto&) { Dismiss(); }});
}

std::vector<Ref<Toggle>> Dropdown::AddRows(UiRect& list, SceneObject& pattern) {
    UiRect& holder = Require(UiRect::Of(pattern.GetParent()), "the rectangle around a dropdown's row");
    const float rowHeight = UiRect::Of(&pattern)->GetSize().y;
    std::vector<Ref<Toggle>> rows;
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Ref<Toggle> row = AddRow(pattern, index);
        row->GetUiRect().PlaceFromEdge(1, rowHeight * static_cast<float>(index), rowHeight);
        row->navigation.mode = Navigation::Mode::Explicit;
        if (!rows.empty()) row->navigation.up = rows.back(), rows.back()->navigation.down = row;
        rows.push_back(row);
    }
    pattern.SetActive(false);

    const float height = rowHeight * static_cast<float>(rows.size());
    // The list shrinks to few rows but does not grow: in a list 100 high, two rows of 30 make it
    // 60, while five leave it at 100 with a holder of 150.
    list.SetLength(1, std::min(list.GetSize().y, height));
    holder.SetLength(1, height);
    return rows;
}

Ref<Toggle> Dropdown::AddRow(const SceneObject& pattern, int index) {
    const Ref<SceneObject> row = pattern.Copy(pattern.GetParent());
    row->SetName(fmt::format("Option{}", index));
    row->SetActive(true);
    if (const auto label = row->GetComponentInChildren<UiText>(SceneObject::Search::All))
        label->SetText(_options[index]);
    row->AddComponent<EventTrigger>()->Add(EventKind::Cancel, {this, [this](const auto&) { Dismiss(); }});

    auto toggle = row->GetComponent<Toggle>();
    // Set before the listener is added, or marking the current row would count as a choice.
    toggle->SetOn(index == _value);
    toggle->onValueChanged->AddListener({this, [this, index](bool) {
                                             // Closes first, so that listeners to the new value
                                             // find the dropdown shut.
                                             Dismiss();
                                             SetValue(index);
                                         }});
    return toggle;
}

void Dropdown::Dismiss() {
    Close();
    Select();
}

}  // namespace Engine
