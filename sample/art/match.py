#!/usr/bin/python3
"""Makes the match screen's models, kits and highlight templates into ../content.

Models are glTF with their buffers inside. They are drawn here in the game's space (left-handed, y up, z forward,
metres) and written in glTF's right-handed one, z turned around. The highlight templates carry routes that are baked
here: waypoints an author would place, and a route sample every thirtieth of a second between them.
"""

import base64
import io
import json
import math
import struct
from pathlib import Path

from PIL import Image, ImageDraw

CONTENT = Path(__file__).resolve().parent.parent / "content"
SAMPLES_PER_SECOND = 30

PITCH_LENGTH, PITCH_WIDTH = 105.0, 68.0
GOAL_X = PITCH_LENGTH / 2
# Twice a real ball, so that it can be followed from the stands.
BALL_RADIUS = 0.22

# --------------------------------------------------------------------------------------------------------------------
# glTF


class Model:
    """One glTF file: nodes, meshes, a skin and animations, with all numbers in one buffer."""

    def __init__(self):
        self.nodes, self.meshes, self.materials, self.skins, self.animations = [], [], [], [], []
        self.images, self.textures = [], []
        self.accessors, self.views, self.buffer = [], [], bytearray()

    def add_data(self, values, kind, component=5126, target=None, minmax=False):
        size = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[kind]
        code = {5126: "f", 5125: "I", 5123: "H"}[component]
        flat = [value for item in values for value in (item if isinstance(item, (list, tuple)) else [item])]
        while len(self.buffer) % 4:
            self.buffer.append(0)
        view = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": 4 * len(flat) if code != "H" else 2 * len(flat)}
        if target:
            view["target"] = target
        self.buffer += struct.pack(f"<{len(flat)}{code}", *flat)
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(values), "type": kind}
        if minmax:
            accessor["min"] = [min(item[i] for item in values) for i in range(size)]
            accessor["max"] = [max(item[i] for item in values) for i in range(size)]
        self.accessors.append(accessor)
        return len(self.accessors) - 1

    def add_node(self, name, translation=(0, 0, 0), parent=None, **extra):
        node = {"name": name, "translation": flip(translation), **extra}
        self.nodes.append(node)
        index = len(self.nodes) - 1
        if parent is not None:
            self.nodes[parent].setdefault("children", []).append(index)
        return index

    def add_material(self, name, color, picture=None, blend=False, double_sided=False):
        material = {"name": name, "pbrMetallicRoughness": {"baseColorFactor": list(color)}}
        if picture is not None:
            bytes_out = io.BytesIO()
            picture.save(bytes_out, "PNG", optimize=True)
            self.images.append({"uri": "data:image/png;base64," + base64.b64encode(bytes_out.getvalue()).decode()})
            self.textures.append({"source": len(self.images) - 1, "sampler": 0})
            material["pbrMetallicRoughness"]["baseColorTexture"] = {"index": len(self.textures) - 1}
        if blend:
            material["alphaMode"] = "BLEND"
        if double_sided:
            material["doubleSided"] = True
        self.materials.append(material)
        return len(self.materials) - 1

    def add_mesh(self, name, parts, skinned=False, lightmapped=False):
        """parts: (builder, material) pairs, each a primitive, which the game reads as a sub-mesh."""
        primitives = []
        for builder, material in parts:
            attributes = {
                "POSITION": self.add_data([flip(p) for p in builder.positions], "VEC3", target=34962, minmax=True),
                "NORMAL": self.add_data([flip(n) for n in builder.normals], "VEC3", target=34962),
                "TEXCOORD_0": self.add_data(builder.uvs, "VEC2", target=34962),
            }
            if lightmapped:
                attributes["TEXCOORD_1"] = self.add_data(builder.uvs, "VEC2", target=34962)
            if skinned:
                attributes["JOINTS_0"] = self.add_data([(j, 0, 0, 0) for j in builder.joints], "VEC4", 5123, 34962)
                attributes["WEIGHTS_0"] = self.add_data([(1.0, 0, 0, 0) for _ in builder.joints], "VEC4", target=34962)
            # Turning z around turns the faces inside out; the winding undoes it.
            indexes = [i for a, b, c in builder.triangles for i in (a, c, b)]
            primitives.append({"attributes": attributes, "indices": self.add_data(indexes, "SCALAR", 5125, 34963),
                               "material": material})
        self.meshes.append({"name": name, "primitives": primitives})
        return len(self.meshes) - 1

    def add_animation(self, name, channels):
        """channels: (node, path, times, values) with values in the game's space."""
        animation = {"name": name, "samplers": [], "channels": []}
        for node, path, times, values in channels:
            kind = "VEC4" if path == "rotation" else "VEC3"
            converted = [flip_rotation(v) if path == "rotation" else flip(v) for v in values]
            sampler = {"input": self.add_data(times, "SCALAR", minmax=False), "output": self.add_data(converted, kind),
                       "interpolation": "LINEAR"}
            self.accessors[sampler["input"]]["min"] = [min(times)]
            self.accessors[sampler["input"]]["max"] = [max(times)]
            animation["samplers"].append(sampler)
            animation["channels"].append({"sampler": len(animation["samplers"]) - 1,
                                          "target": {"node": node, "path": path}})
        self.animations.append(animation)

    def save(self, path, roots):
        document = {
            "asset": {"version": "2.0", "generator": "sample/art/match.py"},
            "scene": 0, "scenes": [{"nodes": roots}], "nodes": self.nodes, "meshes": self.meshes,
            "materials": self.materials, "accessors": self.accessors, "bufferViews": self.views,
            "buffers": [{"byteLength": len(self.buffer),
                         "uri": "data:application/octet-stream;base64," + base64.b64encode(self.buffer).decode()}],
        }
        if self.skins:
            document["skins"] = self.skins
        if self.animations:
            document["animations"] = self.animations
        if self.images:
            document.update(images=self.images, textures=self.textures,
                            samplers=[{"magFilter": 9729, "minFilter": 9987, "wrapS": 10497, "wrapT": 10497}])
        file = CONTENT / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(json.dumps(document, separators=(",", ":")) + "\n")


