#!/usr/bin/python3
"""Reads an exported file with readers of its own and prints what it holds as JSON.

readexport.py xlsx FILE: the sheets, the frozen cell, the column widths and every cell of the
first sheet (type, value, number format, bold, and for a formula its stored result).
readexport.py csv FILE: the byte-order mark, the rows as Python's csv module reads them with
";", and whether writing those rows back by RFC 4180 with CRLF gives the very same bytes.
"""
import csv
import datetime
import io
import json
import sys


def read_xlsx(path):
    import openpyxl
    book = openpyxl.load_workbook(path)
    values = openpyxl.load_workbook(path, data_only=True)
    sheet, shown = book.worksheets[0], values.worksheets[0]
    rows = []
    for row, row_shown in zip(sheet.iter_rows(), shown.iter_rows()):
        cells = []
        for cell, cell_shown in zip(row, row_shown):
            value = cell.value
            if value is None:
                cells.append(None)
                continue
            item = {"type": cell.data_type, "format": cell.number_format,
                    "bold": bool(cell.font is not None and cell.font.b)}
            if isinstance(value, datetime.datetime):
                item["type"] = "date"
                value = value.date().isoformat()
            item["value"] = value
            if cell.data_type == "f":
                item["result"] = cell_shown.value
            cells.append(item)
        rows.append(cells)
    widths = {key: dim.width for key, dim in sheet.column_dimensions.items()}
    return {"sheets": book.sheetnames, "freeze": sheet.freeze_panes, "widths": widths,
            "rows": rows}


def read_csv(path):
    with open(path, "rb") as handle:
        data = handle.read()
    bom = data.startswith(b"\xef\xbb\xbf")
    text = data.decode("utf-8-sig")
    rows = list(csv.reader(io.StringIO(text, newline=""), delimiter=";"))
    again = io.StringIO(newline="")
    csv.writer(again, delimiter=";", lineterminator="\r\n").writerows(rows)
    return {"bom": bom, "rows": rows, "rfc4180": again.getvalue() == text}


if __name__ == "__main__":
    reader = read_xlsx if sys.argv[1] == "xlsx" else read_csv
    json.dump(reader(sys.argv[2]), sys.stdout, ensure_ascii=False)
