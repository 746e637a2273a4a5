"""Builds the escape ride's two riders from one table of bones.

Each rider is a ragdoll of 22 bones that sits on the motorbike: its bones carry the pictures, the
larger ones a body and a collider, and every body bone a hinge to its parent and a limb
constraint for when it is thrown off. Beneath it stands a hidden copy of the same bones that the
rider's animator poses; the rider's bones are blended toward that copy. Only the pictures and a
prop differ between the riders.
"""

import json
import math

FOLDER = "minigames/escape_ride/riders"

# name, parent, local position, local angle, length along the bone's x (0 for a round bone),
# thickness, draw order; and whether the bone is solid.
BONES = [
    ("spine", None, (0, 0), 90, 0.62, 0.34, 10, True),
    ("head", "spine", (0.72, -0.04), -90, 0, 0.5, 14, True),
    ("hair1", "head", (-0.17, 0.1), 160, 0.12, 0.1, 13, False),
    ("hair2", "hair1", (0.12, 0), 15, 0.12, 0.09, 13, False),
    ("hair3", "hair2", (0.12, 0), 15, 0.12, 0.08, 13, False),
    ("tail1", "spine", (0.56, 0.08), 100, 0.16, 0.1, 9, False),
    ("tail2", "tail1", (0.16, 0), 10, 0.16, 0.09, 9, False),
    ("tail3", "tail2", (0.16, 0), 10, 0.16, 0.08, 9, False),
    ("jacket1", "spine", (0.1, 0.14), 160, 0.14, 0.16, 8, False),
    ("jacket2", "jacket1", (0.14, 0), 10, 0.14, 0.14, 8, False),
    ("upperLegL", "spine", (0.02, 0), -80, 0.34, 0.16, 5, True),
    ("lowerLegL", "upperLegL", (0.34, 0), -90, 0.32, 0.14, 4, True),
    ("footL", "lowerLegL", (0.32, 0), 90, 0.16, 0.1, 4, True),
    ("upperLegR", "spine", (0.02, 0), -80, 0.34, 0.16, 12, True),
    ("lowerLegR", "upperLegR", (0.34, 0), -90, 0.32, 0.14, 12, True),
    ("footR", "lowerLegR", (0.32, 0), 90, 0.16, 0.1, 12, True),
    ("upperArmL", "spine", (0.54, 0.02), -130, 0.34, 0.12, 3, True),
    ("lowerArmL", "upperArmL", (0.34, 0), 60, 0.32, 0.1, 2, True),
    ("handL", "lowerArmL", (0.32, 0), 0, 0, 0.13, 2, True),
    ("upperArmR", "spine", (0.54, 0.02), -130, 0.34, 0.12, 16, True),
    ("lowerArmR", "upperArmR", (0.34, 0), 60, 0.32, 0.1, 17, True),
    ("handR", "lowerArmR", (0.32, 0), 0, 0, 0.13, 17, True),
]
# How far each solid bone may bend from its rest angle on its parent, in degrees.
LIMITS = {"spine": 0, "head": 35, "upperLegL": 80, "lowerLegL": 80, "footL": 30, "upperLegR": 80,
          "lowerLegR": 80, "footR": 30, "upperArmL": 100, "lowerArmL": 90, "handL": 30,
          "upperArmR": 100, "lowerArmR": 90, "handR": 30}
# name, end bone, which way the middle joint gives.
SOLVERS = [("armR", "handR", "Right"), ("armL", "handL", "Right"), ("legR", "footR", "Left"),
           ("legL", "footL", "Left"), ("tail", "tail3", "AsPosed"), ("jacket", "jacketTip", "AsPosed"),
           ("hair", "hair3", "AsPosed")]
# Solvers whose targets sway with the spine.
SWAYING = {"tail": 0.1, "jacket": 0.05, "hair": 0.06}
# Where the seated rider's hands and feet hold on, about the bike's anchors.
OFFSETS = {"rightHandTargetOffset": [0.02, 0, 0], "leftHandTargetOffset": [-0.04, 0.02, 0],
           "rightFootTargetOffset": [0.02, 0, 0], "leftFootTargetOffset": [-0.04, 0.02, 0]}

RIDERS = {
    "vello": {"name": "Agent Vello", "skin": "#F6C9A0", "hair": "#33305A", "coat": "#6C63D9",
              "trim": "#FFC933", "legs": "#33305A", "scarf": "#E5484D", "prop": "📡"},
    "torvin": {"name": "Mr Torvin", "skin": "#D9A07A", "hair": "#F4F1EA", "coat": "#7BCB5C",
               "trim": "#FFF8E7", "legs": "#5A4A3A", "scarf": "#FF8A3D", "prop": "🔧"},
}
INK = "#33305A"


