// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reading/UnderstandingCheck.h"
#include "widgets/SecondaryWindow.h"
#include "widgets/WrappingButton.h"

#include <array>

class QLabel;
class QPushButton;

// The check of understanding after a run: its questions one by one, four numbered choices each,
// taken by the keys 1 to 4 or a click; the right one shown for a moment after each answer. At
// the end the share right, the effective speed and the time suggested for the next run, which
// Enter takes and Escape leaves. Escape before the end leaves the check with nothing kept.
class UnderstandingWindow : public SecondaryWindow {
    Q_OBJECT
public:
    struct Run {
        qint64 words = 0; // shown in the run
        double wordsPerMinute = 0;
        int intervalMs = 0; // T of the run
        int minimumMs = 0;  // the bar's range of T
        int maximumMs = 0;
        QList<double> sharesBefore; // of the checks before, the last one last
    };
    UnderstandingWindow(QWidget& ownerRef, Platform& platformRef,
                        QList<UnderstandingCheck::Question> questions, Run run);

    // Shows the first question (or why there is none), sizes and centres the window.
    void FormLoad();
    // The choice taken for the question shown, counted from 0.
    void Answer(int choice);
    // Takes the suggested time and closes.
    void TakeClick();

    bool atEnd() const { return m_asked >= m_questions.size(); }
    int suggested() const { return m_suggested; }

    // How long the right answer stays shown before the next question.
    static inline int answerShownMs = 900;
    // Its width: a long choice breaks into lines within it.
    static constexpr int minimumWidth = 640;
    static constexpr int maximumWidth = 760;

    QLabel* Label1 = nullptr; // which question of how many, or the share right
    QLabel* Label2 = nullptr; // what is asked, or the effective speed
    QLabel* Label3 = nullptr; // the sentence with its blank, or the time suggested
    std::array<WrappingButton*, 4> Choices{};
    QPushButton* Command1 = nullptr; // take the time suggested
    QPushButton* Command2 = nullptr; // keep the time, or close

Q_SIGNALS:
    // Every question was answered: the check is kept with the run.
    void checked(int questions, int right, const QStringList& asked);
    // The next runs are to stand this T.
    void intervalChosen(int ms);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fit();
    void fitHeight();
    void showQuestion();
    void showEnd();
    void next();

    const QList<UnderstandingCheck::Question> m_questions;
    const Run m_run;
    qsizetype m_asked = 0;
    int m_right = 0;
    int m_suggested = 0;
    bool m_answered = false; // the right answer is being shown
};
