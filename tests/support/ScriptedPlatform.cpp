// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScriptedPlatform.h"

#include "TestMessages.h"

#include <QFile>
#include <QTest>

// Plays the desktop for the program under test: dialogs and web requests are recorded in public
// lists, then answered from queues and settings the test filled beforehand. A question or picker
// that finds nothing fitting queued fails the test and still returns No or a cancel, so the
// program can go on. The reverse mistake, answers left over, is caught by checkAnswersUsed. Making
// the object installs the log filter and points the cache variable into the temporary home, so it
// must exist before the program looks up its cache.
ScriptedPlatform::ScriptedPlatform()
{
    TestMessages::install();
    // The user's cache (the texts of PDFs) is in the data home too, never the real one.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome()));
}

QString ScriptedPlatform::cacheHome() const
{
    return home.filePath(QStringLiteral("cache"));
}

QString ScriptedPlatform::dataHome()
{
    return home.path();
}

Platform::Answer ScriptedPlatform::messageBox(const QString& text, int style, const QString& title)
{
    // Recorded before the callback runs, so whileBoxOpen finds this box as the last one in the
    // list.
    boxes.append({text, style, title});
    if (whileBoxOpen)
        whileBoxOpen();
    // A box with only OK leaves the queue alone, so the queued answers line up with the Yes/No
    // questions.
    if (!asksYesNo(style))
        return AnswerOk;
    if (answers.isEmpty()) {
        const QString message =
            QStringLiteral("A question came that no answer was queued for: \"%1\" (%2)")
                .arg(text, title);
        QTest::qFail(message.toUtf8().constData(), __FILE__, __LINE__);
        return AnswerNo;
    }
    return answers.dequeue();
}

void ScriptedPlatform::checkAnswersUsed(const char* file, int line) const
{
    // Outside a test function there is nothing to fail, and after a failure leftovers are
    // expected, since the test stopped before asking for them.
    if ((answers.isEmpty() && picks.isEmpty() && savePaths.isEmpty()) ||
        QTest::currentTestFunction() == nullptr || QTest::currentTestFailed())
        return;
    QStringList left;
    for (const Answer a : answers)
        left << (a == AnswerYes ? "Yes" : a == AnswerNo ? "No" : "OK");
    for (const Pick& p : picks)
        left << (std::holds_alternative<qint32>(p.answer)    ? "a colour"
                 : std::holds_alternative<QString>(p.answer) ? "a face"
                                                             : "cancel");
    for (const std::optional<QString>& path : savePaths)
        left << (path ? QStringLiteral("save as ") + *path : QStringLiteral("cancel saving"));
    // The count covers all three queues: one Yes and one cancelled pick left give "2 queued
    // answer(s) never asked for: Yes, cancel".
    const QString message = QStringLiteral("%1 queued answer(s) never asked for: %2")
                                .arg(answers.size() + picks.size() + savePaths.size())
                                .arg(left.join(", "));
    QTest::qFail(message.toUtf8().constData(), file, line);
}

double ScriptedPlatform::nextRandom()
{
    return randoms.isEmpty() ? 0.5 : randoms.dequeue();
}

qint32 ScriptedPlatform::chooseColour(QWidget* owner, CustomColours& custom)
{
    pickerOwners.append(owner);
    offeredCustom.append(custom);
    // Only the head is looked at, so a face queued here by mistake stays for the font picker. A
    // cancel holds neither type and suits both pickers.
    if (picks.isEmpty() || std::holds_alternative<QString>(picks.head().answer)) {
        QTest::qFail("the colour picker opened without a colour or cancel queued", __FILE__,
                     __LINE__);
        return noColour;
    }
    // Taken off the queue before the callback, so a picker opened from whileOpen gets the next
    // pick and not this one again.
    const Pick pick = picks.dequeue();
    if (pick.whileOpen)
        pick.whileOpen();
    // What the user left in the dialog comes back even on cancel; the program keeps it only on OK.
    if (pick.custom)
        custom = *pick.custom;
    const auto* colour = std::get_if<qint32>(&pick.answer);
    return colour ? *colour : noColour;
}

std::optional<QString> ScriptedPlatform::chooseFont(QWidget* owner)
{
    pickerOwners.append(owner);
    ++fontPickers;
    if (picks.isEmpty() || std::holds_alternative<qint32>(picks.head().answer)) {
        QTest::qFail("the font picker opened without a face or cancel queued", __FILE__, __LINE__);
        return std::nullopt;
    }
    const Pick pick = picks.dequeue();
    if (const auto* face = std::get_if<QString>(&pick.answer))
        return *face;
    return std::nullopt;
}

namespace {
// Keeps an index, not a reference to its entry, because the list may move its entries as further
// dialogs are added. The platform must outlive it, since the destructor still writes there.
class ScriptedProgress : public Platform::Progress {
public:
    ScriptedProgress(ScriptedPlatform& platform, qsizetype index)
        : m_platform(platform), m_index(index)
    {
    }
    ~ScriptedProgress() override { m_platform.progresses[m_index].open = false; }
    void setValue(int value) override
    {
        m_platform.progresses[m_index].values.append(value);
        // The value is already stored here; a callback that sets progressCancel is seen at the
        // next cancelled().
        if (m_platform.whileProgressOpen)
            m_platform.whileProgressOpen();
    }
    bool cancelled() override { return m_platform.progressCancel; }

private:
    ScriptedPlatform& m_platform;
    qsizetype m_index;
};
} // namespace

std::unique_ptr<Platform::Progress> ScriptedPlatform::showProgress(QWidget* owner,
                                                                   const QString& text,
                                                                   const QString& cancelText,
                                                                   const QString& title)
{
    progresses.append({owner, text, cancelText, title, {}, true});
    return std::make_unique<ScriptedProgress>(*this, progresses.size() - 1);
}

std::optional<QByteArray> ScriptedPlatform::httpGet(const QUrl& url, int timeoutMs, qint64 maxBytes)
{
    // Noted before the outcome is known, so failed requests are listed too.
    requests.append(url.toString());
    if (network)
        return network->get(url, timeoutMs, maxBytes);
    const auto page = web.find(url.toString());
    // A body of exactly maxBytes passes; one byte more counts as a failed request.
    if (!online || page == web.end() || page->size() > maxBytes)
        return std::nullopt;
    return *page;
}

bool ScriptedPlatform::httpAnswers(const QUrl& url, int timeoutMs)
{
    requests.append(url.toString());
    if (network)
        return network->answers(url, timeoutMs);
    return online;
}

std::optional<QString> ScriptedPlatform::chooseSaveFile(QWidget* owner, const QString& title,
                                                        const QString& suggested,
                                                        const QString& filter)
{
    pickerOwners.append(owner);
    saveDialogs.append({title, suggested, filter});
    if (savePaths.isEmpty()) {
        QTest::qFail("a save-file dialog opened without a path or cancel queued", __FILE__,
                     __LINE__);
        return std::nullopt;
    }
    return savePaths.dequeue();
}
