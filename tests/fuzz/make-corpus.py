#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the starting corpus of the fuzz targets into corpus/<target>/."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
SIZE = 40


def pad(b):
    assert len(b) <= SIZE
    return b + b"\0" * (SIZE - len(b))


def tagged_i16(v): return pad(struct.pack("<Hh", 2, v))
def tagged_i32(v): return pad(struct.pack("<Hi", 3, v))
def tagged_f32(v): return pad(struct.pack("<Hf", 4, v))
def tagged_f64(v): return pad(struct.pack("<Hd", 5, v))
def tagged_text(s): b = s.encode("cp1251"); return pad(struct.pack("<HH", 8, len(b)) + b)
def counted(s): b = s.encode("cp1251"); return pad(struct.pack("<H", len(b)) + b)
def bare(v): return pad(struct.pack("<h", v))


def golden():
    records = [
        tagged_i32(0x00E0E0E0), tagged_i32(0x00000080), tagged_i32(0x00F0FFF0),
        tagged_i32(0x00FFC0C0), tagged_i32(0x00C0FFC0), tagged_i32(0x00C0C0FF),
        tagged_i16(250), tagged_i16(400), tagged_f32(14.0), bare(60), counted("255"),
        tagged_i16(40), tagged_text("DejaVu Sans"), tagged_text("DejaVu Serif"),
        tagged_text("DejaVu Sans Mono"), tagged_text("Liberation Sans"), counted("Noto Sans"),
        tagged_i32(0x000000FF), tagged_i32(0x0000FF00), counted("-2147483640"),
        tagged_i32(0x00008000), tagged_text("DejaVu Sans Condensed"),
        tagged_text("книга.txt"), tagged_f64(12.5),
    ] + [tagged_i16(n % 2) for n in range(25, 34)]
    return b"".join(records)


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def profiles():
    g = golden()
    write("profile", "golden.dat", g)
    for cut in (0, 1, 39, 40, 41, 259, 280, 500, 880, 881, 920, 959, 1319):
        write("profile", "cut-%04d.dat" % cut, g[:cut])
    write("profile", "records-1-22.dat", g[:22 * SIZE])
    write("profile", "only-23-24.dat", b"\0" * (22 * SIZE) + g[22 * SIZE:24 * SIZE])
    write("profile", "tail-past-records.dat", g + b"\xAB" * 100)
    r = bytearray(g)
    r[10 * SIZE:11 * SIZE] = counted("")  # an empty hint colour
    write("profile", "empty-hint-colour.dat", bytes(r))
    r = bytearray(g)
    r[22 * SIZE:23 * SIZE] = pad(struct.pack("<H", 0))  # no file ever chosen
    r[19 * SIZE:20 * SIZE] = counted("-2147483640")
    write("profile", "no-last-file.dat", bytes(r))
    r = bytearray(g)
    r[8 * SIZE:9 * SIZE] = tagged_f32(float("nan"))
    write("profile", "nan-size.dat", bytes(r))
    r = bytearray(g)
    r[9 * SIZE:10 * SIZE] = bare(-32768)
    write("profile", "negative-symbols.dat", bytes(r))


HELLO = "Привет, мир! Съешь же ещё этих мягких французских булок, да выпей чаю.\r\n"


def text(name, settings, data):
    write("text", name, bytes(settings) + data)


