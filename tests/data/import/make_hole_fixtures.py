#!/usr/bin/python3
"""Hole outline drawings for the hole maker tests, written with ezdxf.

    /usr/bin/python3 make_hole_fixtures.py   (in this folder)

bowtie_hole.dxf: a closed outline of four lines that crosses itself, 16 x 16.
"""
import ezdxf

doc = ezdxf.new("R2000")
msp = doc.modelspace()
corners = [(-8, -8), (8, 8), (8, -8), (-8, 8)]
for i, start in enumerate(corners):
    msp.add_line(start, corners[(i + 1) % len(corners)])
doc.saveas("bowtie_hole.dxf")
