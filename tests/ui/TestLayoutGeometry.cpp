// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LayoutGeometry.h"

#include <QSet>
#include <QStringList>
#include <QTest>

using Field = LayoutGeometry::Field;
using Assignments = LayoutGeometry::Assignments;

// Makes Field known to Qt's meta types, so that it can be a column of test data. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(LayoutGeometry::Field)

namespace {

// The layout must leave this field out altogether; any assignment to it fails the row.
constexpr int notSet = -1;
// The layout must set this field, but the value depends on measured widths and is compared in
// relativeRules instead.
constexpr int byRule = -2;

// Builds a scale from pixels at 15 twips each, so 1024x768 goes in as 15360 x 11520 twips and
// comes out with both scales at 1.
ScreenScale screen(int widthPx, int heightPx)
{
    return LayoutGeometry::scaleFor(widthPx * 15.0, heightPx * 15.0, 15.0, 15.0);
}

// Label widths as measured at each screen's font size.
LayoutGeometry::MainLabelWidths widthsFor(const QString& screenName)
{
    // The smaller sets hold just the widths that the rows for that screen need; the rest keep
    // their defaults. A new row for another label needs its width added here first, and any name
    // other than the first two gets the 1280x1024 widths.
    LayoutGeometry::MainLabelWidths w;
    if (screenName == "1024x768") {
        w.Label18 = 2115;
        w.Label12 = 915;
        w.Label14 = 2775;
        w.Label7 = 3990;
        w.Label9 = 2295;
        w.Label4 = 2460;
        w.Label5 = 2535;
        w.Label10 = 2445;
        w.Label11 = 630;
        w.Label20 = 690;
        w.Label8 = 1260;
        w.Label3 = 465;
        w.Label17 = 1740;
        w.Label16 = 1980;
    } else if (screenName == "800x600") {
        w.Label18 = 1650;
        w.Label12 = 720;
        w.Label14 = 2160;
        w.Label7 = 3120;
        w.Label4 = 1920;
        w.Label10 = 1905;
        w.Label20 = 540;
    } else {
        w.Label18 = 2640;
        w.Label12 = 1140;
        w.Label9 = 2865;
        w.Label5 = 3165;
        w.Label10 = 3060;
        w.Label20 = 870;
        w.Label16 = 2475;
    }
    return w;
}

const char* fieldName(Field field)
{
    switch (field) {
    case Field::Left: return "left";
    case Field::Top: return "top";
    case Field::Width: return "width";
    case Field::Height: return "height";
    }
    // The cases above cover the four fields; this line is there because the function has to return
    // something on every path.
    return "?";
}

// Lists one name per assignment in the order of the list, so a control with four fields appears
// four times. Tests compare the text to check the order as well as the names.
QString describe(const Assignments& list)
{
    QStringList out;
    for (const auto& a : list)
        out << QString::fromLatin1(a.control.data(), static_cast<qsizetype>(a.control.size()));
    return out.join(' ');
}

} // namespace

// Tests the layout arithmetic on its own, with no window. scaleFor turns a screen's size in twips
// into pixels, scales, font size and slider limit; mainWindow, form2 and form4 turn that scale
// into an ordered list of assignments, each naming a control, a field and a value. The tests look
// values up with find or walk the list itself, because the order is part of what is checked. Label
// widths are passed in as fixed numbers, so the results do not depend on the fonts installed.
class TestLayoutGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundHalfEven_data();
    void roundHalfEven();
    void scale_data();
    void scale();
    void designValuesAt1024x768_data();
    void designValuesAt1024x768();
    void relativeRules_data();
    void relativeRules();
    void stepOrder();
    void baseFontReachesEveryCaptionedControl();
    void form2_data();
    void form2();
    void form4_data();
    void form4();
};

// A tie goes to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. The values just
// beside 2.5 are no ties and go to the nearest whole number, and negative ties follow the same
// rule.
void TestLayoutGeometry::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    // This tie arises in practice: it is the slider limit of an 800x600 screen before it is taken
    // down to hundreds.
    QTest::newRow("937.5") << 937.5 << 938;
    QTest::newRow("2.4999") << 2.4999 << 2;
    QTest::newRow("2.5001") << 2.5001 << 3;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.5") << -2.5 << -2;
}

