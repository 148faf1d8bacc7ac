#!/usr/bin/env python3
"""Draws the hero base: the meadow (zone 1) around the hero's camp and the swamp (zone 2) east
of it, across a river, in the middle of an ocean that leaves room for the zones still to come.

    python3 tools/levels/herobase_map.py [ART_FOLDER] [OUTPUT]

ART_FOLDER holds the generated tile sheets' tilesets (<sheet>.tsj; default
build/generated/art), which the map embeds, so that the map always names the tiles the art
generator draws. OUTPUT defaults to data/levels/herobase.tmj. The same inputs always give the
same bytes.

The level builder reads: the tile layer "Ground" (the walkable floor: every cell where an actor
may walk has a tile, resources and fishing spots included), "Water" (collider) and "Walls"
(collider, tagged "wall"), and the object layer "Spawns", whose point objects mark the centre of
a spawn area; the object's class is the component and its text property "fields" holds the
component's fields. The other tile layers are decoration.

Before writing, the script checks what the game relies on: every actor kind of zones 1 and 2
has an area, every area's cells are floor, no two areas share a cell (the pet spawner, which
covers the meadow, aside), and every part of the land can be walked to from the camp.
"""

import json
import os
import random
import sys
from collections import deque

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
WIDTH, HEIGHT = 160, 120
SHEETS = ["tiles_zone1", "tiles_zone2", "tiles_base"]

# Land, in world cells (x right, y up; a rectangle is (x, y, width, height) from its min corner).
MEADOW = (24, 32, 52, 56)      # zone 1
SWAMP = (82, 32, 56, 56)       # zone 2
RIVER = (76, 32, 6, 56)        # between them
BRIDGES = [(76, 42, 6, 3), (76, 74, 6, 3)]
CAMP_CENTRE, CAMP_RADIUS = (48, 60), 6.5
CORNER = 8  # radius of the land's rounded corners

# Water inside the land: the meadow's lake and pond (their shores hold the fishing spots) and
# the swamp's ponds.
MEADOW_WATER = [(28, 77, 13, 9), (67, 67, 7, 6)]
SWAMP_WATER = [(96, 57, 6, 6), (106, 46, 6, 5), (100, 84, 8, 3)]

# Walls: the hedgehog boss's yard in the meadow's south-west corner (gate on its east side),
# the wall between the inner and the outer swamp (two gates), and the spider-frog boss's yard
# at the swamp's far east (gate on its west side). Each run is (x, y, width, height).
WALLS = [
    (38, 32, 1, 6), (38, 42, 1, 5), (24, 46, 14, 1),          # hedgehog boss yard, gate y 38..41
    (119, 32, 1, 12), (119, 48, 1, 22), (119, 74, 1, 14),     # inner/outer swamp, gates y 44..47, 70..73
    (121, 51, 17, 1), (121, 69, 17, 1), (121, 52, 1, 6), (121, 62, 1, 7),  # spider-frog yard, gate y 58..61
]

# Paths of trodden ground from the camp to the gates and bridges (cells (x, y) corners).
PATHS = [
    [(48, 60), (70, 60), (70, 43), (76, 43)],    # east, to the southern bridge
    [(48, 60), (52, 60), (52, 75), (76, 75)],    # north-east, to the northern bridge
    [(48, 60), (48, 48), (41, 48), (41, 39), (39, 39)],  # south-west, to the boss yard's gate
]

# Spawn areas: (component, min x, min y, width, height, fields besides "size").
def Spawners(*pairs):
    return [{"id": name, "count": count} for name, count in pairs]

