#!/usr/bin/env python3
"""Lists the keyed texts a language table still lacks or still shows in English.

Usage: tools/textcheck.py [--table INDEX] [path/to/LocalizeDataAsset.json]

The English table (index 0) is the reference. For each translated table (Spanish 2, Chinese 3,
Japanese 4, Russian 5, German 9, French 10) it prints
  - missing: a key of the English table the table does not have;
  - english: a key whose text is still the English one (a key added with an English placeholder),
    unless the word is the same in that language (the list below, kept with the tests);
  - places: a text whose {0}, {1}, ... places differ from the English;
  - extra: a key the English table does not have.
The English copies (indices 1, 6, 7, 8) must hold every key with the English text.
With --table only that table is checked. Exits non-zero when anything is listed, so a key added
by another screen shows up here until someone writes its translations.

To fill a key: add {"Key": ..., "Value": ...} to every table, in the same place as in the English
one, one entry per line as the file is written, and keep {0} places and \\n line breaks.
"""
import json
import os
import re
import sys

TRANSLATED = {2: "es", 3: "zh", 4: "ja", 5: "ru", 9: "de", 10: "fr"}
ENGLISH_COPIES = (1, 6, 7, 8)
# Keys whose right text in the language is the English word itself.
SAME_AS_ENGLISH = {
    "es": {"merge_town", "rating_game_name"},
    "ru": {"merge_town", "rating_game_name"},
    "de": {"start", "max", "merge_city_bank", "vibration", "ok", "merge_shop", "merge_tab_boost",
           "merge_town", "rating_game_name"},
    "fr": {"max", "merge_journal", "vibration", "ok", "merge_tab_expert", "merge_experts",
           "merge_town", "rating_game_name"},
    "zh": {"level"},
    "ja": {"level", "lv_max", "max", "rating_game_name"},
}
PLACE = re.compile(r"\{[0-9]+\}")


def tables(document):
    return [{entry["Key"]: entry["Value"] for entry in table["list"]} for table in document["localize"]]


def check(document, only=None):
    """The problems found, as (table index, kind, key) tuples."""
    all_tables = tables(document)
    english = all_tables[0]
    problems = []
    for index, table in enumerate(all_tables):
        if index == 0 or (only is not None and index != only):
            continue
        language = TRANSLATED.get(index)
        same = SAME_AS_ENGLISH.get(language, set())
        for key, text in english.items():
            if key not in table:
                problems.append((index, "missing", key))
            elif index in ENGLISH_COPIES:
                if table[key] != text:
                    problems.append((index, "not a copy", key))
            elif language and table[key] == text and key not in same:
                problems.append((index, "english", key))
            elif sorted(PLACE.findall(table[key])) != sorted(PLACE.findall(text)):
                problems.append((index, "places", key))
        problems.extend((index, "extra", key) for key in table if key not in english)
    return problems


def main(argv):
    only = None
    if len(argv) >= 2 and argv[0] == "--table":
        only = int(argv[1])
        argv = argv[2:]
    here = os.path.dirname(os.path.abspath(__file__))
    path = argv[0] if argv else os.path.join(here, "..", "assets", "data", "LocalizeDataAsset.json")
    with open(path, encoding="utf-8") as f:
        document = json.load(f)
    names = document.get("langName", [])
    problems = check(document, only)
    english = tables(document)[0]
    for index, kind, key in problems:
        name = names[index] if index < len(names) else "?"
        print(f"table {index} ({name}): {kind}: {key}: {english.get(key, '')!r}")
    print(f"{len(problems)} problem(s) in {len(document['localize'])} tables of {len(english)} keys")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