void TestLayoutGeometry::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(LayoutGeometry::roundHalfEven(value), rounded);
}

// The input is a size in twips with the twips per pixel for each direction; the output is
// everything scaleFor derives from them. The pixel count comes from the division, and the scales
// are that count against 1024 and 768.
void TestLayoutGeometry::scale_data()
{
    QTest::addColumn<double>("widthTwips");
    QTest::addColumn<double>("heightTwips");
    QTest::addColumn<double>("perPixelX");
    QTest::addColumn<double>("perPixelY");
    QTest::addColumn<int>("widthPx");
    QTest::addColumn<int>("heightPx");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("symbolsMax");

    QTest::newRow("1024x768") << 15360.0 << 11520.0 << 15.0 << 15.0 << 1024 << 768 << 1.0 << 1.0
                              << 12 << 1200;
    QTest::newRow("800x600 (937.5 -> 938 -> 900)")
        << 12000.0 << 9000.0 << 15.0 << 15.0 << 800 << 600 << 0.78125 << 0.78125 << 10 << 900;
    QTest::newRow("1280x1024") << 19200.0 << 15360.0 << 15.0 << 15.0 << 1280 << 1024 << 1.25
                               << 4.0 / 3.0 << 14 << 1600;
    // 1200 x 1.125 is 1350 and the limit is 1300, so the hundreds are cut off and not rounded.
    QTest::newRow("1152x864") << 17280.0 << 12960.0 << 15.0 << 15.0 << 1152 << 864 << 1.125 << 1.125
                              << 13 << 1300;
    // This row and the next differ by one pixel of width, and the font goes from 12 to 13. The
    // height is the same in both and so is the slider limit, which follows the vertical scale
    // alone.
    QTest::newRow("1099 wide") << 16485.0 << 11520.0 << 15.0 << 15.0 << 1099 << 768
                               << 1099.0 / 1024.0 << 1.0 << 12 << 1200;
    QTest::newRow("1100 wide") << 16500.0 << 11520.0 << 15.0 << 15.0 << 1100 << 768
                               << 1100.0 / 1024.0 << 1.0 << 13 << 1200;
    QTest::newRow("1024x768 at 12 twips per pixel")
        << 12288.0 << 9216.0 << 12.0 << 12.0 << 1024 << 768 << 1.0 << 1.0 << 12 << 1200;
    // 100 dpi: 14.4 rounded to 14 would count 1053 x 789 pixels.
    QTest::newRow("1024x768 at 14.4 twips per pixel")
        << 14745.6 << 11059.2 << 14.4 << 14.4 << 1024 << 768 << 1.0 << 1.0 << 12 << 1200;
    // 1440 / 110 has no exact binary form, so the division may land a hair beside 1024 and must
    // still count as 1024.
    QTest::newRow("1024x768 at 110 dpi")
        << 1024 * 1440 / 110.0 << 768 * 1440 / 110.0 << 1440 / 110.0 << 1440 / 110.0 << 1024 << 768
        << 1.0 << 1.0 << 12 << 1200;
    QTest::newRow("1280x1024 at 14.4 twips per pixel")
        << 18432.0 << 14745.6 << 14.4 << 14.4 << 1280 << 1024 << 1.25 << 4.0 / 3.0 << 14 << 1600;
    // 15769.3 / 15.4 is about 1023.98 and 11213.2 / 14.6 about 768.03. One lies below its pixel
    // count and one above; cutting off the fraction would give 1023 for the first.
    QTest::newRow("fractional twips go to the nearest pixel")
        << 15769.3 << 11213.2 << 15.4 << 14.6 << 1024 << 768 << 1.0 << 1.0 << 12 << 1200;
    // Halves must be divided as they stand: 6656 / 6.5 is 1024 and 5760 / 7.5 is 768, while a
    // divisor rounded to 6 would give 1109.
    QTest::newRow("half twips per pixel")
        << 6656.0 << 5760.0 << 6.5 << 7.5 << 1024 << 768 << 1.0 << 1.0 << 12 << 1200;
    // Zero and negative values both fall back to 15, which also keeps the division from running
    // into zero.
    QTest::newRow("no twips per pixel counts 15")
        << 15360.0 << 11520.0 << 0.0 << -1.0 << 1024 << 768 << 1.0 << 1.0 << 12 << 1200;
}

