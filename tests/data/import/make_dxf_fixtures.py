#!/usr/bin/python3
"""Writes the DXF test drawings of the import tests with ezdxf, and beside
them "expected.json": for every drawing the edges that ezdxf's own geometry
gives (count, open end points and the point halfway along each open edge,
total length, bounding box).

Run with Debian's interpreter (it has python3-ezdxf):
    /usr/bin/python3 make_dxf_fixtures.py <output folder>
The drawings in this folder were made by running it on this folder.
"""

import itertools
import json
import math
import random
import sys
from pathlib import Path

import ezdxf
from ezdxf.math import OCS, Vec3, arc_angle_span_deg, rational_bspline_from_arc

SAMPLES = 20000  # points per curve for lengths and boxes


def new_doc():
    return ezdxf.new("R2010", setup=False)


# -- drawings -------------------------------------------------------------

def every_kind(msp):
    msp.add_line((0, 0), (10, 0))
    msp.add_line((10, 0), (13, 4))
    msp.add_arc((20, 0), 5, 0, 90)
    msp.add_arc((20, 20), 3, 350, 10)  # crosses +X
    msp.add_circle((-10, -10), 2.5)
    msp.add_ellipse((40, 0), major_axis=(6, 3), ratio=0.4, start_param=0.3, end_param=4.0)
    msp.add_ellipse((40, 20), major_axis=(0, 5), ratio=0.5)  # full
    msp.add_lwpolyline([(0, 30, 0), (10, 30, 0.5), (10, 40, 0), (0, 40, -1)],
                       format="xyb", close=True)
    poly = msp.add_polyline2d([(50, 30), (60, 30), (60, 40)], close=False)
    poly.vertices[0].dxf.bulge = 1.0
    msp.add_open_spline([(0, 50), (5, 60), (10, 45), (20, 55), (25, 50)], degree=3)
    quarter = rational_bspline_from_arc(center=(70, 0), radius=8, start_angle=0, end_angle=90)
    msp.add_rational_spline(quarter.control_points, quarter.weights(), degree=quarter.degree,
                            knots=quarter.knots())
    msp.add_text("PART 1", dxfattribs={"insert": (0, -20), "height": 2.5})
    # Kinds that add nothing.
    msp.add_point((100, 100))
    msp.add_mtext("note", dxfattribs={"insert": (100, 90)})
    hatch = msp.add_hatch()
    hatch.paths.add_polyline_path([(100, 0), (110, 0), (110, 10)], is_closed=True)


def inserts(doc, msp):
    # Defined first, it inserts a block defined after it.
    outer = doc.blocks.new("OUTER", base_point=(0, 0))
    outer.add_blockref("CELL", (1, 0))
    outer.add_line((0, 0), (0, 3))

    cell = doc.blocks.new("CELL", base_point=(1, 1))
    cell.add_line((1, 1), (4, 1))
    cell.add_arc((1, 1), 2, 0, 90)
    cell.add_circle((3, 3), 1)
    cell.add_ellipse((2, 5), major_axis=(2, 1), ratio=0.5, start_param=0.2, end_param=2.5)
    cell.add_lwpolyline([(0, 0), (2, 0), (2, 2)], close=False)
    cell.add_text("C", dxfattribs={"insert": (0, 0), "height": 1})

    msp.add_blockref("CELL", (100, 0))                                    # translation
    msp.add_blockref("CELL", (120, 0), dxfattribs={"rotation": 30})       # rotation
    msp.add_blockref("CELL", (140, 0), dxfattribs={"xscale": -1})         # mirrored
    msp.add_blockref("CELL", (160, 0), dxfattribs={"xscale": 2, "yscale": 1})   # unequal
    msp.add_blockref("CELL", (180, 0), dxfattribs={"xscale": 1, "yscale": 2.5,
                                                     "rotation": 15})      # unequal, turned
    msp.add_blockref("CELL", (200, 0), dxfattribs={"xscale": 1.5, "yscale": 1.5,
                                                     "rotation": 200})
    grid = msp.add_blockref("CELL", (100, 50), dxfattribs={"rotation": 10, "xscale": 2,
                                                           "yscale": 2})
    grid.grid(size=(3, 4), spacing=(7, 9))                                 # rows x columns
    msp.add_blockref("OUTER", (0, 100), dxfattribs={"rotation": 90})      # nesting


