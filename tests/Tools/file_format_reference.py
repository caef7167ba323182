#!/usr/bin/python3
"""Independent producer of the text value file and of the 64-character codec.

  file_format_reference.py codec ALPHABET
      stdin: one hex byte string per line; stdout: a JSON list of their
      encodings: standard Base64 with ALPHABET in place of the standard one
      and CR LF after every complete line of 76 characters of full groups.
  file_format_reference.py values MODE PATH VALUE...
      writes a value file; MODE "direct" or "stream" (only the zero of a
      double differs); each VALUE is KIND:TEXT with KIND i (int), d (double),
      b (flag 0 or 1), t (text) or n (name and int, "name=int").
  file_format_reference.py csv PATH
      stdout: a JSON list of the rows of the CSV file, read by the standard
      CSV reader.
"""

import base64
import csv
import json
import sys

STANDARD = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def codec(alphabet):
    table = str.maketrans(STANDARD, alphabet)
    encodings = []
    for line in sys.stdin.read().splitlines():
        text = base64.b64encode(bytes.fromhex(line)).decode("ascii").translate(table)
        out = ""
        for start in range(0, len(text), 76):
            chunk = text[start:start + 76]
            out += chunk
            if len(chunk) == 76 and "=" not in chunk:
                out += "\r\n"
        encodings.append(out)
    print(json.dumps(encodings))


def double_text(mode, value):
    if abs(value) < 1e-10:
        return "0" if mode == "direct" else "0.0"
    if abs(value) < 1e-6:
        return "%12.10f" % value
    return "%f" % value


def values(mode, path, items):
    lines = ["tqFlie"]
    for item in items:
        kind, text = item.split(":", 1)
        if kind == "i":
            lines.append("%d" % int(text))
        elif kind == "d":
            lines.append(double_text(mode, float(text)))
        elif kind == "b":
            lines.append("1" if text == "1" else "0")
        elif kind == "t":
            lines.append(text)
        elif kind == "n":
            name, number = text.rsplit("=", 1)
            lines.append("%s%d" % (name, int(number)))
    lines.append("eof")
    with open(path, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("utf-8"))


def csv_rows(path):
    with open(path, newline="", encoding="utf-8") as source:
        print(json.dumps(list(csv.reader(source))))


if sys.argv[1] == "codec":
    codec(sys.argv[2])
elif sys.argv[1] == "csv":
    csv_rows(sys.argv[2])
else:
    values(sys.argv[2], sys.argv[3], sys.argv[4:])