def colour_of(look, bone):
    if bone.startswith("hair"):
        return look["hair"]
    if bone.startswith("tail"):
        return look["scarf"]
    if bone.startswith("jacket") or bone.startswith("upperArm") or bone == "spine":
        return look["coat"]
    if "Leg" in bone:
        return look["legs"]
    if bone.startswith("foot"):
        return INK
    return look["skin"]


def limb_svg(colour):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 40" width="128" height="52">'
            f'<rect x="3" y="3" width="94" height="34" rx="17" fill="{colour}" stroke="{INK}" '
            f'stroke-width="5"/></svg>\n')


def round_svg(colour):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="96" height="96">'
            f'<circle cx="50" cy="50" r="45" fill="{colour}" stroke="{INK}" stroke-width="7"/></svg>\n')


def torso_svg(look):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 180 100" width="230" height="128">'
            f'<rect x="4" y="6" width="172" height="88" rx="40" fill="{look["coat"]}" stroke="{INK}" '
            f'stroke-width="6"/><path d="M20 50 L160 50" stroke="{look["trim"]}" stroke-width="10" '
            f'stroke-linecap="round"/><circle cx="120" cy="32" r="8" fill="{look["trim"]}"/></svg>\n')


def head_svg(look):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="128" height="128">'
            f'<circle cx="50" cy="52" r="44" fill="{look["skin"]}" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M8 44 Q12 6 50 6 Q88 6 92 40 Q70 26 40 30 Q20 32 8 44 Z" fill="{look["hair"]}" '
            f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
            f'<circle cx="86" cy="58" r="7" fill="#FF9E9E"/></svg>\n')


def eyes_svg(closed):
    if closed:
        return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 30" width="60" height="30">'
                f'<path d="M8 16 Q18 24 28 16 M34 16 Q44 24 54 16" fill="none" stroke="{INK}" '
                'stroke-width="5" stroke-linecap="round"/></svg>\n')
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 60 30" width="60" height="30">'
            f'<circle cx="18" cy="15" r="9" fill="white" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="44" cy="15" r="9" fill="white" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="21" cy="15" r="5" fill="{INK}"/><circle cx="47" cy="15" r="5" fill="{INK}"/>'
            '</svg>\n')


MOUTH_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" width="40" height="20">'
             f'<path d="M6 6 Q20 20 34 6" fill="none" stroke="{INK}" stroke-width="5" '
             'stroke-linecap="round"/></svg>\n')


def art(key, name):
    return f"{FOLDER}/art/{key}_{name}"


def picture(key, bone, length, thickness, order):
    """The sprite of a bone, lying along its x from its pivot."""
    if bone == "spine":
        sprite, size, at = art(key, "torso"), [length + 0.04, thickness], [length / 2, 0, 0]
    elif bone == "head":
        sprite, size, at = art(key, "head"), [thickness, thickness], [0, 0.02, 0]
    elif length == 0:
        sprite, size, at = art(key, "round_" + bone), [thickness, thickness], [0, 0, 0]
    else:
        sprite, size, at = art(key, "limb_" + bone), [length + thickness, thickness], [length / 2, 0, 0]
    return {"name": "Picture", "position": at,
            "components": {"SpriteRenderer": {"sprite": sprite, "size": size, "sortingOrder": order}}}


def bone_tree(key, solid, extras):
    """The bones as nested children; `solid` adds bodies and joints, `extras` adds per bone."""
    nodes = {}
    roots = []
    for name, parent, position, angle, length, thickness, order, is_solid in BONES:
        node = {"name": name, "position": [position[0], position[1], 0], "rotation": [0, 0, angle],
                "children": []}
        if key:
            node["children"].append(picture(key, name, length, thickness, order))
        if solid and is_solid:
            node["tag"] = "Character"
            body = {"Body2D": {"bodyType": "Kinematic", "mass": 0.6 if name == "spine" else 0.2,
                               "angularDrag": 0.5}}
            if length == 0:
                body["CircleCollider2D"] = {"radius": thickness / 2}
            else:
                body["CapsuleCollider2D"] = {"size": [length + thickness * 0.6, thickness],
                                             "offset": [length / 2, 0], "isHorizontal": True}
            if name in ("spine", "head"):
                body["Dudu.Gorvane.EscapeQuelmont.CharacterBodyDamage"] = {}
            node["components"] = body
        node["children"] += extras.get(name, [])
        nodes[name] = node
        if parent:
            nodes[parent]["children"].append(node)
        else:
            roots.append(node)
    return roots[0], nodes


