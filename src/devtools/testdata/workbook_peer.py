#!/usr/bin/python3
"""An independent reader and writer of workbooks for the authoring tool's tests (openpyxl).

  workbook_peer.py dump FILE    prints the workbook as JSON: per sheet its cells with their
                                types, row heights, column widths, wrapping, alignment, fills
  workbook_peer.py write FILE   writes a fixture workbook the way another spreadsheet
                                program would: shared texts, numbers, booleans, gaps, a
                                second sheet first, "Sheet1" in other case
"""
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter


def kind(value):
    if value is None:
        return "none"
    if isinstance(value, bool):
        return "bool"
    if isinstance(value, (int, float)):
        return "number"
    return "text"


def dump(path):
    book = openpyxl.load_workbook(path)
    out = {"sheets": book.sheetnames, "detail": {}}
    for sheet in book.worksheets:
        cells = []
        wrap = []
        fills = []
        halign = {}
        valign = {}
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is not None:
                    value = cell.value
                    cells.append([cell.row, cell.column, kind(value), value if not isinstance(value, float) or not value.is_integer() else int(value)])
                if cell.alignment is not None:
                    if cell.alignment.wrap_text:
                        wrap.append([cell.row, cell.column])
                    if cell.alignment.horizontal:
                        halign["%d,%d" % (cell.row, cell.column)] = cell.alignment.horizontal
                    if cell.alignment.vertical:
                        valign["%d,%d" % (cell.row, cell.column)] = cell.alignment.vertical
                if cell.fill is not None and cell.fill.fill_type == "solid":
                    fills.append([cell.row, cell.column])
        heights = {str(r): d.height for r, d in sheet.row_dimensions.items() if d.height is not None}
        widths = {}
        for key, d in sheet.column_dimensions.items():
            if d.width is not None and (d.min or d.max):
                for c in range(d.min or 0, (d.max or 0) + 1):
                    if c > 0:
                        widths[str(c)] = d.width
        out["detail"][sheet.title] = {
            "max_row": sheet.max_row,
            "cells": cells,
            "heights": heights,
            "widths": widths,
            "wrap": wrap,
            "fills": fills,
            "halign": halign,
            "valign": valign,
        }
    json.dump(out, sys.stdout, ensure_ascii=False)


def write(path):
    book = openpyxl.Workbook()
    notes = book.active
    notes.title = "notes"
    notes["A1"] = "carried"
    notes["B1"] = 2.5
    sheet = book.create_sheet("Sheet1")
    rows = [
        ["ID", "대상", "연출", "연출 종류", "표정", "대사", "값", "리소스", "스킵지점"],
        [1, "Left", "In", "Fade", "smile", None, "0.5", "aster", True],
        [2, "TextBox", None, "Text", None, "line_1", None, None, False],
    ]
    for r, values in enumerate(rows, start=1):
        for c, value in enumerate(values, start=1):
            if value is not None:
                sheet.cell(row=r, column=c, value=value)
    for c, value in enumerate([3, "Right", None, "Move", None, "둘째 줄\n셋째 줄"], start=1):
        if value is not None:
            sheet.cell(row=5, column=c, value=value)
    book.save(path)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("dump", "write"):
        sys.stderr.write(__doc__)
        sys.exit(2)
    (dump if sys.argv[1] == "dump" else write)(sys.argv[2])
