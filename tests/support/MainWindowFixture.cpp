// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

#include <limits>

// Drives a real main window through mouse clicks, key events and direct timer ticks, and lays down
// the texts and profiles it reads. restart() builds the window from the platform, so the screen
// size is set before it; the platform outlives each window and carries queued answers from one run
// to the next. Helpers pass the caller's place on to fail(), and the place kept here is used when
// the fixture ends.
MainWindowFixture::MainWindowFixture(QSize screen, Where where) : m_created(where)
{
    platform.screen = screen;
    restart();
}

void MainWindowFixture::restart()
{
    // The old window is gone before the new one is built, so two never share the platform.
    // Pointers to the old window's widgets are dead after this.
    form.reset();
    form = std::make_unique<Form1>(platform);
    form->resize(platform.screen);
    form->show();
    // Panels open in one step per pass, so a test does not wait for the animation.
    form->st.animationDelay = 1;
}

MainWindowFixture::~MainWindowFixture()
{
    platform.checkAnswersUsed(m_created.file, m_created.line);
}

void MainWindowFixture::fail(const QString& message, Where where)
{
    // qFail records the failure and returns, so the calling helper goes on unless it returns by
    // itself.
    QTest::qFail(message.toUtf8().constData(), where.file, where.line);
}

void MainWindowFixture::logIn(const QString& name, bool english)
{
    click(english ? form->Label13 : form->Label12);
    form->Text1->setFocus();
    type(form->Text1, name);
    QTest::keyClick(form->Text1, Qt::Key_Return);
}

void MainWindowFixture::logInRegistered(const QString& name, bool english)
{
    logIn(name, english);
    // The answer must be queued before the window closes, since the question comes during the
    // close; the second login then finds the profile saved.
    platform.answers.enqueue(Platform::AnswerYes); // register
    closeWindow();
    restart();
    logIn(name, english);
    // Set after the restart, because the new window has its own state.
    form->st.bannerDue = std::numeric_limits<int>::max();
}

QString MainWindowFixture::writeText(const QString& name, const QByteArray& bytes, Where where)
{
    const QString path = texts.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("The text \"%1\" could not be written: %2")
                 .arg(path, file.errorString()),
             where);
    return path;
}

void MainWindowFixture::chooseText(const QString& name, Where where)
{
    if (form->chooser.folder() != texts.path())
        form->chooser.setFolder(texts.path());
    if (form->File1->isHidden())
        click(form->Frame3); // the user opens the file panel first
    const auto items = form->File1->findItems(name, Qt::MatchExactly);
    if (items.isEmpty()) {
        fail(QStringLiteral("\"%1\" is not in the file list of %2").arg(name, texts.path()), where);
        return;
    }
    form->File1->scrollToItem(items.first());
    // The row's rectangle is in viewport coordinates and moves with scrolling, so it is taken
    // after the scroll and the click goes to the viewport.
    const QRect r = form->File1->visualItemRect(items.first());
    QTest::mouseClick(form->File1->viewport(), Qt::LeftButton, {}, r.center());
}

void MainWindowFixture::startReading(const QString& name, const QByteArray& bytes, Where where)
{
    // The place is handed on, or a failure would be reported at this line and not at the test's.
    writeText(name, bytes, where);
    chooseText(name, where);
    click(form->Label9);
}

void MainWindowFixture::click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void MainWindowFixture::clickItem(QListWidget* list, int row)
{
    // Rows count from 0, and the row must exist.
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void MainWindowFixture::type(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        // The letter travels as the event's text with no key code, so "Аня" becomes three presses
        // and releases without any keyboard layout.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void MainWindowFixture::tick(int times)
{
    for (int i = 0; i < times; ++i)
        form->reading.Timer1Timer();
}

MainWindowFixture::Reading MainWindowFixture::readToTheEnd()
{
    Reading r;
    r.length = form->session.length();
    click(form->Label9);
    // The limit of 1000 ticks keeps a reading that never ends from hanging the test; it then
    // returns what it has without failing. Each tick adds one field and one percentage, so the
    // lists stay equal in length.
    for (int i = 0; i < 1000 && !form->session.ended(); ++i) {
        tick();
        r.fields << form->Text1->text();
        r.percents << form->session.percentRead();
    }
    return r;
}

void MainWindowFixture::closeWindow()
{
    form->close();
}

QString MainWindowFixture::dataDir() const
{
    return form->st.dataDir();
}

QString MainWindowFixture::profilePath(const QString& name) const
{
    // Nothing is put between folder and name, so the folder must end with a separator.
    return dataDir() + name + ".dat";
}

QByteArray MainWindowFixture::profile(const QString& name) const
{
    QFile file(profilePath(name));
    // Empty also for an empty file; hasProfile() tells the two apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool MainWindowFixture::hasProfile(const QString& name) const
{
    return QFile::exists(profilePath(name));
}

void MainWindowFixture::putProfile(const QString& name, const QByteArray& bytes, Where where)
{
    QFile file(profilePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("The profile \"%1\" could not be written: %2")
                 .arg(file.fileName(), file.errorString()),
             where);
}