AREAS = [
    # The camp.
    ("HeroSpawner", 47, 59, 2, 2, {"spawnTime": 3, "spawners": Spawners(("HeroData", 1))}),
    ("SpawnArea", 43, 62, 2, 2, {"spawnTime": 30, "spawners": Spawners(("HealerData", 1))}),
    # Summoned pets wander the meadow around the camp.
    ("PetSpawner", 26, 36, 48, 48, {"spawnTime": 10, "spawners": []}),
    # Meadow resources.
    ("SpawnArea", 26, 64, 12, 10, {"spawnTime": 20, "spawners": Spawners(("TreeData", 6))}),
    ("SpawnArea", 26, 52, 10, 8, {"spawnTime": 20, "spawners": Spawners(("StoneData", 4))}),
    ("SpawnArea", 42, 68, 6, 5, {"spawnTime": 20, "spawners": Spawners(("BushData", 3))}),
    ("SpawnArea", 26, 48, 10, 3, {"spawnTime": 20, "spawners": Spawners(("StumpData", 3))}),
    ("SpawnArea", 29, 76, 11, 1, {"spawnTime": 25, "spawners": Spawners(("BassFishingData", 3))}),
    ("SpawnArea", 67, 66, 7, 1, {"spawnTime": 25, "spawners": Spawners(("FrogFishingData", 2))}),
    # Meadow monsters and animals: the weakest next to the camp, the strongest towards the yard.
    ("SpawnArea", 58, 54, 10, 8, {"spawnTime": 10, "spawners": Spawners(("SlimeData", 4))}),
    ("SpawnArea", 54, 66, 10, 8, {"spawnTime": 12, "spawners": Spawners(("SlimeRedData", 4))}),
    ("SpawnArea", 44, 78, 10, 8, {"spawnTime": 12, "spawners": Spawners(("GrasshopperData", 4))}),
    ("SpawnArea", 58, 78, 12, 8, {"spawnTime": 14, "spawners": Spawners(("BeeData", 4))}),
    ("SpawnArea", 58, 43, 10, 8, {"spawnTime": 14, "spawners": Spawners(("HamsterData", 4))}),
    ("SpawnArea", 69, 46, 6, 10, {"spawnTime": 16, "spawners": Spawners(("HamsterRedData", 3))}),
    ("SpawnArea", 44, 36, 10, 8, {"spawnTime": 15, "spawners": Spawners(("HedgehogData", 4))}),
    ("SpawnArea", 58, 33, 10, 8, {"spawnTime": 18, "spawners": Spawners(("HedgehogDarkData", 3))}),
    ("SpawnArea", 26, 34, 10, 10, {"spawnTime": 90, "spawners": Spawners(("HedgehogBossData", 1))}),
    ("SpawnArea", 40, 45, 2, 2, {"spawnTime": 30, "spawners": Spawners(("TeleportData", 1))}),
    # Swamp resources.
    ("SpawnArea", 84, 78, 12, 8, {"spawnTime": 20, "spawners": Spawners(("SwampTreeData", 6))}),
    ("SpawnArea", 84, 34, 10, 6, {"spawnTime": 20, "spawners": Spawners(("SwampStumpData", 3))}),
    ("SpawnArea", 98, 34, 10, 6, {"spawnTime": 20, "spawners": Spawners(("SwampStoneData", 4))}),
    # Swamp monsters.
    ("SpawnArea", 84, 46, 10, 8, {"spawnTime": 12, "spawners": Spawners(("SwampSlimeData", 4))}),
    ("SpawnArea", 84, 64, 10, 8, {"spawnTime": 14, "spawners": Spawners(("SwampSlimeDarkData", 4))}),
    ("SpawnArea", 96, 46, 8, 8, {"spawnTime": 14, "spawners": Spawners(("SimpleFrogData", 4))}),
    ("SpawnArea", 108, 37, 10, 7, {"spawnTime": 16, "spawners": Spawners(("SteelFrogData", 3))}),
    ("SpawnArea", 96, 64, 10, 8, {"spawnTime": 15, "spawners": Spawners(("SimpleSpiderData", 4))}),
    ("SpawnArea", 108, 74, 10, 8, {"spawnTime": 18, "spawners": Spawners(("DarkSpiderData", 3))}),
    ("SpawnArea", 98, 74, 9, 8, {"spawnTime": 12, "spawners": Spawners(("FlyData", 4))}),
    ("SpawnArea", 108, 62, 10, 8, {"spawnTime": 14, "spawners": Spawners(("PlaneData", 4))}),
    # The outer swamp: the minibosses, and the boss in its yard.
    ("SpawnArea", 122, 35, 12, 10, {"spawnTime": 60, "spawners": Spawners(("MinibossFrogData", 1))}),
    ("SpawnArea", 122, 74, 12, 10, {"spawnTime": 60, "spawners": Spawners(("SpiderMinibossData", 1))}),
    ("SpawnArea", 126, 55, 10, 10, {"spawnTime": 120, "spawners": Spawners(("SpiderFrogBossData", 1))}),
]


def Cells(rect):
    x0, y0, w, h = rect
    return {(x, y) for x in range(x0, x0 + w) for y in range(y0, y0 + h)}


def Inside(cell, rect):
    x0, y0, w, h = rect
    return x0 <= cell[0] < x0 + w and y0 <= cell[1] < y0 + h