def paths():
    """Each bone's path below the rider's root."""
    found = {}
    for name, parent, *_ in BONES:
        found[name] = f"{found[parent]}/{name}" if parent else f"./{name}"
    return found


def rider(key, look):
    where = paths()
    solid = {name for name, *rest in BONES if rest[-1]}
    eyes = [
        {"name": "Eyes", "position": [0.1, 0.04, 0],
         "components": {"SpriteRenderer": {"sprite": art(key, "eyes"), "size": [0.24, 0.12], "sortingOrder": 15}}},
        {"name": "Blink", "position": [0.1, 0.04, 0], "active": False,
         "components": {"SpriteRenderer": {"sprite": art(key, "eyes_closed"), "size": [0.24, 0.12], "sortingOrder": 15}}},
        {"name": "Mouth", "position": [0.12, -0.11, 0],
         "components": {"SpriteRenderer": {"sprite": art(key, "mouth"), "size": [0.12, 0.06], "sortingOrder": 15}}},
    ]
    prop = [{"name": "Prop", "position": [0.06, 0.04, 0], "active": False,
             "components": {"SpriteRenderer": {"sprite": "emoji:" + look["prop"], "size": [0.26, 0.26], "sortingOrder": 18}}}]
    tip = [{"name": "jacketTip", "position": [0.14, 0, 0]}]
    # The swaying targets ride on the spine; each settles on a rest marker beside it.
    sway = []
    for solver, offset in SWAYING.items():
        sway.append({"name": f"Target {solver}", "components": {
            "Dudu.Gorvane.EscapeQuelmont.CharacterLimbSolverVelocityEffect": {
                "anchorTransform": ".", "resetTransform": f"../Rest {solver}",
                "referenceTransform": "..", "offsetDistance": offset, "direction": [0, 1, 0]}}})
        sway.append({"name": f"Rest {solver}"})
    extras = {"head": eyes, "handR": prop, "jacket2": tip, "spine": sway}
    spine, nodes = bone_tree(key, True, extras)
    # Hinges hold each solid bone to its parent; constraints keep a thrown rider's joints in reach.
    for name, parent, position, angle, length, thickness, order, is_solid in BONES:
        node = nodes[name]
        if not is_solid:
            continue
        components = node["components"]
        if parent:
            components["HingeJoint2D"] = {"connectedBody": "..", "useLimits": True,
                                          "limits": [-LIMITS[name], LIMITS[name]]}
            components["Dudu.Gorvane.EscapeQuelmont.CharacterLimbConstraint"] = {
                "options": 3, "priority": depth(name), "relativeTransform": "..",
                "currentRigidBody": ".", "minAngle": angle - LIMITS[name],
                "maxAngle": angle + LIMITS[name], "localPosition": [position[0], position[1], 0],
                "localAngle": angle}
    # Where the sway targets start: at their chains' ends as they rest.
    ends = rest_points()
    for item in sway:
        if item["name"].startswith(("Target", "Rest")):
            solver = item["name"].split(" ")[1]
            end = {"tail": "tail3", "jacket": "jacketTip", "hair": "hair3"}[solver]
            item["position"] = list(spine_local(ends[end])) + [0]

    targets = [{"name": f"Target {name}"} for name, *_ in SOLVERS if name not in SWAYING]
    solver_objects = [{"name": f"IK {name}", "components": {"LimbSolver": {
        "end": f"../{where_of(where, end)}", "target": "." + target_path(name), "bend": bend}}}
        for name, end, bend in SOLVERS]
    hidden, hidden_nodes = bone_tree(None, False, {"jacket2": [{"name": "jacketTip", "position": [0.14, 0, 0]}]})
    hidden_targets = [{"name": name, "position": list(rest_points()[end]) + [0]}
                      for name, end, _ in SOLVERS if name not in SWAYING]
    pose = {
        "name": "Pose",
        "components": {
            "Animator": {"graph": f"{FOLDER}/rider"},
            "Dudu.Gorvane.EscapeQuelmont.CharacterAnimatorBlender": {
                "character": "..", "currentAnimator": ".",
                "boneTransforms": [where[name] for name, *_ in BONES],
                "ikLimbSolvers": [{"name": name, "target": f"./Targets/{name}"}
                                  for name, *_ in SOLVERS if name not in SWAYING]}},
        "children": [hidden, {"name": "Targets", "children": hidden_targets}],
    }
    body_paths = [where[name] for name in where if name in solid]
    return {
        "name": look["name"],
        "components": {
            "Dudu.Gorvane.EscapeQuelmont.Character": dict({
                "ImpactMessageTemplates": [f"{FOLDER}/impact_bang", f"{FOLDER}/impact_ouch"],
                "SawDamageMessageTemplate": f"{FOLDER}/impact_zap",
                "TrickEffectTemplate": f"{FOLDER}/trick_sparkles",
                "vehicleAttachLocalPosition": [0, 0.3, 0],
                "rigidBodies": body_paths,
                "spineRigidBody": where["spine"],
                "boneTransforms": [where[name] for name, *_ in BONES],
                "limbJoints": [{"name": name, "joint2D": where[name]} for name, parent, *rest in BONES
                               if rest[-1] and parent],
                "limbSolvers": [{"name": name, "solver": f"./IK {name}", "target": target_path(name)}
                                for name, *_ in SOLVERS],
                "poseAnimation": ".",
                "eyes": ".",
                "inHandObjects": [f"{where['handR']}/Prop"],
                "mouthObject": f"{where['head']}/Mouth",
                "ikManager": ".",
                "sortingGroup": ".",
                "defaultMaterial": "sprite",
                "highlightMaterial": "minigames/escape_ride/bike/highlight",
            }, **OFFSETS),
            "Dudu.Gorvane.EscapeQuelmont.CharacterPoseAnimation": {"character": ".", "animatorBlender": "./Pose"},
            "Dudu.Gorvane.EscapeQuelmont.CharacterEyes": {
                "blinkEyeObject": f"{where['head']}/Blink", "eyesObject": f"{where['head']}/Eyes"},
            "LimbRig": {"solvers": [f"./IK {name}" for name, *_ in SOLVERS], "weight": 0},
            "SortingGroup": {"sortingOrder": 6},
        },
        "children": [spine, pose] + targets + solver_objects,
    }


