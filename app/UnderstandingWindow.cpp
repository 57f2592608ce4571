// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/UnderstandingWindow.h"

#include "core/Texts.h"
#include "ui/DesignFont.h"
#include "widgets/EnterKey.h"
#include "widgets/WrappingButton.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

// Runs a check of understanding: shows the questions one at a time, counts the right answers, then
// offers an interval worked out from the result. FormLoad shows the first question; Answer marks
// the choice and starts a timer, and next() goes on to another question or to showEnd. m_asked,
// m_right and m_answered carry the progress between these steps. The outcome leaves by signals:
// checked when the last question is done, intervalChosen if a different interval is taken, and
// unloaded on closing. With no questions it just says why and offers to close.
UnderstandingWindow::UnderstandingWindow(QWidget& ownerRef, Platform& platformRef,
                                         QList<UnderstandingCheck::Question> questions, Run run)
    : SecondaryWindow(ownerRef, platformRef, "FormUnderstanding",
                      Texts::understandingCaption.translated()),
      m_questions(std::move(questions)), m_run(std::move(run)), m_suggested(m_run.intervalMs)
{
    QFont font(QString::fromLatin1(DesignFont::face));
    font.setPointSizeF(DesignFont::secondarySize);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    auto label = [&](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setWordWrap(true);
        layout->addWidget(l);
        return l;
    };
    Label1 = label("Label1");
    Label2 = label("Label2");
    Label3 = label("Label3");
    for (int i = 0; i < 4; ++i) {
        auto* b = new WrappingButton(this);
        b->setObjectName(QStringLiteral("Choice%1").arg(i + 1));
        connect(b, &QPushButton::clicked, this, [this, i] { Answer(i); });
        // The filter sees a key before the button does, which is how eventFilter can keep Space
        // from pressing it.
        b->installEventFilter(this);
        layout->addWidget(b);
        Choices[i] = b;
    }
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    connect(Command1, &QPushButton::clicked, this, [this] { TakeClick(); });
    Command2 = new QPushButton(this);
    Command2->setObjectName("Command2");
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    Command1->installEventFilter(this);
    Command2->installEventFilter(this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    layout->addLayout(bottom);
}

void UnderstandingWindow::fit()
{
    // Each question has its own height; the window stays in the middle of the screen.
    if (!isVisible())
        return;
    // Before the window is shown fit() does nothing; FormLoad therefore calls fitHeight and centre
    // itself.
    fitHeight();
    centre();
}

void UnderstandingWindow::fitHeight()
{
    // A fixed border, as the other windows have: each question sets the size anew. Lines that
    // wrap ask for their height at the width they get: the layout's hint alone leaves room
    // under every choice.
    setMinimumSize(minimumWidth, 0);
    // setFixedSize below leaves the minimum and maximum equal. Both limits are opened again first,
    // or adjustSize could not get away from the size of the previous question.
    setMaximumSize(maximumWidth, QWIDGETSIZE_MAX);
    adjustSize();
    layout()->activate();
    setFixedSize(width(), layout()->totalHeightForWidth(width()));
}

void UnderstandingWindow::FormLoad()
{
    // Two reasons can leave no questions: a run shorter than minimumWords, or one long enough but
    // with too few fitting sentences. Command2 is then the one button left, and has the focus, so
    // Enter closes the window.
    if (m_questions.isEmpty()) {
        Label1->setText(m_run.words < UnderstandingCheck::minimumWords
                            ? Texts::understandingTooFewWords.translated(int(m_run.words))
                            : Texts::understandingTooFewSentences.translated());
        Label2->hide();
        Label3->hide();
        for (QPushButton* b : Choices)
            b->hide();
        Command1->hide();
        Command2->setText(Texts::contentsClose.translated());
        Command2->setAccessibleName(Command2->text());
        Command2->setDefault(true);
        Command2->setFocus();
    } else {
        showQuestion();
    }
    fitHeight();
    centre();
}

void UnderstandingWindow::showQuestion()
{
    const UnderstandingCheck::Question& q = m_questions.at(m_asked);
    Label1->setText(
        Texts::understandingQuestion.translated(int(m_questions.size())).arg(m_asked + 1));
    const bool stood = q.kind == UnderstandingCheck::Question::Kind::Stood;
    Label2->setText(stood ? Texts::understandingStood.translated()
                          : Texts::understandingMissing.translated());
    Label3->setText(q.sentence);
    Label3->setVisible(!stood);
    for (int i = 0; i < 4; ++i) {
        WrappingButton* b = Choices[i];
        // The number matches the key that picks the choice. The choice goes in with the last arg,
        // so a percent sign and digit within its text are not taken for a place to fill.
        b->setText(QStringLiteral("%1. %2").arg(i + 1).arg(q.choices.at(i)));
        b->setAccessibleName(Texts::understandingChoice.translated().arg(i + 1));
        b->setAccessibleDescription(q.choices.at(i));
        // Takes back what Answer did to the buttons for the previous question: disabled, bold and
        // struck out.
        b->setEnabled(true);
        QFont f = b->font();
        f.setBold(false);
        f.setStrikeOut(false);
        b->setFont(f);
    }
    Command1->hide();
    Command2->hide();
    Choices[0]->setFocus();
    m_answered = false;
    fit();
}

void UnderstandingWindow::Answer(int choice)
{
    // While the answer is being shown, the right button and the number keys still lead here.
    // m_answered turns them away, so a question is counted once and starts one timer.
    if (atEnd() || m_answered || choice < 0 || choice > 3)
        return;
    const UnderstandingCheck::Question& q = m_questions.at(m_asked);
    if (choice == q.right)
        ++m_right;
    m_answered = true;
    // The right one stands out for a moment; the others are greyed, a wrong one taken struck out.
    for (int i = 0; i < 4; ++i) {
        Choices[i]->setEnabled(i == q.right);
        QFont f = Choices[i]->font();
        f.setBold(i == q.right);
        // With the right choice 2 and choice 0 taken, button 2 is bold and enabled, button 0
        // struck out and greyed, and 1 and 3 just greyed.
        f.setStrikeOut(i == choice && choice != q.right);
        Choices[i]->setFont(f);
    }
    // With the window as context, the call is dropped if the window is destroyed before the time
    // is up.
    QTimer::singleShot(answerShownMs, this, [this] { next(); });
}

void UnderstandingWindow::next()
{
    ++m_asked;
    if (atEnd())
        showEnd();
    else
        showQuestion();
}

void UnderstandingWindow::showEnd()
{
    const int asked = int(m_questions.size());
    QList<double> shares = m_run.sharesBefore;
    // Reached after an answered question, so asked is at least 1. The cast keeps the fraction: 3
    // right of 4 adds 0.75, where whole numbers would give 0. This run's share goes last, after
    // the earlier ones.
    shares.append(double(m_right) / asked);
    m_suggested = UnderstandingCheck::suggestedInterval(m_run.intervalMs, shares, m_run.minimumMs,
                                                        m_run.maximumMs);
    const int speed =
        int(std::lround(UnderstandingCheck::effectiveSpeed(m_run.wordsPerMinute, m_right, asked)));
    Label1->setText(Texts::understandingRight.translated(asked).arg(m_right));
    Label2->setText(Texts::understandingSpeed.translated(speed));
    Label3->setText(Texts::understandingSuggested.translated(m_suggested));
    Label3->show();
    for (QPushButton* b : Choices)
        b->hide();
    Command1->setText(Texts::understandingTake.translated());
    Command2->setText(Texts::understandingKeep.translated(m_run.intervalMs));
    Command1->setAccessibleName(Command1->text());
    Command2->setAccessibleName(Command2->text());
    Command1->show();
    Command2->show();
    Command1->setDefault(true);
    Command1->setFocus();
    fit();
    QStringList keys;
    for (const UnderstandingCheck::Question& q : m_questions)
        keys.append(q.key);
    // Sent here alone, so a check closed before its last question reports no result. The keys are
    // those of all its questions, right or wrong.
    Q_EMIT checked(asked, m_right, keys);
}

void UnderstandingWindow::TakeClick()
{
    if (!atEnd())
        return;
    // An unchanged interval is not announced. A new one is sent before close(), whose unloaded
    // signal gives the main window back, so it is known before reading can resume.
    if (m_suggested != m_run.intervalMs)
        Q_EMIT intervalChosen(m_suggested);
    close();
}

bool UnderstandingWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Space starts and stops the reading everywhere else: pressed again after a stop, it must
    // not answer with the choice in focus, nor take a time. Keys 1-4, Enter and clicks do.
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space)
        return true;
    return SecondaryWindow::eventFilter(watched, e);
}

void UnderstandingWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Escape, Command2 and TakeClick all end here. SecondaryWindows answers this signal by
    // dropping its pointer and restoring the main window.
    Q_EMIT unloaded();
}

void UnderstandingWindow::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (!atEnd() && key >= Qt::Key_1 && key <= Qt::Key_4) {
        // The key codes follow one another, so Key_3 - Key_1 = 2 picks Choices[2], the one
        // numbered 3.
        Answer(key - Qt::Key_1);
        return;
    }
    if (isEnter(e)) {
        // A plain window has no default button of its own: Enter presses the one in focus.
        if (atEnd() && !m_questions.isEmpty())
            TakeClick();
        else if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled())
            b->click();
        return;
    }
    SecondaryWindow::keyPressEvent(e);
}
