#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes samples/SoilClass.Tbl: the soil names of Japanese borehole logs with their five-digit codes.

Lookups are by exact name, so the table spells out the forms real logs use: the names of the
Japanese engineering classification of geomaterials (JGS 0051) and the field names of borehole
logs, each with its admixture forms in the three spellings 混じり / 混り / まじり and its 質 forms,
fill names and fill-prefixed names, and rock names with their weathering states. Each code lies in a
range of VrnPrm1.Mtl (so the conversion finds the reference values of its soil kind) and selects a
boring-log legend that shows the soil and what is mixed in. samples/REFERENCE-VALUES.md says more.

Usage: scripts/make-soil-class-table.py [output]   (default: samples/SoilClass.Tbl beside this script)
"""
import os
import sys

# Display colours of the table's third field (a Windows RGB value; no part of the program reads it).
ORANGE, YELLOW, CYAN, LAVENDER, PINK, GREY = 33023, 65535, 16776960, 12911513, 16744703, 12632256

# The first entries, with their codes and colours as the table has always had them.
FIRST = [
    ("礫", 100, ORANGE), ("砂礫", 200, ORANGE), ("礫混じり砂", 320, YELLOW), ("砂", 300, YELLOW),
    ("細砂", 301, YELLOW), ("中砂", 302, YELLOW), ("粗砂", 304, YELLOW), ("シルト混じり砂", 350, YELLOW),
    ("シルト", 500, CYAN), ("粘土質シルト", 530, CYAN), ("粘土", 600, CYAN), ("シルト質粘土", 650, CYAN),
    ("有機質土", 700, LAVENDER), ("腐植土", 701, LAVENDER), ("盛土", 800, PINK), ("埋土", 802, PINK),
    ("砂質シルト", 10500, YELLOW), ("砂質粘土", 10600, YELLOW), ("粘土質砂", 20300, CYAN), ("礫質砂", 10100, YELLOW),
]

MIX_SPELLINGS = ["混じり", "混り", "まじり"]

# What a modifier adds, by kind: G gravel, S sand, M silt, C clay, F fines, O organic, H humus and
# plant remains, SH shells, B cobbles, V volcanic ash and pumice.
MIXED = {"礫": "G", "砂": "S", "シルト": "M", "粘土": "C", "細粒分": "F", "有機物": "O", "腐植物": "H",
         "木片": "H", "貝殻": "SH", "玉石": "B", "軽石": "V", "火山灰": "V"}
QUALITY = {"礫": "G", "砂": "S", "シルト": "M", "粘土": "C", "細粒分": "F", "有機": "O", "腐植": "O",
           "火山灰": "V", "凝灰": "V"}

# Soil families, each in one range of VrnPrm1.Mtl: the code a modifier gives ("x" for X混じり, "q" for
# X質) and the code a second modifier in front of the first gives (keys: outer form, inner form). The
# tens digit of a code adds the mark of an admixture (1 sand, 2 gravel, 3 clay, 4 organic, 5 silt), the
# units digit a second mark (1 cobbles, 2 gravel, 6 plant remains, 8 shells); 395 and 495 carry
# volcanic grains, 4xx is the dotted sandy soil. A composite code 1xxxx draws a sand half beside xxx,
# 2xxxx a clay half beside xxx.
FAMILIES = {
    "gravel": {  # G 100-299
        "colour": ORANGE,
        "x": {"S": 100, "M": 150, "C": 130, "F": 150, "O": 140, "H": 106, "B": 101},
        "q": {"S": 200, "M": 155, "C": 130, "F": 155, "O": 140},
        "second": {},
    },
    "sandy gravel": {  # G 100-299
        "colour": ORANGE,
        "x": {"M": 250, "C": 230, "F": 250, "O": 240, "H": 200, "B": 201, "SH": 207},
        "q": {"M": 250, "C": 230, "F": 250, "O": 240},
        "second": {},
    },
    "gravelly soil": {  # G 100-299
        "colour": ORANGE,
        "x": {"S": 150, "M": 150, "C": 130, "F": 150, "B": 101},
        "q": {"M": 150, "C": 130, "F": 150},
        "second": {},
    },
    "sand": {  # S 300-349 and 10100-10499, SF 350-499 and 20300-20499
        "colour": YELLOW,
        "x": {"G": 320, "M": 350, "C": 355, "F": 350, "O": 340, "H": 306, "SH": 308, "B": 301, "V": 395},
        "q": {"G": 10100, "M": 450, "C": "clayey", "F": 450, "O": 340, "V": 395},
        # (second, first): gravel with fines, fines with gravel, the clayey forms of a mixed sand.
        "second": {("xG", "xM"): 352, ("xM", "xG"): 352, ("xG", "xF"): 352, ("xF", "xG"): 352,
                   ("xG", "qM"): 352, ("xG", "qF"): 352, ("xF", "qG"): 352, ("qF", "qG"): 352,
                   ("xM", "qG"): 352, ("xC", "xG"): 322, ("xG", "xC"): 322, ("xC", "qG"): 322,
                   ("xG", "qC"): 20320, ("xM", "qC"): 20350, ("xF", "qC"): 20350, ("xSH", "qM"): 450,
                   ("qC", "qG"): 20320},
    },
    "sandy soil": {  # SF 350-499 and 20300-20499
        "colour": YELLOW,
        "x": {"G": 402, "M": 450, "C": 20400, "F": 450, "O": 406, "H": 406, "SH": 408, "B": 402, "V": 495},
        "q": {"G": 402, "M": 450, "C": 20400, "O": 406, "V": 495},
        "second": {("xG", "qM"): 422, ("xG", "xM"): 422, ("xM", "xG"): 422, ("xG", "qC"): 20402,
                   ("xG", "xC"): 20402, ("xC", "xG"): 20402},
    },
    "silt": {  # M 500-599 and 10500-10599
        "colour": CYAN,
        "x": {"G": 502, "S": 510, "C": 530, "O": 540, "H": 506, "SH": 508, "B": 501, "V": 503},
        "q": {"S": 10500, "G": 502, "C": 530, "O": 540, "V": 503},
        "second": {("xG", "qS"): 10502, ("xH", "qS"): 10506, ("xSH", "qS"): 10508, ("xC", "qS"): 10530,
                   ("xG", "qC"): 532, ("xG", "xC"): 532, ("xC", "xG"): 532, ("xG", "xS"): 512,
                   ("xS", "xG"): 512, ("xS", "qC"): 530, ("qG", "qS"): 10502},
    },
    "clay": {  # C 600-699 and 10600-10699
        "colour": CYAN,
        "x": {"G": 602, "S": 610, "M": 650, "O": 640, "H": 606, "SH": 608, "B": 601, "V": 607},
        "q": {"S": 10600, "G": 620, "M": 650, "O": 640, "V": 607},
        "second": {("xG", "qS"): 10602, ("xH", "qS"): 10606, ("xSH", "qS"): 10608, ("xM", "qS"): 10650,
                   ("xS", "qM"): 10650, ("xG", "qM"): 652, ("xG", "xM"): 652, ("xM", "xG"): 652,
                   ("xG", "xS"): 612, ("xS", "xG"): 612, ("qG", "qS"): 10602, ("qS", "qM"): 10650},
    },
    "organic": {  # O 700-799
        "colour": LAVENDER,
        "x": {"G": 702, "S": 703, "M": 704, "C": 705},
        "q": {},
        "second": {},
    },
}

# Plain soils: name, family, code of the plain name, and which forms are generated: 0 none, 1 the
# single-modifier forms of the kinds that make up a soil, 2 the single-modifier forms of every kind,
# the two-modifier forms and the fill-prefixed forms.
SOILS = [
    ("礫", "gravel", 100, 2), ("砂利", "gravel", 100, 1), ("砂礫", "sandy gravel", 200, 2),
    ("礫質土", "gravelly soil", 150, 2), ("玉石", "gravel", 101, 0), ("転石", "gravel", 101, 0),
    ("玉石混じり砂礫", "sandy gravel", 201, 0), ("玉石混り砂礫", "sandy gravel", 201, 0),
    ("玉石まじり砂礫", "sandy gravel", 201, 0), ("火山礫", "gravel", 100, 0),
    ("砂", "sand", 300, 2), ("細砂", "sand", 301, 1), ("中砂", "sand", 302, 1),
    ("粗砂", "sand", 304, 1), ("砂質土", "sandy soil", 400, 2),
    ("まさ土", "sand", 304, 0), ("マサ土", "sand", 304, 0), ("真砂土", "sand", 304, 0),
    ("火山灰", "sand", 395, 0), ("火山砂", "sand", 395, 0), ("シラス", "sand", 395, 0),
    ("軽石", "sand", 395, 0), ("スコリア", "sand", 395, 0),
    ("シルト", "silt", 500, 2), ("粘土", "clay", 600, 2), ("粘性土", "clay", 600, 2),
    ("ローム", "clay", 607, 0), ("関東ローム", "clay", 607, 0), ("火山灰質粘性土", "clay", 607, 0),
    ("凝灰質粘土", "clay", 607, 0), ("有機質土", "organic", 700, 1), ("腐植土", "organic", 701, 1),
    ("泥炭", "organic", 701, 0), ("黒泥", "organic", 700, 0),
]

# The names of the engineering classification (JGS 0051) that the forms above do not produce.
CLASSIFICATION = [
    ("粘土(低液性限界)", 600), ("粘土(高液性限界)", 600), ("シルト(低液性限界)", 500),
    ("シルト(高液性限界)", 500), ("有機質粘土(低液性限界)", 640), ("有機質粘土(高液性限界)", 640),
    ("有機質火山灰土", 640), ("火山灰質粘性土(低液性限界)", 607), ("火山灰質粘性土(Ⅰ型)", 607),
    ("火山灰質粘性土(Ⅱ型)", 607), ("細粒分砂まじり礫", 150), ("細粒分まじり砂質礫", 250),
    ("細粒分質砂質礫", 250), ("砂まじり細粒分質礫", 155), ("細粒分礫まじり砂", 352),
    ("細粒分まじり礫質砂", 352), ("細粒分質礫質砂", 352), ("礫まじり細粒分質砂", 352),
]

# Layers that are not natural ground: fill of the family's material.
FILL_WORDS = [("盛土", 800), ("埋土", 802), ("埋め土", 802), ("埋立土", 802), ("埋土層", 802),
              ("表土", 800), ("耕作土", 800), ("旧表土", 800), ("客土", 800), ("廃棄物", 800),
              ("改良土", 800), ("造成土", 800), ("盛り土", 800)]
# Fill of a family's material (F 800-899): the fill legend with the material's mark.
FILL_OF_FAMILY = {"gravel": 820, "gravelly soil": 820, "sandy gravel": 822, "sand": 810,
                  "sandy soil": 803, "silt": 895, "clay": 830}
FILL_PREFIXES = ["盛土", "埋土"]

# Rocks (R 70000-75999): the legend of the kind of rock (70000 + its number); a weathering state puts
# a marked half beside it: 73xxx weathered, 74xxx highly weathered, 75xxx slightly weathered.
ROCKS = {
    "砂岩": 205, "泥岩": 8, "頁岩": 8, "シルト岩": 8, "珪質泥岩": 8, "黒色頁岩": 8, "礫岩": 34,
    "凝灰岩": 172, "凝灰角礫岩": 172, "火山角礫岩": 172, "溶結凝灰岩": 172, "安山岩": 172, "玄武岩": 172,
    "流紋岩": 172, "デイサイト": 172, "花崗岩": 145, "花崗閃緑岩": 145, "閃緑岩": 145, "斑れい岩": 145,
    "はんれい岩": 145, "石英斑岩": 145, "ひん岩": 145, "かんらん岩": 145, "蛇紋岩": 32, "粘板岩": 32,
    "千枚岩": 32, "結晶片岩": 32, "緑色片岩": 32, "黒色片岩": 32, "片麻岩": 32, "ホルンフェルス": 32,
    "チャート": 150, "石灰岩": 150, "輝緑凝灰岩": 172, "砂岩頁岩互層": 205, "頁岩砂岩互層": 205,
    "砂岩泥岩互層": 205, "泥岩砂岩互層": 205, "礫岩砂岩互層": 34, "砂岩礫岩互層": 34,
}
WEATHERING = [("強風化", "", 74000), ("風化", "", 73000), ("弱風化", "", 75000), ("", "風化帯", 73000)]
ROCK_WORDS = [("岩盤", 70000), ("基盤岩", 70000), ("軟岩", 70000), ("硬岩", 70000), ("岩", 70000),
              ("風化岩", 73000), ("強風化岩", 74000), ("弱風化岩", 75000)]

# Alternating layers of two soils.
ALTERNATIONS = [("砂シルト互層", 450), ("シルト砂互層", 450), ("砂・シルト互層", 450), ("砂粘土互層", 20300),
                ("粘土砂互層", 20300), ("砂・粘土互層", 20300), ("シルト粘土互層", 650), ("粘土シルト互層", 650),
                ("シルト・粘土互層", 650), ("砂礫砂互層", 200), ("砂・砂礫互層", 200)]


# The kinds of soil that make up a soil; pairs of them are generated as two-modifier forms when one is
# coarse and the other fine, or both coarse.
CORE_KINDS = {"G", "S", "M", "C", "F"}
FINE_KINDS = {"M", "C", "F"}
# The kinds that fill-prefixed names (盛土（礫混じり砂）) name.
FILL_KINDS = {"G", "S", "M", "C"}


def word_of(form):
    """The modifier's soil word: 砂 of 砂混じり, 砂質 of 砂質."""
    key, text, spelling = form
    return text[: len(text) - len(spelling)]


