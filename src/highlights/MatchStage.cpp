/*
 * Plays match highlights: it fills the scene's stage with two squads and sends players, ball and
 * goal along the routes of a template. Initialize finds the objects and sheets and must come
 * first; InitMatchData then loads the materials and spawns the squads; PlayEvent loads a template
 * and hands out its routes. Both loads end later, so each carries a generation number, and an
 * outdated result is dropped. For every event the field players become free again, and each is
 * taken at most once. Clear empties the stage, and Destroy also lets go of what Initialize found.
 */
#include "highlights/MatchStage.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/scene/Camera.h"
#include "engine/graphics/scene/Light.h"
#include "engine/graphics/scene/SkinnedMeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/text/Strings.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/UiText.h"
#include "framework/Utils.h"
#include "highlights/MatchConst.h"
#include "highlights/UIFollow.h"
#include "highlights/ai/BallAiController.h"
#include "highlights/object/Player.h"
#include "highlights/utils/CameraController.h"
#include "highlights/waypoint/WaypointCircuit.h"
#include "highlights/waypoint/WaypointRoot.h"
#include "highlights/waypoint/WaypointTracker.h"
#include "resources/LanguageManager.h"
#include "resources/ResourceManager.h"
#include "services/App.h"
#include "services/SceneUtils.h"
#include "widgets/sprites/MovieClip.h"

