#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes the DjVu fixtures with DjVuLibre (djvulibre-bin 3.5.28: cjb2, djvm, djvused) from
# bilevel pictures drawn by ImageMagick's convert; the text layers are set by hand, so that the
# tests know each line.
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

# djvu-crashes-djvulibre.djvu is not made here: fuzz_djvu found it (a mutation of
# djvu-text.djvu whose text chunk DjVuLibre 3.5.28 decodes through a null pointer; djvutxt dies
# on it too). Kept as it was found.
