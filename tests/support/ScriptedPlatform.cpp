#include "ScriptedPlatform.h"

#include "TestMessages.h"

#include <QTest>

ScriptedPlatform::ScriptedPlatform()
{
    TestMessages::install();
}

QString ScriptedPlatform::dataHome()
{
    return home.path();
}

Platform::Answer ScriptedPlatform::messageBox(const QString& text, int style, const QString& title)
{
    boxes.append({text, style, title});
    if (whileBoxOpen)
        whileBoxOpen();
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
    if (answers.isEmpty() || QTest::currentTestFunction() == nullptr || QTest::currentTestFailed())
        return;
    QStringList left;
    for (const Answer a : answers)
        left << (a == AnswerYes ? "Yes" : a == AnswerNo ? "No" : "OK");
    const QString message = QStringLiteral("%1 queued answer(s) never asked for: %2")
                                .arg(answers.size())
                                .arg(left.join(", "));
    QTest::qFail(message.toUtf8().constData(), file, line);
}

double ScriptedPlatform::nextRandom()
{
    return randoms.isEmpty() ? 0.5 : randoms.dequeue();
}

std::optional<QByteArray> ScriptedPlatform::httpGet(const QUrl& url, int timeoutMs, qint64 maxBytes)
{
    requests.append(url.toString());
    if (network)
        return network->get(url, timeoutMs, maxBytes);
    const auto page = web.find(url.toString());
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