void TestLayoutGeometry::scale()
{
    QFETCH(double, widthTwips);
    QFETCH(double, heightTwips);
    QFETCH(double, perPixelX);
    QFETCH(double, perPixelY);

    const ScreenScale s = LayoutGeometry::scaleFor(widthTwips, heightTwips, perPixelX, perPixelY);
    // QTEST compares with the data column of that name. Qt compares doubles with a small
    // tolerance, so a scale such as 1099 / 1024 need not match to the last bit.
    QTEST(s.widthPx, "widthPx");
    QTEST(s.heightPx, "heightPx");
    QTEST(s.scaleX, "scaleX");
    QTEST(s.scaleY, "scaleY");
    QTEST(s.baseFontSize, "font");
    QTEST(s.symbolsMaximum, "symbolsMax");
}

// At this size both scales are 1, so the table holds the unscaled design numbers. A position that
// follows from a label's width is marked byRule here and tested by number in relativeRules.
void TestLayoutGeometry::designValuesAt1024x768_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    struct Row {
        const char* control;
        int left, top, width, height;
    };
    // Drive1 and Text1 have no height in this list: the drive list takes its height from its font,
    // and the height of the text field depends on whether the login is done. Most labels have
    // neither width nor height, since they size themselves to their captions.
    const Row rows[] = {
        {"Drive1", 120, 360, 3375, notSet},        {"Dir1", 120, 360, 3375, 3465},
        {"File1", 120, 360, 3375, 3345},           {"Frame1", 240, 240, 3615, 375},
        {"Frame2", 240, 720, 3615, 375},           {"Frame3", 240, 1200, 3615, 375},
        {"Frame4", 11520, 240, 3615, 375},         {"Frame5", 11520, 720, 3615, 375},
        {"Frame6", 11520, 1200, 3615, 375},        {"Text1", 4080, 4920, 7200, notSet},
        {"Label18", byRule, 4560, notSet, notSet}, {"Label12", byRule, 4920, notSet, notSet},
        {"Label13", byRule, 4920, notSet, notSet}, {"Label14", byRule, 3795, notSet, notSet},
        {"Label7", byRule, 9480, notSet, notSet},  {"Label9", byRule, 10080, notSet, notSet},
        {"Label4", byRule, 360, notSet, notSet},   {"Label5", byRule, 1440, notSet, notSet},
        {"HScroll1", 120, 720, 2415, 375},         {"HScroll2", 120, 1800, 2415, 375},
        {"Text2", 2625, 1755, 855, 480},           {"Text4", 2625, 675, 855, 480},
        {"Label2", 3150, 1800, 270, 300},          {"Label6", 3150, 720, 270, 300},
        {"Label10", byRule, 360, notSet, notSet},  {"Label11", byRule, 720, notSet, notSet},
        {"Label20", byRule, 720, notSet, notSet},  {"Label8", byRule, 1200, notSet, notSet},
        {"Label3", byRule, 1560, notSet, notSet},  {"Label17", byRule, 360, notSet, notSet},
        {"Label16", byRule, 1320, notSet, notSet}, {"List2", byRule, 720, 3300, 360},
        {"List1", byRule, 1680, 3300, 360},
    };
    for (const Row& r : rows)
        QTest::newRow(r.control) << QString::fromLatin1(r.control) << r.left << r.top << r.width
                                 << r.height;
}

void TestLayoutGeometry::designValuesAt1024x768()
{
    QFETCH(QString, control);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    // Has to stay alive through the loop, as the string view handed to find points into its bytes.
    const QByteArray name = control.toLatin1();
    const Assignments list = LayoutGeometry::mainWindow(screen(1024, 768), widthsFor("1024x768"));

    const std::pair<Field, int> cells[] = {
        {Field::Left, left}, {Field::Top, top}, {Field::Width, width}, {Field::Height, height}};
    for (const auto& [field, expected] : cells) {
        const QByteArray what = name + " " + fieldName(field);
        const std::optional<float> actual =
            LayoutGeometry::find(list, std::string_view(name.constData()), field);
        // An absent value and a wrong value are separate failures: notSet demands that nothing was
        // assigned, and the other cases demand an assignment before it is read.
        if (expected == notSet) {
            QVERIFY2(!actual.has_value(), what.constData());
        } else {
            QVERIFY2(actual.has_value(), what.constData());
            // For byRule it is enough that the value exists.
            if (expected != byRule)
                QCOMPARE(double(*actual), double(expected));
        }
    }
}