def depth(name):
    parents = {bone: parent for bone, parent, *_ in BONES}
    count = 0
    while parents.get(name):
        name = parents[name]
        count += 1
    return count


def where_of(where, end):
    return where[end][2:] if end in where else where["jacket2"][2:] + "/jacketTip"


def target_path(name):
    return f"./spine/Target {name}" if name in SWAYING else f"./Target {name}"


def rest_points():
    """Each bone's rest position in the rider's space, and the jacket's tip."""
    frames = {}
    for name, parent, position, angle, *_ in BONES:
        if parent:
            px, py, pa = frames[parent]
            rad = math.radians(pa)
            x = px + position[0] * math.cos(rad) - position[1] * math.sin(rad)
            y = py + position[0] * math.sin(rad) + position[1] * math.cos(rad)
            frames[name] = (x, y, pa + angle)
        else:
            frames[name] = (position[0], position[1], angle)
    jx, jy, ja = frames["jacket2"]
    frames["jacketTip"] = (jx + 0.14 * math.cos(math.radians(ja)), jy + 0.14 * math.sin(math.radians(ja)), ja)
    return {name: (round(x, 4), round(y, 4)) for name, (x, y, _) in frames.items()}


def spine_local(point):
    """A point of the rider's space in the spine's, which stands at the origin turned by 90."""
    x, y = point
    return (round(y, 4), round(-x, 4))


def svgs(key, look):
    yield art(key, "torso") + ".svg", torso_svg(look)
    yield art(key, "head") + ".svg", head_svg(look)
    yield art(key, "eyes") + ".svg", eyes_svg(False)
    yield art(key, "eyes_closed") + ".svg", eyes_svg(True)
    yield art(key, "mouth") + ".svg", MOUTH_SVG
    for name, parent, position, angle, length, thickness, order, solid in BONES:
        if name in ("spine", "head"):
            continue
        if length == 0:
            yield art(key, "round_" + name) + ".svg", round_svg(colour_of(look, name))
        else:
            yield art(key, "limb_" + name) + ".svg", limb_svg(colour_of(look, name))


def generate(root):
    for key, look in RIDERS.items():
        template = rider(key, look)
        yield f"{FOLDER}/{key}.template.yaml", json.dumps(template, indent=1, ensure_ascii=False) + "\n"
        yield from svgs(key, look)
