"""Writes the Jet test files of the import tests into a folder, with cases.json beside them.

    makecases.py FOLDER [CASE...]

cases.json holds, for every file, its tables as written: column names and types, and rows
with dates as "yyyy-MM-dd HH:mm:ss", single figures as the exact value of the single, Null as
null. The tests and the reader check take what a file should hold from there.
"""

import datetime
import json
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from jetwriter import BYTE, DATETIME, DOUBLE, INT, LONG, SINGLE, TEXT, Column, Table, write_jet  # noqa: E402

MARKER = 0.001  # a figure that is not filled in


def single(value):
    """The value a single-precision column holds for value."""
    return None if value is None else struct.unpack("<f", struct.pack("<f", value))[0]


FIGURES = ["StartKs", "StartCena", "PrijemKs", "PrijemCena", "KoniecKs", "KoniecCena", "PredaneKs", "PredaneCena"]


def skladovka_columns(with_mena=True):
    columns = [Column("Id", LONG, auto=True), Column("Datum", DATETIME)]
    if with_mena:
        columns.append(Column("mena", TEXT, 4))
    return columns


def harok_columns(with_ean=True):
    columns = [
        Column("Id", LONG, auto=True),
        Column("IdSkladovka", LONG),
        Column("IdTovaru", LONG),
        Column("NazovTovaru", TEXT, 50),
    ]
    if with_ean:
        columns.append(Column("ean", TEXT, 15))
    columns += [Column("CenaJ", SINGLE), Column("Pocitadlo", LONG)]
    columns += [Column(name, SINGLE) for name in FIGURES]
    return columns


def bar_table(name):
    return Table("Bar", [Column("Nazov", TEXT, 255)], [[name]])


def harok_row(row_id, sheet, key, name, ean, price, counter, figures, with_ean=True):
    row = [row_id, sheet, key, name]
    if with_ean:
        row.append(ean)
    row += [price, counter] + list(figures)
    return row


def derived(price, start, received, end):
    """Start, received, end and sold values of a row, as the program stores them."""
    sold = start + received - end
    return [start, start * price, received, received * price, end, end * price, sold, sold * price]


def case_diacritics():
    sk = Table("Skladovka", skladovka_columns(), [[1, datetime.datetime(2004, 3, 15, 9, 45, 30), "SKK"]])
    names = ["Čapované pivo", "Borovička", "Ľadový čaj", "Šľahačka a žemľa", "Džús pomaranč 0,2 l"]
    rows = []
    for i, name in enumerate(names):
        rows.append(harok_row(i + 1, 1, (i + 1) * 10, name, "85850%08d" % i, 25.5 + i, 0, derived(25.5 + i, 10, 5, 3 + i)))
    return [sk, Table("Harok", harok_columns(), rows), bar_table("Bar Ďurko, Štúrova 7, Žilina")], {}


def case_nulls():
    sk = Table("Skladovka", skladovka_columns(), [[1, datetime.datetime(2005, 1, 1), "SKK"]])
    m = MARKER
    rows = [
        # A goods row just added: only name, EAN, price and key are set.
        harok_row(1, 1, 1, "Nový tovar", "", 12.0, None, [None] * 8),
        # Figures not filled in carry the marker.
        harok_row(2, 1, 2, "Káva", "123", 30.0, 0, [m, m, m, m, m, m, m, m]),
        # Counter rows: start and end are meter readings.
        harok_row(3, 1, 3, "Pivo z výčapu", None, 32.0, 1, [10500.0, 0.0, m, m, 10925.5, 0.0, 425.5, 13616.0]),
        harok_row(4, 1, 4, None, None, None, 1, [m, None, 0.0, None, m, None, None, None]),
        harok_row(5, 1, 5, "", "", 0.0, 0, [0.0] * 8),
    ]
    return [sk, Table("Harok", harok_columns(), rows), bar_table("")], {}


