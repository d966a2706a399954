#!/usr/bin/python3
"""Runs the art generator twice into fresh folders and compares every file byte for byte.

    check_twice.py --content <content> --names <sprite name list> --work <folder>
"""

import argparse
import filecmp
import os
import shutil
import subprocess
import sys


def files_under(root):
    out = []
    for folder, _, names in os.walk(root):
        for name in names:
            out.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", required=True)
    parser.add_argument("--names", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    runs = []
    for run in ("a", "b"):
        root = os.path.join(args.work, run)
        shutil.rmtree(root, ignore_errors=True)
        subprocess.run([sys.executable, os.path.join(here, "generate.py"), "--content", args.content, "--names", args.names,
                        "--bundle-art", os.path.join(root, "bundle"), "--resources", os.path.join(root, "resources")],
                       check=True)
        runs.append(root)
    a, b = (files_under(r) for r in runs)
    if a != b:
        print("art: the two runs wrote different files:", sorted(set(a) ^ set(b))[:10])
        return 1
    different = [f for f in a if not filecmp.cmp(os.path.join(runs[0], f), os.path.join(runs[1], f), shallow=False)]
    if different:
        print("art: %d files differ between two runs, e.g. %s" % (len(different), different[:5]))
        return 1
    print("art: two runs wrote the same %d files" % len(a))
    for r in runs:
        shutil.rmtree(r, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