def texts():
    # Settings: encoding, N (two bytes, little-endian), seed (two bytes), largest piece.
    enc = {"utf8": 0, "utf16le": 1, "utf16be": 2, "cp1251": 3, "koi8r": 4, "ibm866": 5,
           "iso8859-5": 6, "mac": 7}
    text("utf8.txt", [enc["utf8"], 7, 0, 1, 2, 5], HELLO.encode("utf-8"))
    text("utf8-mark.txt", [enc["utf8"], 45, 0, 3, 0, 17], b"\xEF\xBB\xBF" + HELLO.encode("utf-8"))
    text("utf8-emoji.txt", [enc["utf8"], 3, 0, 9, 9, 2], ("я€😀a" * 20).encode("utf-8"))
    text("utf8-broken.txt", [enc["utf8"], 5, 0, 4, 1, 3],
         b"a\xFFb\xE2\x82c\xD0\xED\xA0\x80\xF4\x90\x80\x80\xC0\xAF\xF0\x9F\x98")
    text("utf16le.txt", [enc["utf16le"], 9, 0, 5, 5, 3], b"\xFF\xFE" + (HELLO + "😀").encode("utf-16-le"))
    text("utf16be.txt", [enc["utf16be"], 11, 0, 6, 6, 4], b"\xFE\xFF" + ("😀" + HELLO).encode("utf-16-be"))
    text("utf16-lone.txt", [enc["utf16le"], 2, 0, 7, 7, 1], b"\xFF\xFE\x00\xD8a\x00\x00\xDC\x3D\xD8")
    text("cp1251.txt", [enc["cp1251"], 60, 0, 8, 8, 30], HELLO.encode("cp1251") + b"\x98")
    text("koi8r.txt", [enc["koi8r"], 20, 0, 1, 3, 9], HELLO.encode("koi8_r"))
    text("ibm866.txt", [enc["ibm866"], 13, 0, 2, 3, 11], HELLO.encode("cp866"))
    text("iso8859-5.txt", [enc["iso8859-5"], 17, 0, 3, 3, 7], HELLO.encode("iso8859_5"))
    text("mac.txt", [enc["mac"], 19, 0, 4, 3, 13], HELLO.encode("mac_cyrillic"))
    text("empty.txt", [0, 1, 0, 0, 0, 0], b"")
    text("mark-only.txt", [2, 1, 0, 0, 0, 0], b"\xFE\xFF")
    text("n-zero.txt", [0, 0, 0, 1, 1, 1], b"abc")
    text("n-negative.txt", [0, 0xFF, 0xFF, 1, 1, 1], "абв".encode("utf-8"))
    # Past one buffer of the source, so that its refills are fuzzed too.
    text("large-utf8.txt", [0, 0xE8, 0x03, 1, 1, 0xFF], ("я€😀a" * 7000).encode("utf-8"))
    # Chapter headings among lines of every ending, so that the rule's pieces are fuzzed too.
    text("chapters-cp1251.txt", [enc["cp1251"], 7, 0, 5, 2, 9],
         "Глава 1\r\n\r\nМороз.\r\n\r\nЧАСТЬ ВТОРАЯ\r\rГлава 2\n\nChapter IV\n\n😀".encode(
             "cp1251", errors="replace"))
    text("chapters-utf8.txt", [enc["utf8"], 3, 0, 6, 1, 4],
         "Chapter 1\n\nText.\r\n\r\nPart Two\n\nChapter and verse\n\nBook One\n\n😀".encode())


def versions():
    write("version", "newer-int32.cvf", tagged_i32(20260101))
    write("version", "same-int32.cvf", tagged_i32(20050312))
    write("version", "int16.cvf", tagged_i16(2005))
    write("version", "double.cvf", tagged_f64(20260101.0))
    write("version", "float.cvf", tagged_f32(20260101.0))
    write("version", "text.cvf", tagged_text("20260101"))
    write("version", "empty-value.cvf", pad(b""))
    write("version", "empty-file.cvf", b"")
    write("version", "short.cvf", struct.pack("<Hi", 3, 20260101)[:4])
    write("version", "unknown-tag.cvf", pad(struct.pack("<H", 7)))
    write("version", "text-too-long.cvf", pad(struct.pack("<HH", 8, 37)))
    write("version", "two-records.cvf", tagged_i32(20050312) + tagged_i32(20990101))
    write("version", "html.cvf", b"<html><body>404 Not Found</body></html>\n")


def fb2_doc(body, encoding="utf-8", rest=""):
    xml = ('<?xml version="1.0" encoding="%s"?>\n<FictionBook xmlns='
           '"http://www.gribuser.ru/xml/fictionbook/2.0" xmlns:l="http://www.w3.org/1999/xlink">'
           '<description><title-info><book-title>T</book-title></title-info></description>'
           '<body>%s</body>%s</FictionBook>\n' % (encoding, body, rest))
    return xml.encode(encoding)