def case_figures():
    sk = Table("Skladovka", skladovka_columns(), [[7, datetime.datetime(1999, 12, 31, 23, 59, 59), "CZK"]])
    rows = [
        harok_row(100, 7, -5, "Záporné", "1", -12.5, 0, [-1.0, -12.5, -0.25, -3.125, -1e6, -1.25e7, 1e6, 1.25e7]),
        harok_row(101, 7, 2147483647, "Veľké", "2", 3.4e38, 0, [1e9, 3.4e38, 16777217.0, 123456789.0, 1e-30, 1e-38, 0.1, 0.3]),
        harok_row(2147483000, 7, 0, "Malé", "3", 0.01, 0, [0.001001, 0.000999, 1.5e-45, 0.5, 0.05, 0.005, 99.99, 999999.99]),
    ]
    return [sk, Table("Harok", harok_columns(), rows), bar_table("Obchod")], {}


def case_carryover():
    dates = [datetime.datetime(2006, 1, 1), datetime.datetime(2006, 1, 15, 18, 0), datetime.datetime(2006, 2, 1, 7, 5, 9)]
    currencies = ["SKK", "SKK", "EUR"]
    sk = Table("Skladovka", skladovka_columns(), [[i + 1, d, c] for i, (d, c) in enumerate(zip(dates, currencies))])
    goods = [("Rum", 45.0), ("Vodka", 40.0), ("Fernet", 38.0), ("Pivo 10°", 22.0)]
    rows = []
    row_id = 1
    ends = [20.0, 15.0, 8.0, 100.0]
    for sheet in range(1, 4):
        for k, (name, price) in enumerate(goods):
            start = ends[k]
            received = 10.0 * sheet
            end = start + received - 3.0 - k
            if sheet == 3:
                received, end = MARKER, MARKER
                figures = [start, start * price, received, MARKER, end, MARKER, MARKER, MARKER]
            else:
                figures = derived(price, start, received, end)
            rows.append(harok_row(row_id, sheet, k + 1, name, "", price, 1 if k == 3 else 0, figures))
            row_id += 1
            ends[k] = end
    return [sk, Table("Harok", harok_columns(), rows), bar_table("Pohostinstvo Pod Lipou")], {}


def case_old():
    sk = Table("Skladovka", skladovka_columns(False), [[1, datetime.datetime(2001, 5, 1)], [2, datetime.datetime(2001, 5, 16)]])
    rows = [
        harok_row(1, 1, 1, "Borovička", None, 20.0, 0, derived(20.0, 5, 1, 2), with_ean=False),
        harok_row(2, 2, 1, "Borovička", None, 20.0, 0, [2.0, 40.0] + [MARKER] * 6, with_ean=False),
    ]
    return [sk, Table("Harok", harok_columns(False), rows), bar_table("Starý bar")], {}


def case_big():
    sheets = 20
    per_sheet = 500
    sk = Table(
        "Skladovka",
        skladovka_columns(),
        [[s + 1, datetime.datetime(2000, 1, 1) + datetime.timedelta(days=15 * s, hours=s % 24), "SKK"] for s in range(sheets)],
    )
    rows = []
    for s in range(sheets):
        for k in range(per_sheet):
            price = 1.0 + (k % 97) * 0.25
            start = float((k * 7 + s) % 50)
            rows.append(
                harok_row(s * per_sheet + k + 1, s + 1, k + 1, "Tovar č. %d – ľahký" % k, "%013d" % (k * 1000003),
                          price, 1 if k % 50 == 0 else 0, derived(price, start, float(k % 5), start / 2))
            )
    # Harok last, so that its pages end the file.
    return [sk, bar_table("Veľký sklad"), Table("Harok", harok_columns(), rows)], {}


