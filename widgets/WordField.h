// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// One word at a time over the reading field: the word in the field's text colour and face, its
// focal letter in a colour of its own, placed so that the letter's centre stands on one point of
// the field, marked by a small tick above and below. A word wider than the field is set smaller.
// It covers the field and takes no input, so the field's drag and clicks stay the field's; while
// the field shows a text of its own (a notice) the word gives way to it.
class WordField : public QWidget {
    Q_OBJECT
public:
    explicit WordField(QWidget* field);

    static QColor defaultFocalColour() { return QColor(Qt::red); }

    // The word, and the UTF-16 index of its focal letter; an empty word shows nothing.
    void setWord(const QString& word, qsizetype focal);
    const QString& word() const { return m_word; }
    qsizetype focal() const { return m_focal; }
    void setFocalColour(const QColor& colour);
    QColor focalColour() const { return m_focalColour; }

    // Where the focal letter's centre stands, in the field's pixels.
    QPointF focalPoint() const;
    // The size the word is set in, against the field's own.
    double scale() const;

Q_SIGNALS:
    // The colour picker gave the focal letter another colour.
    void focalColourChanged(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The word's parts before, at and after the focal letter, in the font scaled to fit.
    struct Setting {
        QFont font;
        QString before, letter, after;
        double left = 0; // where the word begins
    };
    Setting setting() const;

    QString m_word;
    qsizetype m_focal = 0;
    QColor m_focalColour = defaultFocalColour();
};
