"""Where each stage comes in the game: the default level list and the difficulty it asks for.

The game's default remote list of stage ids (the level list) puts level n on the stage
DEFAULT_STAGE_IDS[n - 1]. Stages met early are the easiest; the later a stage comes, the longer,
more curved or more precise the stroke it asks for, and the tighter its answer area and ranges.
The list is the one src/config/RemoteConfigDataStore.cpp builds; the content test checks that
every id in it has a stage.
"""


def _default_ids():
    ids = [1, 2, 3, 47, 19, 21, 39, 75, 51, 4, 58, 43, 5, 6, 74, 89, 84, 48, 76, 8, 23, 25, 32, 36, 104, 45,
           49, 18, 60, 54, 7, 38, 46, 50, 56, 57, 59, 63, 64, 66, 73, 79, 81, 31, 30, 24, 41, 27, 65, 78, 82,
           83, 87, 90, 91, 95, 96, 97, 99, 102, 101, 100, 98, 93, 92, 86, 80, 72, 70, 68, 62, 40, 103, 34,
           37, 77, 69, 67, 26, 94, 12, 9]
    ids += list(range(107, 113)) + [114, 115] + list(range(117, 201))
    ids += [16, 20, 71, 61, 52, 53, 22, 55, 42, 105, 10, 13, 106, 29, 14, 44, 17, 28, 113, 116, 88, 85,
            11, 15, 35, 33]
    return ids


DEFAULT_STAGE_IDS = _default_ids()
LEVEL_OF = {sid: n for n, sid in enumerate(DEFAULT_STAGE_IDS, start=1)}

# Difficulty by the level a stage first shows on: the answer area's margin around the line (px),
# the accepted share of the line's length (low, high) and of its width and height (low, high,
# extra px), and the most a flat measure may be.
TIERS = {
    1: dict(margin=36, dist=(0.70, 1.50), size=(0.60, 1.50, 40), flat=110),
    2: dict(margin=32, dist=(0.72, 1.45), size=(0.62, 1.45, 30), flat=105),
    3: dict(margin=29, dist=(0.75, 1.40), size=(0.65, 1.40, 24), flat=100),
    4: dict(margin=26, dist=(0.80, 1.32), size=(0.70, 1.35, 18), flat=90),
}


def tier(sid):
    level = LEVEL_OF.get(sid, 200)
    if level <= 20:
        return 1
    if level <= 60:
        return 2
    if level <= 120:
        return 3
    return 4