def case_large():
    """100 stocktakings of 1,000 rows: the files of a shop of many years, for the benchmark."""
    sheets, per_sheet = 100, 1000
    sk = Table("Skladovka", skladovka_columns(),
               [[s + 1, datetime.datetime(1998, 1, 1) + datetime.timedelta(days=30 * s), "SKK"] for s in range(sheets)])
    rows = []
    for s in range(sheets):
        for k in range(per_sheet):
            price = 1.0 + (k % 89) * 0.5
            start = float((k * 3 + s) % 40)
            rows.append(harok_row(s * per_sheet + k + 1, s + 1, k + 1, "Tovar %d" % k, "%013d" % (k * 7919), price,
                                  0, derived(price, start, float(k % 7), start / 4)))
    return [sk, bar_table("Sklad"), Table("Harok", harok_columns(), rows)], {}


def case_password():
    tables, _ = case_diacritics()
    return tables, {"password": "Tajné123"}


def case_jet4():
    """The texts and the marker in the Jet 4 format, texts in UCS-2."""
    tables, _ = case_diacritics()
    nulls, _ = case_nulls()
    tables[1].rows += [[r[0] + 100] + r[1:] for r in nulls[1].rows]
    return tables, {"version": 4}


def case_jet4_carryover():
    tables, _ = case_carryover()
    return tables, {"version": 4}


def case_extra():
    """Further columns and a further table, which the import leaves behind."""
    sk_columns = skladovka_columns() + [Column("Poznamka", TEXT, 100)]
    sk = Table("Skladovka", sk_columns, [[3, datetime.datetime(2008, 8, 8), "EUR", "navyše"]])
    h_columns = [Column("Kod", INT)] + harok_columns() + [Column("Dph", DOUBLE)]
    rows = [[17] + harok_row(9, 3, 1, "Minerálka", "8588", 0.8, 0, derived(0.8, 24, 0, 6)) + [20.0]]
    other = Table("Dodavatelia", [Column("Id", LONG), Column("Meno", TEXT, 50)], [[1, "Dodávateľ"]])
    bar = Table("Bar", [Column("Id", LONG, auto=True), Column("Nazov", TEXT, 255), Column("Ico", TEXT, 12)],
                [[1, "Kaviareň Ďatelina", "12345678"], [2, "druhý záznam", None]])
    return [other, sk, Table("Harok", h_columns, rows), bar], {}


def case_types():
    """Narrower integers and double figures, which come over as the program's own types."""
    columns = harok_columns()
    kinds = {"IdTovaru": INT, "Pocitadlo": BYTE, "CenaJ": DOUBLE, "KoniecKs": DOUBLE}
    columns = [Column(c.name, kinds[c.name]) if c.name in kinds else c for c in columns]
    sk = Table("Skladovka", skladovka_columns(), [[1, datetime.datetime(2003, 3, 3, 3, 3, 3), "SKK"]])
    rows = [
        harok_row(1, 1, -32768, "Krátke", "1", 0.1, 1, derived(0.1, 3, 0, 1)),
        harok_row(2, 1, 32767, "Dlhé", "2", 123456.789, 255, [MARKER] * 8),
    ]
    return [sk, Table("Harok", columns, rows), bar_table("Typy")], {}


def case_wrongtype():
    """A name that is a number and a date that is text: not the tables of the program."""
    columns = harok_columns()
    columns = [Column("NazovTovaru", LONG) if c.name == "NazovTovaru" else c for c in columns]
    sk = Table("Skladovka", [Column("Id", LONG, auto=True), Column("Datum", TEXT, 20), Column("mena", TEXT, 4)],
               [[1, "2004-01-01", "SKK"]])
    return [sk, Table("Harok", columns, []), bar_table("Zlé typy")], {}


def case_missing():
    """Our tables, but Harok lacks two figures and Bar is not there."""
    columns = [c for c in harok_columns() if c.name not in ("CenaJ", "KoniecKs")]
    sk = Table("Skladovka", skladovka_columns(), [[1, datetime.datetime(2002, 2, 2), "SKK"]])
    return [sk, Table("Harok", columns, [])], {}