NOVEL = ('<title><p>Глава</p></title><epigraph><p>Эпиграф</p><text-author>А</text-author>'
         '</epigraph><section><p>Привет, <emphasis>мир</emphasis>!<a l:href="#n1" type="note">'
         '[1]</a></p><empty-line/><poem><stanza><v>Строка &amp; &#x2014;</v></stanza></poem>'
         '<p><![CDATA[<сырой>]]></p></section>')
NOTES = ('<body name="notes"><section id="n1"><p>Сноска</p></section></body>'
         '<binary id="c.jpg" content-type="image/jpeg">/9j/4AAQ</binary>')


def fb2s():
    # The first byte chooses the pieces the document is read in.
    write("fb2", "cp1251.fb2", bytes([7]) + fb2_doc(NOVEL, "windows-1251", NOTES))
    write("fb2", "koi8r.fb2", bytes([3]) + fb2_doc(NOVEL, "koi8-r"))
    write("fb2", "utf8.fb2", bytes([1]) + fb2_doc(NOVEL))
    write("fb2", "utf16.fb2", bytes([2]) + b"\xFF\xFE" + fb2_doc("<p>Ünï 😀</p>", "utf-16")[2:])
    write("fb2", "crossed.fb2", bytes([5]) + fb2_doc("<p>a<emphasis>b</p></emphasis>"))
    write("fb2", "cut.fb2", bytes([9]) + fb2_doc(NOVEL)[:150])
    write("fb2", "unknown-encoding.fb2", bytes([4]) + fb2_doc("<p>a</p>").replace(b"utf-8", b"x-none"))
    write("fb2", "doctype.fb2", bytes([6]) + b'<?xml version="1.0"?><!DOCTYPE FictionBook [<!ENTITY x "y">]>'
          b'<!-- c --><FictionBook><body><p>a&#65;&lt;</p></body></FictionBook>')


def zipped(entries):
    import io
    import zipfile
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, data, deflate in entries:
            info = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED if deflate else zipfile.ZIP_STORED
            z.writestr(info, data)
    return out.getvalue()


def xhtml(body):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE html>\n<html xmlns='
            '"http://www.w3.org/1999/xhtml"><head><title>t</title><style>p{}</style></head>'
            '<body>%s</body></html>' % body).encode("utf-8")


def epub(spine, parts, extra=()):
    container = ('<?xml version="1.0"?><container version="1.0" xmlns="urn:oasis:names:tc:'
                 'opendocument:xmlns:container"><rootfiles><rootfile full-path="OEBPS/c.opf" '
                 'media-type="application/oebps-package+xml"/></rootfiles></container>')
    manifest = "".join('<item id="%s" href="%s" media-type="application/xhtml+xml"/>' % (i, h)
                       for i, h, _ in parts)
    refs = "".join('<itemref idref="%s"/>' % i for i in spine)
    opf = ('<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0">'
           '<manifest>%s</manifest><spine>%s</spine></package>' % (manifest, refs))
    entries = [("mimetype", b"application/epub+zip", False),
               ("META-INF/container.xml", container.encode(), True),
               ("OEBPS/c.opf", opf.encode(), True)]
    entries += [("OEBPS/" + h, x, True) for _, h, x in parts if x is not None]
    return zipped(entries + list(extra))


