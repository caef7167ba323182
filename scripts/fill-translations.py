#!/usr/bin/env python3
"""Writes the translations of the tables in Resources/Lang/tables into the
translation sources Resources/Lang/lang_zh.ts, lang_sp.ts and lang_rs.ts.

A table line is the English source text and its Chinese, Spanish and Russian
translations, separated by tabs ("\\n" stands for a line break); "#" starts a
comment line.  Every table holds whole texts (texts.tsv, machine.tsv, ...);
sections.tsv and names.tsv also hold the two halves of the parameter
catalogue's keys "Section.Name", whose translation is the two translations
joined by the point, so that a section reads the same on all its rows and the
parameter pages still find their group titles.  Texts that
Resources/Lang/glossary.tsv keeps untranslated ("=") and texts without a letter
stay as they are.  A row whose English text is written "Context::Source"
translates that source in that translation context only, ahead of a row of
the bare source: the same English words may mean two things (the output
logic's state "Open" beside the command "Open").  A message the tables do not
cover keeps what it has.

Run scripts/update-translations.sh first (new texts), then this script.
"""
import html
import pathlib
import re
import sys

LANG = pathlib.Path(__file__).resolve().parent.parent / "Resources" / "Lang"
FILES = {"lang_zh.ts": 1, "lang_sp.ts": 2, "lang_rs.ts": 3}
CONTEXT = re.compile(r"(<context>\s*<name>)(.*?)(</name>.*?</context>)", re.S)
MESSAGE = re.compile(r"(<message>\s*<source>)(.*?)(</source>\s*)<translation[^>]*?(?:/>|>.*?</translation>)",
                     re.S)


def rows(path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = [field.replace("\\n", "\n") for field in line.split("\t")]
        if len(fields) != 4 or not all(fields):
            sys.exit(f"{path}:{number}: expected four non-empty tab-separated columns")
        yield fields


def table(name):
    path = LANG / "tables" / name
    return {fields[0]: fields for fields in rows(path)} if path.exists() else {}


def kept_untranslated(source, glossary, column):
    if not re.search(r"[^\W\d_]", source):
        return True
    entry = glossary.get(source)
    return entry is not None and entry[column] == "="


def translation(context, source, column, texts, sections, names, glossary):
    if context + "::" + source in texts:
        return texts[context + "::" + source][column]
    for whole in (texts, names, sections):
        if source in whole:
            return whole[source][column]
    section, point, name = source.partition(".")
    if point and section in sections and name in names:
        return sections[section][column] + "." + names[name][column]
    if kept_untranslated(source, glossary, column):
        return source
    return None


def escape(text):
    return html.escape(text, quote=True).replace("&#x27;", "&apos;")


def main():
    sections, names = table("sections.tsv"), table("names.tsv")
    texts = {}
    for path in sorted((LANG / "tables").glob("*.tsv")):
        if path.name not in ("sections.tsv", "names.tsv"):
            texts.update(table(path.name))
    glossary = {fields[0]: fields for fields in rows(LANG / "glossary.tsv")}
    for file, column in FILES.items():
        path = LANG / file
        counts = {"finished": 0, "left": 0}

        def fill_context(context_match):
            context = html.unescape(context_match.group(2))

            def fill(match):
                source = html.unescape(match.group(2))
                text = translation(context, source, column, texts, sections, names, glossary)
                if text is None:
                    counts["left"] += 1
                    return match.group(0)
                counts["finished"] += 1
                return match.group(1) + match.group(2) + match.group(3) + "<translation>" + escape(text) + "</translation>"

            return context_match.group(1) + context_match.group(2) + MESSAGE.sub(fill, context_match.group(3))

        path.write_text(CONTEXT.sub(fill_context, path.read_text(encoding="utf-8")), encoding="utf-8")
        print(f"{file}: {counts['finished']} from the tables, {counts['left']} not covered")


if __name__ == "__main__":
    main()
