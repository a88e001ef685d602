#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/data/Data.h"
#include "framework/data/SortField.h"
#include "framework/singletons/SingletonMono.h"
#include "popups/guide/UIGuideItem.h"

namespace Halvane {
class CoroutineProvider;
class UIManager;
}  // namespace Halvane

namespace Tovarin::Qor {
class ScriptHost;
}

namespace Tovarin::Qor::UI {

/// The tutorial guide. While it runs, it looks a few times a second for the next step to show: it walks the player's
/// missions that are not completed, takes each one's guide record from the game sheet "guide", and searches the marked
/// items, highest priority first, for one whose key has a step that passes its checks. It points the guide panel at
/// the first it finds, or at the entry of a scroll list inside it, and closes the panel when nothing qualifies.
///
/// The missions are the rows of the database table "MissionProcess", read once and kept until `ClearMissionList`.
class UIGuideManager : public SingletonMono<UIGuideManager> {
public:
    static constexpr char MissionTable[] = "MissionProcess";
    static constexpr char GuideSheet[] = "guide";

    /// The edition without a tutorial.
    static constexpr char EditionWithoutGuide[] = "quenda";

    static inline float checkInterval = 0.3f;

    /// After that many polls polling stops; 0 or less is never.
    static inline int maxCheckTimes = 0;
    static inline int minPriority = -99;

    /// Searches without a find before the return steps are looked at.
    static inline int findRetry = 1;
    static inline std::vector<SortField> missionListSortFields{{"type", SortType::Asc}};

    /// The trimmed, lower-cased key, followed by the object's name in the same form when the item asks for it.
    static std::string GetGuideItemKey(const UIGuideItem& item);

    /// The entry of the scroll list on `go` whose record passes "field=value&field=value", or the entry's descendant
    /// at the path after a "|". The list is told to scroll to it each time it fills again. Null when none is shown,
    /// and for a filter that is no such list of conditions.
    static Ref<SceneObject> FindScrollViewItemObject(const Ref<SceneObject>& go, std::string_view dataFilter);

    /// Keeps the items ascending by priority, and those of one priority in the order they came.
    void AddGuideItem(const Ref<UIGuideItem>& item);

    /// Closes the guide first when it shows this item.
    void RemoveGuideItem(const Ref<UIGuideItem>& item);

    /// Marks the object, giving it an item when it has none.
    void SetGuideItemComponent(const Ref<SceneObject>& go, const std::string& key, bool appendObjectNameToKey = false,
                               const Ref<List<std::string>>& binSubKeys = {}, int priority = 0);

    /// Empty for the edition without a tutorial; null while there are no sheets.
    Ref<Data> GetGuideSheet();

    /// Null while the table is missing.
    Ref<DataList> GetMissionList();
    void ClearMissionList() { _missionList = nullptr; }

    /// Polls now, and from then on every `checkInterval`.
    void StartGuide();
    void StartUpdate();
    void StopUpdate();

    /// Each `Disable` needs an `Enable`. The second of them hides the guide at once; the first, at the next poll.
    void Enable();
    void Disable();
    void SetVisible(bool v);

    /// The steps of the mission from `seq` on are passed over until `Clear` or the next skip.
    void SkipGuide(const std::string& missionId, int seq);

    /// Forgets the step shown, the search and the skip.
    void Clear();

    /// Hides the panel, and destroys it a moment later.
    void Close();

    /// Shows the panel over the target after `delay`. Without a step the panel goes under the target's parent.
    void ShowGuide(const Ref<SceneObject>& target, const std::string& key, const Ref<Data>& step = {},
                   float delay = 0.5f);

    /// Whether the story of the step shown is to be played: only the first time for each step of a mission, and never
    /// for an earlier step once a later one has had its story.
    bool ReadStory(int storyId);

    /// The steps of a key in the current mission's guide record; null for none.
    Ref<DataList> GetGuideInfoList(const std::string& key) const;

    /// The step shown, and what it points at.
    Ref<Data> currentGuideInfo;
    Ref<SceneObject> currentTarget;

protected:
    void Start() override;

private:
    struct SkipData {
        std::string missionId;
        int seq = 0;
    };

    struct StoryData {
        std::string mission;
        int seq = 0;
    };

    void OnUpdate();

    /// Searches the mission's record for the items' steps, and then for return steps. Says whether the poll is over.
    bool SearchMission(const Data& mission);
    bool ShowReturnStep();
    void CheckGuide(const UIGuideItem& item);
    bool CheckGuideInfo(const Data& step, int seq) const;
    void OpenGuidePanel(const Ref<SceneObject>& target, const Ref<Data>& step, const Ref<Data>& param);

    /// Closes or hides the panel, as `Close` chose.
    void ClosePanel(bool destroy);
    void CancelPendingCall();

    std::vector<Ref<UIGuideItem>> _guideItems;
    std::vector<Ref<UIGuideItem>> _subKeyGuideItems;
    Ref<DataList> _missionList;
    bool _visible = true;
    int _findCount = 0;
    bool _lastFoundSubFlag = false;
    Ref<Data> _guideSheet;
    int _checkTimes = 0;
    Ref<Data> _guideMissionSheet;
    Weak<ScriptHost> _luaManager;
    Weak<Halvane::UIManager> _uiManager;
    Weak<Halvane::CoroutineProvider> _coroutineProvider;
    Ref<Data> _tempGuideInfo;
    int _currentTargetHashCode = 0;
    std::string _currentMission;
    std::string _currentKey;
    int _currentSeq = 0;
    int _foundParentPriority = minPriority;
    bool _found = false;
    int _disableCounter = 0;
    int _callLaterHandle = 0;

    /// Whether the pending call is the panel's opening, which a close cancels.
    bool _isOpenPending = false;
    std::optional<SkipData> _skipData;
    std::optional<StoryData> _lastStoryData;
};

}  // namespace Tovarin::Qor::UI