def bad_entities(doc, msp):
    msp.add_line((0, 0), (10, 0))
    msp.add_circle((5, 5), 1)
    msp.add_spline(fit_points=[(0, 0), (3, 4), (6, 0)])  # fit points only, no control points
    block = doc.blocks.new("BAD", base_point=(0, 0))
    block.add_circle((0, 0), -1)                      # negative radius: cannot be drawn
    block.add_line((0, 0), (3, 0))
    msp.add_blockref("BAD", (20, 0))
    msp.add_blockref("MISSING", (0, 0))
    msp.add_line((30, 0), (30, 10))


# Written as seen from below (extrusion -Z), as several CAD programs write
# mirrored geometry: the arbitrary-axis rule puts an object x of -10 at x 10.
BELOW = {"extrusion": (0, 0, -1)}


def mirrored(doc, msp):
    msp.add_lwpolyline([(0, 0), (100, 0), (100, 60), (0, 60)], close=True)   # the sheet
    for i, x in enumerate((10, 30, 50, 70)):
        msp.add_circle((-x, 15), 3 + i, dxfattribs=BELOW)                     # its holes
    msp.add_arc((-85, 40), 8, 20, 160, dxfattribs=BELOW)
    msp.add_arc((-20, 45), 5, 300, 30, dxfattribs=BELOW)                      # crosses +X
    msp.add_lwpolyline([(-40, 35, 0.5), (-60, 35, 0), (-60, 50, -0.3), (-40, 50, 0)],
                       format="xyb", close=True, dxfattribs=BELOW)
    old_style = msp.add_polyline2d([(-5, 52), (-15, 52), (-15, 58)], dxfattribs=BELOW)
    old_style.vertices[0].dxf.bulge = 0.7
    msp.add_ellipse((80, 50), major_axis=(6, 2), ratio=0.5, start_param=0.4, end_param=3.5,
                    dxfattribs=BELOW)
    block = doc.blocks.new("HOLE", base_point=(1, 0))
    block.add_circle((0, 0), 2)
    block.add_arc((0, 0), 4, 0, 120)
    block.add_arc((-2, 0), 1, 10, 100, dxfattribs=BELOW)                      # below, in a block
    block.add_line((4, 0), (6, 1))
    msp.add_blockref("HOLE", (-20, 25), dxfattribs=dict(BELOW, rotation=30))
    msp.add_blockref("HOLE", (-45, 8), dxfattribs=dict(BELOW, xscale=1.5, yscale=1.5))
    msp.add_blockref("HOLE", (-60, 20), dxfattribs=dict(BELOW, xscale=-1, rotation=100))
    msp.add_blockref("HOLE", (90, 10))


def mirrored_in_blocks(doc, msp):
    # Arcs written seen from below inside a block, one of them crossing the
    # object x axis: inserts that stretch them unevenly make ellipses of them,
    # which must keep the side of the arc, not turn into the rest of the ellipse.
    block = doc.blocks.new("FLIPPED", base_point=(0, 0))
    block.add_arc((10, 0), 5, 0, 90, dxfattribs=BELOW)
    block.add_arc((-3, 4), 2, 300, 30, dxfattribs=BELOW)
    msp.add_blockref("FLIPPED", (0, 0), dxfattribs={"xscale": 1.5, "yscale": 1.5})
    msp.add_blockref("FLIPPED", (50, 0), dxfattribs={"xscale": 2, "yscale": 1})
    msp.add_blockref("FLIPPED", (100, 0), dxfattribs={"xscale": -2, "yscale": 1, "rotation": 30})
    msp.add_blockref("FLIPPED", (0, 40), dxfattribs=dict(BELOW, xscale=1.5, yscale=1.5))
    msp.add_blockref("FLIPPED", (-50, 40), dxfattribs=dict(BELOW, xscale=2, yscale=1))
    msp.add_blockref("FLIPPED", (-100, 40), dxfattribs=dict(BELOW, xscale=1, yscale=2.5,
                                                            rotation=15))
    # Stretched inside a block that is itself placed seen from below.
    nest = doc.blocks.new("NEST", base_point=(0, 0))
    nest.add_blockref("FLIPPED", (5, 0), dxfattribs=dict(BELOW, xscale=2, yscale=1))
    msp.add_blockref("NEST", (-50, 80), dxfattribs=dict(BELOW, rotation=90))


