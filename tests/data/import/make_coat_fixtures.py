#!/usr/bin/python3
"""Writes the drawings of the hole-outline and drawing-wrap tests with ezdxf,
and beside them "coat_expected.json": for every drawing its chains of
connected entities (count) and their lengths as ezdxf's own geometry gives
them.

Run with Debian's interpreter (it has python3-ezdxf):
    /usr/bin/python3 make_coat_fixtures.py <output folder>
The drawings in this folder were made by running it on this folder.
"""

import json
import math
import sys
from pathlib import Path

import ezdxf

SAMPLES = 20000  # points per curved entity for lengths


def new_doc():
    return ezdxf.new("R2010", setup=False)


def polyline_length(entity):
    total = 0.0
    for sub in entity.virtual_entities():
        total += entity_length(sub)
    return total


def entity_length(entity):
    kind = entity.dxftype()
    if kind == "LINE":
        return (entity.dxf.end - entity.dxf.start).magnitude
    if kind == "CIRCLE":
        return 2 * math.pi * entity.dxf.radius
    if kind == "ARC":
        span = (entity.dxf.end_angle - entity.dxf.start_angle) % 360.0
        return math.radians(span) * entity.dxf.radius
    if kind == "LWPOLYLINE":
        return polyline_length(entity)
    if kind == "SPLINE":
        points = list(entity.construction_tool().approximate(SAMPLES))
        return sum((b - a).magnitude for a, b in zip(points, points[1:]))
    raise ValueError(kind)


# -- hole outlines ----------------------------------------------------------

def rect_in_circle(msp):
    msp.add_lwpolyline([(-5, -3), (5, -3), (5, 3), (-5, 3)], close=True)
    msp.add_circle((0, 0), 20)


def open_lines(msp):
    msp.add_line((0, 0), (10, 0))
    msp.add_line((10, 0), (10, 10))
    msp.add_line((30, 0), (40, 5))


def box_20_by_40(msp):
    # Box from (10, 20) to (30, 60), drawn as four lines.
    corners = [(10, 20), (30, 20), (30, 60), (10, 60)]
    for a, b in zip(corners, corners[1:] + corners[:1]):
        msp.add_line(a, b)


# -- drawings to wrap -------------------------------------------------------
# Every chain is one contour on the tube.

def wrap_mixed(msp):
    # Rectangle anticlockwise, a circle, an open polyline with a bulge, a
    # closed chain of line, arc and line, and a spline.
    msp.add_lwpolyline([(0, 0), (30, 0), (30, 20), (0, 20)], close=True)
    msp.add_circle((50, 10), 6)
    msp.add_lwpolyline([(70, 0, 0), (80, 0, 0.5), (80, 15, 0), (90, 20, 0)],
                       format="xyb")
    msp.add_line((0, 40), (20, 40))
    msp.add_arc((20, 50), 10, -90, 90)
    msp.add_line((20, 60), (0, 60))
    msp.add_line((0, 60), (0, 40))
    msp.add_open_spline([(40, 40), (50, 55), (60, 42), (75, 58), (80, 45)], degree=3)


def wrap_orientation(msp):
    # The same rectangle clockwise and anticlockwise, and an open chain.
    msp.add_lwpolyline([(0, 0), (0, 10), (20, 10), (20, 0)], close=True)
    msp.add_lwpolyline([(40, 0), (60, 0), (60, 10), (40, 10)], close=True)
    msp.add_lwpolyline([(80, 0), (90, 10), (100, 0)])


def wrap_box_shift(msp):
    # One rectangle whose box starts at (-50, 20).
    msp.add_lwpolyline([(-50, 20), (-30, 20), (-30, 35), (-50, 35)], close=True)


def wrap_circles(msp):
    # 120 small circles in 6 rows of 20: more contours than worker threads,
    # so that a stop request ends the wrap part-way.
    for i in range(120):
        msp.add_circle((8 * (i % 20), 8 * (i // 20)), 2)


DRAWINGS = {
    "hole_rect_in_circle.dxf": rect_in_circle,
    "hole_open_lines.dxf": open_lines,
    "hole_box_20x40.dxf": box_20_by_40,
    "wrap_mixed.dxf": wrap_mixed,
    "wrap_orientation.dxf": wrap_orientation,
    "wrap_box_shift.dxf": wrap_box_shift,
    "wrap_circles.dxf": wrap_circles,
}


def chains(msp):
    """Groups the entities into chains by shared end points (within 1e-6)."""
    ends = []
    for entity in msp:
        if entity.dxftype() == "CIRCLE" or (entity.dxftype() == "LWPOLYLINE" and entity.closed):
            ends.append((entity, None, None))
            continue
        if entity.dxftype() == "LWPOLYLINE":
            points = list(entity.vertices_in_wcs())
            ends.append((entity, points[0], points[-1]))
        elif entity.dxftype() == "LINE":
            ends.append((entity, entity.dxf.start, entity.dxf.end))
        elif entity.dxftype() == "ARC":
            ends.append((entity, entity.start_point, entity.end_point))
        elif entity.dxftype() == "SPLINE":
            points = entity.control_points
            ends.append((entity, ezdxf.math.Vec3(points[0]), ezdxf.math.Vec3(points[-1])))
    parent = list(range(len(ends)))

    def find(i):
        while parent[i] != i:
            i = parent[i]
        return i

    for i, (_, a0, a1) in enumerate(ends):
        for j, (_, b0, b1) in enumerate(ends[:i]):
            if a0 is None or b0 is None:
                continue
            if any(p.isclose(q, abs_tol=1e-6) for p in (a0, a1) for q in (b0, b1)):
                parent[find(i)] = find(j)
    groups = {}
    for i, (entity, _, _) in enumerate(ends):
        groups.setdefault(find(i), []).append(entity_length(entity))
    return sorted(sum(lengths) for lengths in groups.values())


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    expected = {}
    for name, draw in DRAWINGS.items():
        doc = new_doc()
        draw(doc.modelspace())
        doc.saveas(out / name)
        lengths = chains(doc.modelspace())
        expected[name] = {"chains": len(lengths), "chainLengths": lengths,
                          "totalLength": sum(lengths)}
    (out / "coat_expected.json").write_text(json.dumps(expected, indent=2) + "\n")


if __name__ == "__main__":
    main()
