#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Remakes the Kindle fixtures from kindle-source.html with calibre's ebook-convert (made with
# calibre 6.13.0). Their bytes change with every run (calibre stamps a date and a unique id),
# so the tests look only at their text and their kind.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert() { # output, options...
    local out=$1
    shift
    ebook-convert kindle-source.html "$work/$out" --title "Kindle Fixture" --authors "Velorn" \
        --no-inline-toc --language en "$@" >/dev/null
    cp "$work/$out" "$out"
}
convert kindle-kf7.mobi --mobi-file-type old
convert kindle-kf8.azw3
convert kindle-joint.mobi --mobi-file-type both

# A table of contents from the headings, nested in KF8 (where calibre splits the book at them).
toc() { # output, options...
    local out=$1
    shift
    ebook-convert kindle-toc.html "$work/$out" --title "Kindle Contents" --authors "Velorn" \
        --no-inline-toc --language en --level1-toc '//h:h1' --level2-toc '//h:h2' \
        --max-toc-links 0 "$@" >/dev/null
    cp "$work/$out" "$out"
}
toc kindle-toc.azw3
toc kindle-toc.mobi --mobi-file-type old

# A cp1252 book, which calibre does not write: an old MOBI made by hand (uncompressed text,
# the MOBI header's first six fields only, text encoding 1252), its markup declaring the
# encoding as such books do.
python3 - kindle-cp1252.mobi <<'PY'
import struct, sys
html = ('<html><head><meta http-equiv="Content-Type" content="text/html; charset=windows-1252">'
        '</head><body><h1>Caf\u00e9</h1><p>\u201cNa\u00efve\u201d \u2013 \u20ac5\u2026</p>'
        '<mbp:pagebreak/><p>The end.</p></body></html>').encode('cp1252')
mobi = struct.pack('>4sIIIII', b'MOBI', 24, 2, 1252, 1, 6)
record0 = struct.pack('>HHIHHHH', 1, 0, len(html), 1, 4096, 0, 0) + mobi
records = [record0, html]
offset = 78 + 8 * len(records) + 2
header = struct.pack('>32sHHIIIIII4s4sIIH', b'cp1252', 0, 0, 0, 0, 0, 0, 0, 0, b'BOOK', b'MOBI',
                     len(records), 0, len(records))
table = b''
for i, r in enumerate(records):
    table += struct.pack('>II', offset, i * 2)
    offset += len(r)
open(sys.argv[1], 'wb').write(header + table + b'\0\0' + b''.join(records))
PY

# DRM: the encryption type in the PalmDOC header of record 0 (two bytes, big-endian, at 12 from
# the record's start, whose offset is the four bytes at 78 of the file) set to 2, Mobipocket's
# own scheme. The text stays as it was: the reader must refuse it on the field alone.
drm() { # book, book with DRM
    python3 - "$1" "$2" <<'PY'
import struct, sys
data = bytearray(open(sys.argv[1], 'rb').read())
record0 = struct.unpack_from('>I', data, 78)[0]
struct.pack_into('>H', data, record0 + 12, 2)
open(sys.argv[2], 'wb').write(data)
PY
}
drm kindle-kf7.mobi kindle-drm.mobi
drm kindle-kf8.azw3 kindle-drm.azw3

# Damaged: the KF8 book cut off after its first 1500 bytes, inside its text records.
head -c 1500 kindle-kf8.azw3 >kindle-truncated.azw3
