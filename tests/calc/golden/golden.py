#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the calculation fixtures (project files) and the expected results of them and of the
sample project files of the program folder.

Run at development time only: python3 golden.py. For every fixture below it writes
../fixtures/<name>.dat (cp932, CR LF) and ../fixtures/<name>.expected; for every samples/*.dat it
writes ../fixtures/samples/<name>.expected, headed by a hash of the sample so that the test notices a
sample changed since. Values are "key = value" lines in calc_dump's keys, worked out here from the
published formulas of each standard, independently of the C++ code: overburden stresses, FL/R/L/DE,
the layer integral of PL and Dcy (midpoint rule, nearest-point rules for empty layers), the port
chart by an even-odd polygon test. Settlement is listed only where it was worked out by hand
(settlement_by_hand).
"""
import math
import os

LIMIT = 20.0
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "fixtures")

MODE_ALL = ("道路 建1988 建2001 建2019 港湾 消防２ 高圧L1 高圧L2 道08T1 道08T2 埋立地 道14L2 "
            "道24L1 道24L2 道29L1 道29L2 設備L1 設備L2 ")

FIXTURES = [
    # The one-borehole hand check: no τmax (it would replace L), so no port standard here.
    dict(name="onepoint_si", unit="SI", mode=MODE_ALL.replace("港湾 ", ""), gw=2.0,
         fill=(0.0, 18.0, 1), whole=0, slope=0.015,
         reclaim=(1.2, 200.0, 0, 0.0, 1.0),
         layers=[(25.0, 18.0, 19.0, 0, 0)],
         # start, N, penetration, d50, grading, silt, clay, ip, tauMax, d10, fc, kind, rl, L, nef
         tests=[(9.85, 10, 30, 0.3, 1, 0, 0, -1, 0, -1, 5, 0, -1, -1, 5)],
         # hand-worked settlement of the one-point check: Dr 49.27 %, εv 3.613 % over 18 m in every
         # level (each FL lies on the flat part of the strain curve)
         settlement_by_hand={"roadH24.L1.S": 0.6504, "roadH24.L2T1.S": 0.6504,
                            "roadH24.L2T2.S": 0.6504}),
    dict(name="layers_cgs", unit="CGS", mode=MODE_ALL, gw=1.5,
         fill=(0.0, 1.8, 1), whole=0, slope=0.015,
         reclaim=(2.0, 250.0, 1, 0.0, 1.2),
         layers=[(3.0, 1.7, 1.75, 1, 0), (12.0, 1.8, 1.9, 0, 0), (16.0, 1.75, 1.85, 0, 1),
                 (25.0, 1.9, 2.0, 0, 0)],
         tests=[(1.85, 3, 30, 0.01, 0, 40, 30, 30, 2.0, -1, 70, 0, -1, -1, 5),
                (4.0, 6, 30, 0.2, 1, 5, 3, -1, 3.0, -1, 8, 0, -1, -1, 5),
                (7.0, 12, 30, 0.35, 1, 10, 5, 8, 5.0, 0.05, 15, 0, -1, -1, 8),
                (10.0, 18, 30, 0.8, 1, 0, 0, -1, 6.0, -1, 3, 1, -1, -1, 3),
                (13.0, 9, 30, 0.1, 1, 30, 10, 12, 4.5, -1, 40, 0, -1, -1, 5),
                (17.0, 22, 30, 0.4, 1, 12, 6, 25, 7.0, -1, 18, 0, -1, -1, 5),
                (21.0, 30, 30, 0.5, 1, 0, 0, -1, 9.0, -1, 5, 0, -1, -1, 5)],
         settlement_by_hand={}),
    # Seismic coefficients with a 2 m surcharge fill (no τmax, so no port standard).
    dict(name="fill_si", unit="SI", mode=MODE_ALL.replace("港湾 ", ""), gw=1.0,
         fill=(2.0, 18.0, 1), whole=0, slope=0.015,
         reclaim=(0.8, 170.0, 0, 0.0, 1.0),
         layers=[(10.0, 17.5, 18.5, 0, 0), (30.0, 18.5, 19.5, 0, 0)],
         tests=[(3.0, 5, 30, 0.15, 1, 8, 4, -1, 0, -1, 12, 0, -1, -1, 5),
                (6.0, 8, 30, 0.25, 1, 2, 1, -1, 0, -1, 3, 0, -1, -1, 5),
                (9.0, 11, 30, 0.3, 1, 20, 10, 14, 0, -1, 30, 0, -1, -1, 5),
                (12.0, 15, 30, 0.4, 1, 0, 0, -1, 0, -1, 0, 0, -1, -1, 5),
                (15.0, 9, 30, 0.2, 1, 25, 15, 22, 0, -1, 40, 0, -1, -1, 5),
                (17.0, 20, 30, 0.5, 1, 6, 2, -1, 0, -1, 8, 0, -1, -1, 5),
                (19.0, 25, 30, 0.6, 1, 0, 0, -1, 0, -1, 4, 0, -1, -1, 5)],
         settlement_by_hand={}),
    # Groundwater at the surface: the point at 0 m has no effective stress (judged liquefied by the
    # building standards, left out by the road standards); the 5 m point has no D50.
    dict(name="surface_si", unit="SI", mode="建1988 建2001 建2019 道24L1 道24L2 道29L1 道29L2 ",
         gw=0.0, fill=(0.0, 18.0, 1), whole=0, slope=0.015,
         reclaim=(1.2, 200.0, 0, 0.0, 1.0),
         layers=[(4.0, 17.0, 18.0, 0, 0), (22.0, 18.0, 19.0, 0, 0)],
         tests=[(0.0, 3, 0, 0.2, 1, 5, 2, -1, 0, -1, 7, 0, -1, -1, 5),
                (4.85, 8, 30, -1, 1, 5, 2, -1, 0, -1, 7, 0, -1, -1, 5),
                (9.85, 10, 30, 0.3, 1, 0, 0, -1, 0, -1, 5, 0, -1, -1, 5),
                (14.85, 14, 30, 0.25, 1, 8, 3, -1, 0, -1, 11, 0, -1, -1, 5)],
         settlement_by_hand={}),
]

# Document defaults the fixtures keep.
CZ, CG, CI, NU1, NU2, NU = 1.0, 1.2, 1.1, 1.0, 1.2, 1.0
KS = round(CZ * CG * CI * 0.15, 2)
FIRE_KS = round(NU1 * NU2 * NU * 0.15, 2)
H14_KH = (0.24, 0.40, 0.60)
H24_KH = (0.18, 0.48, 0.60)
GAS_KH = (0.21, 0.42)
PLANT_KH = (0.21, 0.42)  # 0.15 · α0 (1.0, 2.0) · 1.0 · 1.0 · 1.4, the default selections
M, ALPHA_MAX = 8.0, 200.0
RATE = 9.81


def fmt(v):
    return "%g" % v


def write_dat(f):
    lines = []
    if f["unit"] == "SI":
        lines.append("(UNIT=SI)")
    lines += ['"%s"' % f["name"], '"B-1"', '"%s"' % f["mode"], ""]
    lines += ['"補正係数"', "%g,%g,%g,%g,%g,%g,0,0,1" % (CZ, CG, CI, NU1, NU2, NU), "0,0"]
    lines += ['"道路橋係数(H08)"', "0,2,1,%g,%g,%g" % H14_KH]
    lines += ['"道路橋係数(H24)"', "0,2,0,%g,%g,%g" % H24_KH]
    lines += ['"高圧ガス係数"', "0,0,0,0,%g" % GAS_KH[0], "0,0,0,0,%g" % GAS_KH[1]]
    lines += ['"上載盛土"', "%g,%g,%d" % f["fill"]]
    lines += ['"その他の係数"', "%d" % f["whole"]]
    lines += ['"低減係数"', fmt(f["slope"])]
    lines += ['"埋立地の液状化対策"', "%g,%g,%d,%g,%g" % f["reclaim"]]
    lines += ['"Ｍ，αmax，αB, αmaxKa, αB(港湾)"', "%g,%g,170,150,170,1" % (M, ALPHA_MAX)]
    lines += ['"標高、地下水位"', "0,%g" % f["gw"]]
    lines += ['"基盤深度"', "0"]
    lines += ['"地層数、貫入試験数"', "%d,%d" % (len(f["layers"]), len(f["tests"]))]
    lines += ['"地層データ"']
    for (b, gt, gs, nl, fl) in f["layers"]:
        lines.append('%.2f,%g,%g,%d,12345,"砂",%d' % (b, gt, gs, nl, fl))
    lines += ['"Ｎ値データ2"']
    for t in f["tests"]:
        (s, n, pen, d50, grading, silt, clay, ip, tau, d10, fc, kind, rl, lg, nef) = t
        lines.append("%g,%g,%g" % (s, n, pen))
        lines.append("%g,%d,%g,%g,%g" % (d50, grading, silt, clay, ip))
        lines.append("0,%g,%g,%g,%d,%g,%g,%g" % (tau, d10, fc, kind, rl, lg, nef))
    lines += ['"FC設定"', "1"]
    with open(os.path.join(OUT, f["name"] + ".dat"), "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("cp932"))


class Point:
    pass


def points_of(f):
    pts = []
    for t in f["tests"]:
        (s, n, pen, d50, grading, silt, clay, ip, tau, d10, fc, kind, rl, lg, nef) = t
        p = Point()
        p.z = s + pen / 200.0
        p.n, p.d50, p.grading, p.clay, p.ip, p.tau, p.d10, p.fc = n, d50, grading, clay, ip, tau, d10, fc
        p.kind = 1 if kind == 1 else 0
        p.rl, p.lg, p.nef = rl, lg, nef
        pts.append(p)
    return pts


def stresses(f, pts):
    si = f["unit"] == "SI"
    gw_unit = RATE if si else 1.0
    gw = f["gw"]
    prof = [(0.0, 0.0, 0.0)]
    prev = 0.0
    pending = True
    for (b, gt, gs, nl, fl) in f["layers"]:
        d0, sv, se = prof[-1]
        if gw > b:
            prof.append((b, sv + (b - prev) * gt, se + (b - prev) * gt))
        elif pending:
            if gw - prev > 0:
                prof.append((gw, sv + (gw - prev) * gt, se + (gw - prev) * gt))
            d0, sv, se = prof[-1]
            if b - gw > 0:
                prof.append((b, sv + (b - gw) * gs, se + (b - gw) * (gs - gw_unit)))
            pending = False
        else:
            prof.append((b, sv + (b - prev) * gs, se + (b - prev) * (gs - gw_unit)))
        prev = b
    for p in pts:
        p.sv = p.se = 0.0
        for k in range(1, len(prof)):
            if p.z <= prof[k][0]:
                r = (p.z - prof[k - 1][0]) / (prof[k][0] - prof[k - 1][0])
                p.sv = prof[k - 1][1] + (prof[k][1] - prof[k - 1][1]) * r
                p.se = prof[k - 1][2] + (prof[k][2] - prof[k - 1][2]) * r
                break
        prevb = 0.0
        p.layer = None
        for j, (b, gt, gs, nl, fl) in enumerate(f["layers"]):
            if holds(prevb, b, j > 0, p.z):
                p.layer = j
                break
            prevb = b
        p.nonliq = p.layer is not None and f["layers"][p.layer][3] == 1
        p.filllayer = p.layer is not None and f["layers"][p.layer][4] == 1
    t, w, top = f["fill"]
    for p in pts:
        p.sv_eq = p.sv + t * w
        p.se_eq = p.se + t * w


# Depths closer than this (m) are one depth: start + penetration / 200 carries rounding errors.
SAME_DEPTH = 1e-6


def at_or_above(z, level):
    """Depths grow downwards; a depth within SAME_DEPTH of a level lies on it."""
    return z <= level or abs(z - level) <= SAME_DEPTH


def above(z, level):
    return z < level and abs(z - level) > SAME_DEPTH


def in_shallow_band(z):
    """The 0-10 m column of the reduction factors, both ends included."""
    return (z >= 0 or abs(z) <= SAME_DEPTH) and at_or_above(z, 10)


def holds(top, bottom, top_is_boundary, z):
    """A layer holds the depths below its top down to and including its bottom: a point on a
    boundary belongs to the layer above. A top that no layer ends at is held as well."""
    below_top = (z > top and abs(z - top) > SAME_DEPTH) if top_is_boundary else top <= z
    return below_top and at_or_above(z, bottom)


def pl_integral(layers, top, points, weight, limit=LIMIT):
    """The layer integral of the PL, Dcy and settlement routines: calculation layers from top to
    limit cut at the layer bottoms, the midpoint rule over the points of a layer, the nearest-point
    rules for an empty one. points: (depth, value) of every calculation point; layers: tuples whose
    [0] is the bottom and [3] the non-liquefiable flag, in depth order. A point on the limit belongs
    to the last calculation layer, and a bottom on it is no cut."""
    bottoms = [l[0] for l in layers]
    flags = [l[3] for l in layers]
    col = []
    for j, b in enumerate(bottoms):
        if flags[j] >= 1:
            continue
        lower = top if j == 0 else bottoms[j - 1]
        col += [z_v for z_v in points if holds(lower, b, j > 0, z_v[0])]
    col.sort(key=lambda z_v: z_v[0])
    cuts = [(b, j) for j, b in enumerate(bottoms) if top < b and above(b, limit)]
    deepest = max([top] + bottoms)
    if top >= deepest:
        return 0.0
    if not above(deepest, limit):
        cuts.append((limit, next(j for j, b in enumerate(bottoms) if not above(b, limit))))
    calc = []
    upper = top
    for (b, j) in cuts:
        calc.append((upper, b, j))
        upper = b
    w = [max(weight(z, v), 0.0) if at_or_above(z, limit) else 0.0 for (z, v) in col]
    z = [zz for (zz, v) in col]
    start_on_bottom = any(abs(b - top) <= SAME_DEPTH for b in bottoms)
    members = [[k for k in range(len(col))
                if holds(a, b, i > 0 or start_on_bottom, z[k])]
               for i, (a, b, j) in enumerate(calc)]

    def nearest(a, b, strict):
        centre, best, pick = (a + b) / 2, 999.0, None
        for k in range(len(col)):
            if not (calc[0][0] <= z[k] and at_or_above(z[k], 20)):
                continue
            d = abs(z[k] - centre)
            if (d < best) if strict else (d <= best):
                best, pick = d, k
        return 0.0 if pick is None else (b - a) * w[pick]

    total = 0.0
    n = len(calc)
    for i, (a, b, j) in enumerate(calc):
        if flags[j] == 1:
            continue
        m = members[i]
        part = 0.0
        if m:
            for q, k in enumerate(m):
                lo = a if q == 0 else (z[m[q - 1]] + z[k]) / 2
                hi = b if q == len(m) - 1 else (z[k] + z[m[q + 1]]) / 2
                part += (hi - lo) * w[k]
        elif i == 0:
            part = nearest(a, b, False)
        elif i == n - 1:
            part = nearest(a, b, True)
        elif members[i - 1] and members[i + 1]:
            p, q = members[i - 1][-1], members[i + 1][0]
            d = (z[p] + z[q]) / 2
            if a >= d:
                part = (b - a) * w[q]
            elif b < d:
                part = (b - a) * w[p]
            else:
                part = (b - d) * w[q] + (d - a) * w[p]
        else:
            part = nearest(a, b, True)
        total += max(part, 0.0)
    return total


def pl_weight(z, fl):
    return (10 - 0.5 * z) * (1 - fl)


# ---- road family ----
def road_rl(na, h29):
    if h29 and na < 14:
        return 0.0882 * math.sqrt((0.85 * na + 2.1) / 1.7)
    rl = 0.0882 * math.sqrt(na / 1.7)
    if na >= 14:
        rl += 1.6e-6 * (na - 14) ** 4.5
    return rl


def de_road(fl, r, z, deep):
    if in_shallow_band(z):
        col = 0 if r <= 0.3 else 1
    elif deep:
        col = 2
    else:
        return 1.0
    table = [[0, 1 / 6, 1 / 3], [1 / 3, 2 / 3, 2 / 3], [2 / 3, 1, 1]]
    if fl <= 1 / 3:
        return table[0][col]
    if fl <= 2 / 3:
        return table[1][col]
    if fl <= 1:
        return table[2][col]
    return 1.0


def road(f, pts, std, kh, out):
    si = f["unit"] == "SI"
    t, _, top_is_surface = f["fill"]
    shift = t if top_is_surface else 0.0
    gw = f["gw"]
    whole = f["whole"] if std in (1, 2, 3) else 0
    names = ["roadH8", "roadH14", "roadH24", "roadH29", "gas", "plant"][std]
    levels = [k for k in range(3) if kh[k] is not None]
    res = {k: [] for k in levels}
    skips = []
    for p in pts:
        zr = p.z + shift
        skip = (p.nonliq or p.z < gw or (whole == 0 and zr > LIMIT) or gw + shift > 10 or
                (p.fc > 35 and p.ip > 15) or p.d50 > 10 or p.d50 < 0 or p.d10 > 1 or
                (std == 4 and p.clay > 20) or p.se_eq <= 0 or zr < 0)
        skips.append(skip)
        rd = 1 - f["slope"] * zr
        ls = {}
        for k in levels:
            if p.se_eq <= 0:
                ls[k] = 0.0  # no load ratio without effective stress
            elif p.lg > 0:
                ls[k] = p.lg
            elif p.tau > 0:
                ls[k] = p.tau / p.se_eq
            else:
                ls[k] = rd * kh[k] * p.sv_eq / p.se_eq
        if skip:
            for k in levels:
                res[k].append(dict(FL=2.0, L=ls[k], R=0.0, DE=0.0))
            continue
        if not si:
            n1 = 1.7 * p.n / (p.se / 10 + 0.7)
        elif std == 4:
            n1 = 1.7 * p.n / (p.se / 98 + 0.7)
        else:
            n1 = 170 * p.n / (p.se + 70)
        gravel = p.d50 >= 2 or (std != 3 and p.kind == 1 and p.d50 > 0)
        fc = p.fc
        if gravel:
            na = (1 - 0.36 * math.log10(p.d50 / 2)) * n1
        elif std == 3:
            cfc = 1 if fc < 10 else ((fc + 20) / 30 if fc < 40 else (fc - 16) / 12)
            na = cfc * (n1 + 2.47) - 2.47
        else:
            if fc < 10:
                c1, c2 = 1, 0
            elif fc < 60:
                c1, c2 = (fc + 40) / 50, (fc - 10) / 18
            else:
                c1, c2 = fc / 20 - 1, (fc - 10) / 18
            na = c1 * n1 + c2
        rl = road_rl(na, std == 3)
        if p.rl > 0:
            rl = p.rl
        for k in levels:
            if k == 2:
                cw = 1.0 if rl <= 0.1 else (3.3 * rl + 0.67 if rl <= 0.4 else 2.0)
                r = cw * rl
            else:
                r = rl
            fl = r / ls[k]
            deep = at_or_above(zr, LIMIT) if k == 0 else (at_or_above(zr, LIMIT) or whole == 1)
            de = de_road(fl, r, zr, deep)
            res[k].append(dict(FL=fl, L=ls[k], R=r, DE=de))
    layers = [(b + shift, gt, gs, nl, fl) for (b, gt, gs, nl, fl) in f["layers"]]
    top = max(gw + shift, 0.0)
    lvname = ["L1", "L2T1", "L2T2"]
    for k in levels:
        base = "%s.%s" % (names, lvname[k])
        col = [(p.z + shift, max(r["FL"], 0.0)) for p, r in zip(pts, res[k])]
        out[base + ".PL"] = pl_integral(layers, top, col, pl_weight)
        for i, r in enumerate(res[k]):
            out["%s.FL[%d]" % (base, i)] = r["FL"]
            out["%s.L[%d]" % (base, i)] = r["L"]
            if not skips[i]:
                out["%s.R[%d]" % (base, i)] = r["R"]
                out["%s.DE[%d]" % (base, i)] = r["DE"]
    for i, s in enumerate(skips):
        out["%s.skip[%d]" % (names, i)] = 1 if s else 0


# ---- older road bridge and fire-service new standard ----
def three_term(f, pts, ks, clamp, name, out):
    si = f["unit"] == "SI"
    gw = f["gw"]
    fls = []
    for i, p in enumerate(pts):
        skip = (p.nonliq or p.z < gw or p.z > LIMIT or gw > 10 or p.d50 < 0.02 or p.d50 > 2.0 or
                p.se == 0)
        l = (1 - 0.015 * p.z) * ks * p.sv / p.se
        out["%s.L[%d]" % (name, i)] = l
        out["%s.skip[%d]" % (name, i)] = 1 if skip else 0
        if skip:
            out["%s.FL[%d]" % (name, i)] = 2.0
            out["%s.DE[%d]" % (name, i)] = 1.0
            fls.append(2.0)
            continue
        sk = p.se / RATE / 10 if si else p.se / 10
        r1 = 0.0882 * math.sqrt(p.n / (sk + 0.7))
        r2 = 0.19 if p.d50 <= 0.05 else (0.225 * math.log10(0.35 / p.d50) if p.d50 <= 0.6 else -0.05)
        r3 = 0.004 * p.fc - 0.16 if p.fc > 40 else 0.0
        r = p.rl if p.rl > 0 else r1 + r2 + r3
        fl = r / l
        if clamp and fl < 0:
            fl = 0.0
        if in_shallow_band(p.z):
            col = 0
        elif at_or_above(p.z, LIMIT):
            col = 1
        else:
            col = None
        table = [[0, 1 / 3], [1 / 3, 2 / 3], [2 / 3, 1]]
        if col is None or fl > 1.0:
            de = 1.0
        else:
            de = table[0 if fl <= 0.6 else (1 if fl <= 0.8 else 2)][col]
        out["%s.FL[%d]" % (name, i)] = fl
        out["%s.R[%d]" % (name, i)] = r
        out["%s.DE[%d]" % (name, i)] = de
        fls.append(fl)
    col = [(p.z, max(x, 0.0)) for p, x in zip(pts, fls)]
    out[name + ".PL"] = pl_integral(f["layers"], gw, col, pl_weight)


# ---- building ----
DNF = [(0, 0), (5, 0), (10, 6), (20, 8), (50, 11), (100, 11)]
CURVES = [[-2161.0, 2782.2, -969.64, -177.34, 186.51, -8.7004],
          [-3071.7, 3963.9, -1445.7, -113.55, 172.98, -8.2093],
          [2555.5, -4502.8, 3233.4, -1232.7, 261.81, -10.337],
          [4211.1, -7063.5, 4676.0, -1545.2, 259.78, -9.5875],
          [5011.4, -8102.7, 5070.9, -1537.1, 226.96, -8.0018]]
STRAIN = [0.5, 1, 2, 4, 8]


def dnf(fc):
    if fc <= 0:
        return 0.0
    if fc >= 100:
        return 11.0
    for k in range(1, 6):
        if fc <= DNF[k][0]:
            (x0, y0), (x1, y1) = DNF[k - 1], DNF[k]
            return y0 + (y1 - y0) * (fc - x0) / (x1 - x0)


def gamma_cy(fl, l, na):
    if fl >= 1:
        return 0.0
    t = min(l, 0.5)
    nk = [sum(c * t ** (5 - e) for e, c in enumerate(cs)) for cs in CURVES]
    g = 8.0
    for k in range(1, 5):
        if nk[k] < na:
            g = STRAIN[k] + (na - nk[k]) / (nk[k - 1] - nk[k]) * (STRAIN[k - 1] - STRAIN[k])
            break
    return max(g, 0.0)


def build(f, pts, kind, name, out):
    si = f["unit"] == "SI"
    gw = f["gw"]
    rn = 0.1 * (f["prm"]["M"] - 1)
    fls, gs = [], []
    for i, p in enumerate(pts):
        fines_out = p.fc > 35 and not (p.filllayer and (0 <= p.clay <= 10 or 0 <= p.ip <= 15))
        skip = p.nonliq or p.z < gw or (kind < 23 and p.z > LIMIT) or fines_out
        out["%s.skip[%d]" % (name, i)] = 1 if skip else 0
        if skip:
            out["%s.FL[%d]" % (name, i)] = 2.0
            fls.append(2.0)
            gs.append(0.0)
            continue
        if p.se == 0:
            # No effective stress: judged with L = 0 and FL = 0; the strain of a liquefied point
            # is the largest of the curves.
            out["%s.FL[%d]" % (name, i)] = 0.0
            out["%s.L[%d]" % (name, i)] = 0.0
            fls.append(0.0)
            gs.append(STRAIN[-1])
            continue
        if p.lg > 0:
            l = p.lg
        elif p.tau != 0:
            l = rn * p.tau / p.se
        else:
            l = rn * f["prm"]["alphaMax"] * p.sv * (1 - 0.015 * p.z) / 980 / p.se
        if kind == 23:
            cn = math.sqrt(100 / p.se) if si else math.sqrt(100 / (p.se * RATE))
        else:
            cn = math.sqrt(98 / p.se) if si else math.sqrt(10 / p.se)
        na = cn * p.n + dnf(p.fc)
        r = 0.2565 * (16 * math.sqrt(na) / 100 + (16 * math.sqrt(na) / (94 - 19 * math.log10(5))) ** 14)
        if p.rl > 0:
            r = p.rl
        fl = r / l
        out["%s.FL[%d]" % (name, i)] = fl
        out["%s.L[%d]" % (name, i)] = l
        out["%s.R[%d]" % (name, i)] = r
        out["%s.Na[%d]" % (name, i)] = na
        fls.append(fl)
        gs.append(gamma_cy(fl, l, na))
    col = [(p.z, x) for p, x in zip(pts, fls)]
    out[name + ".PL"] = pl_integral(f["layers"], gw, col, pl_weight)
    limit = LIMIT
    if kind == 23:
        # Deep mode: the bottom of the layer holding the deepest point collected for the PL.
        collected = [z for (z, v) in col if any(
            l[3] != 1 and holds(gw if j == 0 else f["layers"][j - 1][0], l[0], j > 0, z)
            for j, l in enumerate(f["layers"]))]
        deepest = max(collected + [0.0])
        if not at_or_above(deepest, LIMIT):
            bottom = next((l[0] for l in f["layers"] if at_or_above(deepest, l[0])), None)
            if bottom is not None:
                limit = bottom
    colg = [(p.z, g) for p, g in zip(pts, gs)]
    out[name + ".Dcy"] = pl_integral(f["layers"], gw, colg, lambda z, g: g / 100, limit)


# ---- port chart ----
ZONES = [[(0, 0), (150, 7), (450, 16), (600, 16), (600, 0)],
         [(0, 0), (100, 7), (300, 16), (450, 16), (150, 7)],
         [(0, 0), (66, 7), (333, 25), (600, 25), (600, 16), (300, 16), (100, 7)]]


def inside(poly, x, y):
    """Even-odd test of the point (x, y); points exactly on an edge are avoided by the fixtures."""
    c = False
    for k in range(len(poly)):
        (x1, y1), (x2, y2) = poly[k], poly[(k + 1) % len(poly)]
        if (y1 > y) != (y2 > y):
            xi = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if x < xi:
                c = not c
    return c


def zone(a, n):
    if a >= 600:
        return 1 if n <= 16 else (3 if n <= 25 else 0)
    if a < 0:
        return 0
    for z, poly in enumerate(ZONES, start=1):
        if inside(poly, a, n):
            return z
    return 0


def port(f, pts, out):
    si = f["unit"] == "SI"
    gw = f["gw"]
    for i, p in enumerate(pts):
        out["port.skip[%d]" % i] = 1 if p.nonliq else 0
        a = n65 = n2 = -1.0
        rank = 0
        if not p.nonliq and p.grading != 0 and p.z >= gw:
            s = p.se if si else p.se * RATE
            n65 = max((p.n - 0.019 * (s - 65)) / (0.0041 * (s - 65) + 1), 0.0)
            fc, ip = p.fc, p.ip
            cls = 0 if fc <= 5 else (1 if fc < 15 else (1 if ip < 10 else (2 if ip < 20 else 3)))
            if cls in (1, 2):
                n65 /= (1 - 0.05 * (fc - 5)) if fc < 15 else 0.5
            if cls in (2, 3):
                n2 = p.n + 8 + 0.4 * (ip - 10)
            dr = 0.16 * math.sqrt(170 * p.n / (s + 70))
            if cls >= 2:
                d1 = -0.3
            elif dr < 2 / 7:
                d1 = 0.0
            else:
                d1 = 0.2 - 0.7 * min(dr, 1.0)
            ca = (p.nef / 5) ** d1
            a = 0.7 * p.tau * 980 / p.se_eq / ca
            if cls <= 1:
                rank = zone(a, n65)
            elif cls == 2:
                za, zb = zone(a, n65), zone(a, n2)
                if za == zb:
                    rank = zb
                elif zb in (1, 2):
                    rank = zb
                elif zb == 3:
                    rank = 0 if za == 0 else 3
                else:
                    rank = 3
            else:
                n65 = -1.0
                rank = zone(a, n2)
        out["port.accel[%d]" % i] = a
        out["port.N1[%d]" % i] = n65
        out["port.N2[%d]" % i] = n2
        out["port.rank[%d]" % i] = rank


def reclaim(f, pts, out):
    si = f["unit"] == "SI"
    gw = f["gw"]
    freq, base, wave, est, factor = f["reclaim"]
    # The reclaimed-land page offers the items 200, 250 and 300 gal and gives back the item a stored
    # value falls into, as every calculation takes it.
    base = 300.0 if base > 250 else 250.0 if base > 200 else 200.0
    if est <= 0:
        if wave == 0:
            if base == 200:
                est = 177 * freq if freq <= 1.3 else 230
            elif base == 250:
                est = 200 * freq if freq <= 1.5 else 300
            else:
                est = 200 * freq if freq <= 1.6 else 320
        elif freq <= 1:
            est = 190 * freq
        elif base == 200:
            est = 27.5 * freq + 162.5 if freq <= 5 else 300
        elif base == 250:
            est = 53.3 * freq + 136.7 if freq <= 4 else 350
        else:
            est = 52.5 * freq + 137.5 if freq <= 5 else 400
    for i, p in enumerate(pts):
        skip = p.nonliq or p.z > LIMIT
        out["reclaim.skip[%d]" % i] = 1 if skip else 0
        if skip:
            for v in range(4):
                out["reclaim.rank[%d][%d]" % (v, i)] = 0
                out["reclaim.accel[%d][%d]" % (v, i)] = 0.0
            out["reclaim.N[%d]" % i] = 0.0
            continue
        c = 1 - (0.019 if wave == 0 else 0.026) * p.z
        ratio = c * est * p.sv / p.se
        acc = [0.7 * p.tau * 980 / p.se, 0.65 * 0.7 * ratio, 1.35 * 0.7 * ratio, 0.7 * factor * ratio]
        sk = p.se / RATE / 10 if si else p.se / 10
        nprime = (p.n - 1.828 * (sk - 0.66)) / (0.399 * (sk - 0.66) + 1)
        fc, ip = p.fc, p.ip
        retest = fc >= 15 and 10 <= ip < 20
        if retest or (fc >= 15 and ip >= 20):
            neq = p.n + 8 + 0.4 * (ip - 10)
        elif fc < 5:
            neq = nprime
        elif fc < 15:
            neq = nprime / (1.25 - 0.05 * fc)
        else:
            neq = nprime / 0.5
        neq = max(neq, 0.0)
        out["reclaim.N[%d]" % i] = neq
        for v in range(4):
            r = zone(acc[v], neq)
            if retest and r not in (1, 2):
                r = 0 if zone(acc[v], max(nprime / 0.5, 0.0)) == 0 else 3
            if p.grading == 0 or p.z < gw:
                r = 0
            out["reclaim.rank[%d][%d]" % (v, i)] = r
            out["reclaim.accel[%d][%d]" % (v, i)] = acc[v]


def selected(f):
    """The standards the mode line selects."""
    codes = f["mode"].split()
    has = lambda *c: any(x in codes for x in c)
    return dict(roadOld=has("道路"), build=has("建1988", "建2001", "建築"), build2019=has("建2019"),
                port=has("港湾"), fireNew=has("消防２"), gas=has("高圧L1", "高圧L2"),
                roadH8=has("道08T1", "道08T2", "道路新"), reclaim=has("埋立地"), roadH14=has("道14L2"),
                roadH24=has("道24L1", "道24L2"), roadH29=has("道29L1", "道29L2"),
                plant=has("設備L1", "設備L2"))


def expected(f):
    f.setdefault("prm", default_params())
    prm = f["prm"]
    sel = selected(f)
    pts = points_of(f)
    stresses(f, pts)
    out = {}
    for i, p in enumerate(pts):
        out["stress.sv[%d]" % i] = p.sv_eq
        out["stress.sve[%d]" % i] = p.se_eq
    h14, h24, gas = prm["h14"], prm["h24"], prm["gas"]
    if sel["roadH8"]:
        road(f, pts, 0, (None, h14[1], h14[2]), out)
    if sel["roadH14"]:
        road(f, pts, 1, (None, h14[1], h14[2]), out)
    if sel["roadH24"]:
        road(f, pts, 2, h24, out)
    if sel["roadH29"]:
        road(f, pts, 3, h24, out)
    if sel["gas"]:
        road(f, pts, 4, (gas[0], None, gas[1]), out)
    if sel["plant"]:
        road(f, pts, 5, (PLANT_KH[0], None, PLANT_KH[1]), out)
    if sel["roadOld"]:
        three_term(f, pts, prm["ks"], True, "roadOld", out)
    if sel["fireNew"]:
        three_term(f, pts, prm["fireKs"], False, "fireNew", out)
    if sel["build"]:
        build(f, pts, 2, "build", out)
    if sel["build2019"]:
        build(f, pts, 23, "build2019", out)
    if sel["port"]:
        port(f, pts, out)
    if sel["reclaim"]:
        reclaim(f, pts, out)
    out.update(f["settlement_by_hand"])
    return out


def round2(x):
    """Rounding to 2 decimals, a fraction of one half or more rounding up."""
    t = 100 * x
    return (math.ceil(t) if t - math.floor(t) >= 0.5 else math.floor(t)) / 100


def default_params():
    return dict(ks=KS, fireKs=FIRE_KS, h14=H14_KH, h24=H24_KH, gas=GAS_KH, M=M,
                alphaMax=ALPHA_MAX)


def numbers(line):
    """Comma-separated numbers; an empty field is None."""
    return [float(x) if x.strip() else None for x in line.split(",")]


def parse_dat(path):
    """A project file as a fixture (the plain comma layout the writer produces)."""
    text = open(path, "rb").read().decode("cp932").replace("\r\n", "\n").split("\n")
    k = 0
    unit = "CGS"
    if "(UNIT=SI)" in text[0]:
        unit, k = "SI", 1
    elif "(UNIT=CGS)" in text[0]:
        k = 1
    f = dict(name=os.path.splitext(os.path.basename(path))[0], unit=unit,
             mode=text[k + 2].strip('"'), gw=0.0, fill=(0.0, 18.0, 1), whole=0, slope=0.015,
             reclaim=(0.0, 170.0, 0, 0.0, 1.0), layers=[], tests=[], settlement_by_hand={},
             fcsetting=-1)
    prm = default_params()
    lines = text[k + 3:]
    i = 0
    nl = nt = 0
    while i < len(lines):
        h = lines[i].strip().strip('"')
        i += 1
        if h == "補正係数":
            v = numbers(lines[i])
            cz, cg, ci, nu1, nu2, nu, ksd, fksd = v[:8]
            prm["ks"] = ksd if abs(ksd) >= 0.0001 else round2(cz * cg * ci * 0.15)
            prm["fireKs"] = fksd if abs(fksd) >= 0.0001 else round2(nu1 * nu2 * nu * 0.15)
        elif h == "道路橋係数(H08)":
            prm["h14"] = tuple(numbers(lines[i])[3:6])
        elif h == "道路橋係数(H24)":
            prm["h24"] = tuple(numbers(lines[i])[3:6])
        elif h == "高圧ガス係数":
            prm["gas"] = (numbers(lines[i])[4], numbers(lines[i + 1])[4])
        elif h == "上載盛土":
            v = numbers(lines[i])
            f["fill"] = (v[0], v[1], int(v[2]))
        elif h == "その他の係数":
            f["whole"] = int(numbers(lines[i])[0])
        elif h == "低減係数":
            c = numbers(lines[i])[0]
            f["slope"] = c if c < 0.0271 else 0.015
        elif h == "埋立地の液状化対策":
            v = numbers(lines[i])
            f["reclaim"] = (v[0], v[1], int(v[2]), v[3], v[4])
        elif h.startswith("Ｍ，αmax"):
            v = numbers(lines[i])
            prm["M"], prm["alphaMax"] = v[0], v[1]
        elif h == "標高、地下水位":
            f["gw"] = max(numbers(lines[i])[1], 0.0)
        elif h == "地層数、貫入試験数":
            nl, nt = [int(x) for x in lines[i].split(",")]
        elif h == "地層データ":
            for j in range(nl):
                head, name, tail = lines[i + j].split('"')
                v = numbers(head.rstrip(","))
                f["layers"].append((v[0], v[1], v[2], int(v[3]), int(tail.strip(",") or 0)))
        elif h == "Ｎ値データ2":
            for j in range(nt):
                a, b, c = (numbers(lines[i + 3 * j + m]) for m in range(3))
                opt = lambda x: -1.0 if x is None else x
                d50 = b[0]
                kind = int(c[4]) if c[4] is not None else (1 if d50 >= 2.0 else 0)
                f["tests"].append((a[0], a[1], a[2], d50, 1 if b[1] > 0 else 0, b[2], b[3],
                                   opt(b[4]), c[1], opt(c[2]), opt(c[3]), kind, opt(c[5]),
                                   opt(c[6]), opt(c[7])))
        elif h == "FC設定":
            f["fcsetting"] = 2 if lines[i].strip().startswith("2") else 1
    f["prm"] = prm
    # The fix-ups after a read: a missing Fc from silt plus clay; Fc capped at 100. The Fc setting
    # of the run ("Fc itself" caps again; silt plus clay replaces a positive sum).
    tests = []
    for t in f["tests"]:
        t = list(t)
        silt, clay, fc = t[5], t[6], t[10]
        if fc <= 0 and silt + clay > 0:
            fc = silt + clay
        fc = min(fc, 100.0)
        if f["fcsetting"] == 2:
            v = silt + clay if silt >= 0 and clay >= 0 else (clay if clay >= 0 else (0 if silt < 0 else silt))
            if v > 0:
                fc = v
        elif f["fcsetting"] != 1:
            fc = -1.0
        t[10] = fc
        tests.append(tuple(t))
    f["tests"] = tests
    return f


def fnv1a(data):
    """64-bit FNV-1a of the bytes: ties an expected file to the sample it was worked out from."""
    h = 0xcbf29ce484222325
    for byte in data:
        h = ((h ^ byte) * 0x100000001b3) & 0xFFFFFFFFFFFFFFFF
    return h


def write_expected(path, values, source=None):
    with open(path, "w") as e:
        if source is not None:
            e.write("# sample-fnv1a = %016x\n" % fnv1a(open(source, "rb").read()))
        for k, v in values.items():
            e.write("%s = %.10g\n" % (k, v))


def main():
    os.makedirs(OUT, exist_ok=True)
    for f in FIXTURES:
        write_dat(f)
        write_expected(os.path.join(OUT, f["name"] + ".expected"), expected(f))
    # The sample project files of the program folder.
    samples = os.path.join(HERE, "..", "..", "..", "samples")
    os.makedirs(os.path.join(OUT, "samples"), exist_ok=True)
    for name in sorted(os.listdir(samples)):
        if name.endswith(".dat"):
            path = os.path.join(samples, name)
            f = parse_dat(path)
            write_expected(os.path.join(OUT, "samples", f["name"] + ".expected"), expected(f), path)


if __name__ == "__main__":
    main()