def zips():
    parts = [("a", "a.xhtml", xhtml("<h1>Один</h1><p>a&nbsp;b&mdash;c<br/>d</p><script>x</script>")),
             ("b", "b.xhtml", xhtml("<ul><li>x</li></ul><table><tr><td>1</td><td>2</td></tr></table>"))]
    write("zip", "epub.epub", epub(["b", "a"], parts))
    write("zip", "epub-missing.epub", epub(["a", "b"], [parts[0], ("b", "b.xhtml", None)]))
    write("zip", "epub-encrypted.epub", epub(["a"], parts[:1], [(
        "META-INF/encryption.xml", b'<encryption><EncryptedData><CipherData><CipherReference '
        b'URI="OEBPS/a.xhtml"/></CipherData></EncryptedData></encryption>', True)]))
    write("zip", "epub-damaged.epub", epub(["a"], [("a", "a.xhtml", b"<html><body><p>x</body>")]))
    write("zip", "epub-broken-part.epub", epub(["a", "c", "b"], parts + [
        ("c", "c.xhtml", xhtml("<p>mail <a@b.org> & <i>open<p>next"))]))
    write("zip", "fb2.fb2.zip", zipped([("book.fb2", fb2_doc(NOVEL, "windows-1251", NOTES), True)]))
    write("zip", "fb2-stored.fb2.zip", zipped([("book.fb2", fb2_doc("<p>stored</p>"), False)]))
    write("zip", "bomb.fb2.zip", zipped([("book.fb2", b"<FictionBook><body>" + b"<p>a</p>" * 300000
                                          + b"</body></FictionBook>", True)]))


def htmls():
    # The first byte chooses the pieces of the strict reading; the rest is one XHTML part.
    write("html", "well-formed.xhtml", bytes([5]) + xhtml(
        "<h1>Один</h1><p>a&nbsp;b&mdash;c<br/>d &fjlig;</p><ul><li>x</li></ul><table><tr><td>1"
        "</td><td>2</td></tr></table><script>x</script><svg><text>no</text></svg>"))
    write("html", "email.xhtml", bytes([3]) + xhtml("<p>Write to <john@example.org> today.</p>"))
    write("html", "bare-amp.xhtml", bytes([7]) + xhtml("<p>Tom & Jerry &copy 2020 &hearts;</p>"))
    write("html", "open-tags.xhtml", bytes([2]) + b"<html><body><p>one<p>two<b><i>three</b>"
          b"four</i><table><td>cell<div>five")
    write("html", "cp1251.xhtml", bytes([9]) + '<?xml version="1.0" encoding="windows-1251"?>'
          '<html><body><p>Привет & пока</body></html>'.encode("cp1251"))
    write("html", "utf16.xhtml", bytes([4]) + b"\xFF\xFE" + "<html><body><p>Ünï 😀 &amp x"
          "</body></html>".encode("utf-16-le"))
    write("html", "meta-charset.html", bytes([1]) + '<!DOCTYPE html><meta charset="koi8-r">'
          '<p>Кириллица <b>жирно'.encode("koi8-r"))


def markdowns():
    write("markdown", "readme.md", "# Заголовок\n\nA *wonderful* day, [a link](http://x.org "
          "\"t\") and `code`.\nStill it.  \nBroken &amp; &#1055; &#0; &nosuch;\n\n- one\n- "
          "**two**\n  1. nested\n\n> quoted\n> > deeper\n\n```c\nint x = 1;\n```\n\n"
          "    indented code\n\n![a picture](p.png) after it.\n\n<div>raw</div>\n\n"
          "***\n".encode("utf-8"))
    write("markdown", "github.md", b"| Format | Library |\n|:--|--:|\n| *EPUB* | QuaZip \\| Gumbo |"
          b"\n| `MD` |\n\n- [x] done\n- [ ] to do\n\n~~struck~~ www.example.org a@b.org "
          b"https://x.org/path.\n")
    write("markdown", "references.md", b"[one][] and [two] and ![pic][one]\n\n[one]: /u1 'T'\n"
          b"[two]:\n  <http://x>\n\nSetext\n===\n\nOther\n---\n<!-- comment -->\n")
    write("markdown", "tangled.md", b"[" * 300 + b"*a **b " * 50 + b"<" * 40 + b">" * 60 +
          b"\n" + b"`" * 30 + b"\x00\xff\xfe\n")


def pdftext(name, spacing, seed, pages):
    write("pdftext", name, bytes([spacing, seed]) + "\f".join(pages).encode("utf-8"))


