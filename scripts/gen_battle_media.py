#!/usr/bin/env python3
"""Writes the content pack's battle sound data and its placeholder media.

    scripts/gen_battle_media.py

- content/bundles/data/skillsound/<image key>.txt: the skill-sound text of every unit kind
  of the content (heroines of Character.csv, monsters of Enemy.csv): sound sets 1 to 8 for
  the three skills at normal and raised speed (with and without the cut-in), 9 to 12 for
  the entrance stagings, a random group and delayed rows;
- the sound names those texts and content/tables/Condition_sounds.csv use, the summon
  screen's and both variants ("<name>_fast", "<name>_slow") of every sound the skill graphs
  of content/graphs/5_SkillMacro play, added to the effects of tools/art/inputs/sounds.json,
  whose clips the art generator's synthesiser (tools/art/sounds.py) makes;
- content/videos/cutin_corra.mp4: the cut-in clip of the SSR heroine "corra"'s third skill,
  about a second long;
- content/videos/cel_ally_corra_1003.mp4: the collection's cel animation clip of "corra", about
  a second long;
- src/engine/video/ffmpeg/testdata/moving.mp4: the decoding backend's own test clip.

The media come from the ffmpeg command line (Debian's "ffmpeg" package), with bit-exact
flags, so the same tools give the same files.
"""
import csv
import glob
import json
import os
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABLES = os.path.join(ROOT, "content", "tables")
SKILLSOUND = os.path.join(ROOT, "content", "bundles", "data", "skillsound")
SOUNDS = os.path.join(ROOT, "tools", "art", "inputs", "sounds.json")
VIDEOS = os.path.join(ROOT, "content", "videos")
TESTDATA = os.path.join(ROOT, "src", "engine", "video", "ffmpeg", "testdata")

CUT_IN = "cutin_corra"
# The collection's clip: "cel_ally_" + her image key + "_" + her image id.
CEL_ALLY = "cel_ally_corra_1003"

# Moments of a skill-sound row.
HIT_ANY, BEGIN, MOVE_BEGIN, MOVE_BACK_END = 0, 30, 34, 37
CEL_BEGIN, CEL_END, ANIM_BEGIN, ANIM_HIT, APPEAR = 38, 39, 40, 41, 42
EFFECT, VOICE, HIT = 1, 2, 3


def keys(table, column):
    with open(os.path.join(TABLES, table), newline="") as f:
        return [row[column] for row in csv.reader(f) if len(row) > column and row[column]]


def graph_sounds():
    """The names the skill graphs' "PlaySound" calls give, each in its two speed variants."""
    names = set()

    def walk(node):
        if isinstance(node, dict):
            if node.get("call") == "PlaySound" and node.get("args") and isinstance(node["args"][0], str):
                names.update(node["args"][0] + suffix for suffix in ("_fast", "_slow"))
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    for path in glob.glob(os.path.join(ROOT, "content", "graphs", "5_SkillMacro", "**", "*.json"), recursive=True):
        with open(path, encoding="utf-8") as f:
            walk(json.load(f))
    return names


def skill_rows(key, heroine):
    """(set, audio type, random group, moment, delay ms, volume, resource) of one kind."""
    rows = []
    voice = f"voice_{key}_attack" if heroine else None
    for raised in (False, True):
        base = 4 if raised else 0
        scale = 0.7 if raised else 1.0  # delays shorten at the raised speeds

        def delay(ms):
            return int(ms * scale)

        # First skill: a swing, the voice a little later, a hit of its own on the first blow.
        rows += [(base + 1, EFFECT, 0, BEGIN, 0, 900, "skill_swing"),
                 (base + 1, HIT, 0, 1, 0, 1000, "hit_slash"),
                 (base + 1, HIT, 0, HIT_ANY, 0, 800, "hit_slash"),
                 (base + 1, EFFECT, 0, MOVE_BEGIN, 0, 700, "move_dash"),
                 (base + 1, EFFECT, 0, MOVE_BACK_END, delay(200), 600, "move_dash")]
        # Second skill: one of two casts drawn at random, hits on the animation's events.
        rows += [(base + 2, EFFECT, 1, BEGIN, 0, 900, "skill_cast"),
                 (base + 2, EFFECT, 1, BEGIN, 0, 900, "skill_swing"),
                 (base + 2, EFFECT, 0, ANIM_HIT, 0, 900, "hit_magic"),
                 (base + 2, HIT, 0, HIT_ANY, 0, 800, "hit_magic")]
        # Third skill with its cut-in: the whoosh on the clip, the burst after it.
        rows += [(base + 3, EFFECT, 0, CEL_BEGIN, 0, 1000, "cutin_whoosh"),
                 (base + 3, EFFECT, 0, CEL_END, delay(150), 1000, "skill_burst"),
                 (base + 3, HIT, 0, 3, delay(100), 1000, "hit_heavy"),
                 (base + 3, HIT, 0, HIT_ANY, 0, 900, "hit_heavy")]
        # Third skill without the cut-in.
        rows += [(base + 4, EFFECT, 0, BEGIN, 0, 1000, "skill_burst"),
                 (base + 4, EFFECT, 0, ANIM_BEGIN, delay(300), 800, "skill_cast"),
                 (base + 4, HIT, 0, HIT_ANY, 0, 900, "hit_heavy")]
        if voice:
            rows += [(base + 1, VOICE, 0, BEGIN, delay(100), 1000, voice),
                     (base + 3, VOICE, 0, CEL_END, 0, 1000, voice),
                     (base + 4, VOICE, 0, BEGIN, delay(100), 1000, voice)]
    # Entrance stagings: the first graph lands, the second roars.
    rows += [(9, EFFECT, 0, APPEAR, 0, 900, "appear_land"),
             (10, EFFECT, 0, APPEAR, 0, 900, "appear_land"),
             (11, EFFECT, 0, APPEAR, 0, 1000, "appear_roar"),
             (12, EFFECT, 0, APPEAR, 0, 1000, "appear_roar")]
    return rows