def mirrored_full_turns(doc, msp):
    # Arcs of a whole turn (start and end a full turn apart): every mirror
    # leaves them whole circles, also where an uneven insert makes ellipses.
    msp.add_arc((-10, 0), 3, 0, 360, dxfattribs=BELOW)
    msp.add_arc((-20, 0), 2, 90, 450, dxfattribs=BELOW)
    block = doc.blocks.new("TURNS", base_point=(0, 0))
    block.add_arc((0, 0), 4, 0, 360)
    block.add_arc((10, 0), 2, 0, 360, dxfattribs=BELOW)
    block.add_line((0, 0), (10, 3))                          # shows which way it lies
    msp.add_blockref("TURNS", (0, 20), dxfattribs={"xscale": -1})
    msp.add_blockref("TURNS", (40, 20), dxfattribs={"yscale": -1, "rotation": 30})
    msp.add_blockref("TURNS", (0, 40), dxfattribs=BELOW)
    msp.add_blockref("TURNS", (40, 40), dxfattribs=dict(BELOW, rotation=45))
    msp.add_blockref("TURNS", (0, 60), dxfattribs=dict(BELOW, xscale=2, yscale=1))
    msp.add_blockref("TURNS", (40, 60), dxfattribs=dict(BELOW, xscale=1, yscale=1.5,
                                                        rotation=20))


# Kinds the reader draws; the others are counted as left out.
DRAWN = {"LINE", "ARC", "CIRCLE", "ELLIPSE", "LWPOLYLINE", "POLYLINE", "SPLINE", "INSERT"}


def left_out(doc, msp):
    msp.add_line((0, 0), (50, 0))
    msp.add_line((50, 0), (50, 20))
    msp.add_circle((10, 10), 3)
    msp.add_helix(radius=5, pitch=2, turns=3)
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1)])
    mesh = msp.add_mesh()
    with mesh.edit_data() as data:
        data.vertices = [(0, 0, 0), (1, 0, 0), (0, 1, 1)]
        data.faces = [(0, 1, 2)]
    msp.add_polyface().append_face([(0, 0, 0), (1, 0, 0), (0, 1, 1)])
    msp.add_text("PART 1", dxfattribs={"insert": (0, -20), "height": 2.5})
    msp.add_text("PART 2", dxfattribs={"insert": (0, -30), "height": 2.5})
    msp.add_mtext("note", dxfattribs={"insert": (100, 90)})
    hatch = msp.add_hatch()
    hatch.paths.add_polyline_path([(100, 0), (110, 0), (110, 10)], is_closed=True)
    msp.add_linear_dim(base=(0, 10), p1=(0, 0), p2=(50, 0)).render()
    # Tilted out of the drawing's plane.
    msp.add_circle((5, 5), 2, dxfattribs={"extrusion": (1, 0, 0)})
    msp.add_arc((5, 5), 2, 0, 90, dxfattribs={"extrusion": (0, 0.6, 0.8)})
    doc.blocks.new("MARK").add_line((0, 0), (1, 1))
    msp.add_blockref("MARK", (30, 5), dxfattribs={"extrusion": (1, 1, 0)})


