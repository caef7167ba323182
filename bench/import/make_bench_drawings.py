#!/usr/bin/python3
"""Writes the benchmark drawings of the DXF reader with ezdxf:
  flat.dxf   - 100,000 entities in model space;
  arrays.dxf - a block of 10 entities placed by 100 x 100 insert arrays
               (100,000 placed entities);
  array_bomb.dxf  - a line placed by a 1000 x 1000 insert array;
  nested_bomb.dxf - six levels of blocks, each inserting the one below ten times;
  deep.dxf   - 40,000 levels of blocks, each inserting the one below once.
The last three are refused (the first two) or read in one edge.
Run with Debian's interpreter: /usr/bin/python3 make_bench_drawings.py <folder>
"""

import sys
from pathlib import Path

import ezdxf

KINDS = 10


def add_cell(layout, x, y):
    """Ten entities of every drawn kind within a 10 x 10 cell."""
    layout.add_line((x, y), (x + 8, y))
    layout.add_line((x + 8, y), (x + 8, y + 8))
    layout.add_line((x + 8, y + 8), (x, y + 8))
    layout.add_line((x, y + 8), (x, y))
    layout.add_arc((x + 4, y + 4), 3, 0, 120)
    layout.add_arc((x + 4, y + 4), 2, 200, 300)
    layout.add_circle((x + 2, y + 2), 1)
    layout.add_ellipse((x + 6, y + 6), major_axis=(1.5, 0.5), ratio=0.5)
    layout.add_lwpolyline([(x + 1, y + 5, 0.4), (x + 3, y + 5, 0), (x + 3, y + 7, 0)],
                          format="xyb", close=True)
    layout.add_open_spline([(x + 5, y + 1), (x + 6, y + 3), (x + 7, y + 1), (x + 7.5, y + 2)])


def main(folder):
    folder = Path(folder)
    flat = ezdxf.new("R2010", setup=False)
    msp = flat.modelspace()
    for i in range(100000 // KINDS):
        add_cell(msp, (i % 100) * 10.0, (i // 100) * 10.0)
    flat.saveas(folder / "flat.dxf")

    arrays = ezdxf.new("R2010", setup=False)
    add_cell(arrays.blocks.new("CELL"), 0, 0)
    grid = arrays.modelspace().add_blockref("CELL", (0, 0), dxfattribs={"rotation": 5})
    grid.grid(size=(100, 100), spacing=(10, 10))
    arrays.saveas(folder / "arrays.dxf")

    bomb = ezdxf.new("R2010", setup=False)
    bomb.blocks.new("LINE").add_line((0, 0), (1, 0))
    bomb.modelspace().add_blockref("LINE", (0, 0)).grid(size=(1000, 1000), spacing=(2, 2))
    bomb.saveas(folder / "array_bomb.dxf")

    nested = ezdxf.new("R2010", setup=False)
    nested.blocks.new("L0").add_line((0, 0), (1, 0))
    for level in range(1, 7):
        block = nested.blocks.new(f"L{level}")
        for i in range(10):
            block.add_blockref(f"L{level - 1}", (i * 2, 0))
    nested.modelspace().add_blockref("L6", (0, 0))
    nested.saveas(folder / "nested_bomb.dxf")

    deep = ezdxf.new("R2010", setup=False)
    deep.blocks.new("B0").add_line((0, 0), (1, 0))
    for level in range(1, 40000):
        deep.blocks.new(f"B{level}").add_blockref(f"B{level - 1}", (0, 0))
    deep.modelspace().add_blockref("B39999", (0, 0))
    deep.saveas(folder / "deep.dxf")


if __name__ == "__main__":
    main(sys.argv[1])
