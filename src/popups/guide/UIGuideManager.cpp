/*
 * Looks at a fixed interval for the guide step that fits what is on screen, and shows it through
 * the mediator. OnUpdate goes through the missions in order, SearchMission through the registered
 * items from high priority to low, and CheckGuide through an item's steps. What they find is left
 * in `_found`, `_tempGuideInfo`, `currentTarget` and `_currentKey`, from which ShowGuide opens the
 * panel; when nothing fits any more, Close takes it down. Opening and closing can both be delayed
 * and share `_callLaterHandle`, so a new step can call off a close that has yet to come.
 */
#include "popups/guide/UIGuideManager.h"

#include <algorithm>

#include "engine/text/Strings.h"
#include "framework/FrameworkConst.h"
#include "framework/Utils.h"
#include "framework/log/DebugEx.h"
#include "framework/time/CoroutineProvider.h"
#include "popups/guide/GuideMediator.h"
#include "services/App.h"
#include "services/ScriptHost.h"
#include "services/constants/AppConst.h"
#include "services/constants/NotiConst.h"
#include "ui/UIManager.h"
#include "widgets/lists/ScrollViewReused.h"

namespace Tovarin::Qor::UI {
namespace {

/// Delays before the panel opens over a step, and over a return step.
constexpr float ShowDelay = 0.5f;
constexpr float ReturnShowDelay = 1.5f;

using Condition = std::pair<std::string, std::string>;

/// Null for a text that is no list of "field=value" joined by "&".
std::optional<std::vector<Condition>> ParseConditions(std::string_view text) {
    std::vector<Condition> conditions;
    for (const std::string_view condition : Engine::Split(text, '&')) {
        const std::size_t equals = condition.find('=');
        // The first "=" splits: "id=5&kind=a=b" gives id with "5" and kind with "a=b", and "id="
        // asks for an empty text. One bad part, such as "id" or "=5", rejects the whole filter.
        if (equals == std::string_view::npos || equals == 0) return std::nullopt;
        conditions.emplace_back(condition.substr(0, equals), condition.substr(equals + 1));
    }
    return conditions;
}

bool Passes(const Data& record, const std::vector<Condition>& conditions) {
    return std::ranges::all_of(
        conditions, [&](const Condition& condition) { return record.GetString(condition.first) == condition.second; });
}

Ref<GuideMediator> FindGuideMediator() {
    return As<GuideMediator>(UIManager::Instance()->GetMediator(GuideMediator::Name));
}

}  // namespace

// A key of " Shop " on an object named "Buy" gives "shop", or "shopbuy" with the name appended.
// Steps are looked up under lower-case keys, so both parts are lowered.
std::string UIGuideManager::GetGuideItemKey(const UIGuideItem& item) {
    std::string key = Engine::ToLower(Engine::Trim(item.key));
    if (item.appendObjectNameToKey) key += Engine::ToLower(Engine::Trim(item.GetSceneObject().GetName()));
    return key;
}

Ref<SceneObject> UIGuideManager::FindScrollViewItemObject(const Ref<SceneObject>& go, std::string_view dataFilter) {
    const Ref<ScrollViewReused> list = Alive(go) ? go->GetComponent<ScrollViewReused>() : nullptr;
    if (!list) return nullptr;
    // A filter of "id=5|Icon" means the child "Icon" of the item whose record has id 5; without
    // "|" it is the item itself.
    const std::vector<std::string_view> parts = Engine::Split(dataFilter, '|');
    const std::string_view childPath = parts.size() > 1 ? parts[1] : std::string_view();
    const Ref<DataProvider> provider = list->GetDataProvider();
    if (!provider) return nullptr;
    const auto conditions = ParseConditions(parts.front());
    if (!conditions) return nullptr;

    for (int i = 0; i < provider->Count(); ++i) {
        const Ref<Data> record = provider->Get(i);
        if (!record || !Passes(*record, *conditions)) continue;
        const Ref<ScrollViewReused::ScrollViewItem> entry = list->GetItemByDataIndex(i);
        if (!entry) continue;

        // The old listener goes first, since repeated checks would pile them up. The new one
        // scrolls back to the item when the list raises the event, and holds the list by a bare
        // pointer, as a counted one stored in the list would keep it alive.
        list->RemoveListener(ScrollViewReused::Events::OnInitData);
        list->AddListener(ScrollViewReused::Events::OnInitData,
                          {list.get(), [list = list.get(), index = entry->GetIndex()](const Ref<IEvent>&) {
                               list->ScrollTo(index);
                           }});
        if (childPath.empty()) return Share(&entry->GetSceneObject());
        if (Ref<SceneObject> child = entry->GetSceneObject().FindChild(childPath)) return child;
    }
    return nullptr;
}

void UIGuideManager::AddGuideItem(const Ref<UIGuideItem>& item) {
    Require(item, "the guide item");
    // The list runs from low priority to high, with newcomers after their equals: adding a 5 to 1,
    // 5, 9 puts it between 5 and 9. SearchMission reads from the back, so the newest of equals is
    // tried first.
    for (auto place = _guideItems.rbegin(); place != _guideItems.rend(); ++place) {
        if (*place == item) return;
        if ((*place)->priority <= item->priority) {
            _guideItems.insert(place.base(), item);
            return;
        }
    }
    _guideItems.insert(_guideItems.begin(), item);
}

void UIGuideManager::RemoveGuideItem(const Ref<UIGuideItem>& item) {
    if (!item || std::ranges::find(_guideItems, item) == _guideItems.end()) return;
    if (GetGuideItemKey(*item) == _currentKey) Close();
    std::erase(_guideItems, item);
}

void UIGuideManager::SetGuideItemComponent(const Ref<SceneObject>& go, const std::string& key,
                                           bool appendObjectNameToKey, const Ref<List<std::string>>& binSubKeys,
                                           int priority) {
    const Ref<UIGuideItem> item = Require(go, "the object").GetOrAddComponent<UIGuideItem>();
    item->key = key;
    item->appendObjectNameToKey = appendObjectNameToKey;
    // SearchMission reads this list without a null check, so a missing one becomes empty.
    item->bindSubKeys = binSubKeys ? binSubKeys : Make<List<std::string>>();
    item->priority = priority;
}

Ref<Data> UIGuideManager::GetGuideSheet() {
    if (_guideSheet) return _guideSheet;
    if (AppConst::VersionFlag == EditionWithoutGuide) return _guideSheet = Make<Data>();
    // Nothing is cached here, so a later check finds the sheets once they are there, while the
    // edition without a guide keeps an empty sheet in which no mission has steps.
    if (!App::GameSheets) return nullptr;
    return _guideSheet = App::GameSheets->Get(GuideSheet).As<Data>();
}

Ref<DataList> UIGuideManager::GetMissionList() {
    if (_missionList) return _missionList;
    const Ref<ITable> table = App::GetDatabase()->GetTable(MissionTable);
    if (!table) return nullptr;
    _missionList = table->ToDataList(Make<DataList>());
    // The order matters, as OnUpdate stops at the first mission with a fitting step.
    Utils::SortDataList(_missionList, missionListSortFields);
    return _missionList;
}

void UIGuideManager::StartGuide() {
    StopUpdate();
    StartUpdate();
}

void UIGuideManager::StartUpdate() {
    CallEvery(checkInterval, checkInterval, {this, &UIGuideManager::OnUpdate});
    OnUpdate();
}

void UIGuideManager::StopUpdate() {
    CancelCall({this, &UIGuideManager::OnUpdate});
    _checkTimes = 0;
}

// Calls are counted against Disable: after two of those, one Enable leaves 1 and the panel stays
// hidden, and the second shows it. The count does not stay below 0, so a surplus Enable is not
// saved up.
void UIGuideManager::Enable() {
    if (--_disableCounter > 0) return;
    _disableCounter = 0;
    SetVisible(true);
}

void UIGuideManager::Disable() {
    // A first Disable is left to the next OnUpdate, which hides the panel at any count above 0.
    if (++_disableCounter >= 2) SetVisible(false);
}

void UIGuideManager::SetVisible(bool v) {
    if (v == _visible) return;
    _visible = v;
    if (const Ref<GuideMediator> mediator = FindGuideMediator()) mediator->SetVisible(v);
}

void UIGuideManager::SkipGuide(const std::string& missionId, int seq) {
    _skipData = SkipData{missionId, seq};
}

// With the mission forgotten, the next search reads its steps anew; skipped steps and told stories
// may come again. An open panel is not closed here.
void UIGuideManager::Clear() {
    currentGuideInfo = nullptr;
    currentTarget = nullptr;
    _currentTargetHashCode = 0;
    _currentMission.clear();
    _currentKey.clear();
    _currentSeq = 0;
    _foundParentPriority = minPriority;
    _skipData.reset();
    _lastStoryData.reset();
    _subKeyGuideItems.clear();
}

void UIGuideManager::Close() {
    _currentTargetHashCode = 0;
    _foundParentPriority = minPriority;
    if (_uiManager.lock()) {
        // A set handle means that an opening or a delayed close is under way, and the panel is
        // closed at once without the destroy flag. A delayed close keeps its handle and still
        // destroys the panel later. With no handle, the spot is hidden now and the panel destroyed
        // after two intervals, which leaves time for a next step to take it over.
        if (_callLaterHandle != 0) {
            // An opening that has yet to start would bring back what this closes.
            if (_isOpenPending) CancelPendingCall();
            ClosePanel(false);
        } else {
            _currentSeq = 0;
            if (const Ref<GuideMediator> mediator = FindGuideMediator()) mediator->ClosePrepare();
            _callLaterHandle =
                CoroutineProvider::Instance()->CallLater({this, [this] { ClosePanel(true); }}, 2 * checkInterval);
        }
    }
    currentGuideInfo = nullptr;
    currentTarget = nullptr;
    _currentKey.clear();
}

void UIGuideManager::ShowGuide(const Ref<SceneObject>& target, const std::string& key, const Ref<Data>& step,
                               float delay) {
    if (!Alive(target)) return;
    const int hash = target->GetId();
    // A step without a number is kept as -1, so it is compared as that.
    const int seq = step && step->GetInt("seq") != 0 ? step->GetInt("seq") : -1;
    // Repeated checks arrive here with the same step; without this line each of them would start
    // the delay over.
    if (hash == _currentTargetHashCode && seq == _currentSeq) return;

    const Ref<Data> param = step ? As<Data>(step->Clone(false)) : Make<Data>();
    param->Set("target", target);
    if (step) currentGuideInfo = step;
    currentTarget = target;
    _currentTargetHashCode = hash;
    _currentKey = key;
    _currentSeq = seq;

    const Ref<CoroutineProvider> provider = _coroutineProvider.lock();
    if (!provider || !provider->IsActiveAndEnabled()) return OpenGuidePanel(target, step, param);
    // Calls off a delayed close as well as an older opening, as both use this handle.
    CancelPendingCall();
    _callLaterHandle = provider->CallLater({this,
                                            [=, this] {
                                                _isOpenPending = false;
                                                OpenGuidePanel(target, step, param);
                                            }},
                                           delay);
    _isOpenPending = true;
}

bool UIGuideManager::ReadStory(int storyId) {
    if (storyId <= 0) return false;
    // After the story of step 2, steps 1 and 2 of that mission get no story, while step 3 or
    // another mission does. Asking records the step, so a second call for it returns false.
    if (_lastStoryData && _lastStoryData->mission == _currentMission && _lastStoryData->seq >= _currentSeq)
        return false;
    _lastStoryData = StoryData{_currentMission, _currentSeq};
    return true;
}

Ref<DataList> UIGuideManager::GetGuideInfoList(const std::string& key) const {
    if (!_guideMissionSheet) return nullptr;
    const Ref<DataList> steps = _guideMissionSheet->Get(Engine::ToLower(key)).As<DataList>();
    const bool hasStep =
        steps && std::ranges::any_of(*steps, [](const Ref<IData>& step) { return As<Data>(step) != nullptr; });
    return hasStep ? steps : nullptr;
}

void UIGuideManager::Start() {
    SingletonMono::Start();
    _luaManager = ScriptHost::Find();
    _uiManager = UIManager::Instance();
    _coroutineProvider = CoroutineProvider::Instance();
}

void UIGuideManager::OnUpdate() {
    if (maxCheckTimes > 0) {
        if (_checkTimes >= maxCheckTimes) return StopUpdate();
        ++_checkTimes;
    }
    _tempGuideInfo = nullptr;
    if (_disableCounter > 0) return SetVisible(false);
    const Ref<DataList> missions = GetMissionList();
    if (!missions) return;

    _found = false;
    if (!_guideItems.empty()) {
        for (const Ref<IData>& record : std::vector(*missions)) {
            _subKeyGuideItems.clear();
            const Ref<Data> mission = As<Data>(record);
            if (!mission || mission->GetBool("isCompleted")) continue;
            if (SearchMission(*mission)) return;
            if (_found) break;
        }
    }
    // The last return step is over, as this check did not show one. Close also clears
    // currentTarget, so ShowGuide below returns and a step found now appears with the next check.
    if (std::exchange(_lastFoundSubFlag, false)) Close();
    if (_found) {
        ShowGuide(currentTarget, _currentKey, _tempGuideInfo, ShowDelay);
    } else if (currentGuideInfo) {
        Close();
    }
}

bool UIGuideManager::SearchMission(const Data& mission) {
    const std::string missionId = mission.GetString("missionId");
    if (!_guideMissionSheet || missionId != _currentMission) {
        const Ref<Data> sheet = GetGuideSheet();
        if (!sheet) return false;
        _currentMission = missionId;
        _guideMissionSheet = sheet->Get(missionId).As<Data>();
    }
    if (!_guideMissionSheet) return false;

    // A copy, since checking an item may change the list.
    const std::vector<Ref<UIGuideItem>> items = _guideItems;
    for (auto next = items.rbegin(); next != items.rend(); ++next) {
        const Ref<UIGuideItem>& item = *next;
        if (!Alive(item) || item->priority < _foundParentPriority) continue;
        CheckGuide(*item);
        if (_found) {
            _findCount = 0;
            break;
        }
        if (!item->bindSubKeys->empty() && std::ranges::find(_subKeyGuideItems, item) == _subKeyGuideItems.end())
            _subKeyGuideItems.push_back(item);
    }
    if (!_found) {
        _foundParentPriority = minPriority;
        // Misses add up over checks and missions until CheckGuide finds a step. With findRetry at
        // 3, the first two end here and the third goes on to the return steps.
        if (++_findCount < findRetry) return false;
    }
    // Also run after a find, since an item passed on the way, of the same or a higher priority,
    // may have a return step that goes before it.
    return ShowReturnStep();
}

bool UIGuideManager::ShowReturnStep() {
    for (const Ref<UIGuideItem>& item : std::vector(_subKeyGuideItems)) {
        if (!Alive(item) || item->priority <= _foundParentPriority) continue;
        for (const std::string& subKey : std::vector(*item->bindSubKeys)) {
            const Ref<DataList> steps = GetGuideInfoList(subKey);
            const Ref<Data> first = steps ? As<Data>(steps->front()) : nullptr;
            if (!first || !first->GetBool("guide_return")) continue;

            _tempGuideInfo = Data::Of({{"mask", first->Get("mask")}, {"seq", -1}});
            currentTarget = Share(&item->GetSceneObject());
            _currentKey = GetGuideItemKey(*item);
            _foundParentPriority = item->priority;
            _found = true;
            // Close runs for the first in a row of return steps and clears the target, so the
            // panel opens with a check after it; once it is up, ShowGuide drops the repeats.
            if (!std::exchange(_lastFoundSubFlag, true)) Close();
            ShowGuide(currentTarget, _currentKey, _tempGuideInfo, ReturnShowDelay);
            return true;
        }
        if (_found) break;
    }
    return false;
}

void UIGuideManager::CheckGuide(const UIGuideItem& item) {
    std::string key = GetGuideItemKey(item);
    const Ref<DataList> steps = GetGuideInfoList(key);
    if (!steps) return;
    _tempGuideInfo = nullptr;
    for (const Ref<IData>& entry : std::vector(*steps))
        if (const Ref<Data> step = As<Data>(entry); step && CheckGuideInfo(*step, step->GetInt("seq"))) {
            _tempGuideInfo = step;
            break;
        }
    if (!_tempGuideInfo) return;

    // Set before the target is known: if the filter matches no item yet, the search still ends
    // here, and later checks look again, as the key is not taken over.
    _found = true;
    const std::string filter = _tempGuideInfo->GetString("data_filter");
    if (!filter.empty()) key = fmt::format("{}@{}", key, filter);
    if (key == _currentKey && _currentTargetHashCode != 0) return;

    const Ref<SceneObject> object = Share(&item.GetSceneObject());
    currentTarget = filter.empty() ? object : FindScrollViewItemObject(object, filter);
    if (currentTarget) _currentKey = key;
}

bool UIGuideManager::CheckGuideInfo(const Data& step, int seq) const {
    // Skipping step 3 shuts out 3 and those after it for this mission, while step 2 may still
    // come.
    if (_skipData && _skipData->missionId == _currentMission && seq >= _skipData->seq) return false;
    const std::string code = step.GetString("check_lua_code");
    if (code.empty()) return true;
    const Ref<ScriptHost> host = _luaManager.lock();
    if (!host) return false;
    try {
        const Value passes = host->RunCode(code, step.GetString("mission_id"));
        return passes.If<bool>() && *passes.If<bool>();
    } catch (const std::exception& error) {
        if (FrameworkConst::Debug) DebugEx::LogException(error);
        return false;
    }
}

void UIGuideManager::OpenGuidePanel(const Ref<SceneObject>& target, const Ref<Data>& step, const Ref<Data>& param) {
    const auto onOpen = [=, this] {
        const Ref<GuideMediator> mediator = FindGuideMediator();
        if (mediator && step) {
            mediator->SetLayer(GuideMediator::Layer);
        } else if (const Ref<SceneObject> view = mediator ? mediator->GetViewObject() : nullptr;
                   view && Alive(target) && target->GetParent()) {
            view->SetParent(target->GetParent());
        }
        // Sent once the panel is open, as the mediator ignores the notification while it is not
        // shown.
        App::Instance()->SendNotification(NotiConst::OnShowGuide, param);
        _callLaterHandle = 0;
        if (mediator && !_visible) mediator->SetVisible(false);
    };
    UIManager::Instance()->Open<GuideMediator>(false, {}, {this, onOpen}, {}, true);
}

void UIGuideManager::ClosePanel(bool destroy) {
    // Without destroy, a delayed close may still be waiting, and its handle must stay so that
    // ShowGuide can cancel it.
    if (destroy) _callLaterHandle = 0;
    UIManager::Instance()->Close(GuideMediator::Name, destroy);
}

void UIGuideManager::CancelPendingCall() {
    if (const Ref<CoroutineProvider> provider = _coroutineProvider.lock()) provider->CancelCallLater(_callLaterHandle);
    _callLaterHandle = 0;
    _isOpenPending = false;
}

}  // namespace Tovarin::Qor::UI