def left_out_counts(doc):
    """By kind, the entities the reader cannot draw, and the drawn kinds tilted
    out of the drawing's plane: those of the model space and of the named
    blocks (an anonymous block belongs to the dimension or hatch that made it),
    once each as written."""
    not_drawn, off_plane = {}, {}
    named_blocks = [block for block in doc.blocks if not block.name.startswith("*")]
    for entity in itertools.chain(doc.modelspace(), *named_blocks):
        kind = entity.dxftype()
        mesh = kind == "POLYLINE" and (entity.is_poly_face_mesh or entity.is_polygon_mesh)
        if kind not in DRAWN or mesh:
            not_drawn[kind] = not_drawn.get(kind, 0) + 1
        elif entity.dxf.hasattr("extrusion") and not Vec3(entity.dxf.extrusion).isclose((0, 0, 1)):
            off_plane[kind] = off_plane.get(kind, 0) + 1
    return {"notDrawn": not_drawn, "offPlane": off_plane}


# A polyline without vertices, which ezdxf will not write itself.
EMPTY_POLYLINE = (
    "  0\nLWPOLYLINE\n  5\nFF0\n100\nAcDbEntity\n  8\n0\n100\nAcDbPolyline\n"
    " 90\n0\n 70\n0\n")


def add_empty_polyline(path):
    text = path.read_text()
    anchor = "  2\nENTITIES\n"
    path.write_text(text.replace(anchor, anchor + EMPTY_POLYLINE, 1))


def self_inserts(doc, msp):
    itself = doc.blocks.new("LOOP", base_point=(0, 0))
    itself.add_line((0, 0), (1, 0))
    itself.add_blockref("LOOP", (2, 0))
    first = doc.blocks.new("PING", base_point=(0, 0))
    first.add_line((0, 0), (0, 1))
    first.add_blockref("PONG", (0, 2))
    second = doc.blocks.new("PONG", base_point=(0, 0))
    second.add_circle((0, 0), 0.5)
    second.add_blockref("PING", (0, 2))
    msp.add_blockref("LOOP", (0, 0))
    msp.add_blockref("PING", (10, 0))


# -- ezdxf's geometry of a drawing -----------------------------------------

def flat_entities(entities):
    for entity in entities:
        kind = entity.dxftype()
        if kind == "INSERT":
            for placed in entity.multi_insert():
                yield from flat_entities(placed.virtual_entities())
        elif kind in ("LWPOLYLINE", "POLYLINE"):
            yield from entity.virtual_entities()
        else:
            yield entity


def sampled(points):
    points = list(points)
    length = sum(a.distance(b) for a, b in zip(points, points[1:]))
    return points, length


def halfway(points, length):
    """The point halfway along the sampled curve: which side of its chord an
    arc lies on, which its two ends do not tell."""
    walked = 0.0
    for a, b in zip(points, points[1:]):
        step = a.distance(b)
        if walked + step >= length / 2 and step > 0:
            return a.lerp(b, (length / 2 - walked) / step)
        walked += step
    return points[-1]


def curve_points(entity):
    """Dense points along the entity, its end points and whether it is closed."""
    kind = entity.dxftype()
    if kind == "LINE":
        s, e = Vec3(entity.dxf.start), Vec3(entity.dxf.end)
        if s.distance(e) <= 1e-8:
            return None
        return [s, e], False
    if kind == "ARC":
        tool = entity.construction_tool()
        # ezdxf's own rule, which takes start and end a whole turn apart for
        # a full circle (the rule its transformations keep it by).
        sweep = arc_angle_span_deg(tool.start_angle, tool.end_angle)
        if sweep < 1e-9:
            return None
        ocs = OCS(entity.dxf.extrusion)  # a mirrored arc is drawn seen from below
        return list(ocs.points_to_wcs(
            Vec3(tool.center) + Vec3.from_deg_angle(tool.start_angle + sweep * i / SAMPLES,
                                                    tool.radius)
            for i in range(SAMPLES + 1))), math.isclose(sweep, 360.0)
    if kind == "CIRCLE":
        c, r = Vec3(entity.dxf.center), entity.dxf.radius
        ocs = OCS(entity.dxf.extrusion)
        return list(ocs.points_to_wcs(c + Vec3.from_angle(2 * math.pi * i / SAMPLES, r)
                                      for i in range(SAMPLES + 1))), True
    if kind == "ELLIPSE":
        tool = entity.construction_tool()
        start, end = tool.start_param, tool.end_param
        full = math.isclose(abs(end - start), 2 * math.pi) or math.isclose(end - start, 0)
        if end <= start:
            end += 2 * math.pi
        params = [start + (end - start) * i / SAMPLES for i in range(SAMPLES + 1)]
        return list(tool.vertices(params)), full
    if kind == "SPLINE":
        curve = entity.construction_tool()
        return list(curve.approximate(SAMPLES)), False
    return None  # texts, points and the like add no edges


