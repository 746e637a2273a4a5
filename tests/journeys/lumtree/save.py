"""Reads a player's save file, `Saves/profileData.vyxsf` in the data folder: one MS-NRBF stream of a
save's name and its map of keys to values, as the game writes it. Maps become dicts, lists lists."""

import struct

# The records of the stream, by their first byte.
HEADER, CLASS_WITH_ID, SYSTEM_CLASS, CLASS, STRING, ARRAY = 0, 1, 4, 5, 6, 7
PRIMITIVE, REFERENCE, NULL, END, LIBRARY = 8, 9, 10, 11, 12
NULLS_256, NULLS, PRIMITIVE_ARRAY, OBJECT_ARRAY = 13, 14, 15, 16
# How each member of a class is written: a bare primitive, or a record.
MEMBER_PRIMITIVE, MEMBER_SYSTEM_CLASS, MEMBER_CLASS, MEMBER_PRIMITIVE_ARRAY = 0, 3, 4, 7
PRIMITIVES = {1: "?", 2: "B", 6: "d", 7: "h", 8: "i", 9: "q", 10: "b", 11: "f", 12: "q", 13: "q",
              14: "H", 15: "I", 16: "Q"}
CHARACTER, DECIMAL, TEXT = 3, 5, 18


class _Null:
    """So many nulls in a row of an array."""

    def __init__(self, count):
        self.count = count


class _Reference:
    def __init__(self, id_):
        self.id = id_


class _Reader:
    def __init__(self, data):
        self.data, self.at = data, 0
        self.objects, self.layouts = {}, {}

    def take(self, form):
        values = struct.unpack_from("<" + form, self.data, self.at)
        self.at += struct.calcsize("<" + form)
        return values[0] if len(values) == 1 else values

    def text(self):
        length, shift = 0, 0
        while True:
            byte = self.take("B")
            length |= (byte & 0x7F) << shift
            shift += 7
            if byte < 0x80:
                break
        self.at += length
        return self.data[self.at - length:self.at].decode("utf-8")

    def primitive(self, kind):
        if kind in (DECIMAL, TEXT):
            return self.text()
        if kind == CHARACTER:
            return self.take("B")
        return self.take(PRIMITIVES[kind])

    def layout(self, with_library):
        name, count = self.text(), self.take("i")
        names = [self.text() for _ in range(count)]
        kinds = [self.take("B") for _ in range(count)]
        extra = []
        for kind in kinds:
            if kind in (MEMBER_PRIMITIVE, MEMBER_PRIMITIVE_ARRAY):
                extra.append(self.take("B"))
            elif kind == MEMBER_SYSTEM_CLASS:
                extra.append(self.text())
            elif kind == MEMBER_CLASS:
                extra.append((self.text(), self.take("i")))
            else:
                extra.append(None)
        if with_library:
            self.take("i")
        return name, list(zip(names, kinds, extra))

    def members(self, id_, layout):
        values = {}
        for name, kind, extra in layout[1]:
            values[name] = self.primitive(extra) if kind == MEMBER_PRIMITIVE else self.record()
        self.objects[id_] = values
        return values

    def items(self, count):
        items = []
        while len(items) < count:
            item = self.record()
            items.extend([None] * item.count if isinstance(item, _Null) else [item])
        return items

    def record(self):
        kind = self.take("B")
        if kind == HEADER:
            self.take("4i")
            return self.record()
        if kind == LIBRARY:
            self.take("i")
            self.text()
            return self.record()
        if kind in (CLASS, SYSTEM_CLASS):
            id_ = self.take("i")
            self.layouts[id_] = self.layout(kind == CLASS)
            return self.members(id_, self.layouts[id_])
        if kind == CLASS_WITH_ID:
            id_, known = self.take("2i")
            self.layouts[id_] = self.layouts[known]
            return self.members(id_, self.layouts[id_])
        if kind == STRING:
            id_ = self.take("i")
            self.objects[id_] = self.text()
            return self.objects[id_]
        if kind == PRIMITIVE:
            return self.primitive(self.take("B"))
        if kind == REFERENCE:
            return _Reference(self.take("i"))
        if kind == NULL:
            return None
        if kind == NULLS_256:
            return _Null(self.take("B"))
        if kind == NULLS:
            return _Null(self.take("i"))
        if kind == PRIMITIVE_ARRAY:
            id_, count, element = self.take("2iB")
            self.objects[id_] = [self.primitive(element) for _ in range(count)]
            return self.objects[id_]
        if kind == OBJECT_ARRAY:
            id_, count = self.take("2i")
            self.objects[id_] = self.items(count)
            return self.objects[id_]
        if kind == ARRAY:
            id_, _, rank = self.take("iBi")
            count = 1
            for _ in range(rank):
                count *= self.take("i")
            element = self.take("B")
            if element in (MEMBER_PRIMITIVE, MEMBER_PRIMITIVE_ARRAY):
                self.take("B")
            elif element == MEMBER_SYSTEM_CLASS:
                self.text()
            elif element == MEMBER_CLASS:
                self.text()
                self.take("i")
            self.objects[id_] = self.items(count)
            return self.objects[id_]
        if kind == END:
            return END
        raise ValueError(f"no record of kind {kind} at byte {self.at - 1}")

    def resolve(self, value, seen=()):
        if isinstance(value, _Reference):
            if value.id in seen:
                raise ValueError("the save holds itself")
            return self.resolve(self.objects[value.id], (*seen, value.id))
        if isinstance(value, list):
            return [self.resolve(item, seen) for item in value]
        if isinstance(value, dict):
            if "KeyValuePairs" in value:
                pairs = self.resolve(value["KeyValuePairs"], seen) or []
                return {pair["key"]: pair["value"] for pair in pairs}
            return {name: self.resolve(item, seen) for name, item in value.items()}
        return value


def read(path):
    """The save's map of keys to values."""
    reader = _Reader(path.read_bytes())
    root = reader.record()
    while reader.record() != END:
        pass
    return reader.resolve(root)["m_saveData"]
