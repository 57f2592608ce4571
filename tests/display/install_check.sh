#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a desktop finds there: the program,
# its menu entry, its icon in every size under the entry's icon name, its AppStream data, the
# man page and the Debian copyright and changelog; where lintian is installed, the Debian package
# too.
# usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is missing (Debian packages desktop-file-utils, appstream)"
        exit 77
    fi
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAILED: $*" >&2; exit 1; }
[ -x "$prefix/bin/velorn" ] || fail "no bin/velorn"
entry=$prefix/share/applications/org.example.velorn.desktop
[ -f "$entry" ] || fail "no desktop entry"
desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
exec=$(sed -n 's/^Exec=//p' "$entry")
# "Open with" hands the program the file.
[ "$exec" = "velorn %f" ] || fail "Exec=$exec"
grep -q '^MimeType=.*application/epub+zip;' "$entry" || fail "the entry names no book types"
icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in 16 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no icon $png"
    # The PNG header holds width and height as 4-byte big-endian numbers at offset 16.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x$h"
done
metainfo=$prefix/share/metainfo/org.example.velorn.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
# The home page is a placeholder until the build names one, so it is not fetched.
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate: $metainfo"
grep -q "<launchable type=\"desktop-id\">org.example.velorn.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch the desktop entry"
grep -q "<icon type=\"stock\">$icon</icon>" "$metainfo" || fail "the metainfo names another icon"
for tag in '<url type="homepage">' '<url type="bugtracker">' '<url type="help">' \
    '<translation type="qt">velorn</translation>' '<summary xml:lang="ru">' '<p xml:lang="ru">' \
    '<release version='; do
    grep -q "$tag" "$metainfo" || fail "the metainfo has no $tag"
done
for shot in "$(dirname "$0")"/../../docs/screenshot-*.png; do
    grep -q "<image>.*/$(basename "$shot")</image>" "$metainfo" || fail "no screenshot $(basename "$shot")"
done

doc=$prefix/share/doc/velorn
head -1 "$doc/copyright" | grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
    fail "the copyright file is not machine-readable"
gzip -t "$doc/changelog.Debian.gz" || fail "no changelog.Debian.gz"
man=$prefix/share/man/man1/velorn.1.gz
gzip -t "$man" || fail "no man page"
if command -v man >/dev/null; then
    MANWIDTH=80 man -l "$man" 2>/dev/null | grep -q "velorn --text" || fail "the man page does not render"
fi

# The installed program reads books through its own plugins, wherever the prefix is, and never
# through the build tree's; without a format's plugin that format alone is refused.
book=$prefix/book.fb2
cat >"$book" <<'FB2'
<?xml version="1.0" encoding="UTF-8"?>
<FictionBook xmlns="http://www.gribuser.ru/xml/fictionbook/2.0"><body><p>Installed reading.</p></body></FictionBook>
FB2
printf '# Title\n\nSome *Markdown* text.\n' >"$prefix/note.md"
[ "$("$prefix/bin/velorn" --text "$book")" = "Installed reading." ] || fail "the installed program cannot read an FB2"
plugins=$(dirname "$(find "$prefix" -name velorn_reader_markup.so)")
for module in velorn_reader_markup velorn_reader_office velorn_reader_markdown velorn_reader_pdf \
    velorn_reader_kindle velorn_reader_djvu velorn_reader_rtf velorn_charts; do
    [ -f "$plugins/$module.so" ] || fail "no $module.so installed"
done
[ -x "$plugins/velorn-djvu-text" ] || fail "no velorn-djvu-text installed"
# A DjVu through the reader's own process, found beside the installed plugins.
djvu=$(dirname "$0")/../data/djvu-text.djvu
"$prefix/bin/velorn" --text "$djvu" | grep -q "of the first paragraph" ||
    fail "the installed program cannot read a DjVu"
# Another plugin in a reader's place, or no plugin at all: the reader is broken, not missing.
cp "$plugins/velorn_reader_markup.so" "$prefix/markup.so"
for stranger in velorn_reader_rtf velorn_charts; do
    cp "$plugins/$stranger.so" "$plugins/velorn_reader_markup.so"
    if "$prefix/bin/velorn" --text "$book" >/dev/null 2>"$prefix/err"; then fail "an FB2 read by $stranger"; fi
    grep -q "reader of this format is broken" "$prefix/err" ||
        fail "no message of the broken reader in place of $stranger: $(cat "$prefix/err")"
done
rm "$plugins/velorn_reader_markup.so"
if "$prefix/bin/velorn" --text "$book" >/dev/null 2>"$prefix/err"; then fail "an FB2 read without its plugin"; fi
grep -q "not installed" "$prefix/err" || fail "no message of the missing reader: $(cat "$prefix/err")"
"$prefix/bin/velorn" --text "$prefix/note.md" | grep -q "Some Markdown text." || fail "Markdown is not read without the markup plugin"

# The Debian package, as lintian judges it: no error and no warning (the few the build means are
# overridden in the package, each said why).
if command -v lintian >/dev/null && command -v dpkg-deb >/dev/null; then
    (cd "$prefix" && cpack -G DEB -B "$prefix/deb" --config "$build/CPackConfig.cmake" >/dev/null) ||
        fail "cpack"
    deb=$(ls "$prefix"/deb/*.deb)
    lintian --fail-on error,warning "$deb" || fail "lintian: $deb"
    depends=$(dpkg-deb -f "$deb" Depends)
    case ", $depends," in *", libqt6gui6,"*) ;; *) fail "the X11 plugin's package is not in Depends: $depends" ;; esac
    case "$depends" in *qt6-qpa-plugins*) fail "Depends: $depends" ;; esac
    dpkg-deb -f "$deb" Recommends | grep -q "qt6-wayland" || fail "qt6-wayland is not recommended"
else
    echo "lintian is missing (Debian package lintian): the Debian package is not checked"
fi
echo "passed"