// Covers the positions that depend on a label's width, and samples of plain scaling at the two
// other sizes. The expected numbers are worked out by hand from the widths in widthsFor, so a
// changed width there changes the rows here.
void TestLayoutGeometry::relativeRules_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Field>("field");
    QTest::addColumn<double>("expected");

    // Puts screen, control and field into the row's name, since a control can appear several
    // times.
    const auto row = [](const char* screenName, const char* control, Field field, double v) {
        QTest::addRow("%s %s %s", screenName, control, fieldName(field))
            << QString::fromLatin1(screenName) << QString::fromLatin1(control) << field << v;
    };
    // C: on the text field; R: 195 inside the right edge of the panel.
    row("1024x768", "Label18", Field::Left, 6622.5);
    // Centred in the left third of the field, less 30: 4080 + (2400 - 915) / 2 - 30 = 4792.5.
    row("1024x768", "Label12", Field::Left, 4792.5);
    // The mirror of the row above, in the right third and 30 further right: 8880 + (2400 - 915) /
    // 2 + 30 = 9652.5. It uses the width of Label12 for Label13 as well.
    row("1024x768", "Label13", Field::Left, 9652.5);
    // Centred in its panel and not on the field: (3615 - 2775) / 2 = 420.
    row("1024x768", "Label14", Field::Left, 420);
    row("1024x768", "Label7", Field::Left, 5685);
    row("1024x768", "Label9", Field::Left, 6532.5);
    // 3615 - 2460 - 195 = 960, the panel's width less the label's and the inset.
    row("1024x768", "Label4", Field::Left, 960);
    row("1024x768", "Label5", Field::Left, 885);
    row("1024x768", "Label10", Field::Left, 975);
    row("1024x768", "Label11", Field::Left, 2790);
    // Ends at the middle of Label10, which starts at 975 and is 2445 wide: 975 + 1222.5 - 690 =
    // 1507.5. This is why the widths for each screen include Label10.
    row("1024x768", "Label20", Field::Left, 1507.5);
    row("1024x768", "Label8", Field::Left, 2160);
    row("1024x768", "Label3", Field::Left, 2955);
    row("1024x768", "Label17", Field::Left, 1680);
    row("1024x768", "Label16", Field::Left, 1440);
    row("1024x768", "List2", Field::Left, 120);
    row("1024x768", "List1", Field::Left, 120);

    // Plain scaling: 4080 x 0.78125 = 3187.5. Both directions have the same scale on this screen,
    // so it cannot show a mix-up of the two.
    row("800x600", "Text1", Field::Left, 3187.5);
    row("800x600", "Text1", Field::Top, 3843.75);
    row("800x600", "Text1", Field::Width, 5625);
    row("800x600", "Label18", Field::Left, 5175);
    row("800x600", "Label12", Field::Left, 3735);
    row("800x600", "Label13", Field::Left, 7545);
    // The panel is 2824.21875 wide here, so (2824.21875 - 2160) / 2 = 332.109375. The positions
    // are not rounded to whole twips.
    row("800x600", "Label14", Field::Left, 332.109375);
    row("800x600", "Label7", Field::Left, 4440);
    row("800x600", "Label7", Field::Top, 7406.25);
    row("800x600", "Label4", Field::Left, 751.875);
    row("800x600", "Label20", Field::Left, 1179.375);
    row("800x600", "List2", Field::Left, 93.75);
    row("800x600", "HScroll2", Field::Height, 292.96875);
    row("800x600", "Frame3", Field::Top, 937.5);
    row("800x600", "Frame5", Field::Left, 9000);
    row("800x600", "Frame5", Field::Height, 292.96875);

    // On this screen tops and heights grow by 4/3 and lefts and widths by 1.25, so 4920 becomes
    // 6560 here and 3615 becomes 4518.75 further down.
    row("1280x1024", "Text1", Field::Top, 6560);
    row("1280x1024", "Label18", Field::Left, 8280);
    row("1280x1024", "Label18", Field::Top, 6080);
    row("1280x1024", "Label12", Field::Left, 6000);
    row("1280x1024", "Label13", Field::Left, 12060);
    row("1280x1024", "Label9", Field::Left, 8167.5);
    row("1280x1024", "Label9", Field::Top, 13440);
    // The inset scales too: 4518.75 - 3165 - 243.75 = 1110.
    row("1280x1024", "Label5", Field::Left, 1110);
    row("1280x1024", "Label16", Field::Left, 1800);
    row("1280x1024", "Label16", Field::Top, 1760);
    row("1280x1024", "Label20", Field::Left, 1875);
    row("1280x1024", "List1", Field::Left, 150);
    row("1280x1024", "List1", Field::Top, 2240);
    row("1280x1024", "List1", Field::Height, 480);
    row("1280x1024", "Dir1", Field::Height, 4620);
    row("1280x1024", "Frame6", Field::Width, 4518.75);
    row("1280x1024", "Frame2", Field::Top, 960);
    row("1280x1024", "Frame4", Field::Left, 14400);
    row("1280x1024", "Frame4", Field::Height, 500);
}

