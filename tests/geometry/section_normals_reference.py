#!/usr/bin/python3
"""Reference cutting normals of smoothed tube sections, computed with NumPy.

Writes tests/data/geometry/section_normals.csv: for each section kind and
each arc-length position s, the section point (x, z) and the unit cutting
normal (nx, nz).  Every section runs clockwise (x right, z up) from the left
end of its top side (the circle from its rightmost point).  The normal is the
left normal of the direction of travel, which points outwards; within
SMOOTHING_RADIUS * angle / 2 of a sharp corner it turns about the point where
the normals at the two ends of that stretch meet.

Run: /usr/bin/python3 tests/geometry/section_normals_reference.py
"""

import csv
import math
import os

import numpy as np

SMOOTHING_RADIUS = 0.5
SAMPLES_PER_SECTION = 48
CORNER_OFFSETS = (0.0, 0.05, 0.2, 0.35, 0.39, 0.5, 1.0)


class Line:
    def __init__(self, start, end):
        self.start = np.array(start, float)
        self.end = np.array(end, float)
        self.length = float(np.linalg.norm(self.end - self.start))
        self.direction = (self.end - self.start) / self.length

    def at(self, s):
        return self.start + s * self.direction, self.direction


class ClockwiseArc:
    def __init__(self, centre, radius, start_angle, sweep):
        self.centre = np.array(centre, float)
        self.radius = radius
        self.start_angle = start_angle
        self.length = radius * sweep

    def at(self, s):
        angle = self.start_angle - s / self.radius
        radial = np.array([math.cos(angle), math.sin(angle)])
        return self.centre + self.radius * radial, np.array([radial[1], -radial[0]])


def left_normal(direction):
    return np.array([-direction[1], direction[0]])


class Section:
    def __init__(self, pieces, sharp_corners):
        self.pieces = pieces
        self.total = sum(p.length for p in pieces)
        self.corners = [self.corner(i) for i in range(len(pieces))] if sharp_corners else []

    def locate(self, s):
        for piece in self.pieces:
            if s <= piece.length:
                return piece.at(s)
            s -= piece.length
        return self.pieces[-1].at(self.pieces[-1].length)

    def corner(self, index):
        """The turning stretch around the joint before piece `index`."""
        start = sum(p.length for p in self.pieces[:index])
        before = self.pieces[index - 1]
        point, incoming = before.at(before.length)
        _, outgoing = self.pieces[index].at(0.0)
        angle = math.acos(max(-1.0, min(1.0, float(incoming @ outgoing))))
        half = angle * 0.5 * SMOOTHING_RADIUS
        a = point - half * incoming
        b = point + half * outgoing
        na, nb = left_normal(incoming), left_normal(outgoing)
        alpha, _ = np.linalg.solve(np.column_stack([na, -nb]), b - a)
        centre = a + alpha * na
        reversed_rule = float((a - centre) @ na) < 0
        return start, half, centre, reversed_rule

    def point_and_normal(self, s):
        point, direction = self.locate(s)
        normal = left_normal(direction)
        for start, half, centre, reversed_rule in self.corners:
            distance = (s - start + self.total / 2) % self.total - self.total / 2
            if abs(distance) < half:
                radial = point - centre
                normal = (-radial if reversed_rule else radial) / np.linalg.norm(radial)
        return point, normal

    def positions(self):
        values = {self.total * k / SAMPLES_PER_SECTION for k in range(SAMPLES_PER_SECTION + 1)}
        joint = 0.0
        for piece in self.pieces:
            for offset in CORNER_OFFSETS:
                for s in (joint - offset, joint + offset):
                    if 0.0 <= s <= self.total:
                        values.add(s)
            joint += piece.length
        return sorted(values)


def round_section(radius):
    return Section([ClockwiseArc((0, 0), radius, 0.0, 2 * math.pi)], False)


def rectangle_section(width, height, radius):
    x, y = width / 2, height / 2
    if radius == 0:
        corners = [(-x, y), (x, y), (x, -y), (-x, -y), (-x, y)]
        return Section([Line(corners[i], corners[i + 1]) for i in range(4)], True)
    r = radius
    return Section([
        Line((-(x - r), y), (x - r, y)),
        ClockwiseArc((x - r, y - r), r, math.pi / 2, math.pi / 2),
        Line((x, y - r), (x, -(y - r))),
        ClockwiseArc((x - r, -(y - r)), r, 0.0, math.pi / 2),
        Line((x - r, -y), (-(x - r), -y)),
        ClockwiseArc((-(x - r), -(y - r)), r, -math.pi / 2, math.pi / 2),
        Line((-x, -(y - r)), (-x, y - r)),
        ClockwiseArc((-(x - r), y - r), r, math.pi, math.pi / 2),
    ], False)


def obround_section(straight, height):
    x, r = straight / 2, height / 2
    return Section([
        Line((-x, r), (x, r)),
        ClockwiseArc((x, 0), r, math.pi / 2, math.pi),
        Line((x, -r), (-x, -r)),
        ClockwiseArc((-x, 0), r, -math.pi / 2, math.pi),
    ], False)


# kind, three sizes (meaning per kind), section
SECTIONS = [
    ("round", (20.0, 0.0, 0.0), round_section(20.0)),
    ("rectangle", (60.0, 40.0, 0.0), rectangle_section(60.0, 40.0, 0.0)),
    ("rectangle", (60.0, 40.0, 5.0), rectangle_section(60.0, 40.0, 5.0)),
    ("obround", (40.0, 20.0, 0.0), obround_section(40.0, 20.0)),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = os.path.join(here, "..", "data", "geometry", "section_normals.csv")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(["kind", "size1", "size2", "size3", "s", "x", "z", "nx", "nz"])
        for kind, sizes, section in SECTIONS:
            for s in section.positions():
                point, normal = section.point_and_normal(s)
                writer.writerow([kind, *("%.17g" % v for v in sizes), "%.17g" % s,
                                 *("%.17g" % v for v in (*point, *normal))])


if __name__ == "__main__":
    main()