def modifier_forms(family):
    """(form key, text, spelling) of each single modifier the family takes; spelling "" for 質."""
    forms = []
    for word, kind in MIXED.items():
        if kind in FAMILIES[family]["x"]:
            for spelling in MIX_SPELLINGS:
                forms.append(("x" + kind, word + spelling, spelling))
    for word, kind in QUALITY.items():
        if kind in FAMILIES[family]["q"]:
            forms.append(("q" + kind, word + "質", ""))
    return forms


def code_of(family, base, key):
    value = FAMILIES[family][key[0]][key[1:]]
    if value == "clayey":  # a clay half beside the sand itself
        return 20000 + base
    return value


def two_modifier_forms(family, base, singles):
    """X混じりY混じり (one spelling), X混じりY質 and X質Y質 (a fine X before a coarse Y) in front of the
    soil, as (text, code)."""
    forms = []
    for key2, text2, spelling2 in singles:
        for key1, text1, spelling1 in singles:
            if key1[1:] == key2[1:] or (key2[0], key1[0]) == ("q", "x"):
                continue  # the same kind twice, or 質 away from the soil
            if key2[0] == key1[0] == "x" and spelling1 != spelling2:
                continue
            if key2[0] == key1[0] == "q" and not (key2[1:] in FINE_KINDS and key1[1:] not in FINE_KINDS):
                continue
            second = FAMILIES[family]["second"].get((key2, key1))
            kinds = {key1[1:], key2[1:]}
            if second is None and not (kinds <= CORE_KINDS and not kinds <= FINE_KINDS):
                continue
            forms.append((text2 + text1, second if second is not None else code_of(family, base, key1)))
    return forms


