#!/usr/bin/env python3
"""Checks what the engine reports against fontTools, an independent reader, on real fonts.

For every face of the Debian fonts of the build root's font packages (tools/packages.txt), the
engine's JSON dump (glyphary_engine_dump) is compared with values computed here from fontTools:
face count; name records (best string per name ID by platform/language priority, decoded from the
raw records: UTF-16BE for platform 0 and Windows encodings 0, 1 and 10, Mac Roman for Macintosh
Roman, trimmed); axes and named instances; code points (best Unicode map without U+0000,
surrogates and glyph 0) with their glyph ids; glyph names where FreeType has them (none for
CID-keyed CFF and post format 3); contour and point counts of sampled outlines (TrueType: glyf
coordinates; CFF: a point pen; +-1 point for coinciding end points); the feature set (every feature
any GSUB or GPOS language system references, without 'locl').

A missing font is a failure, never a skip. Exit code 0 when everything agrees.
"""
import argparse
import json
import struct
import subprocess
import sys
import unicodedata
from pathlib import Path

from fontTools.ttLib import TTCollection, TTFont
from fontTools.ttLib.standardGlyphOrder import standardGlyphOrder

# The font files each font package of tools/packages.txt installs (and that the engine must read).
PACKAGE_FONTS = {
    "fonts-dejavu-core": [
        "truetype/dejavu/DejaVuSans.ttf",
        "truetype/dejavu/DejaVuSans-Bold.ttf",
        "truetype/dejavu/DejaVuSansMono.ttf",
        "truetype/dejavu/DejaVuSansMono-Bold.ttf",
        "truetype/dejavu/DejaVuSansMono-Oblique.ttf",
        "truetype/dejavu/DejaVuSansMono-BoldOblique.ttf",
        "truetype/dejavu/DejaVuSerif.ttf",
        "truetype/dejavu/DejaVuSerif-Bold.ttf",
    ],
    "fonts-cantarell": ["opentype/cantarell/Cantarell-VF.otf"],
    "fonts-inter-variable": ["truetype/inter-vf/InterVariable.ttf", "truetype/inter-vf/InterVariable-Italic.ttf"],
    "fonts-adobe-sourcesans3": [
        "opentype/sourcesans3/SourceSans3-" + style + ".otf"
        for style in (
            "Black BlackIt Bold BoldIt ExtraLight ExtraLightIt It Light LightIt Medium MediumIt "
            "Regular Semibold SemiboldIt"
        ).split()
    ],
    "fonts-noto-cjk": ["opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Bold.ttc"],
    "fonts-noto-color-emoji": ["truetype/noto/NotoColorEmoji.ttf"],
    "fonts-wqy-zenhei": ["truetype/wqy/wqy-zenhei.ttc"],
    "fonts-vazirmatn-variable": ["truetype/vazirmatn/Vazirmatn[wght].ttf"],
}
FONT_ROOT = Path("/usr/share/fonts")
OUTLINE_SAMPLES = 48
MAX_FACES = 512

LABELS = [
    (0, "Copyright"),
    (1, "Family"),
    (2, "Subfamily"),
    (4, "Full Name"),
    (5, "Version"),
    (6, "PostScript Name"),
    (8, "Manufacturer"),
    (9, "Designer"),
    (11, "Vendor URL"),
    (13, "License"),
    (16, "Typographic Family"),
    (17, "Typographic Subfamily"),
]


# ---------------------------------------------------------------------------------------------
# Names


def qt_trim(text):
    """QString::trimmed: strips what QChar::isSpace calls white space."""

    def space(ch):
        o = ord(ch)
        if o < 0x80:
            return o == 0x20 or 0x09 <= o <= 0x0D
        return o in (0x85, 0xA0) or unicodedata.category(ch) in ("Zs", "Zl", "Zp")

    start, end = 0, len(text)
    while start < end and space(text[start]):
        start += 1
    while end > start and space(text[end - 1]):
        end -= 1
    return text[start:end]


