#!/usr/bin/python3
"""Checks that every text of the tables has its Czech and English translation.

checktranslations.py SOURCE_DIR

The texts are read from the sources, not from the .ts files, so a text added to a table shows
up here before anyone runs lupdate:
- every text marked SK_TR in src/res (context "Msg" in messages.h, "Res" in the other files)
  and every QT_TRANSLATE_NOOP("Context", ...) in src;
- texts of the tables written without a marker: a message of messages.h, a menu item, a dialog
  template's title or control, a text field of the column table. They are shown translated all
  the same (the lookup is by the text), so they count; lupdate sees them only once marked.
For each skladovka_*.ts file of src/res/translations, each text needs a finished translation (not empty,
not unfinished, not vanished) that keeps its %1-style arguments and the key after a tab.
Prints every text that lacks one and exits with status 1 when there is one.
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..')
SRC = os.path.join(ROOT, 'src')
RES = os.path.join(SRC, 'res')
TS_FILES = sorted(glob.glob(os.path.join(RES, 'translations', 'skladovka_*.ts')))
# Literals of the tables that are no texts: fonts, placeholders the code fills in, codes.
NOT_TEXTS = {'', 'MS Sans Serif', 'MS Shell Dlg', 'SKK', '--', 'Nazov tovaru', '#', '...'}
ESCAPES = {'n': '\n', 't': '\t', '"': '"', "'": "'", '\\': '\\', '0': '\0'}


def tokens(text):
    """The file's tokens that matter here: string literals (as ('s', value, offset)) and
    identifiers and punctuation (as ('t', token, offset)); comments dropped."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '#' and text[text.rfind('\n', 0, i) + 1:i].strip() == '':
            i = text.find('\n', i)  # a preprocessor line
            i = n if i < 0 else i
        elif text.startswith('//', i):
            i = text.find('\n', i)
            i = n if i < 0 else i
        elif text.startswith('/*', i):
            i = text.find('*/', i + 2) + 2
        elif c == '"':
            j, value = i + 1, []
            while text[j] != '"':
                if text[j] == '\\':
                    value.append(ESCAPES.get(text[j + 1], text[j + 1]))
                    j += 2
                else:
                    value.append(text[j])
                    j += 1
            yield ('s', ''.join(value), i)
            i = j + 1
        elif c == "'":
            i = text.index("'", i + 3 if text[i + 1] == '\\' else i + 2) + 1
        elif c.isalnum() or c == '_':
            j = i
            while j < n and (text[j].isalnum() or text[j] == '_'):
                j += 1
            if j < n and text[j] == '"' and text[i:j] in ('R', 'u8R', 'uR', 'UR', 'LR'):
                # A raw literal: R"delimiter( ... )delimiter".
                open_at = text.index('(', j)
                close = ')' + text[j + 1:open_at] + '"'
                end = text.index(close, open_at)
                yield ('s', text[open_at + 1:end], j)
                i = end + len(close)
                continue
            yield ('t', text[i:j], i)
            i = j
        elif c.isspace():
            i += 1
        else:
            yield ('t', c, i)
            i += 1


def literals(toks, k):
    """The adjacent literals from toks[k] on, joined, and the index after them."""
    parts = []
    while k < len(toks) and toks[k][0] == 's':
        parts.append(toks[k][1])
        k += 1
    return ''.join(parts), k


def texts_of(path, context):
    """(context, text, where) of every text in the file: marked ones, and in the tables the
    ones written without a marker."""
    text = open(path, encoding='utf-8').read()
    toks = list(tokens(text))
    found, marked = [], set()
    name = os.path.relpath(path, ROOT)
    for k, (kind, value, at) in enumerate(toks):
        if kind != 't' or k + 2 >= len(toks) or toks[k + 1][1] != '(':
            continue
        if value == 'SK_TR' and toks[k + 2][0] == 's':
            s, end = literals(toks, k + 2)
            found.append((context, s, name))
            marked.update(range(k + 2, end))
        elif value == 'QT_TRANSLATE_NOOP' and toks[k + 2][0] == 's':
            s, end = literals(toks, k + 4)
            found.append((toks[k + 2][1], s, name))
            marked.update(range(k + 2, end))
    base = os.path.basename(path)
    k = 0
    while k < len(toks):
        if toks[k][0] != 's' or k in marked:
            k += 1
            continue
        s, end = literals(toks, k)
        before = [t[1] for t in toks[max(0, k - 4):k]]
        line = text[text.rfind('\n', 0, toks[k][2]) + 1:text.find('\n', toks[k][2])]
        rest = text[toks[end - 1][2]:]
        next_line = rest.split('\n', 2)[1] if rest.count('\n') >= 1 else ''
        table_text = False
        if base == 'messages.h':
            table_text = before[-1:] == ['{'] and 'CText' in before
        elif base == 'menus.cpp':
            table_text = True
        elif base == 'dialogs.cpp':
            table_text = 'constexpr' not in line
        elif base == 'sheetcolumns.cpp':
            # The width samples stand before the alignment; they are never shown.
            table_text = 'Align::' not in next_line and 'Align::' not in line and \
                'QStringLiteral' not in line and 'Res::Tr' not in line
        if table_text and s not in NOT_TEXTS:
            found.append((context if base != 'sheetcolumns.cpp' else 'Column', s, name))
        k = end
    return found


def all_texts():
    found = []
    for path in sorted(glob.glob(os.path.join(RES, '*.h')) + glob.glob(os.path.join(RES, '*.cpp'))):
        context = 'Msg' if os.path.basename(path) == 'messages.h' else 'Res'
        found += texts_of(path, context)
    for path in sorted(glob.glob(os.path.join(SRC, '**', '*.cpp'), recursive=True) +
                       glob.glob(os.path.join(SRC, '**', '*.h'), recursive=True)):
        if os.path.dirname(path) != RES:
            found += [t for t in texts_of(path, None) if t[0] is not None]
    return found


def arguments(s):
    return sorted(set(re.findall(r'%\d', s)))


def key(s):
    return s.split('\t', 1)[1] if '\t' in s else None


def main():
    faults = []
    texts = all_texts()
    if not texts:
        faults.append('no texts found in %s' % RES)
    if len(TS_FILES) < 2:
        faults.append('the Czech and English .ts files are missing in %s/translations' % RES)
    for ts in TS_FILES:
        table = {}
        for context in ET.parse(ts).getroot().iter('context'):
            cname = context.findtext('name')
            for message in context.iter('message'):
                table[(cname, message.findtext('source') or '')] = message.find('translation')
        lang = os.path.basename(ts)
        for context, s, where in texts:
            tr = table.get((context, s))
            shown = repr(s)
            if tr is None:
                faults.append('%s: no translation of %s (context %s, %s)' % (lang, shown, context, where))
            elif tr.get('type') or not (tr.text or '').strip():
                faults.append('%s: the translation of %s is %s (context %s)' %
                              (lang, shown, tr.get('type') or 'empty', context))
            elif arguments(tr.text) != arguments(s):
                faults.append('%s: the translation of %s has the arguments %s, not %s' %
                              (lang, shown, arguments(tr.text), arguments(s)))
            elif key(tr.text) != key(s):
                faults.append('%s: the translation of %s shows the key %r, not %r' %
                              (lang, shown, key(tr.text), key(s)))
    for fault in faults:
        print(fault)
    print('%d texts, %d translation files, %d faults' % (len(set(texts)), len(TS_FILES), len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