def PathCells(points):
    cells = set()
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        for x in range(min(ax, bx), max(ax, bx) + 1):
            for y in range(min(ay, by), max(ay, by) + 1):
                cells.add((x, y))
    return cells


class World:
    """Which cells are floor, water and wall, and which zone's look each has."""

    def __init__(self):
        rng = random.Random(20240501)
        self.walls = set().union(*(Cells(w) for w in WALLS))
        self.zone = {}
        for zone, rect in ((1, MEADOW), (2, SWAMP)):
            for cell in Cells(rect):
                self.zone[cell] = zone
        # The outer coast frays a little; the river banks and the areas stay whole.
        keep = set().union(*(Cells(b) for b in BRIDGES))
        for _, x, y, w, h, _ in AREAS:
            keep |= Cells((x - 1, y - 1, w + 2, h + 2))
        for rect in (MEADOW, SWAMP):
            x0, y0, w, h = rect
            for cell in sorted(Cells(rect)):
                if cell in keep or cell in self.walls:
                    continue
                x, y = cell
                # Distance in from the ocean (the river bank does not count); the corners round off.
                dx = min(x - x0 if rect is MEADOW else 99, x0 + w - 1 - x if rect is SWAMP else 99)
                dy = min(y - y0, y0 + h - 1 - y)
                depth = min(dx, dy)
                if dx < CORNER and dy < CORNER:
                    depth = CORNER - ((CORNER - dx) ** 2 + (CORNER - dy) ** 2) ** 0.5
                if depth < 0 or rng.random() < {0: 0.5, 1: 0.2, 2: 0.05}.get(int(depth), 0):
                    del self.zone[cell]
        water = set().union(*(Cells(r) for r in MEADOW_WATER + SWAMP_WATER))
        for cell in water:
            self.zone.pop(cell, None)
        self.ponds = set().union(*(Cells(r) for r in SWAMP_WATER))
        for bridge in BRIDGES:
            for cell in Cells(bridge):
                self.zone[cell] = 1
        self.bridges = set().union(*(Cells(b) for b in BRIDGES))
        self.floor = {c for c in self.zone if c not in self.walls}
        self.paths = set()
        for points in PATHS:
            self.paths |= PathCells(points)
        self.paths &= self.floor
        self.variety = {c: rng.random() for c in sorted(self.zone)}

    def IsWater(self, cell):
        x, y = cell
        return 0 <= x < WIDTH and 0 <= y < HEIGHT and cell not in self.zone

    def IsLand(self, cell):
        """Land that meets the water with a shore (a bridge passes over it)."""
        return cell in self.zone and cell not in self.bridges

    def InCamp(self, cell):
        dx, dy = cell[0] + 0.5 - CAMP_CENTRE[0], cell[1] + 0.5 - CAMP_CENTRE[1]
        return dx * dx + dy * dy <= CAMP_RADIUS * CAMP_RADIUS


def Check(world, persons):
    """Fails with a message when the map breaks a rule the game relies on."""
    problems = []
    named = set()
    owner = {}
    for kind, x, y, w, h, fields in AREAS:
        for entry in fields["spawners"]:
            named.add(entry["id"])
            if entry["id"] not in persons:
                problems.append(f"{kind} at ({x}, {y}) spawns {entry['id']}, which no definition names")
        cells = Cells((x, y, w, h))
        # The pet spawner only lends its grid to the pets' paths: water and walls in it are
        # simply not walkable there.
        if kind == "PetSpawner":
            continue
        bad = sorted(c for c in cells if c not in world.floor)
        if bad:
            problems.append(f"{kind} of {fields['spawners']} has cells that are not floor: {bad[:5]}")
        for cell in cells:
            if cell in owner:
                problems.append(f"areas at {owner[cell]} and ({x}, {y}) share the cell {cell}")
                break
            owner[cell] = (x, y)
    missing = sorted(set(persons) - named)
    if missing:
        problems.append(f"actor kinds without an area: {missing}")
    # Every floor cell can be reached from the camp, so no area is walled off.
    start = CAMP_CENTRE
    seen = {start}
    queue = deque([start])
    while queue:
        x, y = queue.popleft()
        for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if n in world.floor and n not in seen:
                seen.add(n)
                queue.append(n)
    unreachable = world.floor - seen
    # A frayed coast may leave single cells of land cut off by water; they hold no area.
    for kind, x, y, w, h, fields in AREAS:
        cut = Cells((x, y, w, h)) & unreachable
        if cut:
            problems.append(f"{kind} at ({x}, {y}) cannot be walked to: {sorted(cut)[:5]}")
    if problems:
        raise SystemExit("herobase_map: " + "\n  ".join(problems))


