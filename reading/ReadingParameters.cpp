/*
 * Keeps the amount of symbols and the time of demonstration the same in the scroll bars, their
 * labels, the entry boxes, the current mode's settings and the chunk timer. The bars hold the
 * accepted values: a bar's change is written out to the rest, while typed text is only a proposal
 * until it is parsed as reading starts, which moves the bar or restores the box. Changes pause
 * reading first and fix the share read so far. Controls and state are reached through the form,
 * which must outlive this object.
 */
#include "reading/ReadingParameters.h"

#include "BuildSettings.h"
#include "app/Form1.h"
#include "app/Subsystems.h"
#include "app/Texts.h"
#include "platform/Platform.h"
#include "ui/ClickLabel.h"
#include "ui/Panel.h"
#include "ui/TwipGeometry.h"

#include <QLineEdit>
#include <QLocale>
#include <QScrollBar>
#include <QTimer>

#include <cmath>
#include <limits>

ReadingParameters::ReadingParameters(Form1& form) : f(form), st(form.st) {}

void ReadingParameters::ScrollBarsChangeValue()
{
    ManualChangeOfScrollBarsValue();
    const QString symbols = QString::number(f.HScroll2->value());
    const QString interval = QString::number(f.HScroll1->value());
    f.Label2->setCaption(symbols);
    f.Text2->setText(symbols);
    f.Label6->setCaption(interval);
    f.Text4->setText(interval);
    if (st.randomMode) {
        st.randomSymbols = f.HScroll2->value();
        st.randomInterval = f.HScroll1->value();
    } else {
        st.fixedSymbols = f.HScroll2->value();
        st.fixedInterval = f.HScroll1->value();
    }
    f.Timer1->setInterval(st.randomMode ? st.randomInterval : st.fixedInterval);
    f.placement.TopPositionOfTextField();
    f.placement.RememberTextFieldPosition();
}

void ReadingParameters::ManualChangeOfScrollBarsValue()
{
    f.reading.StopTimer();
    // A tick multiplies its chunk count by the current amount, so the share is fixed before the
    // amount changes. Ten chunks of 20 in a text of 1000 make 20 percent; recounted at 40 they
    // would make 40.
    st.percentBase = st.percentRead;
}

void ReadingParameters::Text2Change()
{
    // The bar's number replaces the phrase, so it is not left to be parsed as an amount.
    if (f.Text2->text() == QLatin1String("Text1.Visible = False")) {
        f.setWindowTitle(QString::fromUtf8(VELORN_AUTHOR_LINE));
        f.Text2->setText(QString::number(f.HScroll2->value()));
    }
    ManualChangeOfScrollBarsValue();
}

void ReadingParameters::Text2Text3PressEnter()
{
    // Unlike the start/stop switch, this way in makes no offer to continue from a kept place.
    if (st.textReady) {
        if (st.textEnded)
            f.statistics.CancelTimeOfReading();
        f.panels.HideFrames();
        f.reading.StartReading();
    } else {
        f.chooser.IfNoFileWasChosen();
    }
}

void ReadingParameters::Label2Click()
{
    f.Label2->setVisible(false);
    f.Text2->setVisible(true);
    ManualChangeOfScrollBarsValue();
    focusBox(f.Text2);
}

void ReadingParameters::Label6Click()
{
    f.Label6->setVisible(false);
    f.Text4->setVisible(true);
    ManualChangeOfScrollBarsValue();
    focusBox(f.Text4);
}

void ReadingParameters::IndicationsOfScrollBarsValue()
{
    // The limit grows with the scale: at a scaleY of 1.5 the frame must be higher than 600. The
    // boxes close either way.
    if (TwipGeometry::height(f.Frame4) > 400 * st.scaleY)
        Label2Label6VisibleTrue();
    Text2Text4VisibleFalse();
}

void ReadingParameters::Text2Text4VisibleFalse()
{
    f.Text2->setVisible(false);
    f.Text4->setVisible(false);
    // The text is copied unchecked; a wrong entry stands on the label until
    // CheckIfText2Text3IsNumeric() puts the bar's number back.
    f.Label2->setCaption(f.Text2->text());
    f.Label6->setCaption(f.Text4->text());
}

void ReadingParameters::Label2Label6VisibleTrue()
{
    f.Label6->setVisible(true);
    f.Label2->setVisible(true);
}

void ReadingParameters::focusBox(QLineEdit* box)
{
    // Typing replaces the value at once, and Enter starts reading.
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
}

bool ReadingParameters::parseTypedValue(const QString& text, int minimum, int maximum, int* value)
{
    QLocale locale;
    // With English separators "1,000" is refused rather than read as 1000.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double number = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(number))
        return false;
    // Rounding comes before the range checks: with a minimum of 1, "0.6" becomes 1 and passes,
    // "0.5" becomes 0 and fails. The checks then keep the cast to int in range.
    const double rounded = std::nearbyint(number); // half to even
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return false;
    if (rounded < minimum || rounded > maximum)
        return false;
    *value = static_cast<int>(rounded);
    return true;
}

bool ReadingParameters::takeTypedValue(QLineEdit* box, QScrollBar* bar)
{
    int value = 0;
    if (!parseTypedValue(box->text(), bar->minimum(), bar->maximum(), &value))
        return false;
    // Setting the value the bar already has signals no change, so an unchanged entry does not run
    // that handling.
    bar->setValue(value); // the bar's change handling carries it everywhere
    return true;
}

void ReadingParameters::CheckIfText2Text3IsNumeric()
{
    if (!takeTypedValue(f.Text2, f.HScroll2)) {
        (st.randomMode ? st.randomSymbols : st.fixedSymbols) = f.HScroll2->value();
        f.platform.messageBox(Texts::wrongSymbols.in(st.eng), Platform::OkCritical,
                              Texts::error.in(st.eng));
        const QString v = QString::number(f.HScroll2->value());
        f.Label2->setCaption(v);
        f.Text2->setText(v);
    }
    if (!takeTypedValue(f.Text4, f.HScroll1)) {
        int& interval = st.randomMode ? st.randomInterval : st.fixedInterval;
        interval = f.HScroll1->value();
        f.platform.messageBox(Texts::wrongTime.in(st.eng), Platform::OkCritical,
                              Texts::error.in(st.eng));
        const QString v = QString::number(f.HScroll1->value());
        f.Label6->setCaption(v);
        f.Text4->setText(v);
        // No bar moved on this path, so ScrollBarsChangeValue() did not run and the timer is set
        // here.
        f.Timer1->setInterval(interval);
    }
}
