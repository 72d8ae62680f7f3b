// SPDX-License-Identifier: MIT
// The zone chart of the port facility standard: equivalent acceleration (gal) against equivalent
// N-value, zones 1, 2, 3 and 0 for the region outside them. Shared by the port and reclaimed-land
// assessments.
#pragma once

// 1 when the horizontal test segment (x1, y1)-(x2, y2) crosses the polygon side (x3, y3)-(x4, y4):
// the side's start counts, its far end does not, so a test line through a vertex counts it once.
int SegmentsIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// Zone 0-3 of a point with equivalent acceleration `acceleration` (gal) and N-value `nValue`.
int GetPortZone(double acceleration, double nValue);