def skill_text(key, heroine):
    lines = []
    for sound_set, audio_type, group, moment, delay, volume, resource in skill_rows(key, heroine):
        overlap = 1 if audio_type == HIT else 0
        lines.append(f"{key},{sound_set},{audio_type},{group},{overlap},1,{moment},{delay},{volume},1000,{resource}.wav")
    return "\n".join(lines) + "\n"


# The summon production's and reveal's sounds.
SUMMON_SOUNDS = {"ui_gacha_norne_1", "ui_gacha_norne_2", "ui_gacha_light_once_1", "ui_gacha_light_once_2",
                 "ui_gacha_light_once_3", "ui_gacha_light_ten_1", "ui_gacha_light_ten_2", "ui_gacha_light_ten_3",
                 "ui_gacha_get_last", "ui_gacha_get_base", "ui_gacha_get_first"}


def run(args):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-nostdin", "-threads", "1"] + args, check=True)


def clip(path, size, rate, seconds):
    run(["-f", "lavfi", "-i", f"testsrc2=size={size}:rate={rate}:duration={seconds}",
         "-c:v", "mpeg4", "-q:v", "6", "-pix_fmt", "yuv420p", "-fflags", "+bitexact",
         "-flags:v", "+bitexact", "-map_metadata", "-1", path])


def main():
    if shutil.which("ffmpeg") is None:
        sys.exit("gen_battle_media: the ffmpeg command is needed (apt-get install ffmpeg)")
    heroines = sorted(set(keys("Character.csv", 11)))
    monsters = sorted(set(keys("Enemy.csv", 22)) - set(heroines))
    os.makedirs(SKILLSOUND, exist_ok=True)
    names = set()
    for key in heroines + monsters:
        with open(os.path.join(SKILLSOUND, key + ".txt"), "w") as f:
            f.write(skill_text(key, key in heroines))
        names.update(row[-1] for row in skill_rows(key, key in heroines))
    with open(os.path.join(TABLES, "Condition_sounds.csv"), newline="") as f:
        names.update(row[8].split(".")[0] for row in csv.reader(f) if len(row) > 8)

    # The graphs' sounds take the tones after the texts', so a new one leaves the others as they are.
    ordered = sorted(names) + sorted(graph_sounds() - names)
    # The summon screen's sounds come last, for the same reason.
    ordered += sorted(SUMMON_SOUNDS - set(ordered))
    with open(SOUNDS, encoding="utf-8") as f:
        sounds = json.load(f)
    sounds["effects"] = sorted(set(sounds["effects"]) | set(ordered))
    with open(SOUNDS, "w", encoding="utf-8") as f:
        json.dump(sounds, f, indent=1)
    os.makedirs(VIDEOS, exist_ok=True)
    clip(os.path.join(VIDEOS, CUT_IN + ".mp4"), "320x180", 24, 1)
    clip(os.path.join(VIDEOS, CEL_ALLY + ".mp4"), "320x180", 24, 1)
    os.makedirs(TESTDATA, exist_ok=True)
    clip(os.path.join(TESTDATA, "moving.mp4"), "64x36", 10, 1)


if __name__ == "__main__":
    main()
