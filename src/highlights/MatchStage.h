#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/data/Data.h"
#include "framework/singletons/Singleton.h"
#include "framework/time/ScalableClock.h"
#include "highlights/waypoint/WaypointCircuitComparer.h"

namespace Engine {
class Camera;
class Light;
class Material;
}  // namespace Engine

namespace Tovarin::Qor {

namespace Highlights::Ai {
class BallAiController;
}
namespace Highlights::Utils {
class CameraController;
}
namespace Highlights::Waypoint {
class WaypointTracker;
}

/// The driver of the 3D highlight stage, and the scripts' way into it: it binds the stage's objects and the match
/// sheets, spawns and dresses both squads with name labels over them, and plays a shoot event by handing the routes of
/// its highlight template to the players, a goal and the ball, all on the match clock.
///
/// Side 0 is the squad given first to `InitMatchData`, side 1 the second. Main thread only.
class MatchStage : public Singleton<MatchStage> {
public:
    using CameraController = Highlights::Utils::CameraController;
    using WaypointTracker = Highlights::Waypoint::WaypointTracker;

    static constexpr int SideCount = 2;
    static constexpr char ClothMaterialPath[] = "Materials/Match/Cloth/{0}";
    static constexpr char PlayerLabelPath[] = "UI/Match/Segment/MatchPlayerName";
    static constexpr char HighlightPath[] = "Highlights/{0}";
    static constexpr const char* FacePaths[] = {"Materials/Match/Face/FaceWhite", "Materials/Match/Face/FaceBlack"};
    static constexpr const char* FaceGkPaths[] = {"Materials/Match/Face/FaceGKWhite",
                                                  "Materials/Match/Face/FaceGKBlack"};

    /// Binds the stage of the active scene and reads the match sheets. A missing child, sheet or row throws an error
    /// that names it.
    void Initialize();

    /// Replaces both squads. Once the kits, faces and label are loaded, spawns `atkPlayers` on side 0 and `defPlayers`
    /// on side 1, with their labels under `uiPanel`, then calls `callback`. Of overlapping calls only the latest spawns
    /// and calls back.
    void InitMatchData(const Ref<SceneObject>& uiPanel, const Ref<Data>& initData, const Ref<DataList>& atkPlayers,
                       const Ref<DataList>& defPlayers, const Action& callback = {});

    /// The first "match_process" row that ends at 0 or covers the time; null when none does.
    Ref<Data> GetMatchProcess(int time) const;

    void Enable();
    /// Also puts the engine's time scale back to 1.
    void Disable();
    /// Clears, and forgets every object of the stage: it needs `Initialize` and `InitMatchData` again.
    void Destroy();

    /// Loads the event's template and, on arrival, hands its routes out. Of overlapping calls only the latest places
    /// its template. When the event cannot be played the ball's tracker stops, so that its listeners hear "OnComplete".
    void PlayEvent(const Ref<Data>& shootEvent);

    /// Removes the highlight, the squads and their labels and the ball's listeners, and parks the ball.
    void Clear();
    void StopAllEvents() { Clear(); }

    // The steps of `PlayEvent`.

    /// The current event's position queues, per action, of the attacking and the defending group.
    void InitEventPosQueue();
    /// Every player but the keeper is free again.
    void InitTempPosData();
    void AssignCircuits(int atkSide, int actionCount, bool mirror);
    void AssignPlayerTracker(int side, const Ref<SceneObject>& highlightRoot, int actionCount,
                             const Ref<IClock>& clock);
    /// Chooses a free player of the side for a route, and takes it from the free ones; null when none fits.
    Ref<WaypointTracker> GetWaypointTracker(int side, int posId, int eventIndex);

    Ref<SceneObject> gameObject;
    Ref<CameraController> cameraController;
    /// Without one the players' trackers keep their own clocks, and those of the ball and the goals go back to the
    /// game's.
    Ref<ScalableClock> matchClock = MakeMatchClock();
    /// The ball's: what the scripts listen to.
    Ref<WaypointTracker> mainTracker;

private:
    using PositionQueues = std::map<int, std::vector<std::string>>;
    using PlayersBySide = std::array<std::map<int, Ref<Data>>, SideCount>;
    using Materials = std::array<Ref<Engine::Material>, SideCount>;

    static Ref<ScalableClock> MakeMatchClock();

    /// A sheet of the game sheets, or an error that names it.
    static Ref<Data> RequireSheet(std::string_view name);
    void RequireInitialized(std::string_view operation) const;

    void OnMatchDataLoaded(const std::vector<std::string>& clothPaths, const Ref<DataList>& atkPlayers,
                           const Ref<DataList>& defPlayers);
    void SpawnPlayer(const Ref<Data>& player, int side);
    void DressLabel(const Ref<SceneObject>& label, const Ref<Data>& player) const;
    void OnHighlightLoaded(const std::string& path, const Ref<Data>& tplRow);

    /// Plays nothing, but lets the scripts go on.
    void StopBall();
    /// Restarts the tracker on the circuit, on `clock`; without one, on its own clock when `isClockKeptWithoutOne`,
    /// else on the game's.
    static void PlayCircuit(WaypointTracker& tracker, const Ref<Highlights::Waypoint::WaypointCircuit>& circuit,
                            const Ref<IClock>& clock, bool isClockKeptWithoutOne);

    /// The nearest free player of the side to the position's place; 0 when there is none.
    int FindNearestFreePlayer(int side, int posId, const PositionQueues& queues) const;

    Ref<Engine::Camera> _camera;
    Ref<Engine::Light> _light;
    Ref<Transform> _tfBall;
    Ref<SceneObject> _goPlayersAtk;
    Ref<SceneObject> _goPlayersDef;
    Ref<SceneObject> _goHighlightContainer;
    Ref<SceneObject> _goObjectContainer;
    Ref<SceneObject> _goHighlight;
    Ref<SceneObject> _playerTemplate;
    Ref<SceneObject> _playerLabelTemplate;
    Ref<Highlights::Ai::BallAiController> _ballAiController;
    Ref<WaypointTracker> _trackerGoal1;
    Ref<WaypointTracker> _trackerGoal2;
    Ref<Data> _sheetMatchTpls;
    Ref<DataList> _matchProcessList;
    int _gkPositionId = 0;
    std::map<std::string, int, std::less<>> _posShortNameMap;
    PositionQueues _eventAtkPos;
    PositionQueues _eventDefPos;
    Materials _clothMaterials;
    Materials _clothGkMaterials;
    Materials _faceMaterials;
    Materials _faceGkMaterials;
    Ref<Data> _initData;
    Ref<Data> _shootEvent;
    Ref<SceneObject> _uiPanel;
    PlayersBySide _playersData;
    PlayersBySide _tempPosData;
    std::array<std::map<int, Ref<WaypointTracker>>, SideCount> _posTrackers;
    Highlights::Waypoint::WaypointCircuitComparer _waypointCircuitComparer;
    const Vector3 _vector3DefaultBallPos{0, 0, -5};
    const std::array<std::string, SideCount> _atkKeys{"firstAtkPlayerPositions", "secondAtkPlayerPositions"};
    const std::array<std::string, SideCount> _defKeys{"firstDefPlayerPositions", "secondDefPlayerPositions"};

    // A load that completes after a newer call was made is dropped.
    int _matchDataGeneration = 0;
    int _eventGeneration = 0;
};

}  // namespace Tovarin::Qor