def pdftexts():
    # Settings: line spacing in points (1 + byte % 24), the seed of the jitter; then the pages,
    # parted by form feeds, their lines by line feeds.
    body = ["Fast reading starts", "with whole words seen", "at one glance, not letters"]
    pdftext("heads-and-feet.txt", 13, 7, [
        "\n".join(["Speed Reading", body[p % 3], body[(p + 1) % 3], "Chapter 2, page %d" % p,
                   str(p + 10)]) for p in range(6)])
    pdftext("left-and-right-heads.txt", 15, 1, [
        "\n".join(["The Whole Book" if p % 2 else "Chapter Two", body[p % 3], "- %d -" % p])
        for p in range(7)])
    pdftext("hyphens.txt", 13, 2, [
        "The machine learns recog-\nnition of words,\na well-known method\nby Jean-\nPaul",
        "the end of a long para-\ngraph goes on\n-\nx-\n"])
    pdftext("ligatures-and-soft-hyphens.txt", 13, 3, [
        "the \ufb01rst di\ufb00er-\nence is \ufb02at\nRecog\u00ad\nnition \ufb03 \ufb04 \ufb05 \ufb06",
        "\u00ad\n\ufb00-\n\u00ad\u00ad"])
    pdftext("russian.txt", 14, 4, ["Быстрое чтение требует распо-\nзнавания слов целиком.\n12",
                                   "Скорость\u00ad\nчтения\n13", "Конец книги.\n14"])
    pdftext("crowded.txt", 0, 9, ["\n".join(["a"] * 12 + ["1", "22", "a 3"])] * 5)
    pdftext("numbers-only.txt", 2, 5, ["\n".join(str(n) for n in range(p, p + 9)) for p in range(8)])
    pdftext("roman.txt", 13, 6, ["xii\nPreface text here.\nXIV", "mild\nother text\nIndex"])
    pdftext("blank-pages.txt", 13, 8, ["", "   \n\t", "one line", ""])
    pdftext("one-line.txt", 13, 0, ["17"])
    write("pdftext", "settings-only.txt", bytes([3, 4]))
    # A chapter's head on its right pages only, over a run of pages; leaders; hyphens the book
    # writes; letters of a font without a Unicode map.
    pdftext("chapter-heads.txt", 13, 10, [
        "\n".join((["CHAPTER 10. EXCEPTIONS"] if p % 2 and p > 2 else []) +
                  [body[p % 3], "a para-" if p == 4 else "graph %d" % p]) for p in range(9)])
    pdftext("leaders-and-hyphens.txt", 13, 11, [
        "Contents\nHandling . . . . . . 17\nIndex....... xii\n(continues on next page)",
        "(continued from previous page)\nrun apt-get, then apt-\nget; day-to-\nday; --gen-\n"
        "suppressions=yes; INCLUD-\nING; Marquardt-\nLevenberg; 32-\nbit; кто-\nто; из-\nза"])
    pdftext("latin1-letters.txt", 13, 12, ["\u00c0\u00e2\u00f2\u00ee\u00f0 \u00fd\u00f2\u00ee\u00e9",
                                           "\u00df\u00df\u00df \u00d7\u00d7"])
    # Heads of chapters of a page or two that repeat the title; compounds of the book's words;
    # Russian in Latin-1 letters among code.
    heads = []
    for chapter, (title, pages) in enumerate([("Getting started", 5), ("OS facilities", 2),
                                              ("Packages", 1)], 1):
        for p in range(pages):
            top = str(len(heads) + 1) if p == 0 else "Chapter %d: %s" % (chapter, title)
            heads.append("\n".join([top, "%d %s" % (chapter, title) if p == 0 else body[p % 3],
                                    "FAT filesys-" if chapter == 1 and p == 4 else body[2]]))
    pdftext("short-chapter-heads.txt", 13, 13, heads)
    pdftext("compounds.txt", 13, 14, ["функциями и обработчиками, функциями-\nобработчиками; "
                                      "при нём вести, при-\nвести; over view over-\nview"])
    pdftext("latin1-among-code.txt", 13, 15, [
        "int main(void) { return 0; }\n" + "Текущая версия программы".encode("cp1251")
        .decode("latin-1") + "\nprintf(x);"])


