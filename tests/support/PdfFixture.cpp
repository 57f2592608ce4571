// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfFixture.h"

#include <QFont>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace PdfFixture {

// Makes PDFs for tests in two ways. write() paints placed texts and an optional picture through
// QPdfWriter, while handmade() joins raw objects and computes the offsets that the format demands.
// unmappedFont() builds its page on handmade(), and sentence() supplies repeatable prose from a
// number.
QString write(const QString& path, const QList<Page>& pages)
{
    QPdfWriter writer(path);
    writer.setResolution(72); // one unit a point
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("the PDF writer cannot write %1").arg(path);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // The first page is there once the painter has begun, so only later ones are asked for;
        // otherwise the file would start with a blank page.
        if (p > 0 && !writer.newPage())
            return QStringLiteral("no page %1 in %2").arg(p + 1).arg(path);
        // Drawn before the texts so that they lie on top. The 200 by 280 pixels are stretched to
        // 515 by 760 points, which leaves about 40 points free on each side of A4.
        if (pages.at(p).picture) {
            QImage scan(200, 280, QImage::Format_RGB32);
            scan.fill(Qt::white);
            // Every eighth row from 20 to 252 becomes a broken dark line: a pixel stays white
            // where 7x + y divides by 5. In row 20, x = 20 gives 160 and is white, x = 21 gives
            // 167 and is dark.
            for (int y = 20; y < 260; y += 8)
                for (int x = 20; x < 180; ++x)
                    scan.setPixel(x, y, (x * 7 + y) % 5 ? 0xff202020 : 0xffffffff);
            painter.drawImage(QRectF(40, 40, 515, 760), scan);
        }
        for (const Placed& placed : pages.at(p).texts) {
            QFont font(QStringLiteral("DejaVu Sans"));
            font.setPointSizeF(placed.size);
            painter.setFont(font);
            painter.drawText(placed.at, placed.text);
        }
    }
    if (!painter.end())
        return QStringLiteral("the PDF %1 was not finished").arg(path);
    return {};
}

QByteArray handmade(const QList<QByteArray>& objects, const QByteArray& trailerExtra)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Taken before the object is appended, so it is the object's first byte. The first offset
        // is 9, the length of the header line.
        offsets.append(pdf.size());
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The count is one more than the objects because entry 0 heads the list of free objects: five
    // objects give "0 6".
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, so the offset is padded to ten digits (9 becomes
    // 0000000009) and the space before the line end has to stay.
    for (const qsizetype at : offsets)
        pdf += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
    // The root is fixed at object 1, so the first object passed in must be the catalog.
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R " +
           trailerExtra + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray unmappedFont(const QList<QByteArray>& lines)
{
    // The quote operator used below moves down by the leading before it shows its text, so the
    // first line stands at 760 - 16 = 744.
    QByteArray content = "BT /F1 12 Tf 60 760 Td 16 TL";
    // The bytes go into a PDF string as they are; a backslash or an unpaired parenthesis in a line
    // must come already escaped.
    for (const QByteArray& line : lines)
        content += " (" + line + ") '";
    content += " ET";
    // Position in this list is the object's number, and the references rely on it: catalog 1, page
    // tree 2, page 3, content 4, font 5.
    return handmade(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R "
         ">> >> /Contents 4 0 R >>",
         "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
             "\nendstream",
         "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"});
}

QString sentence(int n)
{
    static const char* const subjects[] = {"The reader",   "A quick eye",  "Every student",
                                           "The teacher",  "Our method",   "This chapter",
                                           "A good habit", "The last page"};
    static const char* const verbs[] = {"follows",  "skips", "recalls", "marks",
                                        "explains", "opens", "repeats", "holds"};
    static const char* const objects[] = {"the main idea", "each short line",    "the whole story",
                                          "a quiet word",  "the long paragraph", "every margin",
                                          "its own pace",  "the next heading",   "a small sign"};
    // n must not be negative, as it indexes the arrays. The first three picks work like digits and
    // alone keep 0 to 575 apart. For n = 10 they are 2, 1 and 0, then 0 and 5: "Every student
    // skips the main idea and follows every margin."
    return QStringLiteral("%1 %2 %3 and %4 %5.")
        .arg(QString::fromLatin1(subjects[n % 8]), QString::fromLatin1(verbs[(n / 8) % 8]),
             QString::fromLatin1(objects[(n / 64) % 9]),
             QString::fromLatin1(verbs[(n / 3 + 5) % 8]),
             QString::fromLatin1(objects[(n + 4) % 9]));
}

} // namespace PdfFixture
