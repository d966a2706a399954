#!/usr/bin/python3
"""The screen checks of the play-throughs, read from the reports their runs leave in
BUILD/ui-lint/<case>/<script>-<pid>.txt (with the screens' pictures beside them).

    ui_lint_report.py summary BUILD ALLOW_LIST
        prints the screens checked, the findings, the window templates no run showed
        (less those the allow-list names as "unreached TEMPLATE -- WHY"), and the
        allow-list's stale lines: those that kept no finding of any run or stored picture
        (BUILD/ui-lint/pictures/<picture>.txt), and "unreached" lines of templates a run
        showed; exits 1 when a run found what the allow-list does not keep
    ui_lint_report.py sheet BUILD OUT
        writes OUT/screens.html: every screen checked, in order, with its findings under it
"""

import html
import os
import shutil
import sys


# The folder of the stored pictures' reports, beside the play-throughs' cases.
PICTURES = "pictures"


def reports(build):
    root = os.path.join(build, "ui-lint")
    if not os.path.isdir(root):
        return []
    out = []
    for case in sorted(os.listdir(root)):
        folder = os.path.join(root, case)
        if not os.path.isdir(folder) or case == PICTURES:
            continue
        # Runs in the order they started: the report's modification time is its last screen.
        files = [f for f in os.listdir(folder) if f.endswith(".txt")]
        files.sort(key=lambda f: os.path.getctime(os.path.join(folder, f)))
        for name in files:
            out.append((case, folder, name, read(os.path.join(folder, name))))
    return out


def read(path):
    report = {"script": "", "screens": [], "shown": set(), "templates": set(), "kept": set(), "summary": ""}
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            word, _, rest = line.partition(" ")
            if word == "script":
                report["script"] = rest
            elif word == "screen":
                report["screens"].append({"label": rest.partition(" ")[2], "picture": "", "findings": []})
            elif word == "picture" and report["screens"]:
                report["screens"][-1]["picture"] = rest
            elif word in ("finding", "allowed") and report["screens"]:
                report["screens"][-1]["findings"].append((word == "allowed", rest))
            elif word == "shown":
                report["shown"].add(rest)
                report["templates"].add(rest)
            elif word == "template":
                report["templates"].add(rest)
            elif word == "kept":
                report["kept"].add(rest)
            elif word == "summary":
                report["summary"] = rest
    return report


def picture_reports(build):
    folder = os.path.join(build, "ui-lint", PICTURES)
    if not os.path.isdir(folder):
        return []
    return [read(os.path.join(folder, f)) for f in sorted(os.listdir(folder)) if f.endswith(".txt")]


def allow_lines(allow_list):
    """The finding lines of the allow-list as "KIND PATH", with their line numbers."""
    out = []
    if os.path.isfile(allow_list):
        with open(allow_list, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line or line.startswith("#") or line.startswith("unreached ") or " -- " not in line:
                    continue
                subject = line.partition(" -- ")[0]
                kind, _, path = subject.partition(" ")
                out.append((number, kind + " " + path.strip()))
    return out


def unreached_reasons(allow_list):
    reasons = {}
    if os.path.isfile(allow_list):
        with open(allow_list, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line.startswith("unreached ") and " -- " in line:
                    name, _, why = line[len("unreached "):].partition(" -- ")
                    reasons[name.strip()] = why.strip()
    return reasons


def summary(build, allow_list):
    runs = reports(build)
    if not runs:
        print("== screen checks: no play-through left a report")
        return 0
    screens = sum(len(r["screens"]) for _, _, _, r in runs)
    findings = [(case, f) for case, _, _, r in runs for s in r["screens"] for f in s["findings"]]
    failing = [(case, text) for case, (allowed, text) in findings if not allowed]
    templates = set().union(*(r["templates"] for _, _, _, r in runs))
    shown = set().union(*(r["shown"] for _, _, _, r in runs))
    reasons = unreached_reasons(allow_list)
    unreached = sorted(templates - shown)
    print("== screen checks: %d runs, %d screens checked, %d findings (%d kept by the allow-list, %d not)"
          % (len(runs), screens, len(findings), len(findings) - len(failing), len(failing)))
    for case, text in failing:
        print("   %s: %s" % (case, text))
    unexplained = [t for t in unreached if t not in reasons]
    print("== window templates no play-through showed: %d (%d with a reason, %d without)"
          % (len(unreached), len(unreached) - len(unexplained), len(unexplained)))
    for name in unreached:
        print("   %s%s" % (name, " -- " + reasons[name] if name in reasons else ""))
    pictures = picture_reports(build)
    kept = set().union(*(r["kept"] for _, _, _, r in runs), *(r["kept"] for r in pictures))
    stale = [(n, line) for n, line in allow_lines(allow_list) if line not in kept]
    stale += [(0, "unreached %s (shown)" % name) for name in sorted(reasons) if name in shown]
    stale += [(0, "unreached %s (no such template)" % name) for name in sorted(reasons) if name not in templates]
    print("== allow-list lines that kept nothing in %d runs and %d stored pictures: %d"
          % (len(runs), len(pictures), len(stale)))
    for number, line in stale:
        print("   %s%s" % ("line %d: " % number if number else "", line))
    return 1 if failing else 0


def sheet(build, out):
    runs = reports(build)
    pictures = os.path.join(out, "screens")
    os.makedirs(pictures, exist_ok=True)
    parts = ["<!doctype html><meta charset=utf-8><title>Screens</title><style>",
             "body{font:13px sans-serif;background:#222;color:#ddd;margin:12px}",
             ".s{display:inline-block;vertical-align:top;width:330px;margin:4px}",
             ".s img{width:320px;border:1px solid #555}.f{color:#f88}.a{color:#888}",
             "h2{margin:16px 0 4px;font-size:15px}</style>",
             "<h1>Every screen the play-throughs reach</h1>"]
    count = 0
    for case, folder, name, report in runs:
        parts.append("<h2>%s &mdash; %s</h2>" % (html.escape(case), html.escape(os.path.basename(report["script"]))))
        for screen in report["screens"]:
            count += 1
            parts.append("<div class=s>")
            if screen["picture"] and os.path.isfile(os.path.join(folder, screen["picture"])):
                target = "%s-%s" % (case, screen["picture"])
                shutil.copyfile(os.path.join(folder, screen["picture"]), os.path.join(pictures, target))
                parts.append("<img loading=lazy src='screens/%s'>" % html.escape(target))
            parts.append("<div>%s</div>" % html.escape(screen["label"]))
            for allowed, text in screen["findings"]:
                parts.append("<div class=%s>%s%s</div>" % ("a" if allowed else "f", "(kept) " if allowed else "",
                                                          html.escape(text)))
            parts.append("</div>")
    with open(os.path.join(out, "screens.html"), "w", encoding="utf-8") as f:
        f.write("\n".join(parts))
    print("%s: %d screens" % (os.path.join(out, "screens.html"), count))
    return 0


def main(argv):
    if len(argv) == 4 and argv[1] == "summary":
        return summary(argv[2], argv[3])
    if len(argv) == 4 and argv[1] == "sheet":
        return sheet(argv[2], argv[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
