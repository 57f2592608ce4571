#include "ScriptedPlatform.h"

ScriptedPlatform::ScriptedPlatform() = default;

QString ScriptedPlatform::dataHome()
{
    return home.path();
}

Platform::Answer ScriptedPlatform::messageBox(const QString& text, int style, const QString& title)
{
    boxes.append({text, style, title});
    if (!answers.isEmpty())
        return answers.dequeue();
    return (style & 7) == YesNo ? AnswerYes : AnswerOk;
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