def build():
    entries = list(FIRST)

    def add(name, code, colour=GREY):
        entries.append((name, code, colour))

    fill_materials = []  # (name, family) of the soils that fill-prefixed names carry
    for name, family, base, level in SOILS:
        colour = FAMILIES[family]["colour"]
        add(name, base, colour)
        if level == 0:
            continue
        singles = [f for f in modifier_forms(family)
                   if word_of(f) not in name and (level == 2 or f[0][1:] in CORE_KINDS)]
        for key, text, spelling in singles:
            add(text + name, code_of(family, base, key), colour)
        if level < 2:
            continue
        for text, code in two_modifier_forms(family, base, singles):
            add(text + name, code, colour)
        # The exchange XML joins a layer's second name after "・": 砂・礫混じり.
        for key, text, spelling in singles:
            if key[1:] in CORE_KINDS:
                add(name + "・" + text, code_of(family, base, key), colour)
        fill_materials.append((name, family))
        fill_materials += [(text + name, family) for key, text, spelling in singles
                           if key[1:] in FILL_KINDS and spelling != "まじり"]
    for name, code in CLASSIFICATION:
        add(name, code)
        add(name.replace("(", "（").replace(")", "）"), code)
    for name, code in FILL_WORDS:
        add(name, code, PINK)
    for prefix in FILL_PREFIXES:
        for material, family in fill_materials:
            for form in ("{}・{}", "{}({})", "{}（{}）"):
                add(form.format(prefix, material), FILL_OF_FAMILY[family], PINK)
    for name, pattern in ROCKS.items():
        add(name, 70000 + pattern)
        for before, after, state in WEATHERING:
            add(before + name + after, state + pattern)
    for name, code in ROCK_WORDS:
        add(name, code)
    for name, code in ALTERNATIONS:
        add(name, code)
    # The first entry of a name wins; a later duplicate would never be found.
    seen = set()
    return [e for e in entries if not (e[0] in seen or seen.add(e[0]))]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "samples", "SoilClass.Tbl")
    lines = []
    for name, code, colour in build():
        if len(name.encode("cp932")) > 63:
            raise SystemExit("name longer than 63 bytes: " + name)
        lines.append("{},{:05d},{}\r\n".format(name, code, colour))
    with open(out, "wb") as f:
        f.write("".join(lines).encode("cp932"))


if __name__ == "__main__":
    main()