def handmade_pdf(objects):
    pdf = b"%PDF-1.4\n"
    offsets = []
    for n, body in enumerate(objects, 1):
        offsets.append(len(pdf))
        pdf += b"%d 0 obj\n" % n + body + b"\nendobj\n"
    xref = len(pdf)
    pdf += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    pdf += b"".join(b"%010d 00000 n \n" % at for at in offsets)
    return pdf + b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (
        len(objects) + 1, xref)


def pdf_pages(contents, encoding=b"/WinAnsiEncoding"):
    kids = b" ".join(b"%d 0 R" % (4 + 2 * i) for i in range(len(contents)))
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>",
               b"<< /Type /Pages /Kids [" + kids + b"] /Count %d >>" % len(contents),
               b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding " + encoding + b" >>"]
    for content in contents:
        objects.append(b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources "
                       b"<< /Font << /F1 3 0 R >> >> /Contents %d 0 R >>" % (len(objects) + 2))
        objects.append(b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream")
    return handmade_pdf(objects)


def lines_at(lines):
    # Lines given as (x, y from the top, bytes), in Helvetica at 11 points.
    return b"BT /F1 11 Tf " + b" ".join(b"1 0 0 1 %d %d Tm (%s) Tj" % (x, 842 - y, text)
                                        for x, y, text in lines) + b" ET"


def pdfs():
    # PDF files as the reader plugin reads them: Poppler's layout, then the text rules.
    write("pdf", "one-page.pdf", pdf_pages([lines_at([(60, 100, b"Fast reading starts"),
                                                     (60, 116, b"with whole words.")])]))
    pages = []
    for p in range(6):
        top = b"Chapter 2: OS facilities" if p in (4, 5) else b"Chapter 1: Getting started"
        lines = [(60, 40, top), (520, 40, b"%d" % (p + 1)), (60, 100, b"Page %d goes on" % p)]
        if p == 3:
            lines = [(520, 40, b"4"), (60, 80, b"2 OS facilities"), (60, 100, b"FAT filesys-")]
        if p == 4:
            lines[2] = (60, 100, b"tems are (not) case-sensitive")
        pages.append(lines_at(lines))
    write("pdf", "short-chapter.pdf", pdf_pages(pages))
    write("pdf", "latin1-russian.pdf", pdf_pages([lines_at([
        (60, 100, b"int main(void) { return 0; }"),
        (60, 116, "Текущая версия программы читает быстро".encode("cp1251")),
        (60, 132, "и без ошибок, если не спешить".encode("cp1251"))])]))
    write("pdf", "no-pages.pdf", handmade_pdf([b"<< /Type /Catalog /Pages 2 0 R >>",
                                               b"<< /Type /Pages /Kids [] /Count 0 >>"]))


def rtf(name, piece, data):
    # The first byte chooses the pieces the document is read in.
    write("rtf", name, bytes([piece]) + data)


RTF_HEAD = (rb"{\rtf1\ansi\deff0{\fonttbl{\f0\froman\fcharset0 Times;}{\f1\fswiss\fcharset204"
            rb"{\*\panose 020b0604}Arial;}{\f2\fnil\fcharset128 MS Mincho;}}{\colortbl;\red255"
            rb"\green0\blue0;}{\stylesheet{\s0 Normal;}}{\info{\title T}}" + b"\n")


def rtfs():
    rtf("word-cp1251.rtf", 7, RTF_HEAD + rb"\pard\plain\f1 \'cf\'f0\'e8\'e2\'e5\'f2, {\b \'ec\'e8"
        rb"\'f0}!\par {\f0 caf\'e9 \'93q\'94}\emdash\~x\_y\-z\tab t\line{\v hidden}\par}")
    rtf("pandoc-unicode.rtf", 3, rb"{\rtf1\ansi\deff0{\fonttbl{\f0 \fswiss Helvetica;}}"
        rb"{\pard \ql \f0 \u1055?\u1088?\u1080\'3f {\uc2\u1074??}\uc0\u1077\u1090 "
        rb"\u-10179?\u-8704?\par}" + b"\n}")
    rtf("destinations.rtf", 5, RTF_HEAD + rb"{\header H}{\footer F}a{\footnote n\par}"
        rb"{\*\atnid X}{\annotation c}{\field{\*\fldinst HYPERLINK x}{\fldrslt link}}"
        rb"{\*\bkmkstart m}{\xe e}{\tc t}{\pict\pngblip 8950}{\object{\*\objdata 01}}"
        rb"{\*\unknown z}b\par}")
    rtf("table.rtf", 2, RTF_HEAD + rb"\trowd\cellx1000\cellx2000\intbl one\cell two\cell\row"
        rb"\intbl a\nestcell b\nestcell{\*\nesttableprops\nestrow}\nestrow c\cell\row}")
    rtf("bin.rtf", 1, rb"{\rtf1 a{\pict\bin6 }{\}x}}b\bin3 {}\c\bin99999999999999 x}")
    rtf("dbcs.rtf", 9, RTF_HEAD + rb"\f2 \'93\'fa\'96\'7b\'83A\'96{}x\par\ansicpg65001 "
        rb"\f9 \'d0\'bf\par}")
    rtf("deep.rtf", 11, rb"{\rtf1 a" + b"{" * 1200 + rb"\footnote x" + b"}" * 1200 + b"b}")
    rtf("truncated.rtf", 4, (RTF_HEAD + rb"First\par Second {\b bold\'e")[:-1])
    rtf("overflow.rtf", 6, rb"{\rtf1\deff99999999999{\fonttbl{\f-99999999999\fcharset204 A;}}"
        rb"\uc99999999999 \uc-3 \f4294967296 \u99999999999999?\u-99999999999 x\'e4}")
    rtf("not-rtf.rtf", 8, b"<html><body>{\\rtf1 a}</body></html>")
    rtf("abiword-fields.rtf", 10, rb"{\rtf1\ansi\ansicpg1251\deff0\uc1{\fonttbl{\f0\fnil"
        rb"\fcharset204 Liberation Serif;}}{\listtext\pard\bullet\tab}{\field{\*\fldinst {"
        rb"HYPERLINK #intro}}{\*\fldrslt{\uc1\u1056\'d0\uc1\u1072\'e0 link}}}\par"
        rb"{\* x\fldrslt no}{\*{\fldrslt no}}}")
    rtf("bom.rtf", 13, b"\xEF\xBB\xBF \r\n{\\rtf1\\mac \\'8e\\pc\\ansicpg77777 x}")


def instance(name, path, length=None, tail=b""):
    length = len(path) if length is None else length
    write("instance", name, struct.pack(">i", length) + path + tail)


def instances():
    # What a second start sends: a length in four bytes, big-endian, then a path in UTF-8.
    instance("path.msg", "/home/anna/Книги/Мороз и солнце.fb2".encode("utf-8"))
    instance("window-only.msg", b"")
    instance("relative.msg", b"relative")
    instance("cut-short.msg", b"/home/anna/book.txt", length=40)
    instance("negative.msg", b"/a", length=-1)
    instance("too-long.msg", b"/a", length=64 * 1024 + 1)
    instance("longest.msg", b"/" + b"a" * (64 * 1024 - 1))
    instance("nul.msg", b"/home/anna/a\0b.txt")
    instance("bad-utf8.msg", b"/home/\xC3(\xED\xA0\x80\xC0\xAF")
    instance("mark.msg", b"\xEF\xBB\xBF/home/anna/book.txt")
    instance("tail.msg", b"/tmp/a", tail=b"\0\0\0\x02/b")
    write("instance", "head-only.msg", b"\0\0\0")


profiles()
texts()
versions()
fb2s()
zips()
htmls()
markdowns()
pdftexts()
pdfs()
rtfs()
instances()
