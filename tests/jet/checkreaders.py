"""Checks that two independent readers read every file of cases.json as it was meant.

    checkreaders.py FOLDER

The readers are mdbtools' own tools (mdb-ver, mdb-tables, mdb-schema, mdb-export) and the
mdb-reader package run by Node.js (checkjet.mjs, with its node_modules beside it). The second
is skipped, with a line saying so, only where no node is installed. Exits non-zero and names
every difference when a reader disagrees with what the file should hold.
"""

import csv
import io
import json
import math
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CODEPAGE = "cp1250"
problems = []


def complain(case, text):
    problems.append("%s: %s" % (case, text))


def same_figure(got, want):
    if want is None:
        return got is None
    if got is None:
        return False
    return got == want or math.isclose(got, want, rel_tol=2e-6, abs_tol=1e-44)


def run(args, env=None):
    return subprocess.run(args, capture_output=True, env=env, check=False)


def check_mdbtools(case, path, version, tables):
    env = dict(os.environ, MDB_JET3_CHARSET="CP1250")
    result = run(["mdb-ver", path], env)
    if result.stdout.decode().strip() != "JET%d" % version:
        complain(case, "mdb-ver says %r" % result.stdout)
    result = run(["mdb-tables", "-1", path], env)
    listed = result.stdout.decode("utf-8").split("\n")
    listed = [t for t in listed if t]
    if sorted(listed) != sorted(tables):
        complain(case, "mdb-tables lists %s" % listed)
    result = run(["mdb-schema", path], env)
    schema = result.stdout.decode("utf-8")
    if result.returncode != 0:
        complain(case, "mdb-schema failed: %s" % result.stderr.decode())
    for name, table in tables.items():
        if "[%s]" % name not in schema:
            complain(case, "mdb-schema lacks table %s" % name)
        for column in table["columns"]:
            if "[%s]" % column["name"] not in schema:
                complain(case, "mdb-schema lacks column %s.%s" % (name, column["name"]))
        result = run(["mdb-export", "-T", "%Y-%m-%d %H:%M:%S", path, name], env)
        if result.returncode != 0:
            complain(case, "mdb-export %s failed: %s" % (name, result.stderr.decode()))
            continue
        rows = list(csv.reader(io.StringIO(result.stdout.decode("utf-8"))))
        header, rows = rows[0], rows[1:]
        if header != [c["name"] for c in table["columns"]]:
            complain(case, "mdb-export %s heads %s" % (name, header))
        if len(rows) != len(table["rows"]):
            complain(case, "mdb-export %s gives %d rows of %d" % (name, len(rows), len(table["rows"])))
            continue
        for n, (got_row, want_row) in enumerate(zip(rows, table["rows"])):
            for column, got, want in zip(table["columns"], got_row, want_row):
                kind = column["type"]
                ok = True
                if want is None:
                    ok = got == ""
                elif kind in ("single", "double"):
                    ok = got != "" and same_figure(float(got), want)
                elif kind in ("long", "integer", "byte"):
                    ok = got == str(want)
                else:
                    ok = got == want
                if not ok:
                    complain(case, "mdb-export %s row %d %s: %r, not %r" % (name, n + 1, column["name"], got, want))


def from_reader_text(text, version):
    # mdb-reader reads Jet 3 texts as code page 1252: back to the bytes, then as 1250.
    return text.encode("cp1252").decode(CODEPAGE) if version == 3 else text


