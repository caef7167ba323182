#!/usr/bin/python3
"""Damaged shape-set texts for the shape reader's tests.

    occt-draw -b -f make_tube.tcl            (writes tube.brep, run in this folder)
    make_damaged_shape_sets.py <shapereader>

Takes the shape-set text of tube.brep (a drilled tube with triangulations, a
moved copy and an offset-curve edge, written by the modelling library's own
test harness), damages it in seeded random ways (a number replaced, a line
dropped, the text cut short) and runs each damaged text through the reader
with a time-out.  Keeps the first few texts of each outcome: the reader
hung ("hang_*"), crashed ("crash_*") or refused the text ("refused_*").
Then the same for the text of a 2-D offset curve (an offset of a trimmed
circle), passed beside an empty shape-set text: "curve_hang_*",
"curve_crash_*", "curve_refused_*".
"""
import random
import struct
import subprocess
import sys

READER = sys.argv[1]
KEEP = 3
TIMEOUT_S = 5
SEED = 15

with open('tube.brep') as source:
    text = source.read()
text = text[text.index('CASCADE Topology'):]
lines = text.split('\n')


def damage(rng):
    damaged = list(lines)
    kind = rng.randrange(3)
    if kind == 0:
        row = rng.randrange(1, len(damaged))
        tokens = damaged[row].split(' ')
        if tokens:
            column = rng.randrange(len(tokens))
            tokens[column] = rng.choice(['-1', '0', '999999', '7', '1e308', 'x', '-2147483648', '3'])
            damaged[row] = ' '.join(tokens)
    elif kind == 1:
        del damaged[rng.randrange(1, len(damaged))]
    else:
        joined = '\n'.join(damaged)
        return joined[:rng.randrange(1, len(joined))]
    return '\n'.join(damaged)


def records(*texts):
    return b''.join(struct.pack('<Q', len(text)) + text for text in texts)


def outcome(damaged, curve=None):
    texts = [damaged.encode()] if curve is None else [b'', curve.encode()]
    try:
        run = subprocess.run([READER, 'shape-set'], input=records(*texts), capture_output=True,
                             timeout=TIMEOUT_S)
    except subprocess.TimeoutExpired:
        return 'hang'
    if run.returncode < 0:
        return 'crash'
    return 'refused' if run.returncode != 0 else 'accepted'


rng = random.Random(SEED)
kept = {'hang': 0, 'crash': 0, 'refused': 0}
for attempt in range(400):
    damaged = damage(rng)
    result = outcome(damaged)
    if result in kept and kept[result] < KEEP:
        kept[result] += 1
        with open('%s_%d.txt' % (result, kept[result]), 'w') as out:
            out.write(damaged)
    if all(count == KEEP for count in kept.values()):
        break
print(kept)

OFFSET_CURVE = ['9', '2', '\n8', '0', '6.28', '\n2', '0', '0', '1', '0', '-0', '1', '20']
kept = {'hang': 0, 'crash': 0, 'refused': 0}
for attempt in range(300):
    tokens = list(OFFSET_CURVE)
    for change in range(rng.randrange(1, 3)):
        tokens[rng.randrange(len(tokens))] = rng.choice(
            ['-1', '0', '99', '7', '1e308', 'x', '9', '8', '6', '-5', 'nan', '2'])
    curve = ' '.join(tokens)
    result = outcome('', curve)
    if result in kept and kept[result] < KEEP:
        kept[result] += 1
        with open('curve_%s_%d.txt' % (result, kept[result]), 'w') as out:
            out.write(curve)
    if all(count == KEEP for count in kept.values()):
        break
print(kept)
