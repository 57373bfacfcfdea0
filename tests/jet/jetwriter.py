"""Writes small Jet database files for the import tests: Jet 3 (the 2 KB pages of Access 97) and
Jet 4 (the 4 KB pages of Access 2000, texts in UCS-2).

The layout follows the file format notes of the mdbtools project (HACKING): page 0 is the
database definition page, page 1 holds the usage maps of every table as rows of a data page,
page 2 is the table definition of the catalog MSysObjects and page 3 its rows, which name every
table and the page of its definition. Each table then has one definition page and its data pages. Jet 3
rows are kept shorter than 256 bytes, so no row needs a jump table. There are no indexes.
"""

import struct

class Format:
    """Where the two versions differ."""

    def __init__(self, version):
        self.version = version
        jet4 = version == 4
        self.page = 4096 if jet4 else 2048
        self.rows_at = 12 if jet4 else 8  # row count of a data page; the offsets follow
        self.count_size = 2 if jet4 else 1  # column count, eod, var offsets, var count of a row
        self.tdef_columns_at = 63 if jet4 else 43
        self.column_entry = 25 if jet4 else 18
        self.header_masked = 128 if jet4 else 126
        self.jet4 = jet4

    def text(self, value, codepage):
        return compress_unicode(value) if self.jet4 else value.encode(codepage)

    def text_size(self, chars):
        return 2 * chars if self.jet4 else chars


def compress_unicode(value):
    """A Jet 4 text: UCS-2, or its compressed form where that is shorter. The compressed form
    starts with FF FE in the one-byte mode (characters below 256); a zero byte switches between
    that mode and two-byte UCS-2."""
    plain = value.encode("utf-16-le")
    if any(ord(c) > 0xFFFF or (ord(c) & 0xFF) == 0 for c in value):
        return plain
    out = bytearray(b"\xff\xfe")
    one_byte = True
    for c in value:
        wide = ord(c) > 0xFF
        if wide == one_byte:
            out.append(0)
            one_byte = not wide
        out += c.encode("utf-16-le") if wide else bytes([ord(c)])
    return bytes(out) if len(out) < len(plain) else plain


JET3 = Format(3)
JET4 = Format(4)

# Column types
BOOL, BYTE, INT, LONG, MONEY, SINGLE, DOUBLE, DATETIME, BINARY, TEXT, OLE, MEMO = range(1, 13)
FIXED_SIZE = {BYTE: 1, INT: 2, LONG: 4, MONEY: 8, SINGLE: 4, DOUBLE: 8, DATETIME: 8}

FLAG_FIXED = 0x01
FLAG_NULLABLE = 0x02
FLAG_AUTO_LONG = 0x04


CATALOG_PAGE = 2
USAGE_PAGE = 1
TABLES_PARENT = 0x0F000001  # the catalog's container of tables
SYSTEM_FLAGS = -0x7FFFFFFE  # 0x80000002 as a signed value

HEADER_KEY = struct.pack("<I", 0x6B39DAC7)


def rc4(key, data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) & 0xFF
        s[i], s[j] = s[j], s[i]
    i = j = 0
    out = bytearray()
    for byte in data:
        i = (i + 1) & 0xFF
        j = (j + s[i]) & 0xFF
        s[i], s[j] = s[j], s[i]
        out.append(byte ^ s[(s[i] + s[j]) & 0xFF])
    return bytes(out)


class Column:
    def __init__(self, name, kind, size=None, auto=False):
        self.name = name
        self.kind = kind
        self.fixed = kind in FIXED_SIZE
        self.size = FIXED_SIZE[kind] if self.fixed else (size if size is not None else 255)
        if kind in (OLE, MEMO):
            self.size = 0
        self.auto = auto


class Table:
    def __init__(self, name, columns, rows, system=False):
        self.name = name
        self.columns = columns
        self.rows = rows  # lists of values in column order; None is Null
        self.system = system


def _datetime_value(value):
    """A date and time as Jet keeps it: days since 30 December 1899, the time as a fraction."""
    import datetime

    epoch = datetime.datetime(1899, 12, 30)
    delta = value - epoch
    return delta.days + delta.seconds / 86400.0


