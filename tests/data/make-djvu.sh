#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes the DjVu fixtures with DjVuLibre (djvulibre-bin 3.5.28: cjb2, djvm, djvused, djvmcvt,
# bzz) from bilevel pictures drawn by ImageMagick's convert, and python3 for the files no tool
# writes; the text layers are set by hand, so that the tests know each line.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

page() { # name, words drawn on it
    convert -size 240x80 xc:white -font DejaVu-Sans -pointsize 14 -fill black \
        -annotate +10+30 "$2" -monochrome "$work/$1.pbm"
    cjb2 "$work/$1.pbm" "$work/$1.djvu"
}
page one "Page one"
page two "Page two"
page three "Page three"

cat >"$work/one.txt" <<'TXT'
(page 0 0 240 80
 (para 0 40 240 80
  (line 0 60 240 80 (word 0 60 40 80 "The") (word 50 60 90 80 "first") (word 100 60 140 80 "line"))
  (line 0 40 240 60 "of the first paragraph."))
 (para 0 0 240 40
  (line 0 20 240 40 "Съешь же ещё этих булок.")))
TXT
cat >"$work/two.txt" <<'TXT'
(page 0 0 240 80
 (column 0 0 240 80
  (region 0 40 240 80 (para 0 40 240 80 (line 0 40 240 80 "A region on page two.")))
  (region 0 0 240 40 (para 0 0 240 40 (line 0 0 240 40 "Its last line.")))))
TXT
cat >"$work/three.txt" <<'TXT'
(page 0 0 240 80 "The third page, a layer of one string.")
TXT

# Three pages with a text layer each, in order.
djvm -c "$work/book.djvu" "$work/one.djvu" "$work/two.djvu" "$work/three.djvu"
djvused "$work/book.djvu" -e 'select 1; set-txt '"$work/one.txt"'; select 2; set-txt '"$work/two.txt"'; select 3; set-txt '"$work/three.txt" -s
cp "$work/book.djvu" djvu-text.djvu

# A scan: two pages and no text layer.
djvm -c djvu-pictures.djvu "$work/one.djvu" "$work/two.djvu"

# Pages with text after one without: the first page's layer removed.
cp djvu-text.djvu djvu-some-text.djvu
djvused djvu-some-text.djvu -e 'select 1; remove-txt' -s

# Damaged: the three pages cut off in the middle of the second one's data.
size=$(stat -c %s djvu-text.djvu)
head -c $((size * 2 / 3)) djvu-text.djvu >djvu-truncated.djvu

# Indirect: the three pages as files of their own beside an index that names them.
rm -rf djvu-indirect
mkdir djvu-indirect
djvmcvt -i djvu-text.djvu djvu-indirect index.djvu

# A Latin-1 layer, as DjVuLibre's own djvu2spec.djvu has: "\251" is the byte of the copyright
# sign, no UTF-8.
cat >"$work/latin1.txt" <<'TXT'
(page 0 0 240 80
 (line 0 40 240 80 (word 0 40 40 80 "Caf\351") (word 50 40 90 80 "cr\350me"))
 (line 0 0 240 40 "EDT \251 1999 AT&T"))
TXT
cp "$work/one.djvu" djvu-latin1.djvu
djvused djvu-latin1.djvu -e 'select 1; set-txt '"$work/latin1.txt" -s

# A page of contents: its lines' dot leaders and page numbers, words of their own or not.
cat >"$work/contents.txt" <<'TXT'
(page 0 0 240 80
 (line 0 70 240 80 "Contents")
 (line 0 60 240 70 (word 0 60 20 70 "1.") (word 20 60 60 70 "DJVUSED")
  (word 60 60 200 70 "..........................") (word 220 60 240 70 "2"))
 (line 0 50 240 60 "2. Options . . . . . . . . . xii")
 (line 0 40 240 50 "Index \342\200\246\342\200\246\342\200\246\342\200\246\342\200\246 7")
 (line 0 30 240 40 "..........")
 (line 0 20 240 30 "And so it went on...."))
TXT
cp "$work/one.djvu" djvu-contents.djvu
djvused djvu-contents.djvu -e 'select 1; set-txt '"$work/contents.txt" -s

# Names that climb above the root of their URL, on which DjVuLibre 3.5.28 loops for ever
# (GURL::beautify_path; djvutxt loops too): a page of the old indexed kind whose NDIR list names
# "http://x/../y", and an indirect index whose directory names "../../one.djvu".
python3 - "$work" <<'PY'
import struct, subprocess, sys
work = sys.argv[1]
def chunk(cid, data):
    return cid + struct.pack('>I', len(data)) + data + (b'\0' if len(data) & 1 else b'')
def form(kind, body):
    return b'AT&T' + chunk(b'FORM', kind + body)
# 100 x 100 pixels, version 24, 300 dpi, gamma 2.2, upright.
info = chunk(b'INFO', struct.pack('>HHBB', 100, 100, 24, 0) + struct.pack('<H', 300) + bytes([22, 1]))
open('djvu-ndir-climbs.djvu', 'wb').write(form(b'DJVU', info + chunk(b'NDIR', b'http://x/../y\n')))
# The directory of one page file: its size, its flags (a page), its id, packed by bzz.
names = struct.pack('>I', 100)[1:] + bytes([1]) + b'../../one.djvu\0'
with open(work + '/names', 'wb') as f:
    f.write(names)
subprocess.check_call(['bzz', '-e', work + '/names', work + '/names.bzz'])
packed = open(work + '/names.bzz', 'rb').read()
open('djvu-dirm-climbs.djvu', 'wb').write(form(b'DJVM', chunk(b'DIRM', bytes([1, 0, 1]) + packed)))
PY

# djvu-crashes-djvulibre.djvu is not made here: fuzz_djvu found it (a mutation of
# djvu-text.djvu whose text chunk DjVuLibre 3.5.28 decodes through a null pointer; djvutxt dies
# on it too). Kept as it was found.

# An outline over the three pages: entries by page number and by page file, nested, one whose
# page is none of the book's.
cat >"$work/outline.txt" <<'TXT'
(bookmarks
 ("Part one" "#1"
  ("Page two by number" "#2")
  ("Page two by its file" "#two.djvu"))
 ("Nowhere" "#9")
 ("The third page" "#3"))
TXT
cp djvu-text.djvu djvu-outline.djvu
djvused djvu-outline.djvu -e 'set-outline '"$work/outline.txt" -s