void TestLayoutGeometry::relativeRules()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(Field, field);
    QFETCH(double, expected);

    // The screen's name doubles as its size: "800x600" splits into 800 and 600. The leading :: is
    // needed below because the fetched variable hides the function of the same name.
    const QStringList size = screen.split('x');
    const Assignments list =
        LayoutGeometry::mainWindow(::screen(size[0].toInt(), size[1].toInt()), widthsFor(screen));
    const QByteArray name = control.toLatin1();
    const std::optional<float> actual =
        LayoutGeometry::find(list, std::string_view(name.constData()), field);
    QVERIFY(actual.has_value());
    // The expected value goes through float as well, so that both sides have been rounded to the
    // same precision.
    QCOMPARE(double(*actual), double(static_cast<float>(expected)));
}

// Checks the sequence of the assignments and not their values. A control whose place depends on
// another's has to come after it, so reordering the layout's steps can break a result even when
// each formula is right.
void TestLayoutGeometry::stepOrder()
{
    const Assignments list = LayoutGeometry::mainWindow(screen(1024, 768), widthsFor("1024x768"));

    QStringList firstSeen;
    QSet<QPair<QString, int>> fields;
    for (const auto& a : list) {
        const QString name =
            QString::fromLatin1(a.control.data(), static_cast<qsizetype>(a.control.size()));
        // Keeps the first appearance alone. The panels come up early with their widths, which the
        // labels inside them are placed by, and again at the end with the rest.
        if (!firstSeen.contains(name))
            firstSeen << name;
        // A second assignment to the same field would make it unclear which value find reports.
        QVERIFY2(!fields.contains({name, int(a.field)}), qPrintable(name)); // each set once
        fields.insert({name, int(a.field)});
    }
    QCOMPARE(firstSeen.join(' '),
             QStringLiteral("Drive1 Dir1 File1 Frame1 Frame2 Frame3 Frame4 Frame5 Frame6 Text1 "
                            "Label18 Label12 Label13 Label14 Label7 Label9 Label1 Label4 Label5 "
                            "HScroll1 HScroll2 Text2 Text4 Label2 Label6 Label10 Label11 Label20 "
                            "Label8 Label3 Label17 Label16 List2 List1"));

    // The panels' own places come last: lefts, then tops, then heights.
    QVERIFY(list.size() > 18);
    // Six panels with three fields each make 18 assignments.
    const Assignments tail(list.end() - 18, list.end());
    QCOMPARE(describe(tail), QStringLiteral("Frame1 Frame2 Frame3 Frame4 Frame5 Frame6 Frame1 "
                                            "Frame2 Frame3 Frame4 Frame5 Frame6 Frame1 Frame2 "
                                            "Frame3 Frame4 Frame5 Frame6"));
    for (int k = 0; k < 18; ++k) {
        // Positions 0 to 5 are lefts, 6 to 11 tops and 12 to 17 heights, so the fields are grouped
        // across the panels and not panel by panel.
        const Field expected = k < 6 ? Field::Left : k < 12 ? Field::Top : Field::Height;
        QCOMPARE(tail[static_cast<std::size_t>(k)].field, expected);
    }

    // Label12 and the lists read nothing of their own left, so their top comes first.
    const auto fieldsOf = [&](std::string_view control) {
        QList<Field> out;
        for (const auto& a : list)
            if (a.control == control)
                out << a.field;
        return out;
    };
    QCOMPARE(fieldsOf("Label12"), (QList<Field>{Field::Top, Field::Left}));
    QCOMPARE(fieldsOf("List2"),
             (QList<Field>{Field::Top, Field::Width, Field::Height, Field::Left}));
    QCOMPARE(fieldsOf("List1"),
             (QList<Field>{Field::Top, Field::Width, Field::Height, Field::Left}));
}