def _encode_fixed(column, value):
    kind = column.kind
    if kind == BYTE:
        return struct.pack("<B", value)
    if kind == INT:
        return struct.pack("<h", value)
    if kind == LONG:
        return struct.pack("<i", value)
    if kind == SINGLE:
        return struct.pack("<f", value)
    if kind == DOUBLE:
        return struct.pack("<d", value)
    if kind == DATETIME:
        # A float is written as it is: the days themselves, to write damaged dates.
        return struct.pack("<d", value if isinstance(value, float) else _datetime_value(value))
    if kind == MONEY:
        return struct.pack("<q", int(round(value * 10000)))
    raise ValueError(kind)


def _encode_variable(fmt, column, value, codepage):
    if column.kind in (TEXT, MEMO):
        data = fmt.text(value, codepage)
    else:
        data = bytes(value)
    if column.kind == TEXT and len(data) > fmt.text_size(column.size):
        raise ValueError("text longer than its column: %r" % value)
    if column.kind in (MEMO, OLE):
        # A long value kept inline after its 12-byte header.
        data = struct.pack("<I", len(data) | 0x80000000) + b"\0" * 8 + data
    return data


def _layout(columns):
    """Fixed offsets and variable indexes of the columns, in column order."""
    fixed_at = 0
    var_index = 0
    places = []
    for column in columns:
        if column.fixed:
            places.append((fixed_at, 0))
            fixed_at += column.size
        else:
            places.append((0, var_index))
            var_index += 1
    return places, fixed_at, var_index


