"""Turns each content/**/*.story script into a chapter file, and writes the list of speakers.

The script's form is described in docs/content/minigames.md.
"""

import json
import re
import shlex

FOLDER = "RudoZadaVarod/storys"
SPEAKERS = ["Narrator", "Mr. Quellan", "Vessa", "Morvik 101", "Mr. Tarvish", "Dr. Quincel",
            "Mr. Brellock", "Maelis", "Chief", "Delpha Rooke", "Tamsen", "Pellastro",
            "Trap Pellastro", "Dr. Gribble", "Professor Wendel", "Jovette Arndell", "Tavina Merlowe"]
VOCABULARIES = {"events": "events", "conditions": "conditions", "extras": "extraCharacters"}
TONES = ["default", "impact", "softly", "scared"]
SEQUENCES = ["before", "after"]
ENTRY, CONVERSATION, EXIT = 1, 2, 3


class ScriptError(Exception):
    pass


class Chapter:
    """A chapter under construction; `read` takes its script line by line."""

    def __init__(self):
        self.data = {"defaultEntryNodeId": 0, "nodes": [], "dialogueFormats": [{"id": 0, "name": "Default"}],
                     **{key: [] for key in VOCABULARIES.values()}}
        self.line_count = 0
        self.latest = None
        self.links = []

    def read(self, line, number):
        text = line.strip()
        if line[0].isspace():
            self.add_detail(*shlex.split(text))
        elif match := re.fullmatch(r"chapter (\d+) *(.*)", text):
            self.data.update(id=int(match[1]), name=match[2])
        elif match := re.fullmatch(rf"({'|'.join(VOCABULARIES)}): (.*)", text):
            for name, value in (entry.rsplit(maxsplit=1) for entry in match[2].split(",")):
                self.data[VOCABULARIES[match[1]]].append({"id": int(value), "name": name.strip()})
        elif text.startswith("=="):
            self.add_node(text.strip("= "))
        elif match := re.fullmatch(r"(?:\* (.*?) *)?-> *(.+)", text):
            self.add_option(match[1] or "", match[2], number)
        elif match := re.fullmatch(r"(.+?)([:?]) (.+)", text):
            self.add_line(match[1], match[3], is_question=match[2] == "?")
        else:
            raise ScriptError("expected a node, a line, a question or an option")

    @property
    def node(self):
        if not self.data["nodes"]:
            raise ScriptError("start a node first, with '== Name'")
        return self.data["nodes"][-1]

    def number_of(self, vocabulary, name):
        for entry in self.data[VOCABULARIES[vocabulary]]:
            if entry["name"] == name:
                return entry["id"]
        raise ScriptError(f"'{name}' is not among the {vocabulary}")

    def find_node(self, name):
        return next((node for node in self.data["nodes"] if node["name"].lower() == name.lower()), None)

    def new_text(self, text, **fields):
        self.line_count += 1
        self.latest = {"id": self.line_count, "text": text, **fields}
        return self.latest

    def add_node(self, name):
        if self.find_node(name):
            raise ScriptError(f"there is a node '{name}' already")
        self.latest = {"id": len(self.data["nodes"]), "name": name, "type": EXIT, "dialogue": []}
        self.data["nodes"].append(self.latest)

    def add_line(self, speaker, text, is_question):
        is_extra = speaker not in SPEAKERS
        character = self.number_of("extras", speaker) if is_extra else SPEAKERS.index(speaker)
        if "decision" in self.node:
            raise ScriptError("a node's question and options come last")
        line = self.new_text(text, character=character, isSecondary=is_extra)
        if is_question:
            self.node["decision"] = {"dialogue": line, "options": [], "isSelectionAlwaysRequired": True}
        else:
            self.node["dialogue"].append(line)

    def add_option(self, text, target, number):
        if "decision" not in self.node:
            self.node["decision"] = {"dialogue": self.new_text("", character=0), "options": []}
        self.node["type"] = ENTRY
        self.node["decision"]["options"].append(self.new_text(text))
        self.links.append((self.latest, target, number))

    def add_detail(self, keyword, value, *rest):
        if self.latest is None:
            raise ScriptError("there is nothing above for this to belong to")
        if keyword in SEQUENCES:
            event = {"type": self.number_of("events", value), "sequence": SEQUENCES.index(keyword)}
            for key, argument in (word.split("=", 1) for word in rest):
                event[key] = {"id": int, "value": float, "label": str}[key](argument)
            self.latest.setdefault("events", []).append(event)
        elif keyword == "if":
            condition = {"id": self.number_of("conditions", value), "value": int(rest[-1]) if rest else 1}
            self.latest.setdefault("conditions", []).append(condition)
        elif keyword == "tone":
            self.latest["tone"] = TONES.index(value)
        elif keyword == "delay":
            self.latest["startDelay"] = float(value)
        elif keyword == "format" and self.latest is self.node.get("decision", {}).get("dialogue"):
            self.node["decision"]["format"] = int(value)
        elif keyword in ("expression", "format"):
            self.latest[keyword] = int(value)
        else:
            raise ScriptError(f"'{keyword}' means nothing here")

    def link(self, option, name):
        target = self.find_node(name)
        if not target:
            raise ScriptError(f"there is no node '{name}'")
        option["connection"] = {"id": target["id"]}
        if target["type"] == ENTRY and target["id"] != self.data["defaultEntryNodeId"]:
            target["type"] = CONVERSATION


def compile_script(script, file_name):
    """The chapter record of a script. A fault ends the build, with its file and line."""
    chapter = Chapter()
    number = 0
    try:
        for number, line in enumerate(script.splitlines(), 1):
            line = re.sub(r"(^|\s)#(\s.*|$)", "", line)
            if line.strip():
                chapter.read(line, number)
        if "id" not in chapter.data:
            raise ScriptError("the line 'chapter NUMBER Name' is missing")
        if any("decision" in node and node["type"] == EXIT for node in chapter.data["nodes"]):
            raise ScriptError("a question has no options")
        for option, target, number in chapter.links:
            chapter.link(option, target)
    except ScriptError as fault:
        raise SystemExit(f"{file_name}:{number}: {fault}")
    except (ValueError, KeyError, TypeError) as fault:
        raise SystemExit(f"{file_name}:{number}: cannot read this line ({fault})")
    return chapter.data


def generate(root):
    speakers = [{"id": number, "name": name} for number, name in enumerate(SPEAKERS)]
    yield f"{FOLDER}/speakers.json", json.dumps({"characters": speakers}, indent=1)
    sources = {}
    for file in sorted((root / "content").rglob("*.story")):
        chapter = compile_script(file.read_text(), file)
        if sources.setdefault(chapter["id"], file) != file:
            raise SystemExit(f"{file}: chapter {chapter['id']} is also in {sources[chapter['id']]}")
        yield f"{FOLDER}/story_{chapter['id']}.json", json.dumps(chapter, indent=1, ensure_ascii=False)