def check_mdb_reader(case, path, version, password, tables):
    result = run(["node", os.path.join(HERE, "checkjet.mjs"), path, password])
    if result.returncode != 0:
        complain(case, "mdb-reader failed: %s" % result.stderr.decode())
        return
    read = json.loads(result.stdout.decode("utf-8"))
    if sorted(read) != sorted(tables):
        complain(case, "mdb-reader lists %s" % sorted(read))
        return
    for name, table in tables.items():
        got_table = read[name]
        names = [c["name"] for c in table["columns"]]
        if got_table["columns"] != names:
            complain(case, "mdb-reader %s has columns %s" % (name, got_table["columns"]))
            continue
        if len(got_table["rows"]) != len(table["rows"]):
            complain(case, "mdb-reader %s gives %d rows of %d" % (name, len(got_table["rows"]), len(table["rows"])))
            continue
        for n, (got_row, want_row) in enumerate(zip(got_table["rows"], table["rows"])):
            for column, want in zip(table["columns"], want_row):
                got = got_row[column["name"]]
                kind = column["type"]
                if want is None or got is None:
                    ok = got is None and want is None
                elif kind == "text":
                    ok = from_reader_text(got, version) == want
                elif kind == "datetime":
                    ok = got == want.replace(" ", "T") + ".000Z"
                else:
                    ok = got == want  # singles come over exactly
                if not ok:
                    complain(case, "mdb-reader %s row %d %s: %r, not %r" % (name, n + 1, column["name"], got, want))


def libmdb_effect(path):
    """What mdbtools' mdb-tables does with a file: "crash" (a fault signal), "memory" (it ran out
    of its 1 GB and aborted), "loop" (a megabyte of warnings and still going), "hang" (3 s of its
    own processor time, or a minute, and no end, without a word), or "none" (it ended). The
    processor time, not the clock, decides: on a loaded machine running out of memory can take
    longer than 3 s by the clock."""
    import resource
    import select
    import signal
    import time

    def limits():
        resource.setrlimit(resource.RLIMIT_AS, (1 << 30, 1 << 30))
        resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

    env = dict(os.environ, MDB_JET3_CHARSET="CP1250")
    p = subprocess.Popen(["mdb-tables", path], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         preexec_fn=limits, env=env)
    def cpu_seconds():
        try:
            with open("/proc/%d/stat" % p.pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
        except (OSError, IndexError, ValueError):
            return 0.0

    printed = 0
    deadline = time.monotonic() + 60
    effect = None
    while effect is None:
        if cpu_seconds() >= 3 or time.monotonic() >= deadline:
            effect = "hang"
            break
        ready, _, _ = select.select([p.stderr], [], [], 0.1)
        if ready:
            data = os.read(p.stderr.fileno(), 65536)
            printed += len(data)
            if printed > 1 << 20:
                effect = "loop"
            elif not data:
                code = p.wait()
                if code in (-signal.SIGSEGV, -signal.SIGBUS):
                    effect = "crash"
                elif code in (-signal.SIGABRT, -signal.SIGTRAP, -signal.SIGKILL):
                    effect = "memory"
                else:
                    effect = "none"
    if p.poll() is None:
        p.kill()
        p.wait()
    p.stderr.close()
    return effect


def main():
    folder = sys.argv[1]
    with open(os.path.join(folder, "cases.json"), encoding="utf-8") as f:
        cases = json.load(f)
    node = shutil.which("node")
    if not node:
        print("mdb-reader check skipped: no node installed")
    elif not os.path.isfile(os.path.join(HERE, "node_modules", "mdb-reader", "package.json")):
        print("mdb-reader is not installed beside checkjet.mjs: run scripts/setup.sh")
        return 1
    for case, described in cases.items():
        path = os.path.join(folder, described["file"])
        if "libmdb" in described:
            # A damaged file: mdbtools itself must fail on it as described ("ub" is undefined
            # behaviour that shows nothing outside a sanitizer).
            effect = libmdb_effect(path)
            want = "none" if described["libmdb"] == "ub" else described["libmdb"]
            if effect != want:
                complain(case, "mdb-tables: %s, not %s" % (effect, want))
            continue
        check_mdbtools(case, path, described["jet"], described["tables"])
        if node:
            check_mdb_reader(case, path, described["jet"], described["password"], described["tables"])
    for problem in problems:
        print(problem)
    print("%d files checked, %d differences" % (len(cases), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