def encode_row(fmt, columns, values, codepage):
    places, fixed_len, var_count = _layout(columns)
    fixed = bytearray(fixed_len)
    nulls = bytearray((len(columns) + 7) // 8)
    variables = []
    for index, (column, value) in enumerate(zip(columns, values)):
        if value is not None:
            nulls[index // 8] |= 1 << (index % 8)
        if column.fixed:
            if value is not None:
                at = places[index][0]
                fixed[at : at + column.size] = _encode_fixed(column, value)
        else:
            variables.append(b"" if value is None else _encode_variable(fmt, column, value, codepage))
    size = fmt.count_size
    packed = (lambda n: struct.pack("<H", n)) if size == 2 else (lambda n: bytes([n & 0xFF]))
    row = bytearray(packed(len(columns))) + fixed
    if var_count:
        offsets = []
        for data in variables:
            offsets.append(len(row))
            row += data
        row += packed(len(row))  # eod
        for at in reversed(offsets):
            row += packed(at)
        row += packed(var_count)
    row += nulls
    if not fmt.jet4 and len(row) > 255:
        raise ValueError("row too long for a file without jump tables")
    return bytes(row)


def _data_pages(fmt, rows, tdef_page):
    """Packs rows into data pages, from the end of each page backwards."""
    first = fmt.rows_at + 2
    pages = []
    current = []
    used = first
    for row in rows:
        if current and used + 2 + len(row) > fmt.page:
            pages.append(current)
            current, used = [], first
        current.append(row)
        used += 2 + len(row)
    if current or not pages:
        pages.append(current)
    out = []
    for rows_of_page in pages:
        page = bytearray(fmt.page)
        page[0] = 0x01
        page[1] = 0x01
        struct.pack_into("<I", page, 4, tdef_page)
        struct.pack_into("<H", page, fmt.rows_at, len(rows_of_page))
        end = fmt.page
        for i, row in enumerate(rows_of_page):
            end -= len(row)
            page[end : end + len(row)] = row
            struct.pack_into("<H", page, first + 2 * i, end)
        free = end - (first + 2 * len(rows_of_page))
        struct.pack_into("<H", page, 2, free)
        out.append(page)
    return out


def _usage_map(pages):
    """A map of type 0 starting at page 0: one bit a page."""
    last = max(pages) if pages else 0
    bitmap = bytearray(last // 8 + 1)
    for p in pages:
        bitmap[p // 8] |= 1 << (p % 8)
    return bytes([0]) + struct.pack("<I", 0) + bytes(bitmap)


def _tdef_page(fmt, table, num_rows, used_ptr, free_ptr, codepage_id):
    columns = table.columns
    places, _, var_count = _layout(columns)
    page = bytearray(fmt.page)
    page[0] = 0x02
    page[1] = 0x01
    autonumber = num_rows + 1 if any(c.auto for c in columns) else 0
    # The block after the 8-byte header: Jet 4 has 20 more bytes before the table type.
    extra = 20 if fmt.jet4 else 0
    if fmt.jet4:
        struct.pack_into("<I", page, 16, num_rows)
        struct.pack_into("<I", page, 20, autonumber)
        page[24] = 0x01 if autonumber else 0x00
    else:
        page[2:4] = b"VC"
        struct.pack_into("<I", page, 12, num_rows)
        struct.pack_into("<I", page, 16, autonumber)
    page[20 + extra] = 0x53 if table.system else 0x4E
    struct.pack_into("<H", page, 21 + extra, len(columns))
    struct.pack_into("<H", page, 23 + extra, var_count)
    struct.pack_into("<H", page, 25 + extra, len(columns))
    struct.pack_into("<i", page, 27 + extra, 0)
    struct.pack_into("<i", page, 31 + extra, 0)
    struct.pack_into("<I", page, 35 + extra, used_ptr)
    struct.pack_into("<I", page, 39 + extra, free_ptr)
    at = fmt.tdef_columns_at
    for number, column in enumerate(columns):
        flags = FLAG_NULLABLE
        if column.fixed:
            flags |= FLAG_FIXED
        if column.auto:
            flags |= FLAG_AUTO_LONG
        fixed_at, var_index = places[number]
        entry = bytearray(fmt.column_entry)
        entry[0] = column.kind
        size = column.size
        if fmt.jet4:
            struct.pack_into("<H", entry, 5, number)
            struct.pack_into("<H", entry, 7, var_index)
            struct.pack_into("<H", entry, 9, number)
            if column.kind in (TEXT, MEMO):
                struct.pack_into("<H", entry, 11, 0x409)
                entry[16] = 0x01  # compressed unicode
                size = fmt.text_size(column.size)
            entry[15] = flags
            struct.pack_into("<H", entry, 21, fixed_at)
            struct.pack_into("<H", entry, 23, size)
        else:
            struct.pack_into("<H", entry, 1, number)
            struct.pack_into("<H", entry, 3, var_index)
            struct.pack_into("<H", entry, 5, number)
            if column.kind in (TEXT, MEMO):
                struct.pack_into("<H", entry, 7, 0x409)
                struct.pack_into("<H", entry, 9, codepage_id)
            entry[13] = flags
            struct.pack_into("<H", entry, 14, fixed_at)
            struct.pack_into("<H", entry, 16, size)
        page[at : at + fmt.column_entry] = entry
        at += fmt.column_entry
    for column in columns:
        if fmt.jet4:
            name = column.name.encode("utf-16-le")
            struct.pack_into("<H", page, at, len(name))
            at += 2
        else:
            name = column.name.encode("ascii")
            page[at] = len(name)
            at += 1
        page[at : at + len(name)] = name
        at += len(name)
    struct.pack_into("<H", page, at, 0xFFFF)
    at += 2
    if at > fmt.page:
        raise ValueError("table definition longer than a page")
    struct.pack_into("<I", page, 8, at - 8)
    return page


def _header(fmt, codepage_id, password):
    page = bytearray(fmt.page)
    page[0:4] = b"\x00\x01\x00\x00"
    page[4:19] = b"Standard Jet DB"
    struct.pack_into("<I", page, 0x14, 1 if fmt.jet4 else 0)
    plain = bytearray(fmt.header_masked)

    def put(offset, layout, value):
        struct.pack_into(layout, plain, offset - 0x18, value)

    put(0x6E if fmt.jet4 else 0x3A, "<H", 0x041B)  # sort order of the Slovak language
    put(0x3C, "<H", codepage_id)
    put(0x3E, "<I", 0)  # no page encoding
    if fmt.jet4:
        # UCS-2, masked with the whole days of the creation date; the date is 0 here.
        secret = password.encode("utf-16-le")[:40]
    else:
        secret = password.encode("cp%d" % codepage_id)[:20]
    plain[0x42 - 0x18 : 0x42 - 0x18 + len(secret)] = secret
    page[0x18 : 0x18 + fmt.header_masked] = rc4(HEADER_KEY, bytes(plain))
    return page


CATALOG_COLUMNS = [
    Column("Id", LONG),
    Column("ParentId", LONG),
    Column("Name", TEXT, 128),
    Column("Type", INT),
    Column("Flags", LONG),
    Column("LvProp", OLE),
]


def write_jet(path, tables, version=3, codepage=1250, password="", properties=None, catalog_map=None):
    """Writes the tables (Table objects) to a new Jet file (version 3 or 4) at path.

    properties: table name -> the bytes of its property block (the catalog's LvProp), to
    write damaged ones; catalog_map: the catalog's usage map row in place of the right one."""
    properties = properties or {}
    fmt = JET4 if version == 4 else JET3
    codec = "cp%d" % codepage
    # Pages: 0 header, 1 usage maps, 2 catalog definition, then for the catalog its data and
    # for each table its definition and data.
    encoded = [[encode_row(fmt, t.columns, r, codec) for r in t.rows] for t in tables]
    # The catalog's data page comes right after its definition, as in files Access writes; its
    # rows name the definition pages, which follow it.
    catalog_data_pages = [3]
    next_page = 4
    tdef_pages = []
    data_of = []
    for table, rows in zip(tables, encoded):
        tdef_pages.append(next_page)
        pages = _data_pages(fmt, rows, next_page)
        data_of.append(pages)
        next_page += 1 + len(pages)
    catalog_rows = [
        encode_row(fmt, CATALOG_COLUMNS, [CATALOG_PAGE, TABLES_PARENT, "MSysObjects", 1, SYSTEM_FLAGS, None], codec)
    ]
    for table, tdef in zip(tables, tdef_pages):
        flags = SYSTEM_FLAGS if table.system else 0
        catalog_rows.append(encode_row(fmt, CATALOG_COLUMNS, [tdef, TABLES_PARENT, table.name, 1, flags, properties.get(table.name)], codec))
    catalog_data = _data_pages(fmt, catalog_rows, CATALOG_PAGE)
    if len(catalog_data) != 1:
        raise ValueError("catalog longer than a page")

    # Usage maps: two rows (pages used, pages with free space) for every table.
    maps = [_usage_map(catalog_data_pages), _usage_map([])]
    for tdef, pages in zip(tdef_pages, data_of):
        numbers = list(range(tdef + 1, tdef + 1 + len(pages)))
        maps += [_usage_map(numbers), _usage_map([])]
    catalog_map_index = 0
    if catalog_map is not None:
        # Last on the page, so that even an empty row lies inside it.
        catalog_map_index = len(maps)
        maps.append(catalog_map)
    usage = _data_pages(fmt, maps, 0)
    if len(usage) != 1:
        raise ValueError("usage maps longer than a page")

    def map_ptr(index):
        return (USAGE_PAGE << 8) | index

    catalog_table = Table("MSysObjects", CATALOG_COLUMNS, [], system=True)
    file_pages = {
        0: _header(fmt, codepage, password),
        USAGE_PAGE: usage[0],
        CATALOG_PAGE: _tdef_page(fmt, catalog_table, len(catalog_rows), map_ptr(catalog_map_index), map_ptr(1), codepage),
    }
    for i, (table, tdef, pages) in enumerate(zip(tables, tdef_pages, data_of)):
        file_pages[tdef] = _tdef_page(fmt, table, len(table.rows), map_ptr(2 + 2 * i), map_ptr(3 + 2 * i), codepage)
        for k, page in enumerate(pages):
            file_pages[tdef + 1 + k] = page
    for k, page in enumerate(catalog_data):
        file_pages[catalog_data_pages[k]] = page
    with open(path, "wb") as out:
        for number in range(max(file_pages) + 1):
            out.write(bytes(file_pages.get(number, bytearray(fmt.page))))