class Tiles:
    """Gids of the embedded tilesets by sprite name ("tiles_zone1/groundTile")."""

    def __init__(self, art_folder):
        self.tilesets = []
        self.gid = {}
        first = 1
        for sheet in SHEETS:
            path = os.path.join(art_folder, sheet + ".tsj")
            with open(path, encoding="utf-8") as f:
                tsj = json.load(f)
            tileset = {"firstgid": first}
            for key in ("name", "image", "imagewidth", "imageheight", "tilewidth", "tileheight",
                        "margin", "spacing", "columns", "tilecount", "tiles"):
                tileset[key] = tsj[key]
            for tile in tsj["tiles"]:
                name = next(p["value"] for p in tile["properties"] if p["name"] == "name")
                self.gid[name] = first + tile["id"]
            self.tilesets.append(tileset)
            first += tsj["tilecount"]

    def __call__(self, sheet, name):
        return self.gid[f"{sheet}/{name}"]


def ZoneSheet(world, cell):
    if world.InCamp(cell):
        return "tiles_base"
    return "tiles_zone2" if world.zone.get(cell) == 2 else "tiles_zone1"


def FlowerPatchEdge(world):
    """The camp's flower patch fading out over the meadow cells around it: by cell, the fade
    tile of the sides (or the corner) where the patch lies."""
    def IsPatch(cell):
        return world.InCamp(cell) and cell in world.floor and cell not in world.paths
    fades = {}
    for cell in sorted(world.floor):
        if IsPatch(cell) or cell in world.paths or cell in world.bridges:
            continue
        x, y = cell
        # Tile sides: "Top" is the cell above in the world (y up), as the sheet draws it.
        left, right = IsPatch((x - 1, y)), IsPatch((x + 1, y))
        top, bottom = IsPatch((x, y + 1)), IsPatch((x, y - 1))
        vertical = "Top" if top else "Bottom" if bottom else ""
        horizontal = "Left" if left else "Right" if right else ""
        if vertical or horizontal:
            fades[cell] = f"fade{vertical}{horizontal}Tile"
            continue
        for name, (dx, dy) in (("TopLeft", (-1, 1)), ("TopRight", (1, 1)),
                               ("BottomLeft", (-1, -1)), ("BottomRight", (1, -1))):
            if IsPatch((x + dx, y + dy)):
                fades[cell] = f"fadeCorner{name}Tile"
                break
    return fades


def Layers(world, tiles):
    ground, water, shallows, cliffs, patch, edges, sides, walls = ({} for _ in range(8))
    for cell in world.zone:
        sheet = ZoneSheet(world, cell)
        if cell in world.walls:
            walls[cell] = tiles(sheet, "wallTile")
            continue
        if cell in world.bridges:
            ground[cell] = tiles("tiles_zone1", "bridgeTile")
        elif cell in world.paths:
            ground[cell] = tiles(sheet, "pathTile")
        else:
            # The variants share one shade: mixing them evenly only breaks up the repeat.
            v = world.variety[cell]
            ground[cell] = tiles(sheet, "groundTile" if v < 0.2 else f"ground/{min(int((v - 0.2) * 5), 3)}")
        if cell in world.bridges:
            continue
        x, y = cell
        if world.IsWater((x, y + 1)):
            edges[cell] = tiles(sheet, "topBorderTile")
        elif world.IsWater((x, y - 1)):
            edges[cell] = tiles(sheet, "bottomBorderTile")
        if world.IsWater((x - 1, y)):
            sides[cell] = tiles(sheet, "leftBorderTile")
        elif world.IsWater((x + 1, y)):
            sides[cell] = tiles(sheet, "rightBorderTile")
    for x in range(WIDTH):
        for y in range(HEIGHT):
            cell = (x, y)
            if not world.IsWater(cell):
                continue
            if cell in world.ponds:
                water[cell] = tiles("tiles_zone2", "poundWater")
            else:
                water[cell] = tiles("tiles_zone1", "waterTile")
            # Shallow water along the shore; the land's face above, where there is one, first.
            shore_sheet = "tiles_zone2" if cell in world.ponds else "tiles_zone1"
            for side, (dx, dy) in (("Top", (0, 1)), ("Left", (-1, 0)), ("Right", (1, 0)), ("Bottom", (0, -1))):
                if world.IsLand((x + dx, y + dy)):
                    shallows[cell] = tiles(shore_sheet, f"shallow{side}Tile")
                    break
            # The land's face hangs over the water below its lower edge.
            above = (x, y + 1)
            if above in world.zone and above not in world.bridges:
                sheet = ZoneSheet(world, above)
                left = (x - 1, y + 1) in world.zone
                right = (x + 1, y + 1) in world.zone
                name = {(True, True): "endMiddleGroundTile", (False, True): "endLeftGroundTile",
                        (True, False): "endRightGroundTile", (False, False): "endSingleGroundTile"}[(left, right)]
                cliffs[cell] = tiles(sheet, name)
    for cell, name in FlowerPatchEdge(world).items():
        patch[cell] = tiles("tiles_base", name)
    return [
        ("Water", water, [("collider", "bool", True)]),
        ("Shallows", shallows, []),
        ("Cliffs", cliffs, []),
        ("Ground", ground, []),
        ("Flower patch edge", patch, []),
        ("Shore edges", edges, []),
        ("Shore sides", sides, []),
        ("Walls", walls, [("collider", "bool", True), ("tag", "string", "wall")]),
    ]