void TestLayoutGeometry::baseFontReachesEveryCaptionedControl()
{
    // Everything the main window lays out takes the base font, except the scroll bars.
    const Assignments list = LayoutGeometry::mainWindow(screen(1024, 768), widthsFor("1024x768"));
    QSet<QString> laidOut;
    for (const auto& a : list)
        laidOut << QString::fromLatin1(a.control.data(), static_cast<qsizetype>(a.control.size()));
    laidOut.remove("HScroll1");
    laidOut.remove("HScroll2");
    laidOut.remove("Label1"); // the hidden stage marker keeps the design's font

    QSet<QString> fonts;
    // Gathers the names into a set, because the comparison with the layout is about membership and
    // not order.
    for (std::string_view c : LayoutGeometry::baseFontControls())
        fonts << QString::fromLatin1(c.data(), static_cast<qsizetype>(c.size()));
    // A set drops duplicates, so equal sizes mean that no control is listed twice.
    QCOMPARE(fonts.size(), static_cast<qsizetype>(LayoutGeometry::baseFontControls().size()));
    // Equality works both ways: a control that is laid out but missing from the font list fails,
    // and so does one that is listed but not laid out.
    QCOMPARE(fonts, laidOut);
    // The two ends are the only part of the order that is fixed here: Frame1 first and Text1 last.
    QCOMPARE(LayoutGeometry::baseFontControls().front(), std::string_view("Frame1"));
    QCOMPARE(LayoutGeometry::baseFontControls().back(), std::string_view("Text1"));
}

// Both text boxes share one column, since they are expected at the same place and size.
void TestLayoutGeometry::form2_data()
{
    QTest::addColumn<int>("widthPx");
    QTest::addColumn<int>("heightPx");
    QTest::addColumn<QList<double>>("window");  // width, height
    QTest::addColumn<QList<double>>("textBox"); // left, top, width, height

    QTest::newRow("1024x768") << 1024 << 768 << QList<double>{7290, 8190}
                              << QList<double>{120, 120, 6975, 7455};
    // Every number is the 1024x768 one times 0.78125, such as 7290 x 0.78125 = 5695.3125, with the
    // fractions kept.
    QTest::newRow("800x600") << 800 << 600 << QList<double>{5695.3125, 6398.4375}
                             << QList<double>{93.75, 93.75, 5449.21875, 5824.21875};
    // The window's width grows by 1.25 to 9112.5 and its height by 4/3 to 10920.
    QTest::newRow("1280x1024") << 1280 << 1024 << QList<double>{9112.5, 10920}
                               << QList<double>{150, 160, 8718.75, 9940};
}

void TestLayoutGeometry::form2()
{
    QFETCH(int, widthPx);
    QFETCH(int, heightPx);
    QFETCH(QList<double>, window);
    QFETCH(QList<double>, textBox);

    const Assignments list = LayoutGeometry::form2(screen(widthPx, heightPx));
    // Fixes the shape of the list before the checks below go into it by index: two entries for the
    // window, then four for each text box.
    QCOMPARE(describe(list), QStringLiteral("Form2 Form2 Text1 Text1 Text1 Text1 Text2 Text2 "
                                            "Text2 Text2"));
    QCOMPARE(list[0].value, float(window[0]));
    QCOMPARE(list[1].value, float(window[1]));
    const Field order[] = {Field::Left, Field::Top, Field::Width, Field::Height};
    for (std::size_t k = 0; k < 4; ++k) {
        // Index 2 is where the four entries of Text1 start and 6 where those of Text2 start, so
        // with k the loop reaches entries 2 to 9.
        for (std::size_t box : {2u, 6u}) {
            QCOMPARE(list[box + k].field, order[k]);
            QCOMPARE(list[box + k].value, float(textBox[static_cast<qsizetype>(k)]));
        }
    }
}