def case_othertables():
    """A Jet file of another program: none of the three tables."""
    suppliers = Table("Dodavatelia", [Column("Id", LONG, auto=True), Column("Meno", TEXT, 50)],
                      [[1, "Pivovar Šariš"], [2, "Vinárstvo Ľubica"]])
    orders = Table("Objednavky", [Column("Id", LONG), Column("Datum", DATETIME), Column("Suma", DOUBLE)],
                   [[1, datetime.datetime(2005, 6, 1), 1250.5]])
    return [suppliers, orders], {}


def case_empty():
    """The three tables with no records at all."""
    return [Table("Skladovka", skladovka_columns(), []), Table("Harok", harok_columns(), []),
            Table("Bar", [Column("Nazov", TEXT, 255)], [])], {}


CASES = {
    "diacritics": case_diacritics,
    "nulls": case_nulls,
    "figures": case_figures,
    "carryover": case_carryover,
    "old": case_old,
    "big": case_big,
    "password": case_password,
    "extra": case_extra,
    "missing": case_missing,
    "types": case_types,
    "wrongtype": case_wrongtype,
    "empty": case_empty,
    "othertables": case_othertables,
    "jet4": case_jet4,
    "jet4carryover": case_jet4_carryover,
}

# Damaged files. Each holds what mdbtools trusts and should not: checkreaders.py proves that
# mdbtools' own tools crash, loop, hang or run out of memory on it ("libmdb" in cases.json),
# and the import must refuse it all the same.


def kkd(jet4, blocks):
    """A property block as the catalog's LvProp holds it: a signature, then chunks of a 32-bit
    length (the chunk's header included), a 16-bit type and the data."""
    out = bytearray(b"MR2\0" if jet4 else b"KKD\0")
    for kind, data, length in blocks:
        out += struct.pack("<IH", len(data) + 6 if length is None else length, kind) + data
    return bytes(out)


def property_names(jet4, *names):
    """The chunk of property names (type 0x80): each a 16-bit length and the name."""
    data = bytearray()
    for name in names:
        encoded = name.encode("utf-16-le" if jet4 else "ascii")
        data += struct.pack("<H", len(encoded)) + encoded
    return (0x80, bytes(data), None)


def damaged_nullmap():
    """The catalog's usage map is an empty row: mdbtools reads it as a null map and follows it."""
    tables, _ = case_diacritics()
    return tables, {"catalog_map": b""}, "crash"


def damaged_shortprops():
    """A list of property names that says it is far longer than the block that holds it."""
    tables, _ = case_diacritics()
    names = property_names(False, "Popis")
    block = kkd(False, [(0x80, names[1], 0x7FFFFFF0)])
    return tables, {"properties": {"Harok": block}}, "crash"


def damaged_loop():
    """A property of data type 0 whose record length is 0: read again and again, each time with a
    warning about the type."""
    tables, _ = case_diacritics()
    props = struct.pack("<HHH", 0, 0, 0) + struct.pack("<HBBHH", 0, 0, 0, 0, 0) + b"\0" * 8
    block = kkd(False, [property_names(False, "Popis"), (0x00, props, None)])
    return tables, {"properties": {"Harok": block}}, "loop"


def damaged_hang():
    """A chunk of property names whose length is 0: read again and again, without a word."""
    tables, _ = case_diacritics()
    block = kkd(False, [(0x80, b"", 0)])
    return tables, {"properties": {"Harok": block}}, "hang"


def damaged_bloat():
    """A chunk of properties whose length is 0 and that names itself with 3,000 bytes: a new set of
    properties, with a copy of the name, again and again."""
    tables, _ = case_jet4()
    props = struct.pack("<HHH", 0, 0, 3000) + b"A\0" * 1500
    block = kkd(True, [property_names(True, "Popis"), (0x00, props, 0)])
    return tables, {"properties": {"Harok": block}, "version": 4}, "memory"