def expected_of(doc):
    edges, segments, length = 0, [], 0.0
    lo, hi = [math.inf, math.inf], [-math.inf, -math.inf]
    for entity in flat_entities(doc.modelspace()):
        found = curve_points(entity)
        if found is None:
            continue
        points, closed = found
        points, piece = sampled(points)
        edges += 1
        length += piece
        for p in points:
            lo = [min(lo[0], p.x), min(lo[1], p.y)]
            hi = [max(hi[0], p.x), max(hi[1], p.y)]
        if not closed:
            middle = halfway(points, piece)
            segments.append([points[0].x, points[0].y, points[-1].x, points[-1].y,
                             middle.x, middle.y])
    return {"edges": edges, "length": length, "box": lo + hi, "openEnds": segments}


def main(folder):
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    expected = {}
    makers = {
        "every_kind.dxf": lambda doc: every_kind(doc.modelspace()),
        "inserts.dxf": lambda doc: inserts(doc, doc.modelspace()),
        "bad_entities.dxf": lambda doc: bad_entities(doc, doc.modelspace()),
        "self_insert.dxf": lambda doc: self_inserts(doc, doc.modelspace()),
        "mirrored.dxf": lambda doc: mirrored(doc, doc.modelspace()),
        "mirrored_in_blocks.dxf": lambda doc: mirrored_in_blocks(doc, doc.modelspace()),
        "mirrored_full_turns.dxf": lambda doc: mirrored_full_turns(doc, doc.modelspace()),
        "left_out.dxf": lambda doc: left_out(doc, doc.modelspace()),
    }
    for name, make in makers.items():
        doc = new_doc()
        make(doc)
        doc.saveas(folder / name)
        if name in ("every_kind.dxf", "inserts.dxf", "mirrored.dxf", "mirrored_in_blocks.dxf",
                    "mirrored_full_turns.dxf"):
            expected[name] = expected_of(ezdxf.readfile(folder / name))

    add_empty_polyline(folder / "bad_entities.dxf")

    # bad_entities.dxf: what remains once the two entities that cannot be
    # drawn and the insert of a missing block are left out.
    good = new_doc()
    msp = good.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_circle((5, 5), 1)
    msp.add_line((20, 0), (23, 0))
    msp.add_line((30, 0), (30, 10))
    expected["bad_entities.dxf"] = expected_of(good)

    # left_out.dxf: its lines and circle, and what it names as left out.
    good = new_doc()
    msp = good.modelspace()
    msp.add_line((0, 0), (50, 0))
    msp.add_line((50, 0), (50, 20))
    msp.add_circle((10, 10), 3)
    expected["left_out.dxf"] = expected_of(good)
    expected["left_out.dxf"]["leftOut"] = left_out_counts(ezdxf.readfile(folder / "left_out.dxf"))

    # Hostile files: cut short in the middle of the entities, and noise.
    text = (folder / "every_kind.dxf").read_text()
    cut = text.index("AcDbCircle")
    (folder / "truncated.dxf").write_text(text[:cut])
    noise = random.Random(17)
    (folder / "garbage.dxf").write_bytes(bytes(noise.randrange(256) for _ in range(20000)))

    (folder / "expected.json").write_text(json.dumps(expected, indent=1) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).parent)
