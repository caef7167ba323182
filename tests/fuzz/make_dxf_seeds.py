#!/usr/bin/python3
"""Writes the seed drawings of the DXF fuzz target with ezdxf: one small
drawing per kind of entity the reader reads, blocks and inserts among them.
Only the BLOCKS and ENTITIES sections are kept (the reader needs nothing
else), so that every seed stays within the fuzzer's input length.

Run with Debian's interpreter (it has python3-ezdxf):
    /usr/bin/python3 make_dxf_seeds.py <output folder>
The seeds in seeds/ beside it were made by running it on that folder.
"""

import io
import sys
from pathlib import Path

import ezdxf


def lines(doc, msp):
    msp.add_line((0, 0), (10, 0))
    msp.add_line((10, 0), (13, 4))


def arcs(doc, msp):
    msp.add_arc((20, 0), 5, 0, 90)
    msp.add_arc((20, 20), 3, 350, 10)
    msp.add_circle((-10, -10), 2.5)


def ellipses(doc, msp):
    msp.add_ellipse((40, 0), major_axis=(6, 3), ratio=0.4, start_param=0.3, end_param=4.0)
    msp.add_ellipse((40, 20), major_axis=(0, 5), ratio=0.5)


def polylines(doc, msp):
    msp.add_lwpolyline([(0, 30, 0), (10, 30, 0.5), (10, 40, 0), (0, 40, -1)], format="xyb", close=True)
    poly = msp.add_polyline2d([(50, 30), (60, 30), (60, 40)], close=False)
    poly.vertices[0].dxf.bulge = 1.0


def splines(doc, msp):
    msp.add_open_spline([(0, 50), (5, 60), (10, 45), (20, 55), (25, 50)], degree=3)
    msp.add_rational_spline([(0, 0), (2, 2), (4, 0)], [1, 0.7, 1], degree=2)
    msp.add_spline(fit_points=[(0, 0), (3, 4), (6, 0)])


def texts(doc, msp):
    msp.add_text("PART 1", dxfattribs={"insert": (0, -20), "height": 2.5, "rotation": 30})
    msp.add_point((100, 100))


def inserts(doc, msp):
    cell = doc.blocks.new("CELL", base_point=(1, 1))
    cell.add_line((1, 1), (4, 1))
    cell.add_arc((1, 1), 2, 0, 90)
    outer = doc.blocks.new("OUTER")
    outer.add_blockref("CELL", (1, 0), dxfattribs={"rotation": 45})
    outer.add_circle((0, 0), 1)
    msp.add_blockref("OUTER", (10, 10), dxfattribs={"xscale": 2, "yscale": -1})
    msp.add_blockref("CELL", (0, 0), dxfattribs={"column_count": 3, "row_count": 2,
                                                  "column_spacing": 5, "row_spacing": 4})


def self_insert(doc, msp):
    loop = doc.blocks.new("LOOP")
    loop.add_line((0, 0), (1, 0))
    loop.add_blockref("LOOP", (2, 0))
    msp.add_blockref("LOOP", (0, 0))


def extrusions(doc, msp):
    below = {"extrusion": (0, 0, -1)}
    msp.add_arc((-20, 0), 5, 0, 90, dxfattribs=below)
    msp.add_arc((-30, 0), 2, 0, 360, dxfattribs=below)
    msp.add_circle((-10, -10), 2.5, dxfattribs=below)
    msp.add_lwpolyline([(0, 30, 0.5), (-10, 30, 0)], format="xyb", dxfattribs=below)
    msp.add_ellipse((40, 0), major_axis=(6, 3), ratio=0.4, dxfattribs=below)
    mark = doc.blocks.new("MARK")
    mark.add_arc((0, 0), 1, 0, 90, dxfattribs=below)
    mark.add_arc((2, 0), 1, 0, 360, dxfattribs=below)
    msp.add_blockref("MARK", (-5, 5), dxfattribs=dict(below, rotation=30))
    msp.add_blockref("MARK", (5, -5), dxfattribs={"xscale": 2, "yscale": 1})
    msp.add_blockref("MARK", (-5, -5), dxfattribs=dict(below, xscale=2, yscale=1))
    msp.add_circle((5, 5), 2, dxfattribs={"extrusion": (1, 0, 0)})
    msp.add_helix(radius=5, pitch=2, turns=1)


def kept_sections(text):
    """The BLOCKS and ENTITIES sections of the text and the end marker."""
    pairs = text.splitlines()
    kept, section, i = [], [], 0
    while i + 1 < len(pairs):
        code, value = pairs[i].strip(), pairs[i + 1].strip()
        section += [code, value]
        if code == "0" and value == "ENDSEC":
            if len(section) > 3 and section[3] in ("BLOCKS", "ENTITIES"):
                kept += section
            section = []
        i += 2
    return "\n".join(kept + ["0", "EOF"]) + "\n"


def main():
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, draw in [("lines", lines), ("arcs", arcs), ("ellipses", ellipses),
                       ("polylines", polylines), ("splines", splines), ("texts", texts),
                       ("inserts", inserts), ("self_insert", self_insert),
                       ("extrusions", extrusions)]:
        doc = ezdxf.new("R2010", setup=False)
        draw(doc, doc.modelspace())
        stream = io.StringIO()
        doc.write(stream)
        (folder / f"{name}.dxf").write_text(kept_sections(stream.getvalue()))


if __name__ == "__main__":
    main()
