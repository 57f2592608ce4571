// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/DjvuBook.h"

#include "books/DjvuNames.h"
#include "books/DotLeader.h"
#include "books/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <libdjvu/ddjvuapi.h>
#include <libdjvu/miniexp.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

using BookText::Problem;
using BookText::Result;

namespace {

constexpr qint64 streamBlock = 1024 * 1024;

// The context and the document, released in that order whatever way the reading ends, so that
// no decoding job outlives it.
class Session {
public:
    explicit Session(const QString& path)
        : m_context(ddjvu_context_create("velorn")), m_folder(QFileInfo(path).absolutePath())
    {
    }
    ~Session()
    {
        if (m_document) {
            // The document's header is read by a thread of DjVuLibre's: released before that
            // thread is through (a reading given up while the file was handed over), the
            // document would go on being read behind the reading's back.
            if (!ddjvu_document_decoding_done(m_document)) {
                ddjvu_job_stop(ddjvu_document_job(m_document));
                while (!ddjvu_document_decoding_done(m_document))
                    handle(true);
            }
            ddjvu_document_release(m_document);
        }
        if (m_context) {
            handle(false);
            ddjvu_context_release(m_context);
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ddjvu_context_t* context() const { return m_context; }
    ddjvu_document_t* document() const { return m_document; }
    // DjVuLibre is handed the bytes through streams rather than the file's name: given a name
    // it maps the file and keeps the mapping in a cache of its own across documents, and a
    // file rewritten shorter under the same name then kills the program with SIGBUS.
    void create() { m_document = ddjvu_document_create(m_context, nullptr, FALSE); }
    enum class Fed { Whole, Cut, Cancelled };
    // Writes the file to a stream, asking between its blocks whether to give up.
    Fed feed(int stream, QFile& file, const std::function<bool()>& cancelled)
    {
        Fed fed = Fed::Whole;
        QByteArray block;
        qint64 left = file.size();
        while (left > 0) {
            if (cancelled && cancelled()) {
                fed = Fed::Cancelled;
                break;
            }
            block = file.read(std::min(left, streamBlock));
            if (block.isEmpty()) {
                fed = Fed::Cut;
                break;
            }
            ddjvu_stream_write(m_document, stream, block.constData(), ulong(block.size()));
            left -= block.size();
        }
        ddjvu_stream_close(m_document, stream, fed == Fed::Whole ? FALSE : TRUE);
        return fed;
    }
    // Handles what the decoding posted, waiting for a message first when asked to. An error
    // message is remembered: a page that cannot be read makes the book a damaged one.
    void handle(bool wait)
    {
        if (wait)
            ddjvu_message_wait(m_context);
        while (const ddjvu_message_t* message = ddjvu_message_peek(m_context)) {
            if (message->m_any.tag == DDJVU_ERROR)
                m_errors = true;
            else if (message->m_any.tag == DDJVU_NEWSTREAM && message->m_newstream.streamid > 0)
                feedSibling(message->m_newstream.streamid, message->m_newstream.name);
            ddjvu_message_pop(m_context);
        }
    }
    bool errors() const { return m_errors; }
    // Why a page file was not handed over, if one was not.
    Problem problem() const { return m_problem; }

private:
    // An indirect document's pages are files of their own beside its index, asked for by name;
    // a page file that is no regular file, or names paths, is not handed over.
    void feedSibling(int stream, const char* name)
    {
        const QByteArray fileName(name ? name : "");
        QFile file;
        Problem problem =
            DjvuNames::isPlain(fileName)
                ? RegularFile::open(file, QDir(m_folder).filePath(QString::fromUtf8(fileName)))
                : Problem::Damaged;
        if (problem == Problem::None && (file.size() > DjvuBook::maxFileBytes ||
                                         !DjvuNames::namesArePlain(file) || !file.seek(0)))
            problem = Problem::Damaged;
        if (problem != Problem::None) {
            // A page file missing or unreadable makes the book a damaged one.
            if (m_problem == Problem::None)
                m_problem = problem == Problem::NotAFile ? problem : Problem::Damaged;
            ddjvu_stream_close(m_document, stream, TRUE);
            return;
        }
        feed(stream, file, {});
    }

    ddjvu_context_t* m_context = nullptr;
    ddjvu_document_t* m_document = nullptr;
    QString m_folder;
    bool m_errors = false;
    Problem m_problem = Problem::None;
};

bool isSymbol(miniexp_t e, const char* name)
{
    return miniexp_symbolp(e) && std::strcmp(miniexp_to_name(e), name) == 0;
}

// Ends the line the text ends in, without its blanks at the end or a dot leader; a line that
// was nothing but a leader is gone.
void endLine(QString& text)
{
    const qsizetype start = text.lastIndexOf(u'\n') + 1;
    if (start < text.size()) {
        const QString line = text.sliced(start);
        text.truncate(start);
        text += DotLeader::without(line);
    }
    while (text.endsWith(u' '))
        text.chop(1);
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
}

// A string of the layer as the text's: the separators DjVu keeps between its zones (vertical
// tab, group and unit separators) end a line; other control characters are none of the text.
// Bytes that are no UTF-8 are Latin-1, as layers written before DjVu took UTF-8 are.
void append(QString& text, const char* bytes, size_t size)
{
    const QByteArrayView raw(bytes, qsizetype(size));
    const QString piece = raw.isValidUtf8() ? QString::fromUtf8(raw) : QString::fromLatin1(raw);
    if (!text.isEmpty() && !text.endsWith(u'\n') && !text.endsWith(u' '))
        text += u' ';
    for (const QChar c : piece) {
        if (c == u'\n' || c == u'\v' || c == QChar(0x1d) || c == QChar(0x1f))
            endLine(text);
        else if (c.isSpace())
            text += text.isEmpty() || text.endsWith(u' ') || text.endsWith(u'\n') ? u"" : u" ";
        else if (c.category() != QChar::Other_Control)
            text += c;
    }
}

// Walks a page's text, (page x0 y0 x1 y1 child...) whose children are strings or zones of the
// same form, with a stack of its own, so that no nesting a file gives can exhaust the call
// stack.
void pageText(miniexp_t page, QString& text)
{
    std::vector<miniexp_t> rests; // the children of each open zone still to be walked
    const auto open = [&rests](miniexp_t zone) {
        miniexp_t rest = miniexp_cdr(zone);
        for (int i = 0; i < 4 && miniexp_consp(rest); ++i)
            rest = miniexp_cdr(rest);
        rests.push_back(rest);
    };
    open(page);
    while (!rests.empty()) {
        miniexp_t& rest = rests.back();
        if (!miniexp_consp(rest)) {
            // Every zone, from a line up to the page, ends its line.
            rests.pop_back();
            endLine(text);
            continue;
        }
        const miniexp_t child = miniexp_car(rest);
        rest = miniexp_cdr(rest);
        if (miniexp_stringp(child)) {
            const char* s = nullptr;
            const size_t size = miniexp_to_lstr(child, &s);
            append(text, s, size);
        } else if (miniexp_consp(child) && miniexp_symbolp(miniexp_car(child))) {
            open(child);
        }
        if (text.size() > BookText::maxTextChars)
            return;
    }
}

// The files of the document that DjVuLibre has read the directory of: a name holding a path is
// refused before DjVuLibre makes a URL of it, and an indirect document's page files must be
// regular files beside its index. Adds their bytes to `bytes`.
Problem checkFiles(Session& session, const QString& folder, qint64& bytes)
{
    ddjvu_document_t* doc = session.document();
    const bool indirect = ddjvu_document_get_type(doc) == DDJVU_DOCTYPE_INDIRECT;
    const int files = ddjvu_document_get_filenum(doc);
    for (int i = 0; i < files; ++i) {
        ddjvu_fileinfo_t info;
        ddjvu_status_t status;
        while ((status = ddjvu_document_get_fileinfo(doc, i, &info)) < DDJVU_JOB_OK)
            session.handle(true);
        if (status >= DDJVU_JOB_FAILED || !info.id || !DjvuNames::isPlain(info.id))
            return Problem::Damaged;
        if (!indirect)
            continue;
        const QString file = QDir(folder).filePath(QString::fromUtf8(info.id));
        switch (RegularFile::problemOf(file)) {
        case Problem::None: bytes += QFileInfo(file).size(); break;
        case Problem::NotAFile: return Problem::NotAFile;
        default: return Problem::Damaged; // a page missing
        }
    }
    return Problem::None;
}

// The page (from 0) an outline entry's link names: "#12" by its number, "#name" by the id,
// name or title of its page file (`names`, made at the first name asked); -1 for none of the
// book's.
int pageOf(Session& session, const char* url, int pages,
           std::optional<QHash<QByteArray, int>>& names)
{
    if (!url || url[0] != '#')
        return -1;
    const QByteArray target(url + 1);
    bool number = false;
    const int n = target.toInt(&number);
    if (number)
        return n >= 1 && n <= pages ? n - 1 : -1;
    if (!names) {
        names.emplace();
        ddjvu_document_t* doc = session.document();
        for (int i = ddjvu_document_get_filenum(doc) - 1; i >= 0; --i) {
            ddjvu_fileinfo_t info;
            if (ddjvu_document_get_fileinfo(doc, i, &info) != DDJVU_JOB_OK || info.type != 'P')
                continue;
            for (const char* name : {info.title, info.name, info.id})
                if (name)
                    names->insert(name, info.pageno);
        }
    }
    return names->value(target, -1);
}

// The outline, (bookmarks (title url child...)...), walked with a stack of its own as the text
// is; each entry with its page.
QList<std::pair<BookText::ContentsEntry, int>> outlineOf(Session& session, int pages)
{
    QList<std::pair<BookText::ContentsEntry, int>> out;
    ddjvu_document_t* doc = session.document();
    miniexp_t outline;
    while ((outline = ddjvu_document_get_outline(doc)) == miniexp_dummy)
        session.handle(true);
    session.handle(false);
    if (!miniexp_consp(outline) || !isSymbol(miniexp_car(outline), "bookmarks")) {
        ddjvu_miniexp_release(doc, outline);
        return out;
    }
    std::optional<QHash<QByteArray, int>> names;
    std::vector<miniexp_t> rests{miniexp_cdr(outline)};
    while (!rests.empty() && out.size() < BookText::maxContentsEntries) {
        miniexp_t& rest = rests.back();
        if (!miniexp_consp(rest)) {
            rests.pop_back();
            continue;
        }
        const miniexp_t entry = miniexp_car(rest);
        rest = miniexp_cdr(rest);
        if (!miniexp_consp(entry) || !miniexp_stringp(miniexp_car(entry)) ||
            !miniexp_consp(miniexp_cdr(entry)))
            continue;
        const miniexp_t link = miniexp_cadr(entry);
        const char* title = nullptr;
        const size_t size = miniexp_to_lstr(miniexp_car(entry), &title);
        const int page =
            miniexp_stringp(link) ? pageOf(session, miniexp_to_str(link), pages, names) : -1;
        if (page >= 0) {
            QString shown;
            append(shown, title, std::min<size_t>(size, 4 * BookText::maxTitleChars));
            out.append({{int(rests.size()) - 1, shown, 0}, page});
        }
        if (rests.size() < size_t(BookText::maxDepth))
            rests.push_back(miniexp_cddr(entry));
    }
    ddjvu_miniexp_release(doc, outline);
    return out;
}

} // namespace

Problem DjvuBook::readPages(const QString& path, const BookText::Hooks& hooks, const Sinks& sinks)
{
    const auto cancelled = [&hooks] { return hooks.cancelled && hooks.cancelled(); };
    QFile file;
    if (const Problem opened = RegularFile::open(file, path, maxFileBytes); opened != Problem::None)
        return opened;
    if (!DjvuNames::namesArePlain(file) || !file.seek(0))
        return Problem::Damaged;
    Session session(path);
    if (!session.context())
        return Problem::CannotOpen;
    session.create();
    ddjvu_document_t* doc = session.document();
    if (!doc)
        return Problem::Damaged;
    switch (session.feed(0, file, hooks.cancelled)) {
    case Session::Fed::Whole: break;
    case Session::Fed::Cut: return Problem::CannotOpen;
    case Session::Fed::Cancelled: return Problem::Cancelled;
    }
    qint64 bytes = file.size();
    file.close();
    while (!ddjvu_document_decoding_done(doc))
        session.handle(true);
    session.handle(false);
    if (ddjvu_document_decoding_error(doc))
        return Problem::Damaged;
    const int pages = ddjvu_document_get_pagenum(doc);
    if (pages <= 0)
        return Problem::Damaged;
    if (const Problem files = checkFiles(session, QFileInfo(path).absolutePath(), bytes);
        files != Problem::None)
        return files;
    if (sinks.bookBytes)
        sinks.bookBytes(bytes);

    bool anyLayer = false;
    bool anyText = false;
    QList<qint64> pageStarts;
    qint64 chars = 0;
    for (int page = 0; page < pages; ++page) {
        pageStarts.append(chars);
        if (cancelled())
            return Problem::Cancelled;
        // A page cut off gives no text and no error; its information tells it is missing.
        ddjvu_pageinfo_t info;
        ddjvu_status_t status;
        while ((status = ddjvu_document_get_pageinfo(doc, page, &info)) < DDJVU_JOB_OK)
            session.handle(true);
        session.handle(false);
        if (session.problem() != Problem::None)
            return session.problem();
        if (status >= DDJVU_JOB_FAILED)
            return Problem::Damaged;
        miniexp_t layer;
        // Lines are as fine as the text needs: their words come joined by their spaces.
        while ((layer = ddjvu_document_get_pagetext(doc, page, "line")) == miniexp_dummy)
            session.handle(true);
        session.handle(false);
        if (isSymbol(layer, "failed") || isSymbol(layer, "stopped")) {
            ddjvu_miniexp_release(doc, layer);
            return Problem::Damaged;
        }
        QString text;
        if (miniexp_consp(layer)) {
            anyLayer = true;
            pageText(layer, text);
        }
        ddjvu_miniexp_release(doc, layer);
        if (text.size() > BookText::maxTextChars)
            return Problem::TooLarge;
        endLine(text);
        anyText = anyText || !text.trimmed().isEmpty();
        if (!text.isEmpty() && sinks.page && !sinks.page(text))
            return Problem::TooLarge;
        chars += text.size();
        if (hooks.progress)
            hooks.progress(page + 1, pages);
    }
    if (session.errors())
        return session.problem() != Problem::None ? session.problem() : Problem::Damaged;
    if (cancelled())
        return Problem::Cancelled;
    if (!anyLayer)
        return Problem::OnlyPagePictures;
    if (!anyText)
        return Problem::NoText;
    if (sinks.contents) {
        BookText::Contents contents;
        for (auto& [entry, page] : outlineOf(session, pages)) {
            entry.offset = pageStarts[page];
            contents.append(std::move(entry));
        }
        if (!contents.isEmpty())
            sinks.contents(contents);
    }
    return Problem::None;
}

Result DjvuBook::read(const QString& path, const BookText::Hooks& hooks)
{
    Result book;
    Sinks sinks;
    sinks.page = [&book](const QString& text) {
        book.text += text;
        return book.text.size() <= BookText::maxTextChars;
    };
    sinks.contents = [&book](const BookText::Contents& contents) { book.contents = contents; };
    const Problem problem = readPages(path, hooks, sinks);
    if (problem != Problem::None)
        return failed(problem);
    book.text.squeeze();
    return book;
}