def TileLayer(layer_id, name, cells, properties):
    # Tiled rows run down from the top: cell (x, y) is row HEIGHT - 1 - y.
    data = [cells.get((x, HEIGHT - 1 - row), 0) for row in range(HEIGHT) for x in range(WIDTH)]
    layer = {"data": data, "height": HEIGHT, "id": layer_id, "name": name, "opacity": 1,
             "type": "tilelayer", "visible": True, "width": WIDTH, "x": 0, "y": 0}
    if properties:
        layer["properties"] = [{"name": n, "type": t, "value": v} for n, t, v in properties]
    return layer


def SpawnLayer(layer_id, first_object_id, tile_size):
    objects = []
    for i, (kind, x, y, w, h, fields) in enumerate(AREAS):
        # The point sits at the area's centre; the area keeps its cells by truncating it.
        cx, cy = x + w / 2, y + h / 2
        ordered = {"spawnTime": fields["spawnTime"], "size": [w, h]}
        if "usePathGrid" in fields:
            ordered["usePathGrid"] = fields["usePathGrid"]
        ordered["spawners"] = fields["spawners"]
        kinds = "+".join(s["id"].removesuffix("Data") for s in fields["spawners"]) or "pets"
        objects.append({
            "height": 0, "id": first_object_id + i, "name": f"{kind} {kinds}", "point": True,
            "properties": [{"name": "fields", "type": "string", "value": json.dumps(ordered)}],
            "rotation": 0, "type": kind, "visible": True, "width": 0,
            "x": cx * tile_size, "y": (HEIGHT - cy) * tile_size,
        })
    return {"draworder": "topdown", "id": layer_id, "name": "Spawns", "objects": objects, "opacity": 1,
            "type": "objectgroup", "visible": True, "x": 0, "y": 0}


def PersonKinds():
    kinds = set()
    for zone in ("zone1", "zone2"):
        folder = os.path.join(ROOT, "data", "persons", zone)
        kinds |= {f[:-5] for f in os.listdir(folder) if f.endswith(".json")}
    return kinds


def main(argv):
    art = argv[1] if len(argv) > 1 else os.path.join(ROOT, "build", "generated", "art")
    out = argv[2] if len(argv) > 2 else os.path.join(ROOT, "data", "levels", "herobase.tmj")
    world = World()
    Check(world, PersonKinds())
    tiles = Tiles(art)
    layers = [TileLayer(i + 1, name, cells, props) for i, (name, cells, props) in enumerate(Layers(world, tiles))]
    layers.append(SpawnLayer(len(layers) + 1, 1, 16))
    level = {
        "compressionlevel": -1, "height": HEIGHT, "infinite": False, "layers": layers,
        "nextlayerid": len(layers) + 1, "nextobjectid": len(AREAS) + 1, "orientation": "orthogonal",
        "renderorder": "right-down", "tiledversion": "1.8.2", "tileheight": 16, "tilesets": tiles.tilesets,
        "tilewidth": 16, "type": "map", "version": "1.8", "width": WIDTH,
    }
    text = json.dumps(level, separators=(",", ":"))
    with open(out, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    print(f"herobase_map: {len(AREAS)} spawn areas, {len(world.floor)} floor cells -> {os.path.relpath(out, ROOT)}")


if __name__ == "__main__":
    main(sys.argv)