namespace Tovarin::Qor {
namespace {

using Engine::Material;
using Highlights::Waypoint::WaypointCircuit;
using Highlights::Waypoint::WaypointRoot;
using Search = SceneObject::Search;

constexpr int FallbackSkinId = 1;
constexpr int BlackFaceRace = 2;
constexpr float UnwantedDistance = 99;
const Vector3 One{1, 1, 1};

std::string FormatPath(std::string_view pattern, const std::string& name) {
    return Engine::Format(pattern, {Value(name)});
}

// Null when the template has no such child or the child carries no circuit. PlayCircuit passes
// that null on to the tracker.
Ref<WaypointCircuit> FindRoute(const SceneObject& highlight, std::string_view name) {
    const Ref<SceneObject> route = highlight.FindChild(name);
    return route ? route->GetComponent<WaypointCircuit>() : nullptr;
}

/// At the end of the frame.
void ClearChildren(const Ref<SceneObject>& parent) {
    if (Alive(parent)) Halvane::Utils::ClearChildObjects(parent);
}

Vector2 GetCoord(const Data& position) {
    return {position.GetFloat("coord_x"), position.GetFloat("coord_y")};
}

}  // namespace

Ref<ScalableClock> MatchStage::MakeMatchClock() {
    Ref<ScalableClock> clock = Make<ScalableClock>();
    clock->timeScale = MatchConst::HighlightTimeScale;
    return clock;
}

// Never returns null: it throws with the sheet's name, so callers use the result unchecked.
Ref<Data> MatchStage::RequireSheet(std::string_view name) {
    if (!App::GameSheets) throw Error("the game sheets are not loaded, so there is no sheet \"{}\"", name);
    if (Ref<Data> sheet = App::GameSheets->Get<Ref<Data>>(std::string(name))) return sheet;
    throw Error("the game sheets have no sheet \"{}\"", name);
}

void MatchStage::RequireInitialized(std::string_view operation) const {
    // The ball's tracker stands for the whole stage: Initialize sets it and Destroy clears it.
    // Alive also turns down a tracker whose scene object is gone.
    if (!Alive(mainTracker)) throw Error("{} needs the match stage to be initialized", operation);
}

void MatchStage::Initialize() {
    gameObject = SceneUtils::GetStageGameObject();
    if (!gameObject) throw Error("the active scene has no child \"Stage\" under its first root");
    Enable();

    const SceneObject& stage = *gameObject;
    const SceneObject& camera = stage.RequireChild("Camera");
    _camera = camera.RequireComponent<Engine::Camera>();
    cameraController = camera.RequireComponent<CameraController>();
    _light = stage.RequireChild("LightForPlayer").RequireComponent<Engine::Light>();
    // All bits are set, so the light leaves out no layer.
    _light->SetCullingMask(~0u);
    _playerTemplate = Share(&stage.RequireChild("MatchPlayerItem"));
    _goObjectContainer = Share(&stage.RequireChild("Objects"));
    _goHighlightContainer = Share(&stage.RequireChild("Highlights"));

    const SceneObject& ball = _goObjectContainer->RequireChild("Ball");
    _tfBall = Share(&ball.GetTransform());
    mainTracker = ball.RequireComponent<WaypointTracker>();
    _ballAiController = ball.RequireComponent<Highlights::Ai::BallAiController>();
    _goPlayersAtk = Share(&_goObjectContainer->RequireChild("PlayersAtk"));
    _goPlayersDef = Share(&_goObjectContainer->RequireChild("PlayersDef"));
    _trackerGoal1 = _goObjectContainer->RequireChild("Goal1").RequireComponent<WaypointTracker>();
    _trackerGoal2 = _goObjectContainer->RequireChild("Goal2").RequireComponent<WaypointTracker>();

    _sheetMatchTpls = RequireSheet("match_tpls");
    _matchProcessList = RequireSheet("match_process")->ToDataList();
    // Emptied first, so that a repeated Initialize keeps no old names. Routes name a position by
    // its short name, and AssignPlayerTracker finds the id here.
    _posShortNameMap.clear();
    const Ref<DataList> positions = RequireSheet("positions")->ToDataList();
    for (const Ref<IData>& row : *positions)
        if (const Ref<Data> position = As<Data>(row))
            _posShortNameMap[position->GetString("short_name")] = position->GetInt("id");
    const Ref<Data> keeper = RequireSheet("setting")->Get<Ref<Data>>("gk_position");
    if (!keeper) throw Error("the sheet \"setting\" has no row \"gk_position\"");
    // This id decides the keeper's kit, keeps him out of the free players and gives him the
    // keeper's route.
    _gkPositionId = keeper->GetInt("value");
}

void MatchStage::InitMatchData(const Ref<SceneObject>& uiPanel, const Ref<Data>& initData,
                               const Ref<DataList>& atkPlayers, const Ref<DataList>& defPlayers,
                               const Action& callback) {
    RequireInitialized("InitMatchData");
    _uiPanel = uiPanel;
    _initData = initData;
    // The old labels and players go before the load starts, not when the new ones are ready.
    ClearChildren(_uiPanel);
    ClearChildren(_goPlayersAtk);
    ClearChildren(_goPlayersDef);

    const Ref<Data> skins = RequireSheet("skins");
    // The result is dropped on purpose of the check alone: a missing sheet throws here, to the
    // caller, and not later in DressLabel when the load has finished.
    RequireSheet("players");
    // No data, an id of 0 and an unknown id all lead to the skin in row 1. It throws only when
    // that row is missing too.
    const auto getSkin = [&](std::string_view key) {
        const int id = initData ? initData->GetInt(std::string(key)) : 0;
        if (Ref<Data> skin = skins->Get<Ref<Data>>(id == 0 ? FallbackSkinId : id)) return skin;
        if (Ref<Data> skin = skins->Get<Ref<Data>>(FallbackSkinId)) return skin;
        throw Error("the sheet \"skins\" has no row \"{}\"", FallbackSkinId);
    };
    const Ref<Data> atkSkin = getSkin("atkSkin");
    const Ref<Data> defSkin = getSkin("defSkin");

    // Side 1 changes into its second kit when the first kits would look alike, which their names' first letters tell.
    const std::string atkFirst = atkSkin->GetString("first_pic");
    const std::string defFirst = defSkin->GetString("first_pic");
    // An empty name counts as no clash, and testing for it first keeps front() from being called
    // on an empty string. "red_1" and "rose_1" do clash, as only the first letter is compared.
    const bool isClash = !atkFirst.empty() && !defFirst.empty() && atkFirst.front() == defFirst.front();
    // The order is a contract with OnMatchDataLoaded: first the field kits of sides 0 and 1, then
    // the keepers' kits, which it reads at SideCount + side.
    const std::vector<std::string> clothPaths = {
        FormatPath(ClothMaterialPath, atkFirst),
        FormatPath(ClothMaterialPath, isClash ? defSkin->GetString("second_pic") : defFirst),
        FormatPath(ClothMaterialPath, atkSkin->GetString("gk_pic")),
        FormatPath(ClothMaterialPath, defSkin->GetString("gk_pic")),
    };

    // Emptied before the load, so an event played meanwhile finds no trackers of the squads that
    // were just cleared.
    _playersData = {};
    _tempPosData = {};
    _posTrackers = {};

    ResourceItems items = {ResourceItem::For<SceneObject>(PlayerLabelPath)};
    for (const std::string& path : clothPaths) items.push_back(ResourceItem::For<Material>(path));
    for (const char* path : FacePaths) items.push_back(ResourceItem::For<Material>(path));
    for (const char* path : FaceGkPaths) items.push_back(ResourceItem::For<Material>(path));

    // A second InitMatchData or a Destroy raises the number, and the older load then ends without
    // spawning anyone or calling its callback. The lambda holds a bare `this`, so the stage must
    // outlive the load.
    const int generation = ++_matchDataGeneration;
    ResourceManager::Instance()->LoadList(items, [this, generation, clothPaths, atkPlayers, defPlayers, callback] {
        if (generation != _matchDataGeneration) return;
        OnMatchDataLoaded(clothPaths, atkPlayers, defPlayers);
        if (callback) callback();
    });
}

void MatchStage::OnMatchDataLoaded(const std::vector<std::string>& clothPaths, const Ref<DataList>& atkPlayers,
                                   const Ref<DataList>& defPlayers) {
    ResourceManager& resources = *ResourceManager::Instance();
    _playerLabelTemplate = resources.Get<SceneObject>(PlayerLabelPath);
    for (int side = 0; side < SideCount; ++side) {
        _clothMaterials[side] = resources.Get<Material>(clothPaths[side]);
        _clothGkMaterials[side] = resources.Get<Material>(clothPaths[SideCount + side]);
    }
    // There are as many face variants as sides, so the same count serves here.
    for (int race = 0; race < SideCount; ++race) {
        _faceMaterials[race] = resources.Get<Material>(FacePaths[race]);
        _faceGkMaterials[race] = resources.Get<Material>(FaceGkPaths[race]);
    }

    // A bare path is no cache key, so this releases nothing: the kits stay cached for the next match.
    resources.Unref(PlayerLabelPath);
    for (const std::string& path : clothPaths) resources.Unref(path);
    for (const char* path : FacePaths) resources.Unref(path);
    for (const char* path : FaceGkPaths) resources.Unref(path);

    const std::array<Ref<DataList>, SideCount> squads = {atkPlayers, defPlayers};
    for (int side = 0; side < SideCount; ++side) {
        // A side without a list stays empty, and the other one is still spawned.
        if (!squads[side]) continue;
        for (const Ref<IData>& player : *squads[side]) SpawnPlayer(As<Data>(player), side);
    }
}

void MatchStage::SpawnPlayer(const Ref<Data>& player, int side) {
    if (!player) return;
    const int position = player->GetInt("position");
    // One player for each position: a second one with the same position is not spawned, and the
    // first stays.
    if (!_playersData[side].emplace(position, player).second) return;

    const Ref<SceneObject> copy = _playerTemplate->Copy(side == 0 ? _goPlayersAtk.get() : _goPlayersDef.get());
    copy->GetTransform().SetLocalScale(One);
    if (const auto actor = copy->GetComponentInChildren<Highlights::Object::Player>(Search::All))
        actor->mainCamera = _camera;
    // The key is the position, as in _playersData, so a player chosen there leads straight to his
    // tracker.
    if (const auto tracker = copy->GetComponentInChildren<WaypointTracker>(Search::All))
        _posTrackers[side][position] = tracker;

    const bool isKeeper = position == _gkPositionId;
    // Races up to 2 take the first face material and higher ones the second: 2 gives 0, and 3
    // gives 1.
    const int face = player->GetInt("race") > BlackFaceRace ? 1 : 0;
    // The order is kit, then face, and has to match the material slots of the model.
    if (const auto body = copy->GetComponentInChildren<Engine::SkinnedMeshRenderer>(Search::All))
        body->SetSharedMaterials({isKeeper ? _clothGkMaterials[side] : _clothMaterials[side],
                                  isKeeper ? _faceGkMaterials[face] : _faceMaterials[face]});

    if (_playerLabelTemplate && Alive(_uiPanel)) {
        // The label hangs under the UI panel and not under the player, so the follower has to tie
        // the two together, and the panel is emptied separately.
        const Ref<SceneObject> label = _playerLabelTemplate->Copy(_uiPanel.get());
        label->GetTransform().SetLocalScale(One);
        DressLabel(label, player);
        if (const auto follower = copy->GetComponentInChildren<Highlights::UIFollow>(Search::All)) {
            follower->mainCamera = _camera;
            follower->rectTransform = Halvane::Utils::GetRectTransform(label);
        }
    }
    // The template is kept hidden; its copies are shown once dressed.
    copy->SetActive(true);
}

void MatchStage::DressLabel(const Ref<SceneObject>& label, const Ref<Data>& player) const {
    // The player's own quality comes first, and the sheet's row for his id is only a substitute.
    // With neither it stays empty, and so does the end of the colour's key below.
    std::string quality = player->GetString("quality");
    if (quality.empty())
        if (const Ref<Data> row = RequireSheet("players")->Get<Ref<Data>>(player->Get("playerId")))
            quality = row->GetString("quality");

    if (const Ref<SceneObject> badge = label->FindChild("Status")) {
        // The status is also the frame to show. At 0 or less the badge is hidden.
        const int status = player->GetInt("status");
        if (status > 0)
            if (const auto clip = badge->GetComponent<UI::MovieClip>()) clip->GotoAndStop(status);
        badge->SetActive(status > 0);
    }

    const LanguageManager& language = *LanguageManager::Instance();
    // The quality picks the text key: "3" reads "Common.QualityColor.3". The colour then goes into
    // the name's pattern as its third argument.
    const std::string color = language.Get(FormatPath("Common.QualityColor.{0}", quality));
    const std::string text = language.DealArabic(
        language.Get("Match.PlayerName", {player->GetInt("number"), player->GetString("name"), color}));
    if (const auto uiText = label->GetComponentInChildren<Engine::UiText>(Search::All)) uiText->SetText(text);
}

// The first row that fits wins, and both ends belong to it. A row whose end_time is 0 fits every
// time, even one before its start, so it must stand last. With the rows 1 to 45, 46 to 90 and an
// open one, 45 gives the first and 95 the third.
Ref<Data> MatchStage::GetMatchProcess(int time) const {
    if (!_matchProcessList) return nullptr;
    for (const Ref<IData>& item : *_matchProcessList) {
        Ref<Data> row = As<Data>(item);
        if (!row) continue;
        const int endTime = row->GetInt("end_time");
        if (endTime == 0 || (row->GetInt("start_time") <= time && time <= endTime)) return row;
    }
    return nullptr;
}

void MatchStage::Enable() {
    // Finds the stage again if its object is gone. The other references are not renewed here; that
    // takes Initialize.
    if (!Alive(gameObject)) gameObject = SceneUtils::GetStageGameObject();
    if (gameObject) gameObject->SetActive(true);
}

void MatchStage::Disable() {
    // Reset even when the stage is gone, because the time scale belongs to the whole game.
    Engine::Time::SetScale(1);
    if (Alive(gameObject)) gameObject->SetActive(false);
}

void MatchStage::Destroy() {
    // Clear comes first, since it needs the references that are dropped below. It also makes a
    // pending template load outdated; the next line does the same for the squads' load.
    Clear();
    ++_matchDataGeneration;
    if (Alive(cameraController)) cameraController->SetEnabled(false);
    cameraController = nullptr;
    matchClock = nullptr;
    _camera = nullptr;
    _light = nullptr;
    _tfBall = nullptr;
    _goPlayersAtk = _goPlayersDef = _goHighlightContainer = _goObjectContainer = _goHighlight = nullptr;
    _playerTemplate = _playerLabelTemplate = nullptr;
    mainTracker = nullptr;
    _ballAiController = nullptr;
    _trackerGoal1 = _trackerGoal2 = nullptr;
    _sheetMatchTpls = nullptr;
    _matchProcessList = nullptr;
    _posShortNameMap.clear();
    _eventAtkPos.clear();
    _eventDefPos.clear();
    _clothMaterials = _clothGkMaterials = _faceMaterials = _faceGkMaterials = {};
    _initData = _shootEvent = nullptr;
    _uiPanel = nullptr;
    _playersData = _tempPosData = {};
    _posTrackers = {};
}

void MatchStage::PlayEvent(const Ref<Data>& shootEvent) {
    if (!shootEvent) return;
    RequireInitialized("PlayEvent");
    // Raised before the template is looked up, so an event with an unknown template also drops the
    // one that is still loading.
    const int generation = ++_eventGeneration;
    const Ref<Data> tplRow = _sheetMatchTpls->Get<Ref<Data>>(shootEvent->Get("tpl"));
    if (!tplRow) return StopBall();

    // Kept in a member, because the steps after the load read the time, the side and the queues
    // from it.
    _shootEvent = shootEvent;
    const std::string path = FormatPath(HighlightPath, tplRow->GetString("file"));
    ClearChildren(_goHighlightContainer);
    ResourceManager::Instance()->Load(ResourceItem::For<SceneObject>(path), [this, generation, path, tplRow] {
        if (generation == _eventGeneration) OnHighlightLoaded(path, tplRow);
    });
}

void MatchStage::OnHighlightLoaded(const std::string& path, const Ref<Data>& tplRow) {
    const Ref<SceneObject> highlight = ResourceManager::Instance()->Get<SceneObject>(path);
    if (!highlight) return StopBall();

    _goHighlight = highlight->Copy(_goHighlightContainer.get());
    _goHighlight->GetTransform().SetLocalScale(One);
    _goHighlight->GetTransform().SetPosition({});
    const Ref<WaypointRoot> root = _goHighlight->GetComponent<WaypointRoot>();
    if (!root) {
        Engine::Log::Warning(fmt::format("The highlight \"{}\" has no route root, and plays nothing", path));
        return StopBall();
    }
    // Set before the routes are given out, so that trackers start with this template's root as the
    // current one.
    WaypointRoot::SetInstance(root);

    const int time = _shootEvent->GetInt("time");
    const Ref<Data> process = GetMatchProcess(time);
    if (!process) {
        Engine::Log::Warning(fmt::format("No part of the match covers the time {} of a shoot event", time));
        return StopBall();
    }
    const int side = _shootEvent->GetInt("side");
    const int parity = process->GetInt("id") % 2;
    // Side 0 is mirrored in parts with an even id and side 1 in those with an odd one, so the
    // sides swap ends from part to part. In part 2, side 0 is mirrored and side 1 is not.
    const bool mirrorHorizontally = (side == 0 && parity == 0) || (side == 1 && parity == 1);
    root->mirrorHorizontally = mirrorHorizontally;
    // True when exactly one of the two holds. A template marked with is_mirror 1 that is also
    // mirrored horizontally gives false; either one alone gives true.
    root->mirrorVertically = (tplRow->GetInt("is_mirror") == 1) != mirrorHorizontally;

    // The queues and the free players are used up while routes are assigned, so both are filled
    // again for each event before AssignCircuits.
    InitEventPosQueue();
    InitTempPosData();
    // An event without a second action has an id below 1 there.
    const int actionCount = _shootEvent->GetInt("secondActionId") < 1 ? 1 : 2;
    AssignCircuits(side, actionCount, mirrorHorizontally);
}

void MatchStage::StopBall() {
    if (Alive(mainTracker)) mainTracker->Stop();
}

void MatchStage::InitEventPosQueue() {
    _eventAtkPos.clear();
    _eventDefPos.clear();
    if (!_shootEvent) return;
    // Queues are numbered from 1, like the event index in a route's name. The text "4|7|9" for the
    // first action becomes queues[1] = {"4", "7", "9"}. An empty text makes no queue.
    const auto fill = [this](PositionQueues& queues, const std::array<std::string, SideCount>& keys) {
        for (int action = 1; action <= SideCount; ++action) {
            const std::string text = _shootEvent->GetString(keys[action - 1]);
            if (text.empty()) continue;
            std::vector<std::string>& queue = queues[action];
            for (const std::string_view id : Engine::Split(text, '|')) queue.emplace_back(id);
        }
    };
    fill(_eventAtkPos, _atkKeys);
    fill(_eventDefPos, _defKeys);
}

void MatchStage::InitTempPosData() {
    for (int side = 0; side < SideCount; ++side) {
        _tempPosData[side].clear();
        // The keeper is left out, so he is never lent to a field player's route.
        for (const auto& [position, player] : _playersData[side])
            if (position != _gkPositionId) _tempPosData[side].emplace(position, player);
    }
}

// The last argument matters only when there is no clock: true leaves the tracker the one it has,
// and false sets none. The clock goes in before the circuit, and the start time is set back last.
void MatchStage::PlayCircuit(WaypointTracker& tracker, const Ref<WaypointCircuit>& circuit, const Ref<IClock>& clock,
                             bool isClockKeptWithoutOne) {
    if (clock || !isClockKeptWithoutOne) {
        // A tracker that has not started yet has no blackboard to take the clock.
        if (!tracker.aiTarget) tracker.Init();
        tracker.SetClock(clock);
    }
    tracker.SetCircuit(circuit);
    tracker.SetStartTime(0);
}

void MatchStage::AssignCircuits(int atkSide, int actionCount, bool mirror) {
    RequireInitialized("AssignCircuits");
    if (!Alive(_goHighlight)) return;
    const Ref<SceneObject> atk = _goHighlight->FindChild("PlayersAtk");
    const Ref<SceneObject> def = _goHighlight->FindChild("PlayersDef");
    // All trackers get the same clock, so the players, the ball and the goal stay in step.
    const Ref<IClock> clock = matchClock;
    // The template knows attackers and defenders, the stage knows sides 0 and 1. If side 1
    // attacks, side 0 takes the defenders' routes. Mirroring likewise chooses which of the two
    // goals gets the route, and the other goal's circuit is removed.
    AssignPlayerTracker(0, atkSide == 0 ? atk : def, actionCount, clock);
    AssignPlayerTracker(1, atkSide == 0 ? def : atk, actionCount, clock);

    // The goal and the ball always take the match clock: without one they go back to the game's.
    PlayCircuit(mirror ? *_trackerGoal2 : *_trackerGoal1, FindRoute(*_goHighlight, "Goal"), clock, false);
    (mirror ? _trackerGoal1 : _trackerGoal2)->SetCircuit(nullptr);
    PlayCircuit(*mainTracker, FindRoute(*_goHighlight, "Ball"), clock, false);

    // Clear switches this off, so each event has to switch it on again.
    _ballAiController->SetEnabled(true);
    if (Alive(cameraController)) cameraController->target = _tfBall;
}

void MatchStage::AssignPlayerTracker(int side, const Ref<SceneObject>& highlightRoot, int actionCount,
                                     const Ref<IClock>& clock) {
    if (!Alive(highlightRoot)) return;
    std::vector<Ref<WaypointCircuit>> routes = highlightRoot->GetComponentsInChildren<WaypointCircuit>();
    if (routes.empty()) return;
    // The order matters, because every route served takes a player away from those after it. The
    // stable sort keeps routes that compare equal in the order they were found.
    std::ranges::stable_sort(routes, _waypointCircuitComparer);

    // A two-action template played for a one-action event: its second action takes the first action's queue.
    const bool isShifted =
        actionCount <= 1 && Highlights::Waypoint::WaypointCircuitComparer::GetEventIndex(routes.front()) > 1;
    for (const Ref<WaypointCircuit>& route : routes) {
        // In "Run-ST-2", "ST" is the position's short name and 2 the event index. When shifted,
        // the 2 becomes 1. A missing or unreadable index counts as 0, which uses no queue.
        const auto parts = Engine::Split(route->GetName(), '-');
        int index = parts.size() > 2 ? Engine::TryParse<int>(parts[2]).value_or(0) : 0;
        if (isShifted && index >= 1) --index;
        // An unknown short name leaves 0. Such a route can still get a player from a queue.
        int posId = 0;
        if (parts.size() > 1)
            if (const auto found = _posShortNameMap.find(parts[1]); found != _posShortNameMap.end())
                posId = found->second;
        // When nobody is left for a route, it is skipped and the others go on.
        if (const Ref<WaypointTracker> tracker = GetWaypointTracker(side, posId, index))
            PlayCircuit(*tracker, route, clock, true);
    }
}

Ref<MatchStage::WaypointTracker> MatchStage::GetWaypointTracker(int side, int posId, int eventIndex) {
    if (side < 0 || side >= SideCount) return nullptr;
    std::map<int, Ref<Data>>& free = _tempPosData[side];
    // The event's own side draws from the attackers' queues, and the other side from the
    // defenders'.
    PositionQueues& queues = _shootEvent && _shootEvent->GetInt("side") == side ? _eventAtkPos : _eventDefPos;

    int choice = 0;
    if (posId == _gkPositionId) {
        // The keeper is not among the free players, so he is not checked against them and can be
        // given more than one route.
        choice = posId;
    } else {
        if (eventIndex >= 1)
            if (const auto queue = queues.find(eventIndex); queue != queues.end()) {
                // A queued id that is the keeper's or no longer free is used up all the same.
                while (!queue->second.empty()) {
                    // A copy, because the loop below erases the very element it came from.
                    const std::string text = queue->second.front();
                    // The id leaves the queues of both actions, so a player is not named again for
                    // the other one. The queue being read shrinks each time, which ends the loop.
                    // With {"4", "7"} and 4 already taken, 4 is dropped and 7 is chosen.
                    for (auto& [action, ids] : queues)
                        if (const auto found = std::ranges::find(ids, text); found != ids.end()) ids.erase(found);
                    const int id = Engine::TryParse<int>(text).value_or(0);
                    if (id != _gkPositionId && free.contains(id)) {
                        choice = id;
                        break;
                    }
                }
            }
        // Without a choice from the queue, the player of the route's own position goes if he is
        // free, and otherwise the nearest one.
        if (choice == 0) choice = free.contains(posId) ? posId : FindNearestFreePlayer(side, posId, queues);
    }

    // 0 means that no one was found.
    if (choice < 1) return nullptr;
    const auto tracker = _posTrackers[side].find(choice);
    if (tracker == _posTrackers[side].end() || !Alive(tracker->second)) return nullptr;
    // Reached only when there is a live tracker, so a failed choice takes nobody off the list. For
    // the keeper it does nothing.
    free.erase(choice);
    return tracker->second;
}

int MatchStage::FindNearestFreePlayer(int side, int posId, const PositionQueues& queues) const {
    const Ref<Data> positions = RequireSheet("positions");
    const Ref<Data> own = positions->Get<Ref<Data>>(posId);
    // A position that has no row has no place to measure from, so nobody is chosen.
    if (!own) return 0;
    // Queues hold ids as text, so the position is compared as text too.
    const auto isQueued = [&queues](const std::string& id) {
        return std::ranges::any_of(
            queues, [&id](const auto& queue) { return std::ranges::find(queue.second, id) != queue.second.end(); });
    };

    int nearest = 0;
    // Starts above UnwantedDistance, so that even an unwanted player can be chosen. The result is
    // 0 only when nobody is free.
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& [id, player] : _tempPosData[side]) {
        const int position = player->GetInt("position");
        const Ref<Data> row = positions->Get<Ref<Data>>(position);
        // A queued player is wanted for another route, and one whose position has no row cannot be
        // measured. At 99 both are a last resort and not ruled out: with distances of 99 and 12
        // the second is taken, and with 99 alone that one.
        const float distance = !row || isQueued(std::to_string(position))
                                   ? UnwantedDistance
                                   : glm::distance(GetCoord(*own), GetCoord(*row));
        // On equal distances the lower position id stays, because the map is walked in ascending
        // order and only a smaller distance replaces it.
        if (distance < nearestDistance) {
            nearest = id;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Each object is tested first, so this may run before Initialize or after the scene is gone. The
// player tables are kept; GetWaypointTracker turns down their dead trackers.
void MatchStage::Clear() {
    // A template still on its way would land after the stage was cleared.
    ++_eventGeneration;
    if (Alive(mainTracker)) mainTracker->RemoveAllListeners();
    ClearChildren(_goHighlightContainer);
    if (Alive(_goHighlight)) _goHighlight->Destroy();
    _goHighlight = nullptr;
    // Switched off before the ball is put back, so that it does not steer the ball away from
    // there.
    if (Alive(_ballAiController)) _ballAiController->SetEnabled(false);
    if (Alive(_tfBall)) _tfBall->SetLocalPosition(_vector3DefaultBallPos);
    ClearChildren(_uiPanel);
    ClearChildren(_goPlayersAtk);
    ClearChildren(_goPlayersDef);
}

}  // namespace Tovarin::Qor