def damaged_nandate():
    """A stocktaking dated NaN, and a property of the same date, which mdbtools turns into a
    calendar date through a conversion of NaN to an integer."""
    tables, _ = case_diacritics()
    tables[0].rows[0][1] = float("nan")
    props = struct.pack("<HHH", 0, 0, 0) + struct.pack("<HBBHH", 16, 0, DATETIME, 0, 8) + struct.pack("<d", float("nan"))
    block = kkd(False, [property_names(False, "Datum"), (0x00, props, None)])
    return tables, {"properties": {"Skladovka": block}}, "ub"


def damaged_hugedate():
    """A stocktaking dated some 10^300 days after 1899."""
    tables, _ = case_diacritics()
    tables[0].rows[0][1] = 1e300
    return tables, {}, "none"


def damaged_nanfigure():
    """A price that is NaN in a single column."""
    tables, _ = case_diacritics()
    tables[1].rows[2][5] = float("nan")
    return tables, {}, "none"


def damaged_hugefigure():
    """An end quantity of 10^300 in a double column: no single holds it."""
    tables, _ = case_types()
    tables[1].rows[1][11] = 1e300
    return tables, {}, "none"


DAMAGED = {
    "nullmap": damaged_nullmap,
    "shortprops": damaged_shortprops,
    "loop": damaged_loop,
    "hang": damaged_hang,
    "bloat": damaged_bloat,
    "nandate": damaged_nandate,
    "hugedate": damaged_hugedate,
    "nanfigure": damaged_nanfigure,
    "hugefigure": damaged_hugefigure,
}


def case_longname():
    """A name of 308 characters in a Jet 4 text column that holds them: the new file keeps 255."""
    columns = [Column("NazovTovaru", TEXT, 320) if c.name == "NazovTovaru" else c for c in harok_columns()]
    sk = Table("Skladovka", skladovka_columns(), [[1, datetime.datetime(2007, 7, 7), "SKK"]])
    rows = [
        harok_row(1, 1, 1, "Čapované pivo " * 22, "1", 1.5, 0, derived(1.5, 1, 0, 1)),
        harok_row(2, 1, 2, "Krátky", "2", 2.5, 0, derived(2.5, 1, 0, 1)),
    ]
    return [sk, Table("Harok", columns, rows), Table("Bar", [Column("Nazov", TEXT, 300)], [["Ž" * 260]])], {"version": 4}


CASES["longname"] = case_longname


# Made only when named: too large for every test run.
ON_REQUEST = {"large": case_large}

KIND_NAMES = {BYTE: "byte", LONG: "long", INT: "integer", SINGLE: "single", DOUBLE: "double", DATETIME: "datetime", TEXT: "text"}


def describe(table):
    def value(column, v):
        if v is None:
            return None
        if column.kind == DATETIME:
            return v.strftime("%Y-%m-%d %H:%M:%S")
        if column.kind == SINGLE:
            return single(v)
        return v

    return {
        "columns": [{"name": c.name, "type": KIND_NAMES[c.kind]} for c in table.columns],
        "rows": [[value(c, v) for c, v in zip(table.columns, row)] for row in table.rows],
    }


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    described = {}
    names = sys.argv[2:] or list(CASES) + list(DAMAGED)
    for name in names:
        if name in DAMAGED:
            tables, options, effect = DAMAGED[name]()
            version = options.get("version", 3)
            write_jet(os.path.join(folder, name + ".mdb"), tables, version=version,
                      properties=options.get("properties"), catalog_map=options.get("catalog_map"))
            described[name] = {"file": name + ".mdb", "jet": version, "libmdb": effect}
            continue
        tables, options = {**CASES, **ON_REQUEST}[name]()
        path = os.path.join(folder, name + ".mdb")
        version = options.get("version", 3)
        write_jet(path, tables, version=version, password=options.get("password", ""))
        described[name] = {
            "file": name + ".mdb",
            "jet": version,
            "password": options.get("password", ""),
            "tables": {t.name: describe(t) for t in tables},
        }
    with open(os.path.join(folder, "cases.json"), "w", encoding="utf-8") as out:
        json.dump(described, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
