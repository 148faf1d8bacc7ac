#pragma once
// The spatial hash of the living actors, and the switch that turns distant actors off.
//
// Every actor sits in a square cell of 2 x 2 world units; the cells around a point answer who is
// near it (target search, explosions, the recipe arrow: GetPersonsInArea, a superset that callers
// filter by true distance). Every 0.05 s of game time a pass switches the actors of the cells
// around the camera on and those of cells the camera has left off, so that far monsters do not
// move, animate or think; a cell made outside the camera's area starts off, and so does anyone
// who walks into it.
//
// Actors re-file themselves every frame (UpdatePosition), so that path costs no allocation once
// the cells they walk through exist. Beside the cells, the actors are filed by team, so that a
// target search asks only for the other side (GetHostilesInArea): a crowd of one team looking
// for its few foes walks those foes, not itself. An actor's team entry follows its stat list's
// team changes (StatusList::OnTeamChange), caught up before every such search. The hash keeps handles, never bare pointers: an actor
// destroyed without leaving (no PersonDie) is skipped and dropped when its cell is next walked.

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SwapRegistry.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"
#include "game/frame/SingletonTool.h"
#include "game/frame/Timer.h"

class Camera;
namespace VexCore {
class Person;
}

class PersonCulling final : public SingletonTool<PersonCulling>,
                            public EventListener<Events::PersonBorn>,
                            public EventListener<Events::PersonDie> {
public:
    static constexpr float _updateTimes = 0.05f;  // seconds between two passes
    static constexpr float _cellSize = 2.f;       // cell edge in world units

    // A cell's key: cell k covers (2k - 2, 2k] on its axis.
    struct CellKey {
        int x = 0;
        int y = 0;
        constexpr bool operator==(const CellKey&) const = default;
    };
    // The keys of a rectangle of cells, both ends included; empty when min > max.
    struct CellRange {
        int minX = 0, maxX = -1, minY = 0, maxY = -1;
        bool Empty() const { return minX > maxX || minY > maxY; }
        bool Contains(CellKey key) const { return key.x >= minX && key.x <= maxX && key.y >= minY && key.y <= maxY; }
        int Count() const { return Empty() ? 0 : (maxX - minX + 1) * (maxY - minY + 1); }
        constexpr bool operator==(const CellRange&) const = default;
    };

    // Records where an actor stands in its cell's list, in the actor's place.
    struct ItemPlace {
        PersonCulling* culling = nullptr;
        void operator()(const Ref<VexCore::Person>& person, std::size_t index) const;
    };
    // Records where an actor stands in its team's list, in the actor's place.
    struct TeamPlace {
        PersonCulling* culling = nullptr;
        void operator()(const Ref<VexCore::Person>& person, std::size_t index) const;
    };

    class HashCell {
    public:
        HashCell(CellKey hash, PersonCulling& culling) : _hash(hash), _items(ItemPlace{&culling}) {}
        CellKey CellHash() const { return _hash; }
        // The key in world units.
        Vector2 Coord() const { return fromCellSize(_hash); }
        bool Active() const { return _active; }
        const std::vector<Ref<VexCore::Person>>& Items() const { return _items.Entries(); }

        // Switches every actor of the cell that still exists (in list order), once per change.
        void SetActive(bool newActive);
        // Switches the actor's object, unless culling may not touch it or it already is so.
        static void PersonSetActive(VexCore::Person& person, bool flag);

    private:
        friend class PersonCulling;
        CellKey _hash;
        bool _active = false;
        // Swap and pop: the order inside a cell only decides in which order its actors are
        // switched, and a crowd packed into one cell must not make every move cost its size.
        SwapRegistry<Ref<VexCore::Person>, ItemPlace> _items;
    };

    PersonCulling();

    // (⌈x / 2⌉, ⌈y / 2⌉) and back: (2x, 2y).
    static CellKey toCellSize(float x, float y);
    static CellKey toCellSize(Vector2 position) { return toCellSize(position.x, position.y); }
    static Vector2 fromCellSize(CellKey key);

    // Files the actor in the cell of its position; it takes that cell's state at once. An actor
    // already filed is moved instead (it is never in two cells).
    void Insert(VexCore::Person& person);
    // Takes the actor out of its cell, if it is in one; the cell stays.
    void Remove(VexCore::Person& person);
    // Re-files the actor where it stands now.
    void UpdatePosition(VexCore::Person& person);

    // Every actor of the cells within 2 × radius × 2 × radius around the centre, cell by cell,
    // switched-off ones included.
    std::vector<VexCore::Person*> GetPersonsInArea(Vector2 center, float radius);
    // The same into `out` (cleared first), without allocating once `out` has grown.
    void GetPersonsInArea(Vector2 center, float radius, std::vector<VexCore::Person*>& out);
    // Those of GetPersonsInArea whose team is not `team`, in the same order, into `out` (cleared
    // first). Walks the other teams' actors when they are fewer than the cells of the area, else
    // the cells; either way only actors of other teams are looked at more than once.
    void GetHostilesInArea(Vector2 center, float radius, int team, std::vector<VexCore::Person*>& out);

    CellRange getHashesInArea(Vector2 center, float radius) const { return getHashesInArea(center, 2 * radius, 2 * radius); }
    CellRange getHashesInArea(Vector2 center, float w, float h) const;
    // The camera's view enlarged by half on each axis; empty without a camera.
    CellRange getCameraHashes();

    // One pass: off for the cells the camera left, on for those around it.
    void UpdateCulling();
    // Forgets every cell, every actor and the camera area (the level service, when it builds a level).
    void Clear();

    // The cell the actor is filed in.
    std::optional<CellKey> CellOf(const VexCore::Person& person) const;
    // The cell of a key, or nullptr while it has never been made.
    const HashCell* Cell(CellKey key) const;
    std::size_t CellCount() const { return _hashToCell.size(); }
    std::size_t PersonCount() const { return _personCount; }
    // How many filed actors the team entry says are of `team` (after catching up on changes).
    std::size_t TeamCount(int team);
    const CellRange& CurCameraHashes() const { return _curCameraHashes; }

    // Finds the camera and starts the clock.
    void Awake() override;
    // Advances the clock by the frame's scaled time.
    void Update() override;
    // Advances the clock by `dt` seconds: a pass when a period is over.
    void Step(float dt);
    void OnEnable() override;
    void OnDisable() override;
    // Newborn actors are filed (the hero files itself with its first frame); the dead leave.
    void OnEvent(Events::PersonBorn e) override;
    void OnEvent(Events::PersonDie e) override;

private:
    // Where an actor is filed. Cells live in a node-based map, so a cell stays where it is while
    // others are made.
    struct Place {
        ObjectId id;               // the actor; empty for a free slot
        HashCell* cell = nullptr;
        std::uint32_t index = 0;   // in the cell's items
        int team = 0;              // the team it is filed under
        std::uint32_t teamIndex = 0;  // in that team's members
        bool teamChanged = false;  // waiting in _teamChanges
        Connection teamWatch;      // to its stat list's OnTeamChange
    };
    // The filed actors of one team, in no particular order.
    struct TeamMembers {
        int team = 0;
        SwapRegistry<Ref<VexCore::Person>, TeamPlace> members;
    };
    struct PackedHash {
        std::size_t operator()(std::uint64_t key) const noexcept;
    };

    static std::uint64_t Pack(CellKey key);
    HashCell& CellAt(CellKey key);
    // The actor's place, or nullptr when it is not filed.
    Place* Filed(ObjectId id);
    const Place* Filed(ObjectId id) const;
    void Remove(ObjectId id);
    // Switches the cell of the key, if there is one.
    void SwitchCell(CellKey key, bool active);
    TeamMembers& Team(int team);
    void FileTeam(Place& place, const Ref<VexCore::Person>& person, int team);
    void UnfileTeam(Place& place);
    // Moves every actor whose team may have changed to the team it has now.
    void CatchUpTeams();

    Ref<Camera> _camera;
    Timer _timer;
    std::unordered_map<std::uint64_t, HashCell, PackedHash> _hashToCell;
    // By the actor's slot in the object table (dense and reused), so re-filing an actor costs no
    // hashing; a slot counts only while its id matches the actor's.
    std::vector<Place> _personToHash;
    std::size_t _personCount = 0;
    // Few teams exist, so a list beats a map; entries stay, emptied, once made.
    std::vector<TeamMembers> _teams;
    std::vector<ObjectId> _teamChanges;
    // Scratch of GetHostilesInArea: each actor found with its place in the cell walk (the cell's
    // number in the walk, its place in the cell).
    struct Found {
        std::uint64_t cell;
        std::uint32_t index;
        VexCore::Person* person;
    };
    std::vector<Found> _ordered;
    CellRange _curCameraHashes;
    std::array<Connection, 2> _eventConnections;  // births and deaths, while enabled
};