void TestLayoutGeometry::form4_data()
{
    QTest::addColumn<int>("widthPx");
    QTest::addColumn<int>("heightPx");
    QTest::addColumn<bool>("english");
    QTest::addColumn<double>("label1Width");
    QTest::addColumn<double>("label2Width");
    QTest::addColumn<QString>("control");
    QTest::addColumn<Field>("field");
    QTest::addColumn<double>("expected");

    const auto row = [](int w, int h, bool english, const char* control, Field field,
                        double expected) {
        QTest::addRow("%dx%d %s %s %s", w, h, english ? "en" : "ru", control, fieldName(field))
            << w << h << english << 1815.0 << 3360.0 << QString::fromLatin1(control) << field
            << expected;
    };
    row(1024, 768, false, "Form4", Field::Width, 7290);
    row(1024, 768, false, "Form4", Field::Height, 3510);
    row(1024, 768, false, "Label1", Field::Left, 2737.5); // centred on 7290
    // (7290 - 3360) / 2 = 1965, the same centring with the wider label.
    row(1024, 768, false, "Label2", Field::Left, 1965);
    row(1024, 768, false, "Label1", Field::Top, 2520);
    row(1024, 768, false, "Check2", Field::Left, 4080);
    row(1024, 768, false, "Check2", Field::Width, 2535);
    // In English Check2 starts 600 further right and is 600 narrower, so the right edge stays at
    // 6615 in both languages: 4080 + 2535 and 4680 + 1935.
    row(1024, 768, true, "Check2", Field::Left, 4680);
    row(1024, 768, true, "Check2", Field::Width, 1935);
    row(1024, 768, true, "Check2", Field::Top, 360);
    row(1024, 768, true, "Check1", Field::Width, 2775);
    row(1024, 768, false, "Check5", Field::Left, 2040);
    row(1024, 768, false, "Check9", Field::Left, 5880);
    row(1024, 768, false, "Frame2", Field::Top, 1560);
    row(1280, 1024, true, "Form4", Field::Width, 9112.5);
    row(1280, 1024, true, "Form4", Field::Height, 4680);
    // Centred on the scaled width but with the label's width as given: (9112.5 - 1815) / 2 =
    // 3648.75. Scaling the whole result of the smaller screen would be wrong.
    row(1280, 1024, true, "Label1", Field::Left, 3648.75);
    row(1280, 1024, true, "Label2", Field::Left, 2876.25);
    row(1280, 1024, true, "Check2", Field::Left, 5850);
    row(1280, 1024, true, "Check2", Field::Width, 2418.75);
    row(1280, 1024, false, "Check2", Field::Left, 5100);
    row(1280, 1024, false, "Check9", Field::Left, 7350);
    row(1280, 1024, false, "Frame2", Field::Top, 2080);
    row(1280, 1024, false, "Check9", Field::Height, 340);
}

// The language is an input because it moves some of the check boxes, and the label widths are
// inputs because the centring depends on them.
void TestLayoutGeometry::form4()
{
    QFETCH(int, widthPx);
    QFETCH(int, heightPx);
    QFETCH(bool, english);
    QFETCH(double, label1Width);
    QFETCH(double, label2Width);
    QFETCH(QString, control);
    QFETCH(Field, field);
    QFETCH(double, expected);

    const Assignments list =
        LayoutGeometry::form4(screen(widthPx, heightPx), english, {label1Width, label2Width});
    const QByteArray name = control.toLatin1();
    const std::optional<float> actual =
        LayoutGeometry::find(list, std::string_view(name.constData()), field);
    // Without this check a control or field absent from the list would be read through an empty
    // optional in the next line.
    QVERIFY(actual.has_value());
    QCOMPARE(double(*actual), double(static_cast<float>(expected)));
}

// Starts a QCoreApplication only, so these tests run without a display; code that creates a widget
// or measures a font could not be tested under it.
QTEST_GUILESS_MAIN(TestLayoutGeometry)
#include "TestLayoutGeometry.moc"