def options(path, **fields):
    (CONTENT / f"{path}.options.json").write_text(json.dumps(fields) + "\n")


def flip(v):
    return [float(v[0]), float(v[1]), -float(v[2])]


def flip_rotation(q):
    return [-q[0], -q[1], q[2], q[3]]


def axis_angle(axis, degrees):
    half = math.radians(degrees) / 2
    length = math.sqrt(sum(a * a for a in axis))
    x, y, z = (a / length * math.sin(half) for a in axis)
    return [x, y, z, math.cos(half)]


def multiply(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return [aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz]


def euler(x=0.0, y=0.0, z=0.0):
    """Roll about z, then pitch about x, then yaw about y, as the game applies angles."""
    return multiply(axis_angle((0, 1, 0), y), multiply(axis_angle((1, 0, 0), x), axis_angle((0, 0, 1), z)))


class Builder:
    """Triangles of one primitive."""

    def __init__(self):
        self.positions, self.normals, self.uvs, self.joints, self.triangles = [], [], [], [], []

    def quad(self, corners, normal, uv_rect, joint=0):
        u0, v0, u1, v1 = uv_rect
        first = len(self.positions)
        # Regions are given as picture rows run, downward, which is how glTF counts v too.
        for corner, uv in zip(corners, [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]):
            self.positions.append(corner)
            self.normals.append(normal)
            self.uvs.append(uv)
            self.joints.append(joint)
        # Clockwise seen from the front, the game's winding.
        self.triangles += [(first, first + 1, first + 2), (first, first + 2, first + 3)]

    def box(self, low, high, joint=0, uv=(0, 0, 1, 1), front_uv=None):
        (x0, y0, z0), (x1, y1, z1) = low, high
        faces = [
            ([(x0, y1, z0), (x1, y1, z0), (x1, y0, z0), (x0, y0, z0)], (0, 0, -1)),  # back, seen from -z
            ([(x1, y1, z1), (x0, y1, z1), (x0, y0, z1), (x1, y0, z1)], (0, 0, 1)),  # front
            ([(x0, y1, z1), (x0, y1, z0), (x0, y0, z0), (x0, y0, z1)], (-1, 0, 0)),
            ([(x1, y1, z0), (x1, y1, z1), (x1, y0, z1), (x1, y0, z0)], (1, 0, 0)),
            ([(x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (x0, y1, z0)], (0, 1, 0)),
            ([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], (0, -1, 0)),
        ]
        for index, (corners, normal) in enumerate(faces):
            self.quad(corners, normal, front_uv if index == 1 and front_uv else uv, joint)

    def sphere(self, radius, rings=12, segments=18, uv_scale=1.0):
        first = len(self.positions)
        for ring in range(rings + 1):
            theta = math.pi * ring / rings
            for segment in range(segments + 1):
                phi = 2 * math.pi * segment / segments
                normal = (math.sin(theta) * math.cos(phi), math.cos(theta), math.sin(theta) * math.sin(phi))
                self.positions.append(tuple(radius * n for n in normal))
                self.normals.append(normal)
                self.uvs.append((segment / segments * uv_scale, ring / rings))
                self.joints.append(0)
        for ring in range(rings):
            for segment in range(segments):
                a = first + ring * (segments + 1) + segment
                b = a + segments + 1
                self.triangles += [(a, a + 1, b + 1), (a, b + 1, b)]


# --------------------------------------------------------------------------------------------------------------------
# The player: a skeleton of eleven bones, a body in the kit and a head with the face.

BONES = [  # name, parent, place relative to the parent
    ("Hips", None, (0, 0.95, 0)),
    ("Spine", "Hips", (0, 0.12, 0)),
    ("Chest", "Spine", (0, 0.25, 0)),
    ("Head", "Chest", (0, 0.28, 0)),
    ("UpperArm.L", "Chest", (-0.22, 0.2, 0)),
    ("LowerArm.L", "UpperArm.L", (0, -0.3, 0)),
    ("UpperArm.R", "Chest", (0.22, 0.2, 0)),
    ("LowerArm.R", "UpperArm.R", (0, -0.3, 0)),
    ("UpperLeg.L", "Hips", (-0.1, -0.02, 0)),
    ("LowerLeg.L", "UpperLeg.L", (0, -0.44, 0)),
    ("UpperLeg.R", "Hips", (0.1, -0.02, 0)),
    ("LowerLeg.R", "UpperLeg.R", (0, -0.44, 0)),
]

# Regions of the kit picture: shirt above, shorts in the middle, socks below.
SHIRT, SLEEVE, SHORTS, SOCKS, SKIN = (0, 0, 1, 0.5), (0, 0, 0.25, 0.5), (0, 0.5, 1, 0.75), (0, 0.75, 1, 1), None


def bone_places():
    places = {}
    for name, parent, offset in BONES:
        base = places[parent] if parent else (0, 0, 0)
        places[name] = tuple(b + o for b, o in zip(base, offset))
    return places


def make_player():
    model = Model()
    places = bone_places()
    index = {name: i for i, (name, _, _) in enumerate(BONES)}
    body, head = Builder(), Builder()

    def part(bone, low, high, uv, builder=body, front_uv=None):
        px, py, pz = places[bone]
        builder.box((px + low[0], py + low[1], pz + low[2]), (px + high[0], py + high[1], pz + high[2]),
                    index[bone], uv, front_uv)

    part("Hips", (-0.17, -0.1, -0.1), (0.17, 0.12, 0.1), SHORTS)
    part("Spine", (-0.18, 0, -0.1), (0.18, 0.26, 0.1), SHIRT)
    part("Chest", (-0.2, 0, -0.11), (0.2, 0.24, 0.11), SHIRT)
    for side in "LR":
        part(f"UpperArm.{side}", (-0.055, -0.3, -0.055), (0.055, 0.02, 0.055), SLEEVE)
        part(f"LowerArm.{side}", (-0.045, -0.28, -0.045), (0.045, 0, 0.045), (0.9, 0.9, 1, 1))
        part(f"UpperLeg.{side}", (-0.075, -0.44, -0.075), (0.075, 0.02, 0.075), SHORTS)
        part(f"LowerLeg.{side}", (-0.06, -0.44, -0.06), (0.06, 0, 0.06), SOCKS)
        # A boot, forward of the shin.
        part(f"LowerLeg.{side}", (-0.06, -0.5, -0.06), (0.06, -0.42, 0.16), (0, 0.98, 0.1, 1))
    part("Head", (-0.1, 0.02, -0.11), (0.1, 0.26, 0.11), (0, 0, 0.2, 0.2), head, front_uv=(0.2, 0, 1, 1))
    part("Chest", (-0.05, 0.2, -0.05), (0.05, 0.3, 0.05), (0, 0, 0.2, 0.2), head)  # the neck

    kit = model.add_material("Kit", (1, 1, 1, 1))
    face = model.add_material("Face", (1, 1, 1, 1))
    mesh = model.add_mesh("Body", [(body, kit), (head, face)], skinned=True)

    root = model.add_node("Player")
    nodes = {}
    for name, parent, offset in BONES:
        nodes[name] = model.add_node(name, offset, nodes[parent] if parent else root)
    skinned = model.add_node("Body", (0, 0, 0), root, mesh=mesh, skin=0)
    inverse_binds = []
    for name, _, _ in BONES:
        x, y, z = flip(places[name])
        inverse_binds.append([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1])
    model.skins.append({"joints": [nodes[name] for name, _, _ in BONES],
                        "inverseBindMatrices": model.add_data(inverse_binds, "MAT4"), "skeleton": nodes["Hips"]})
    del skinned

    for name, length, keys in player_clips():
        channels = []
        for bone, path, values in keys:
            times = [length * i / (len(values) - 1) for i in range(len(values))]
            if path == "translation":
                values = [tuple(b + v for b, v in zip(BONES[index[bone]][2], value)) for value in values]
            channels.append((nodes[bone], path, times, values))
        model.add_animation(name, channels)
    model.save("Match/Models/Player.gltf", [root])
    options("Match/Models/Player.gltf", once=["Kick", "Dive"])


def player_clips():
    """(name, seconds, [(bone, path, values evenly over the clip)]). Right is +x; a kick is with the right foot."""
    steps = 16

    def wave(amplitude, phase=0.0, base=0.0, count=steps, turns=1):
        return [base + amplitude * math.sin(2 * math.pi * turns * i / count + phase) for i in range(count + 1)]

    def about_x(angles):
        return [euler(x=a) for a in angles]

    def about_z(angles):
        return [euler(z=a) for a in angles]

    idle = [
        ("Spine", "rotation", about_x(wave(2))),
        ("UpperArm.L", "rotation", about_z(wave(2, 0, -8))),
        ("UpperArm.R", "rotation", about_z(wave(2, math.pi, 8))),
        ("Hips", "translation", [(0, v, 0) for v in wave(0.01, 0, 0, turns=2)]),
    ]
    run = [
        ("UpperLeg.L", "rotation", about_x(wave(-40))),
        ("UpperLeg.R", "rotation", about_x(wave(40))),
        ("LowerLeg.L", "rotation", about_x([30 + 30 * max(0, -math.sin(2 * math.pi * i / steps)) for i in range(steps + 1)])),
        ("LowerLeg.R", "rotation", about_x([30 + 30 * max(0, math.sin(2 * math.pi * i / steps)) for i in range(steps + 1)])),
        ("UpperArm.L", "rotation", [euler(x=a, z=-10) for a in wave(35)]),
        ("UpperArm.R", "rotation", [euler(x=a, z=10) for a in wave(-35)]),
        ("LowerArm.L", "rotation", about_x([-50] * (steps + 1))),
        ("LowerArm.R", "rotation", about_x([-50] * (steps + 1))),
        ("Spine", "rotation", about_x([10] * (steps + 1))),
        ("Hips", "translation", [(0, v, 0) for v in wave(0.04, 0, -0.02, turns=2)]),
    ]
    kick_leg = [0, -20, -55, -40, 10, 60, 75, 60, 30, 10, 0]
    kick = [
        ("UpperLeg.R", "rotation", about_x(kick_leg)),
        ("LowerLeg.R", "rotation", about_x([0, 30, 80, 90, 40, 5, 0, 5, 10, 5, 0])),
        ("UpperLeg.L", "rotation", about_x([0, 5, 10, 10, 5, 0, -5, -5, 0, 0, 0])),
        ("UpperArm.L", "rotation", about_z([-8, -20, -45, -60, -50, -30, -20, -15, -10, -8, -8])),
        ("UpperArm.R", "rotation", about_z([8, 20, 35, 40, 30, 20, 15, 10, 8, 8, 8])),
        ("Spine", "rotation", about_x([0, -5, -10, -12, 0, 10, 12, 8, 4, 2, 0])),
    ]
    lean = [0, 10, 35, 60, 75, 80, 80, 80, 78, 75, 70]
    dive = [
        ("Hips", "rotation", about_z([-a for a in lean])),
        ("Hips", "translation", [(0.12 * a / 10, -0.07 * a / 10 + (0.15 if 2 <= i <= 6 else 0), 0)
                                 for i, a in enumerate(lean)]),
        ("UpperArm.L", "rotation", about_z([-8, -60, -120, -160, -170, -170, -170, -165, -160, -160, -160])),
        ("UpperArm.R", "rotation", about_z([8, 60, 120, 160, 170, 170, 170, 165, 160, 160, 160])),
        ("UpperLeg.L", "rotation", about_z([0, -5, -15, -20, -20, -20, -20, -15, -10, -10, -10])),
    ]
    return [("Idle", 2.0, idle), ("Run", 0.7, run), ("Kick", 0.8, kick), ("Dive", 1.2, dive)]


# --------------------------------------------------------------------------------------------------------------------
# The ball, the goal and the pitch.


def make_ball():
    model = Model()
    builder = Builder()
    builder.sphere(BALL_RADIUS)
    material = model.add_material("Ball", (1, 1, 1, 1))
    mesh = model.add_mesh("Ball", [(builder, material)])
    root = model.add_node("Ball", mesh=mesh)
    model.save("Match/Models/Ball.gltf", [root])


def make_goal():
    """Posts at z = ±3.66, the crossbar at 2.44 m, the net behind, toward +x; the goal line is x = 0."""
    model = Model()
    frame, net = Builder(), Builder()
    post = 0.06
    for z in (-3.66, 3.66):
        frame.box((-post, 0, z - post), (post, 2.44 + post, z + post))
    frame.box((-post, 2.44 - post, -3.66), (post, 2.44 + post, 3.66))
    depth = 1.8
    net.quad([(depth, 2.2, -3.66), (depth, 2.2, 3.66), (depth, 0, 3.66), (depth, 0, -3.66)], (-1, 0, 0), (0, 0, 6, 2))
    net.quad([(0, 2.44, -3.66), (0, 2.44, 3.66), (depth, 2.2, 3.66), (depth, 2.2, -3.66)], (0, -1, 0), (0, 0, 6, 2))
    for z, sign in ((-3.66, 1), (3.66, -1)):
        corners = [(0, 2.44, z), (depth, 2.2, z), (depth, 0, z), (0, 0, z)]
        net.quad(corners if sign > 0 else corners[::-1], (0, 0, sign), (0, 0, 2, 2))
    white = model.add_material("Frame", (0.96, 0.96, 0.96, 1))
    mesh_frame = model.add_mesh("Frame", [(frame, white)])
    netting = model.add_material("Net", (1, 1, 1, 1), net_picture(), blend=True, double_sided=True)
    mesh_net = model.add_mesh("Net", [(net, netting)])
    root = model.add_node("Goal")
    model.add_node("Frame", (0, 0, 0), root, mesh=mesh_frame)
    net_node = model.add_node("Net", (0, 0, 0), root, mesh=mesh_net)
    # The net billows when the ball goes in.
    model.add_animation("Shake", [(net_node, "scale", [0, 0.15, 0.3, 0.5, 0.8],
                                   [(1, 1, 1), (1.25, 1.04, 1.02), (0.92, 0.99, 1), (1.06, 1, 1), (1, 1, 1)])])
    model.add_animation("Still", [(net_node, "scale", [0, 1], [(1, 1, 1), (1, 1, 1)])])
    model.save("Match/Models/Goal.gltf", [root])
    options("Match/Models/Goal.gltf", once=["Shake"])


def net_picture():
    """One mesh of the net, which the net's texture coordinates repeat."""
    net = Image.new("RGBA", (32, 32), (255, 255, 255, 0))
    draw = ImageDraw.Draw(net)
    draw.line((0, 0, 31, 0), fill=(255, 255, 255, 210), width=2)
    draw.line((0, 0, 0, 31), fill=(255, 255, 255, 210), width=2)
    return net


def make_pitch():
    model = Model()
    builder = Builder()
    margin = 6
    x, z = PITCH_LENGTH / 2 + margin, PITCH_WIDTH / 2 + margin
    builder.quad([(-x, 0, z), (x, 0, z), (x, 0, -z), (-x, 0, -z)], (0, 1, 0), (0, 0, 1, 1))
    material = model.add_material("Pitch", (1, 1, 1, 1))
    mesh = model.add_mesh("Pitch", [(builder, material)], lightmapped=True)
    root = model.add_node("Pitch", mesh=mesh)
    model.save("Match/Models/Pitch.gltf", [root])


def make_stand():
    """A tier of seats along one touchline: it rises away from the pitch, the crowd on its slope."""
    model = Model()
    builder = Builder()
    length, depth, height = 130.0, 16.0, 11.0
    x = length / 2
    builder.quad([(-x, height, depth), (x, height, depth), (x, 0, 0), (-x, 0, 0)], (0, 0.8, -0.6),
                 (0, 0, length / 8, depth / 8))
    builder.quad([(-x, height, depth), (-x, height + 2, depth), (x, height + 2, depth), (x, height, depth)],
                 (0, 0, -1), (0, 0, 1, 0.05))
    material = model.add_material("Crowd", (1, 1, 1, 1))
    mesh = model.add_mesh("Stand", [(builder, material)])
    root = model.add_node("Stand", mesh=mesh)
    model.save("Match/Models/Stand.gltf", [root])


# --------------------------------------------------------------------------------------------------------------------
# Pictures and materials.


def save_picture(image, path):
    file = CONTENT / f"{path}.png"
    file.parent.mkdir(parents=True, exist_ok=True)
    image.save(file, optimize=True)


def material(path, texture=None, color="#ffffff", **fields):
    # Surfaces of the stage are opaque unless they say otherwise: they then draw first and hide what is behind them.
    document = {"$type": "Material", "color": color, "blending": "Opaque", **fields}
    if texture:
        document["texture"] = texture
    file = CONTENT / f"{path}.asset.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(document, indent=4) + "\n")


def pitch_picture():
    scale = 16  # pixels a metre
    margin = 6
    width, height = int((PITCH_LENGTH + 2 * margin) * scale), int((PITCH_WIDTH + 2 * margin) * scale)
    image = Image.new("RGB", (width, height), "#2f8a3e")
    draw = ImageDraw.Draw(image)
    stripe = PITCH_LENGTH / 12
    for i in range(12):
        if i % 2:
            x0 = (margin + i * stripe) * scale
            draw.rectangle((x0, margin * scale, x0 + stripe * scale, height - margin * scale), fill="#36984a")

    def point(x, z):  # metres from the centre spot; picture rows go down as z falls
        return (margin + PITCH_LENGTH / 2 + x) * scale, (margin + PITCH_WIDTH / 2 - z) * scale

    line = dict(fill="#f4f4f0", width=int(0.12 * scale) + 1)
    half_x, half_z = PITCH_LENGTH / 2, PITCH_WIDTH / 2
    draw.rectangle((*point(-half_x, half_z), *point(half_x, -half_z)), outline="#f4f4f0", width=line["width"])
    draw.line((*point(0, half_z), *point(0, -half_z)), **line)
    draw.ellipse((*point(-9.15, 9.15), *point(9.15, -9.15)), outline="#f4f4f0", width=line["width"])
    for sign in (-1, 1):
        box = sorted((sign * half_x, sign * (half_x - 16.5)))
        draw.rectangle((*point(box[0], 20.16), *point(box[1], -20.16)), outline="#f4f4f0", width=line["width"])
        small = sorted((sign * half_x, sign * (half_x - 5.5)))
        draw.rectangle((*point(small[0], 9.16), *point(small[1], -9.16)), outline="#f4f4f0", width=line["width"])
        spot = point(sign * (half_x - 11), 0)
        draw.ellipse((spot[0] - 3, spot[1] - 3, spot[0] + 3, spot[1] + 3), fill="#f4f4f0")
    centre = point(0, 0)
    draw.ellipse((centre[0] - 4, centre[1] - 4, centre[0] + 4, centre[1] + 4), fill="#f4f4f0")
    return image


def kit_picture(shirt, shorts, socks, stripes=None):
    image = Image.new("RGB", (64, 64), shirt)
    draw = ImageDraw.Draw(image)
    if stripes:
        for x in range(4, 64, 16):
            draw.rectangle((x, 0, x + 7, 31), fill=stripes)
    draw.rectangle((0, 32, 63, 47), fill=shorts)
    draw.rectangle((0, 48, 63, 63), fill=socks)
    draw.rectangle((0, 60, 8, 63), fill="#111111")  # boots
    draw.rectangle((57, 57, 63, 63), fill="#e0b89a")  # hands and forearms
    return image


def face_picture(skin, hair, keeper=False):
    image = Image.new("RGB", (64, 64), skin)
    draw = ImageDraw.Draw(image)
    draw.rectangle((0, 0, 12, 12), fill=skin)
    draw.rectangle((13, 0, 63, 14), fill=hair)
    for x in (26, 44):
        draw.rectangle((x, 26, x + 5, 31), fill="#1b1b1b")
    draw.rectangle((31, 44, 40, 47), fill="#7a3b2e")
    if keeper:
        draw.rectangle((13, 14, 63, 18), fill="#f2f2f2")  # a cap's peak
    return image


KITS = {  # name: shirt, shorts, socks, stripes
    "RedHome": ("#c8102e", "#ffffff", "#c8102e", None),
    "RedAway": ("#f2f2f2", "#c8102e", "#f2f2f2", "#c8102e"),
    "BlueHome": ("#1d4fa3", "#1d4fa3", "#ffffff", "#f2f2f2"),
    "BlueAway": ("#f5c542", "#1d4fa3", "#f5c542", None),
    "GreenKeeper": ("#2dbd6e", "#1b1b1b", "#2dbd6e", None),
    "OrangeKeeper": ("#ff8c1a", "#1b1b1b", "#ff8c1a", None),
}


def crowd_picture():
    import random
    generator = random.Random(7)
    image = Image.new("RGB", (128, 128), "#20242e")
    draw = ImageDraw.Draw(image)
    colours = ["#c8102e", "#f2f2f2", "#1d4fa3", "#f5c542", "#e0b89a", "#7b4b2a", "#404654"]
    for row in range(0, 128, 8):
        for column in range(0, 128, 6):
            x, y = column + generator.randint(-1, 1), row + generator.randint(0, 2)
            draw.ellipse((x, y, x + 4, y + 5), fill=generator.choice(colours))
    return image


def pitch_lightmap():
    """Baked light over the pitch: full sun, the far stand's shadow along one touchline, softer toward the corners."""
    width, height = 117, 80
    image = Image.new("RGB", (width, height))
    pixels = image.load()
    for row in range(height):
        for column in range(width):
            u, v = column / (width - 1), row / (height - 1)
            light = 1.0 - 0.22 * ((2 * u - 1) ** 4)
            if v < 0.2:  # picture rows run from +z, the far side
                light *= 0.62 + 0.38 * (v / 0.2) ** 2
            level = max(0, min(255, int(light * 230)))
            pixels[column, row] = (level, level, int(level * 0.97))
    return image


def make_pictures_and_materials():
    save_picture(crowd_picture(), "Match/Art/Crowd")
    (CONTENT / "Match/Art/Crowd.png.options.json").write_text(json.dumps({"wrap": "Repeat", "filter": "Mipmapped"}) + "\n")
    material("Materials/Match/Crowd", "Match/Art/Crowd")
    save_picture(pitch_lightmap(), "Match/Art/PitchLight")
    material("Materials/Match/Grass", color="#24662f")
    save_picture(pitch_picture(), "Match/Art/Pitch")
    (CONTENT / "Match/Art/Pitch.png.options.json").write_text(json.dumps({"filter": "Mipmapped"}) + "\n")
    material("Materials/Match/Pitch", "Match/Art/Pitch")
    ball = Image.new("RGB", (1024, 512), "#f7f7f7")
    draw = ImageDraw.Draw(ball)
    for row, y in enumerate((80, 256, 432)):
        for x in range(64 + row * 80, 1024 + 128, 256):
            draw.regular_polygon((x % 1024, y, 56), 5, fill="#17233f")
    save_picture(ball.resize((256, 128), Image.LANCZOS), "Match/Art/Ball")
    (CONTENT / "Match/Art/Ball.png.options.json").write_text(json.dumps({"filter": "Mipmapped"}) + "\n")
    material("Materials/Match/Ball", "Match/Art/Ball")
    flash = Image.new("RGBA", (32, 32), (255, 255, 255, 0))
    for y in range(32):
        for x in range(32):
            glow = max(0.0, 1 - math.hypot(x - 15.5, y - 15.5) / 15.5) ** 2
            flash.putpixel((x, y), (255, 255, 255, int(255 * glow)))
    save_picture(flash, "Match/Art/Flash")
    # Cameras going off in the crowd: light that adds to what is behind it.
    material("Materials/Match/Flash", "Match/Art/Flash", blending="Additive", isLit=False, culling="Off")
    for name, (shirt, shorts, socks, stripes) in KITS.items():
        save_picture(kit_picture(shirt, shorts, socks, stripes), f"Match/Art/Kits/{name}")
        material(f"Materials/Match/Cloth/{name}", f"Match/Art/Kits/{name}")
    for name, skin, hair, keeper in (("FaceWhite", "#f0c8a8", "#5a3a1e", False), ("FaceBlack", "#7b4b2a", "#1b1b1b", False),
                                     ("FaceGKWhite", "#f0c8a8", "#c9a05a", True), ("FaceGKBlack", "#7b4b2a", "#1b1b1b", True)):
        save_picture(face_picture(skin, hair, keeper), f"Match/Art/Faces/{name}")
        material(f"Materials/Match/Face/{name}", f"Match/Art/Faces/{name}")


# --------------------------------------------------------------------------------------------------------------------
# Positions and highlight routes.

POSITIONS = [  # id, short name, formation place (x toward the goal attacked, y across), 4-4-2
    (1, "GK", -50, 0), (2, "LB", -30, 24), (3, "LCB", -36, 9), (4, "RCB", -36, -9), (5, "RB", -30, -24),
    (6, "LM", -8, 26), (7, "LCM", -14, 8), (8, "RCM", -14, -8), (9, "RM", -8, -26), (10, "LS", 6, 7),
    (11, "RS", 6, -7),
]
SHORT = {pid: short for pid, short, _, _ in POSITIONS}
PLACE = {short: (x, y) for _, short, x, y in POSITIONS}


class Route:
    """Waypoints of one actor: (time, x, y, z, action, extras)."""

    def __init__(self, name, closed=False, lift=0.0):
        self.name, self.points, self.closed, self.lift = name, [], closed, lift

    def at(self, time, x, z, y=0.0, action="None", **extras):
        self.points.append((time, (x, y + self.lift, z), action, extras))
        return self

    def bake(self):
        points = self.points
        positions = [p[1] for p in points]
        samples = []
        end = points[-1][0]
        count = int(round(end * SAMPLES_PER_SECOND))
        # A sample at each waypoint's own time too: a tracker applies a waypoint while it heads for a sample of it.
        times = sorted({round(min(end, step / SAMPLES_PER_SECOND), 4) for step in range(count + 1)} |
                       {round(point[0], 4) for point in points})
        for step, time in enumerate(times):
            k = next(i for i in range(1, len(points)) if time <= points[i][0] + 1e-6) if len(points) > 1 else 0
            t0, t1 = points[k - 1][0], points[k][0]
            u = 0 if t1 <= t0 else (time - t0) / (t1 - t0)
            p0 = positions[max(k - 2, 0)]
            p1, p2 = positions[k - 1], positions[k]
            p3 = positions[min(k + 1, len(positions) - 1)]
            position = catmull_rom(p0, p1, p2, p3, u)
            if points[k][3].get("flight"):
                # A ball in the air: a parabola over the stretch on top of the straight line.
                position[1] = p1[1] + (p2[1] - p1[1]) * u + points[k][3]["flight"] * 4 * u * (1 - u)
            samples.append({"pointIndex": k if step else 0, "position": position, "enterTime": round(time, 4)})
        return samples


def catmull_rom(p0, p1, p2, p3, t):
    return [0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t + (3 * b - a - 3 * c + d) * t ** 3)
            for a, b, c, d in zip(p0, p1, p2, p3)]


def circuit_object(route):
    items, points, distances = [], [], [0.0]
    previous = None
    for index, (time, position, action, extras) in enumerate(route.points):
        stretch = 0.0 if previous is None else math.dist(position, previous[1])
        duration = 0.0 if previous is None else time - previous[0]
        items.append({
            "name": f"P{index}",
            "components": {"WaypointItem": {
                "action": action, "actionMirror": bool(extras.get("mirror", False)),
                "backward": bool(extras.get("backward", False)), "duration": round(max(duration, 0.001), 4),
                "velocity": round(stretch / duration, 4) if duration > 0 else 0, "turningPoint": bool(extras.get("turn")),
                "enterTime": round(time, 4), "distance": round(stretch, 4),
            }},
        })
        points.append([round(v, 4) for v in position])
        if previous is not None:
            distances.append(round(distances[-1] + stretch, 4))
        previous = (time, position)
    samples = route.bake()
    route_distances, last = [0.0], samples[0]["position"]
    for sample in samples[1:]:
        route_distances.append(round(route_distances[-1] + math.dist(sample["position"], last), 4))
        last = sample["position"]
    for sample in samples:
        sample["position"] = [round(v, 4) for v in sample["position"]]
    return {
        "name": route.name,
        "components": {"WaypointCircuit": {
            "_points": points, "_distances": distances, "_routeDistances": route_distances,
            "closedLoop": route.closed,
            "pointList": {"items": ["./" + item["name"] for item in items], "routes": samples},
        }},
        "children": items,
    }


def drift(name, start, toward, length, share=0.25, wobble=1.5):
    """A player off the ball: moves a share of the way to `toward` over the highlight, in three steps."""
    (x0, z0), (x1, z1) = start, toward
    route = Route(name)
    for i, time in enumerate((0, length * 0.35, length * 0.7, length)):
        f = share * time / length
        route.at(time, x0 + (x1 - x0) * f + wobble * math.sin(i * 1.7 + x0), z0 + (z1 - z0) * f)
    return route


def team_routes(group, attacking, featured, ball_path, length):
    """Routes of the eleven of a group: the featured ones as given, the rest drifting with the play."""
    routes = []
    for pid, short, fx, fy in POSITIONS:
        if short in featured:
            routes.append(featured[short])
            continue
        if attacking:
            start = (fx + 12, fy) if short != "GK" else (-GOAL_X + 4, 0)  # pushed up: the side has the ball
        else:
            start = (-fx - 6 if short != "GK" else GOAL_X - 1, -fy)
        if short == "GK" and not attacking:
            continue  # the keeper's route comes with the featured ones
        target = ball_path(length)
        routes.append(drift(f"{group}-{short}-0", start, target, length, share=0.2 if short != "GK" else 0.05))
    return routes


def through_ball():
    """One action: the right-centre midfielder plays a through ball; a striker runs on to it and scores low."""
    length = 4.2
    passer = Route("Atk-RCM-1").at(0, 4, -6).at(0.5, 6, -6, action="Kick").at(1.6, 9, -5).at(length, 12, -4)
    striker = (Route("Atk-RS-1").at(0, 14, -2).at(0.9, 20, -1).at(1.9, 30, 0).at(2.35, 33.5, 0.5, action="Kick")
               .at(3.2, 36, 1).at(length, 37, 1.5))
    # The keeper dives where he stands: the clip carries him sideways, and a route that stood still turns him not.
    keeper = Route("Def-GK-0").at(0, GOAL_X - 1, 0).at(1.8, GOAL_X - 3, 0.3).at(2.45, GOAL_X - 3.3, 0.4, action="DiveRight")
    keeper.at(length, GOAL_X - 3.3, 0.4)
    defender = Route("Def-LCB-0").at(0, 18, -3).at(1.2, 24, -2).at(2.3, 30, -1).at(length, 33, 0)
    ball = (Route("Ball", lift=BALL_RADIUS).at(0, 4.4, -6).at(0.55, 6.4, -5.9, action="FirstEvent")
            .at(1.9, 30.6, 0.2, flight=0.4).at(2.4, 34, 0.6, action="SecondEvent")
            .at(3.0, GOAL_X + 0.5, -2.4, y=0.4, flight=0.3, turn=True).at(3.4, GOAL_X + 1.5, -2.6, action="CompleteEvent")
            .at(length, GOAL_X + 1.6, -2.6))
    goal = Route("Goal").at(0, 0, 0, action="Still").at(3.05, 0, 0, action="Shake").at(length, 0, 0)

    def ball_path(_):
        return (30, 0)

    featured_atk = {"RCM": passer, "RS": striker}
    featured_def = {"LCB": defender}
    return template("ThroughBall", length, featured_atk, featured_def, keeper, ball, goal, ball_path)


def wing_cross():
    """Two actions: the left midfielder runs down the wing and crosses (first); a striker volleys in (second)."""
    length = 5.6
    winger = (Route("Atk-LM-1").at(0, 8, 24).at(1.6, 24, 27).at(2.6, 36, 26).at(3.0, 38.5, 24.5, action="Kick")
              .at(length, 40, 22))
    striker = (Route("Atk-LS-2").at(0, 16, 6).at(2.2, 30, 4).at(3.4, 41, 2.5).at(3.9, 43.5, 1.6, action="Kick")
               .at(4.7, 45, 1).at(length, 45.5, 1))
    keeper = (Route("Def-GK-0").at(0, GOAL_X - 1.5, 2).at(3.0, GOAL_X - 2, 3).at(3.9, GOAL_X - 2.5, 1.8, action="DiveLeft")
              .at(length, GOAL_X - 2.5, 1.8))
    back = Route("Def-RB-0").at(0, 20, 20).at(2.0, 30, 24).at(3.0, 36, 23).at(length, 38, 20)
    ball = (Route("Ball", lift=BALL_RADIUS).at(0, 8.3, 24).at(1.6, 24.3, 27).at(2.6, 36.3, 26)
            .at(3.05, 38.8, 24.4, action="FirstEvent").at(3.9, 43.8, 1.7, y=0.6, flight=2.5)
            .at(3.95, 44, 1.6, y=0.5, action="SecondEvent")
            .at(4.3, GOAL_X + 0.3, -1.2, y=1.6, flight=0.2).at(4.7, GOAL_X + 1.4, -1.4, y=0.6, action="CompleteEvent")
            .at(length, GOAL_X + 1.6, -1.4))
    goal = Route("Goal").at(0, 0, 0, action="Still").at(4.35, 0, 0, action="Shake").at(length, 0, 0)

    def ball_path(_):
        return (38, 10)

    return template("WingCross", length, {"LM": winger, "LS": striker}, {"RB": back}, keeper, ball, goal, ball_path)


def template(name, length, featured_atk, featured_def, keeper, ball, goal, ball_path):
    atk = team_routes("Atk", True, featured_atk, ball_path, length)
    defence = team_routes("Def", False, featured_def, ball_path, length) + [keeper]
    document = {
        "name": name,
        "components": {"WaypointRoot": {}},
        "children": [
            {"name": "PlayersAtk", "children": [circuit_object(route) for route in atk]},
            {"name": "PlayersDef", "children": [circuit_object(route) for route in defence]},
            {"name": "Goal", "children": [circuit_object(goal)]},
            {"name": "Ball", "children": [circuit_object(ball)]},
        ],
    }
    # The stage looks the goal's and the ball's routes up by these names.
    document["children"][2] = circuit_object(goal) | {"name": "Goal"}
    document["children"][3] = circuit_object(ball) | {"name": "Ball"}
    file = CONTENT / f"Highlights/{name}.template.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(document, separators=(",", ":")) + "\n")


def write_sheets():
    """The match's game sheets, the same in every language."""
    sheets = {
        "match_tpls": {"1": {"file": "ThroughBall", "is_mirror": 0}, "2": {"file": "WingCross", "is_mirror": 0}},
        "match_process": {"1": {"id": 1, "start_time": 0, "end_time": 45},
                          "2": {"id": 2, "start_time": 46, "end_time": 90},
                          "3": {"id": 3, "start_time": 91, "end_time": 0}},
        "positions": {str(pid): {"id": pid, "short_name": short, "coord_x": x, "coord_y": y}
                      for pid, short, x, y in POSITIONS},
        "setting": {"gk_position": {"value": 1}},
        "skins": {"1": {"first_pic": "RedHome", "second_pic": "RedAway", "gk_pic": "GreenKeeper"},
                  "2": {"first_pic": "BlueHome", "second_pic": "BlueAway", "gk_pic": "OrangeKeeper"},
                  "3": {"first_pic": "RedAway", "second_pic": "BlueAway", "gk_pic": "OrangeKeeper"}},
        "players": {str(i): {"quality": 1 + (i * 7) % 5} for i in range(1, 23)},
    }
    for file in sorted((CONTENT / "Config").glob("GameSheets.*.json")):
        data = json.loads(file.read_text())
        data.update(sheets)
        file.write_text(json.dumps(data, ensure_ascii=False, indent=4) + "\n")


def status_sheet():
    """The badges a name label may show, by frame: captain, booked, injured, man of the match."""
    cell = 48
    image = Image.new("RGBA", (cell * 4, cell), (255, 255, 255, 0))
    draw = ImageDraw.Draw(image)
    draw.ellipse((4, 4, 44, 44), fill="#f5c542")
    draw.text((17, 12), "C", fill="#17233f", font_size=22)
    draw.rounded_rectangle((cell + 14, 6, cell + 34, 42), 3, fill="#ffd21f")
    draw.rectangle((2 * cell + 19, 6, 2 * cell + 29, 42), fill="#e03a3a")
    draw.rectangle((2 * cell + 6, 19, 2 * cell + 42, 29), fill="#e03a3a")
    points = [(3 * cell + 24 + 20 * math.sin(math.radians(a * 36)) * (0.45 if a % 2 else 1),
               24 - 20 * math.cos(math.radians(a * 36)) * (0.45 if a % 2 else 1)) for a in range(10)]
    draw.polygon(points, fill="#ffffff")
    save_picture(image, "UI/Match/Status")
    (CONTENT / "UI/Match/Status.png.options.json").write_text(json.dumps({"density": 2}) + "\n")
    sheet = {"listSpriteInfo": [{"id": name, "rect": [i * cell, 0, cell, cell]}
                                for i, name in enumerate(("captain", "booked", "injured", "star"))]}
    (CONTENT / "UI/Match/Status.sprites.json").write_text(
        "// The badges of a player's name label, by frame.\n" + json.dumps(sheet, indent=4) + "\n")


def state_machine(path, parameters, states, transitions):
    document = {"$type": "StateMachine", "parameters": [{"name": n, "kind": k} for n, k in parameters],
                "states": states, "transitions": transitions}
    file = CONTENT / f"{path}.asset.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(document, indent=4) + "\n")


def when(parameter, test="IsSet", value=0):
    return {"parameter": parameter, "test": test, "value": value}


def make_controllers():
    """What the actors' animation controllers play. Actions of the routes are triggers; "Left" and "Right" in a name
    are what a mirrored highlight swaps, so a dive to the left is the dive to the right played mirrored."""
    clip = "Match/Models/Player#"
    state_machine("Match/Animations/Player", [("Speed", "Float"), ("Mirror", "Bool"), ("Kick", "Trigger"),
                                              ("DiveLeft", "Trigger"), ("DiveRight", "Trigger")], [
        {"name": "Idle", "clip": clip + "Idle"},
        {"name": "Run", "clip": clip + "Run", "speed": 0.16, "speedParameter": "Speed"},
        {"name": "Kick", "clip": clip + "Kick", "mirrorParameter": "Mirror"},
        {"name": "DiveRight", "clip": clip + "Dive"},
        {"name": "DiveLeft", "clip": clip + "Dive", "mirror": True},
    ], [
        {"from": "Idle", "to": "Run", "conditions": [when("Speed", "Greater", 0.6)], "duration": 0.2},
        {"from": "Run", "to": "Idle", "conditions": [when("Speed", "Less", 0.4)], "duration": 0.25},
        {"to": "Kick", "conditions": [when("Kick")], "duration": 0.08},
        {"to": "DiveRight", "conditions": [when("DiveRight")], "duration": 0.1},
        {"to": "DiveLeft", "conditions": [when("DiveLeft")], "duration": 0.1},
        {"from": "Kick", "to": "Run", "conditions": [when("Speed", "Greater", 0.6)], "exitTime": 1, "duration": 0.2},
        {"from": "Kick", "to": "Idle", "exitTime": 1, "duration": 0.2},
    ])
    goal = "Match/Models/Goal#"
    state_machine("Match/Animations/Goal", [("Speed", "Float"), ("Mirror", "Bool"), ("Still", "Trigger"),
                                            ("Shake", "Trigger")], [
        {"name": "Still", "clip": goal + "Still"},
        {"name": "Shake", "clip": goal + "Shake"},
    ], [
        {"to": "Shake", "conditions": [when("Shake")]},
        {"to": "Still", "conditions": [when("Still")]},
        {"from": "Shake", "to": "Still", "exitTime": 1},
    ])
    # The ball spins by its route; its controller only answers the parameters the routes set.
    state_machine("Match/Animations/Ball", [("Speed", "Float"), ("Mirror", "Bool")], [], [])


def main():
    write_sheets()
    make_controllers()
    status_sheet()
    make_player()
    make_ball()
    make_goal()
    make_pitch()
    make_stand()
    make_pictures_and_materials()
    through_ball()
    wing_cross()


if __name__ == "__main__":
    main()
