#!/usr/bin/python3
# Writes interp_items.bin: hand-built 20-byte FIFO items, packed little-endian
# field by field with Python's struct module, independent of the C++ record.
import struct

LAYOUT = '<BBhhhhHBBHi'  # type, 0, four int16, aux, duty, 0, frequency, value

items = [
    # motion: X 1, Y -2, Z 300, A -254, duty 200, frequency 5000
    (0, 0, 1, -2, 300, -254, 0, 200, 0, 5000, 0),
    # command: dwell (code 5) of 1234 ms
    (1, 0, 5, 0, 0, 0, 0, 0, 0, 0, 1234),
    # command: digital output 3 (channel 2) on
    (1, 0, 4, 2, 0, 0, 0, 0, 0, 0, 1),
    # command: PWM frequency 1000 Hz -> 62500 // 1000 with bit 15
    (1, 0, 2, 0, 0, 0, 0, 0, 0, 0, (62500 // 1000) | 0x8000),
    # item start of item -7
    (3, 0, 0, 0, 0, 0, 0, 0, 0, 0, -7),
    # arc marking ends
    (14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2),
]

with open('interp_items.bin', 'wb') as out:
    for item in items:
        out.write(struct.pack(LAYOUT, *item))
