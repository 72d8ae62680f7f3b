#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Lays out the data files of a program folder from samples/: the DTDs of the borehole exchange XML
# format in dtd/, the sample project files in samples/ and the title picture (refreshed every time), and the
# settings and reference tables (VRN24.INI, SoilClass.Tbl, VrnPrm2.Tbl, VrnPrm2SI.Tbl, VrnPrm1.Mtl)
# only where they are missing: once the folder exists they are the user's, and the program writes
# some settings back.   Usage: scripts/lay-out-data.sh <program-folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:?usage: lay-out-data.sh <program-folder>}

mkdir -p "$program/samples" "$program/dtd"
cp -f "$root"/samples/*.dat "$program/samples/"
cp -f "$root"/samples/dtd/* "$program/dtd/"
cp -f "$root/samples/REFERENCE-VALUES.md" "$program/"
# The title picture is the program's own, replaced every time.
cp -f "$root/samples/VRN24.BMP" "$program/"
# Example user reference-value tables, each in the folder the shipped VRN24.INI names for its unit
# ([REF_TBL] SI_DIR_PATH ./RefTbl/SI, DIR_PATH ./RefTbl/CGS), only where missing: a table the user
# edited stays. An older folder whose VRN24.INI still names the program folder for both units
# does not see them until its keys name these folders (one folder for both would offer SI values
# in CGS).
for unit in SI CGS; do
  mkdir -p "$program/RefTbl/$unit"
  for table in "$root/samples/RefTbl/$unit"/*.utl; do
    [ -e "$program/RefTbl/$unit/${table##*/}" ] || cp "$table" "$program/RefTbl/$unit/"
  done
done
for file in VRN24.INI SoilClass.Tbl VrnPrm2.Tbl VrnPrm2SI.Tbl VrnPrm1.Mtl; do
  [ -e "$program/$file" ] || cp "$root/samples/$file" "$program/$file"
done
# The soil names that the layer-name dialog of the soil page offers ([SOIL_TYPE] PATH), the user's too.
[ -e "$program/土質区分.name" ] || cp "$root/samples/土質区分.name" "$program/土質区分.name"