def name_priority(rec):
    if rec.platformID == 3:
        return 4 if rec.langID == 0x0409 else 3
    if rec.platformID == 0:
        return 2
    if rec.platformID == 1:
        return 1
    return 0


def decode_name(rec):
    raw = rec.string if isinstance(rec.string, bytes) else rec.toBytes()
    if not raw:
        return ""
    if rec.platformID == 0 or (rec.platformID == 3 and rec.platEncID in (0, 1, 10)):
        even = raw[: len(raw) // 2 * 2]
        return qt_trim(even.decode("utf-16-be", errors="surrogatepass"))
    if rec.platformID == 1 and rec.platEncID == 0:
        return qt_trim("".join(chr(b) if b < 0x80 else bytes([b]).decode("mac_roman") for b in raw))
    return ""


def best_names(font):
    best = {}
    if "name" not in font:
        return best
    for rec in font["name"].names:
        prio = name_priority(rec)
        if prio == 0:
            continue
        text = decode_name(rec)
        if not text:
            continue
        if rec.nameID not in best or prio > best[rec.nameID][0]:
            best[rec.nameID] = (prio, text)
    return {k: v for k, (_, v) in best.items()}


def expected_name_records(best):
    return [[label, best[i]] for i, label in LABELS if best.get(i)]


# ---------------------------------------------------------------------------------------------
# Axes and instances


def expected_axes(font, best):
    if "fvar" not in font:
        return [], []
    axes = []
    for axis in font["fvar"].axes:
        name = best.get(axis.axisNameID, "") if axis.axisNameID not in (0, 0xFFFF) else ""
        lo, de, hi = axis.minValue, axis.defaultValue, axis.maxValue
        if hi < lo:
            lo, hi = hi, lo
        de = min(max(de, lo), hi)
        axes.append({"tag": axis.axisTag, "name": name or axis.axisTag, "min": lo, "default": de, "max": hi})
    instances = []
    for inst in font["fvar"].instances:
        sid = inst.subfamilyNameID
        if sid in (0, 0xFFFF) or not best.get(sid):
            continue
        coords = [inst.coordinates.get(axis.axisTag, 0.0) for axis in font["fvar"].axes]
        instances.append({"name": best[sid], "coordinates": coords})
    return axes, instances


# ---------------------------------------------------------------------------------------------
# Character map and glyph names


def expected_cmap(font):
    cmap = font.getBestCmap() or {}
    order = font.getGlyphOrder()
    num_glyphs = len(order)
    result = []
    for cp in sorted(cmap):
        if cp == 0 or 0xD800 <= cp <= 0xDFFF or cp > 0x10FFFF:
            continue
        gid = font.getGlyphID(cmap[cp])
        if gid == 0 or gid >= num_glyphs:
            continue
        result.append((cp, gid))
    return result


def post_glyph_names(font):
    """Names as the raw 'post' table gives them (fontTools renames duplicates; FreeType does not)."""
    if "post" not in font:
        return None
    data = font.reader["post"] if "post" in font.reader.tables else None
    if data is None or len(data) < 32:
        return None
    version = struct.unpack(">I", data[:4])[0]
    if version == 0x00010000:
        return list(standardGlyphOrder)
    if version != 0x00020000:
        return None
    count = struct.unpack(">H", data[32:34])[0]
    indices = struct.unpack(">%dH" % count, data[34 : 34 + 2 * count])
    extra = []
    pos = 34 + 2 * count
    while pos < len(data):
        n = data[pos]
        extra.append(data[pos + 1 : pos + 1 + n].decode("latin-1"))
        pos += 1 + n
    names = []
    for index in indices:
        if index < 258:
            names.append(standardGlyphOrder[index])
        elif index - 258 < len(extra):
            names.append(extra[index - 258])
        else:
            names.append("")
    return names


def expected_glyph_names(font):
    """None when FreeType reports no glyph names for the face, else a list by glyph id."""
    if "CFF " in font:
        top = font["CFF "].cff.topDictIndex[0]
        if hasattr(top, "ROS"):
            return None  # CID-keyed
        return list(top.charset)
    return post_glyph_names(font)


def engine_glyph_name(raw):
    name = qt_trim(raw.encode("latin-1", errors="replace")[:511].split(b"\0")[0].decode("latin-1"))
    return "" if name == ".notdef" else name


# ---------------------------------------------------------------------------------------------
# Outlines


class CountingPointPen:
    def __init__(self, glyph_set):
        self.glyph_set = glyph_set
        self.contours = []

    def beginPath(self, **kwargs):
        self.contours.append(0)

    def addPoint(self, pt, segmentType=None, smooth=False, name=None, **kwargs):
        self.contours[-1] += 1

    def endPath(self):
        pass

    def addComponent(self, baseGlyphName, transformation, **kwargs):
        self.glyph_set[baseGlyphName].drawPoints(self)


def expected_outline(font, glyph_set, gid):
    """(valid, contours, points) as FreeType loads the glyph unscaled."""
    name = font.getGlyphOrder()[gid]
    if "glyf" in font:
        glyf = font["glyf"]
        glyph = glyf[name]
        if glyph.numberOfContours == 0:
            return (False, 0, 0)
        coords, ends, _ = glyph.getCoordinates(glyf)
        ends = list(ends)
        if not ends or not len(coords):
            return (False, 0, 0)
        previous = -1
        for end in ends:
            if end <= previous or end >= len(coords):
                return (False, 0, 0)
            previous = end
        return (True, len(ends), len(coords))
    if "CFF " in font or "CFF2" in font:
        pen = CountingPointPen(glyph_set)
        glyph_set[name].drawPoints(pen)
        # FreeType keeps no single-point contours.
        contours = [n for n in pen.contours if n > 1]
        if not contours:
            return (False, 0, 0)
        return (True, len(contours), sum(contours))
    return (False, 0, 0)


# ---------------------------------------------------------------------------------------------
# Features


def expected_features(font):
    tags = set()
    for table_tag in ("GSUB", "GPOS"):
        if table_tag not in font:
            continue
        table = font[table_tag].table
        if table.ScriptList is None or table.FeatureList is None:
            continue
        records = table.FeatureList.FeatureRecord
        for script in table.ScriptList.ScriptRecord:
            systems = []
            if script.Script.DefaultLangSys is not None:
                systems.append(script.Script.DefaultLangSys)
            systems += [r.LangSys for r in script.Script.LangSysRecord]
            for ls in systems:
                indices = list(ls.FeatureIndex)
                if ls.ReqFeatureIndex != 0xFFFF:
                    indices.append(ls.ReqFeatureIndex)
                for i in indices:
                    if i < len(records):
                        tags.add(records[i].FeatureTag)
    tags.discard("locl")
    return tags


# ---------------------------------------------------------------------------------------------


def close(a, b, eps=1e-3):
    return abs(a - b) <= eps


def check_face(label, font, dumped, problems):
    def problem(field, engine_value, expected_value):
        problems.append("%s: %s: engine %s, fontTools %s" % (label, field, engine_value, expected_value))

    best = best_names(font)
    want = expected_name_records(best)
    got = dumped["nameRecords"]
    if got != want:
        got_map, want_map = dict(map(tuple, got)), dict(map(tuple, want))
        for key in [lbl for _, lbl in LABELS]:
            if got_map.get(key) != want_map.get(key):
                problem("name record %r" % key, repr(got_map.get(key)), repr(want_map.get(key)))
        if [r[0] for r in got] != [r[0] for r in want]:
            problem("name record order", [r[0] for r in got], [r[0] for r in want])

    axes, instances = expected_axes(font, best)
    if len(dumped["axes"]) != len(axes):
        problem("axis count", len(dumped["axes"]), len(axes))
    else:
        for i, (g, w) in enumerate(zip(dumped["axes"], axes)):
            for key in ("tag", "name"):
                if g[key] != w[key]:
                    problem("axis %d %s" % (i, key), repr(g[key]), repr(w[key]))
            for key in ("min", "default", "max"):
                if not close(g[key], w[key]):
                    problem("axis %d %s" % (i, key), g[key], w[key])
    if len(dumped["instances"]) != len(instances):
        problem("named instance count", len(dumped["instances"]), len(instances))
    else:
        for i, (g, w) in enumerate(zip(dumped["instances"], instances)):
            if g["name"] != w["name"]:
                problem("named instance %d name" % i, repr(g["name"]), repr(w["name"]))
            if len(g["coordinates"]) != len(w["coordinates"]) or not all(
                close(a, b) for a, b in zip(g["coordinates"], w["coordinates"])
            ):
                problem("named instance %d coordinates" % i, g["coordinates"], w["coordinates"])

    cmap = expected_cmap(font)
    want_cps = [cp for cp, _ in cmap]
    got_cps = dumped["codePoints"]
    if got_cps != want_cps:
        missing = sorted(set(want_cps) - set(got_cps))
        extra = sorted(set(got_cps) - set(want_cps))
        problem(
            "code points",
            "%d (extra %s)" % (len(got_cps), ["U+%04X" % c for c in extra[:8]]),
            "%d (missing %s)" % (len(want_cps), ["U+%04X" % c for c in missing[:8]]),
        )
    else:
        want_gids = [gid for _, gid in cmap]
        if dumped["glyphIds"] != want_gids:
            bad = [i for i, (a, b) in enumerate(zip(dumped["glyphIds"], want_gids)) if a != b][:4]
            problem(
                "glyph ids",
                ["U+%04X->%d" % (want_cps[i], dumped["glyphIds"][i]) for i in bad],
                ["U+%04X->%d" % (want_cps[i], want_gids[i]) for i in bad],
            )

        names = expected_glyph_names(font)
        if names is None:
            if dumped["glyphNames"]:
                problem("glyph names", "%d names" % len(dumped["glyphNames"]), "none")
        elif want_cps:
            want_names = [engine_glyph_name(names[gid]) if gid < len(names) else "" for _, gid in cmap]
            if dumped["glyphNames"] != want_names:
                if len(dumped["glyphNames"]) != len(want_names):
                    problem("glyph name count", len(dumped["glyphNames"]), len(want_names))
                else:
                    bad = [i for i, (a, b) in enumerate(zip(dumped["glyphNames"], want_names)) if a != b][:4]
                    problem(
                        "glyph names",
                        ["U+%04X %r" % (want_cps[i], dumped["glyphNames"][i]) for i in bad],
                        ["U+%04X %r" % (want_cps[i], want_names[i]) for i in bad],
                    )

    is_cff = "CFF " in font or "CFF2" in font
    glyph_sets = {}
    if is_cff:
        glyph_sets["default"] = font.getGlyphSet()
        if "fvar" in font:
            upper = {axis["tag"]: axis["max"] for axis in axes}
            glyph_sets["max"] = font.getGlyphSet(location=upper, normalized=False)
    gid_of = dict(cmap)
    for outline in dumped["outlines"]:
        cp = outline["codePoint"]
        if cp not in gid_of:
            continue
        at = outline.get("at", "default")
        valid, contours, points = expected_outline(font, glyph_sets.get(at), gid_of[cp])
        # FreeType drops a closing point that coincides with the contour's start after rounding to
        # font units; at a variation location that can differ by one from the unrounded pen.
        tolerance = 1 if is_cff else 0
        field = "outline U+%04X (glyph %d) at %s" % (cp, gid_of[cp], at)
        if outline["valid"] != valid:
            problem(field + " validity", outline["valid"], valid)
        elif valid and (outline["contours"] != contours or abs(outline["points"] - points) > tolerance):
            problem(
                field + " contours/points",
                "%d/%d" % (outline["contours"], outline["points"]),
                "%d/%d" % (contours, points),
            )

    want_features = expected_features(font)
    got_features = dumped["features"]
    if len(set(got_features)) != len(got_features):
        problem("features listed twice", sorted(got_features), "each once")
    if set(got_features) != want_features:
        problem(
            "features",
            "extra %s" % sorted(set(got_features) - want_features),
            "missing %s" % sorted(want_features - set(got_features)),
        )


# Values known independently of both readers.
ANCHORS = {
    "truetype/dejavu/DejaVuSans.ttf": lambda faces: [
        ("code point count", len(faces[0]["codePoints"]), 5918),
        ("name record count", len(faces[0]["nameRecords"]), 11),
    ],
    "opentype/noto/NotoSansCJK-Regular.ttc": lambda faces: [
        ("face count", len(faces), 10),
        ("face 0 code point count", len(faces[0]["codePoints"]), 44810),
        ("face 0 glyph names", len(faces[0]["glyphNames"]), 0),
    ],
    "truetype/inter-vf/InterVariable.ttf": lambda faces: [
        (
            "axes",
            [(a["tag"], a["min"], a["default"], a["max"], a["name"]) for a in faces[0]["axes"]],
            [("opsz", 14.0, 14.0, 32.0, "Optical size"), ("wght", 100.0, 400.0, 900.0, "Weight")],
        )
    ],
}


def check_anchors(path, dumped, problems):
    for rel, anchors in ANCHORS.items():
        if path == FONT_ROOT / rel:
            for field, got, want in anchors(dumped["faces"]):
                if got != want:
                    problems.append("%s: %s: engine %s, known %s" % (path, field, got, want))


def check_file(dump, path, problems):
    label = str(path)
    if not path.is_file():
        problems.append("%s: missing font" % label)
        return 0
    run = subprocess.run([dump, "--outlines", str(OUTLINE_SAMPLES), str(path)], capture_output=True)
    if run.returncode != 0 or not run.stdout:
        problems.append(
            "%s: dump failed with code %d: %s" % (label, run.returncode, run.stderr.decode(errors="replace")[-2000:])
        )
        return 0
    dumped = json.loads(run.stdout)
    if dumped["faces"]:
        check_anchors(path, dumped, problems)
    with open(path, "rb") as f:
        is_collection = f.read(4) == b"ttcf"
    fonts = TTCollection(str(path), lazy=True).fonts if is_collection else [TTFont(str(path), lazy=True)]
    want_count = min(len(fonts), MAX_FACES)
    if dumped["faceCount"] != want_count:
        problems.append("%s: face count: engine %d, fontTools %d" % (label, dumped["faceCount"], want_count))
        return 0
    for index, (font, face) in enumerate(zip(fonts, dumped["faces"])):
        check_face("%s face %d" % (label, index), font, face, problems)
    return want_count


def font_files(packages_file):
    packages = []
    for line in Path(packages_file).read_text().splitlines():
        line = line.strip()
        if line.startswith("fonts-"):
            packages.append(line)
    files = []
    for package in packages:
        if package not in PACKAGE_FONTS:
            raise SystemExit("crosscheck.py: no font list for package %s" % package)
        files += [FONT_ROOT / rel for rel in PACKAGE_FONTS[package]]
    return files


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dump", required=True, help="the glyphary_engine_dump executable")
    parser.add_argument("--packages", required=True, help="tools/packages.txt")
    parser.add_argument("fonts", nargs="*", help="check only these files")
    args = parser.parse_args()
    files = [Path(f) for f in args.fonts] if args.fonts else font_files(args.packages)
    problems = []
    faces = 0
    for path in files:
        before = len(problems)
        faces += check_file(args.dump, path, problems)
        print("%s %s" % ("ok  " if len(problems) == before else "FAIL", path), flush=True)
    for p in problems:
        print(p)
    print("%d files, %d faces, %d mismatches" % (len(files), faces, len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
