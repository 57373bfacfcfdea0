#!/usr/bin/python3
"""Checks the layers of src against docs/DEVELOPERS.md and the build's own lists.

checklayers.py SOURCE_DIR

- Every folder of src that holds sources has a CMakeLists.txt, and is a row of the table of
  folders in docs/DEVELOPERS.md; every row names such a folder and the library (or program)
  its CMakeLists.txt puts the folder's files into.
- The folders a row says its files may include are those of its own library and of the
  libraries it links, as the CMakeLists.txt files link them (target_link_libraries).
- No file includes a header of a folder it may not include.
- The includes draw no circle: a header with its source file is one node, and no node reaches
  itself again.
- tests mirrors src: every folder of tests with a test program is a folder of src (the fault
  tests, which run the program's commands, aside).
Prints every fault and exits with status 1 when there is one.
"""
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
SRC = os.path.join(ROOT, 'src')
DOC = os.path.join(ROOT, 'docs', 'DEVELOPERS.md')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
faults = []


def source_folders():
    found = {}
    for folder, _, names in os.walk(SRC):
        sources = sorted(n for n in names if n.endswith(('.cpp', '.h')))
        if sources:
            rel = os.path.relpath(folder, SRC).replace(os.sep, '/')
            found['src' if rel == '.' else 'src/' + rel] = sources
    return found


def folder_path(folder):
    return os.path.join(ROOT, *folder.split('/'))


def read_cmake(folder):
    path = os.path.join(folder_path(folder), 'CMakeLists.txt')
    if not os.path.isfile(path):
        return None
    text = open(path, encoding='utf-8').read()
    return re.sub(r'#[^\n]*', '', text)


def calls(text, command):
    for match in re.finditer(r'\b' + command + r'\s*\(([^)]*)\)', text, re.S):
        yield match.group(1).split()


def folder_target(text):
    """The target a folder's CMakeLists.txt puts its files into."""
    for args in calls(text, 'target_sources'):
        return args[0]
    for command in ('add_library', 'add_executable'):
        for args in calls(text, command):
            if 'INTERFACE' not in args[1:]:
                return args[0]
    return None


def table_rows():
    rows = {}
    text = open(DOC, encoding='utf-8').read()
    start = text.find('## Where things go')
    if start < 0:
        faults.append('docs/DEVELOPERS.md has no "## Where things go" section')
        return rows
    for line in text[start:].splitlines()[1:]:
        if line.startswith('## '):
            break
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if len(cells) < 4 or not cells[0].startswith('`src'):
            continue
        folder = cells[0].strip('`')
        target = cells[1].strip('`')
        may = set(re.findall(r'`([^`]+)`', cells[3]))
        rows[folder] = (target, may)
    return rows


def main():
    folders = source_folders()
    rows = table_rows()
    targets = {}
    links = {}
    for folder in sorted(folders):
        text = read_cmake(folder)
        if text is None:
            faults.append(f'{folder} holds sources but has no CMakeLists.txt')
            continue
        targets[folder] = folder_target(text)
        if targets[folder] is None:
            faults.append(f'{folder}/CMakeLists.txt puts its files into no target')
        if folder not in rows:
            faults.append(f'{folder} is not a row of the table in docs/DEVELOPERS.md')
        for args in calls(text, 'target_link_libraries'):
            links.setdefault(args[0], set()).update(a for a in args[1:]
                                                    if a.startswith('skladovka_'))
    for folder in sorted(rows):
        if folder not in folders:
            faults.append(f'docs/DEVELOPERS.md names {folder}, which holds no sources')
        elif targets.get(folder) and rows[folder][0] != targets[folder]:
            faults.append(f'docs/DEVELOPERS.md puts {folder} into {rows[folder][0]}, '
                          f'its CMakeLists.txt into {targets[folder]}')

    def reached(target):
        seen, todo = set(), [target]
        while todo:
            for dep in links.get(todo.pop(), ()):
                if dep not in seen:
                    seen.add(dep)
                    todo.append(dep)
        return seen | {target}

    def short(folder):
        return folder[len('src/'):] if folder != 'src' else 'src'

    allowed = {}
    for folder, target in targets.items():
        if target is None:
            continue
        libraries = reached(target)
        allowed[folder] = {short(f) for f, t in targets.items() if t in libraries}
        if folder in rows and rows[folder][1] != allowed[folder]:
            faults.append(f'docs/DEVELOPERS.md says {folder} may include '
                          f'{sorted(rows[folder][1])}; its library links '
                          f'{sorted(allowed[folder])}')

    # Every include, by the folder of its header; and the graph of nodes for the circles.
    edges = {}
    for folder, names in folders.items():
        for name in names:
            rel = (short(folder) + '/' if folder != 'src' else '') + name
            node = os.path.splitext(rel)[0]
            edges.setdefault(node, set())
            with open(os.path.join(SRC, rel), encoding='utf-8') as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    header = match.group(1)
                    if not os.path.isfile(os.path.join(SRC, header)):
                        continue  # a generated file (moc) or one beside it
                    header_folder = os.path.dirname(header) or 'src'
                    if folder in allowed and header_folder not in allowed[folder]:
                        faults.append(f'src/{rel}:{number} includes "{header}", above its layer')
                    target = os.path.splitext(header)[0]
                    if target != node:
                        edges[node].add(target)

    # Tarjan's strongly connected components, without recursion.
    index, low, on_stack, stack, counter = {}, {}, set(), [], 0
    for root in sorted(edges):
        if root in index:
            continue
        work = [(root, iter(sorted(edges[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in edges:
                    continue
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                circle = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    circle.append(member)
                    if member == node:
                        break
                if len(circle) > 1:
                    faults.append('the includes draw a circle: ' + ' '.join(sorted(circle)))

    tests = os.path.join(ROOT, 'tests')
    for folder, _, names in os.walk(tests):
        rel = os.path.relpath(folder, tests).replace(os.sep, '/')
        if rel == 'faults' or not any(n.startswith('tst_') and n.endswith('.cpp') for n in names):
            continue
        if 'src/' + rel not in folders:
            faults.append(f'tests/{rel} holds tests but src/{rel} holds no sources')

    for fault in faults:
        print(fault)
    nodes = len(edges)
    includes = sum(len(e) for e in edges.values())
    print(f'{len(folders)} folders, {nodes} nodes, {includes} includes between them: '
          f'{len(faults)} faults')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
