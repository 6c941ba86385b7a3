#!/usr/bin/env python3
"""Prints what a Windows program file says about itself, one "name: value" line a fact, for
tools/installer-test.sh to hold against what a release must be:

    python3 tools/pe-facts.py FILE

  characteristics: ...        the file header's flags (RELOCS_STRIPPED, ...)
  dll-characteristics: ...    the optional header's (HIGH_ENTROPY_VA, DYNAMIC_BASE, NX_COMPAT, ...)
  base-relocations: N         bytes of relocation data: without any the loader cannot move
                              the program, whatever DYNAMIC_BASE says
  timestamp: N                the link time in the file header (0 when none was written)
  stack-protector-calls: N    calls to the stack protector's failure routine from the code
  version.fixed: A.B.C.D A.B.C.D          the version record's file and product versions
  version.LLLLCCCC.KEY: VALUE             its texts, per language and code page
  manifest.supportedOS: {GUID}            the embedded manifest's settings, when there is one
  manifest.longPathAware / .activeCodePage / .requestedExecutionLevel: VALUE

The file is read as data: nothing in it is run.
"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

FILE_FLAGS = {0x0001: "RELOCS_STRIPPED", 0x0002: "EXECUTABLE_IMAGE", 0x0020: "LARGE_ADDRESS_AWARE",
              0x2000: "DLL"}
DLL_FLAGS = {0x0020: "HIGH_ENTROPY_VA", 0x0040: "DYNAMIC_BASE", 0x0080: "FORCE_INTEGRITY",
             0x0100: "NX_COMPAT", 0x0200: "NO_ISOLATION", 0x0400: "NO_SEH", 0x1000: "APPCONTAINER",
             0x4000: "GUARD_CF", 0x8000: "TERMINAL_SERVER_AWARE"}
RT_VERSION = 16
RT_MANIFEST = 24
# The text libssp's __stack_chk_fail hands to its report: the routine is found by it, as a
# release's symbols are stripped.
STACK_SMASHING = b"*** stack smashing detected ***"


class Image:
    def __init__(self, data):
        self.data = data
        header = struct.unpack_from("<I", data, 0x3C)[0]
        if data[header:header + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        (_, sections, self.timestamp, _, _, optional_size,
         self.characteristics) = struct.unpack_from("<HHIIIHH", data, header + 4)
        optional = header + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        if magic not in (0x10B, 0x20B):
            raise ValueError("not a 32-bit or 64-bit program")
        # The 64-bit header's stack and heap sizes take 8 bytes each: what follows them is
        # 16 bytes further on.
        wide = 16 if magic == 0x20B else 0
        self.dll_characteristics = struct.unpack_from("<H", data, optional + 70)[0]
        directory_count = struct.unpack_from("<I", data, optional + 92 + wide)[0]
        self.directories = [struct.unpack_from("<II", data, optional + 96 + wide + 8 * i)
                            for i in range(directory_count)]
        self.sections = []
        for i in range(sections):
            entry = optional + optional_size + 40 * i
            (virtual_size, rva, raw_size, raw_offset) = struct.unpack_from("<IIII", data, entry + 8)
            flags = struct.unpack_from("<I", data, entry + 36)[0]
            self.sections.append((rva, max(virtual_size, raw_size), raw_offset, raw_size, flags))

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def offset(self, rva):
        for start, size, raw_offset, raw_size, _ in self.sections:
            if start <= rva < start + size and rva - start < raw_size:
                return raw_offset + rva - start
        raise ValueError(f"address {rva:#x} is in no section's data")

    def code(self):
        """(rva, bytes) of each executable section."""
        for start, _, raw_offset, raw_size, flags in self.sections:
            if flags & 0x20000000:
                yield start, self.data[raw_offset:raw_offset + raw_size]

    def rva_of_offset(self, offset):
        for start, _, raw_offset, raw_size, _ in self.sections:
            if raw_offset <= offset < raw_offset + raw_size:
                return start + offset - raw_offset
        return None


def flag_names(value, names):
    return " ".join(name for bit, name in sorted(names.items()) if value & bit)


def function_start(image, rva):
    """The start of the function holding rva, from the exception table every x64 function
    with a frame has."""
    table_rva, table_size = image.directory(3)
    if not table_size:
        return None
    table = image.offset(table_rva)
    for i in range(table_size // 12):
        begin, end, _ = struct.unpack_from("<III", image.data, table + 12 * i)
        if begin <= rva < end:
            return begin
    return None


def stack_protector_calls(image):
    """How many places call the routine that reports a smashed stack: one in each function the
    compiler guarded (and one in libssp itself)."""
    at = image.data.find(STACK_SMASHING)
    message = image.rva_of_offset(at) if at >= 0 else None
    if message is None:
        return 0
    # lea REG, [rip + disp32] of the message, inside the failure routine.
    routine = None
    for start, code in image.code():
        for i in range(len(code) - 7):
            if code[i] in (0x48, 0x4C) and code[i + 1] == 0x8D and code[i + 2] & 0xC7 == 0x05:
                displacement = struct.unpack_from("<i", code, i + 3)[0]
                if start + i + 7 + displacement == message:
                    routine = function_start(image, start + i)
                    break
        if routine is not None:
            break
    if routine is None:
        return 0
    calls = 0
    for start, code in image.code():
        for i in range(len(code) - 5):
            if code[i] == 0xE8 and start + i + 5 + struct.unpack_from("<i", code, i + 1)[0] == routine:
                calls += 1
    return calls


def resources(image, wanted_type):
    """The data of every resource of the type, any name and language."""
    root_rva, size = image.directory(2)
    if not size:
        return []
    root = image.offset(root_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", image.data, directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", image.data, directory + 16 + 8 * i)
            yield name, target

    found = []
    for type_id, names in entries(root):
        if type_id != wanted_type or not names & 0x80000000:
            continue
        for _, languages in entries(root + (names & 0x7FFFFFFF)):
            for _, leaf in entries(root + (languages & 0x7FFFFFFF)):
                data_rva, data_size = struct.unpack_from("<II", image.data, root + leaf)
                start = image.offset(data_rva)
                found.append(image.data[start:start + data_size])
    return found


def version_facts(block):
    """The fixed versions and the texts of a VS_VERSIONINFO block."""
    facts = []

    def align(position):
        return (position + 3) & ~3

    def node(position):
        length, value_length, kind = struct.unpack_from("<HHH", block, position)
        key_end = block.index(b"\0\0", position + 6)
        while (key_end - position) % 2:
            key_end = block.index(b"\0\0", key_end + 1)
        key = block[position + 6:key_end].decode("utf-16-le")
        value = align(key_end + 2)
        return length, value_length, kind, key, value

    def children(start, end):
        position = align(start)
        while position < end:
            length = struct.unpack_from("<H", block, position)[0]
            if length == 0:
                break
            yield position
            position = align(position + length)

    length, value_length, _, key, value = node(0)
    if key != "VS_VERSION_INFO":
        return facts
    if value_length >= 52:
        ms_file, ls_file, ms_product, ls_product = struct.unpack_from("<IIII", block, value + 8)
        quad = lambda ms, ls: f"{ms >> 16}.{ms & 0xFFFF}.{ls >> 16}.{ls & 0xFFFF}"
        facts.append(("version.fixed", f"{quad(ms_file, ls_file)} {quad(ms_product, ls_product)}"))
    for child in children(value + value_length, length):
        child_length, _, _, child_key, child_value = node(child)
        if child_key != "StringFileInfo":
            continue
        for table in children(child_value, child + child_length):
            table_length, _, _, language, strings = node(table)
            for string in children(strings, table + table_length):
                _, text_length, _, name, text = node(string)
                # The length counts characters, with the closing zero.
                content = block[text:text + 2 * text_length].decode("utf-16-le").rstrip("\0")
                facts.append((f"version.{language.lower()}.{name}", content))
    return facts


def manifest_facts(text):
    facts = []
    root = ElementTree.fromstring(text)
    for element in root.iter():
        tag = element.tag.rsplit("}", 1)[-1]
        if tag == "supportedOS":
            facts.append(("manifest.supportedOS", element.get("Id", "")))
        elif tag == "requestedExecutionLevel":
            facts.append(("manifest.requestedExecutionLevel", element.get("level", "")))
        elif tag in ("longPathAware", "activeCodePage", "dpiAware", "dpiAwareness"):
            facts.append((f"manifest.{tag}", (element.text or "").strip()))
    return facts


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], "rb") as file:
        image = Image(file.read())
    facts = [
        ("characteristics", flag_names(image.characteristics, FILE_FLAGS)),
        ("dll-characteristics", flag_names(image.dll_characteristics, DLL_FLAGS)),
        ("base-relocations", str(image.directory(5)[1])),
        ("timestamp", str(image.timestamp)),
        ("stack-protector-calls", str(stack_protector_calls(image))),
    ]
    for block in resources(image, RT_VERSION):
        facts += version_facts(block)
    for manifest in resources(image, RT_MANIFEST):
        facts += manifest_facts(manifest)
    for name, value in facts:
        print(f"{name}: {value}")


if __name__ == "__main__":
    main()
