#!/usr/bin/python3
"""Hole outline drawings for the hole maker tests, written with ezdxf.

    /usr/bin/python3 make_hole_fixtures.py   (in this folder)

bowtie_hole.dxf: a closed outline of four lines that crosses itself, 16 x 16.
hole_slot_24x12.dxf: a slot 24 wide (X) and 12 high (Y) as one closed
polyline of two lines and two half circles, its centre at (50, 30), away
from the drawing's origin.
"""
import ezdxf

doc = ezdxf.new("R2000")
msp = doc.modelspace()
corners = [(-8, -8), (8, 8), (8, -8), (-8, 8)]
for i, start in enumerate(corners):
    msp.add_line(start, corners[(i + 1) % len(corners)])
doc.saveas("bowtie_hole.dxf")

doc = ezdxf.new("R2000")
# Points (x, y, bulge): a bulge of 1 is a half circle to the next point.
slot = [(44, 24, 0), (56, 24, 1), (56, 36, 0), (44, 36, 1)]
doc.modelspace().add_lwpolyline(slot, format="xyb", close=True)
doc.saveas("hole_slot_24x12.dxf")
