// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstring>
#include <vector>

// A page's long runs of plain text, taken out before Gumbo reads it: Gumbo handles text a
// character at a time and builds a copy of it, so a book's prose takes most of its time and
// memory. Each run is a mark and its number in the copy the parser reads, and the run itself
// where its text node is read. A run holds no character that means anything to HTML's
// tokenizer in any of its states ('<', '>', '&', quotes, '=', '-', '!', '?', '/', ']', '`',
// NUL, CR) nor one that Gumbo replaces (controls, C1 controls, noncharacters), starts and ends
// in no blank, and never in the word after a '<', '/' or '&' (a
// tag's or a reference's name), so the parser's tokens and tree are the same as without it
// wherever the run lands. One that lands where text is not read (an attribute, a comment) is
// found by the caller, which then reads the page as it is. Where tags and comments are is
// only guessed here, to leave them and scripts alone; nothing depends on the guess.
class HtmlTextRuns {
public:
    // Empty when the page holds the mark itself, or no run long enough to be worth it.
    explicit HtmlTextRuns(QByteArrayView utf8);
    bool isEmpty() const { return m_runs.empty(); }
    qsizetype count() const { return qsizetype(m_runs.size()); }
    // The page with the runs replaced by their marks.
    QByteArrayView parsed() const { return m_parsed; }

    // The number of each mark in a text node in turn (for checking that every one is there).
    template <typename F> static void eachMark(QByteArrayView text, F&& mark)
    {
        pieces(
            text, [](QByteArrayView) {}, mark);
    }
    // The text of a node, each mark given as its run.
    template <typename F> void expand(QByteArrayView text, F&& out) const
    {
        pieces(text, out, [&](qsizetype n) {
            if (n >= 0 && n < count()) {
                const Run& r = m_runs[size_t(n)];
                out(m_source.sliced(r.at, r.size));
            }
        });
    }

private:
    struct Run {
        qsizetype at;
        qsizetype size;
    };
    // Calls `text` with what stands between the marks and `mark` with each mark's number, -1
    // for one that is not whole.
    template <typename T, typename M> static void pieces(QByteArrayView node, T&& text, M&& mark)
    {
        qsizetype from = 0;
        for (qsizetype at; (at = find(node, markStart, from)) >= 0;) {
            qsizetype end = at + markStart.size();
            qsizetype n = 0;
            while (end < node.size() && node[end] >= '0' && node[end] <= '9' && n < (1 << 30))
                n = n * 10 + (node[end++] - '0');
            if (node.sliced(end).startsWith(markEnd))
                end += markEnd.size();
            else
                n = -1;
            if (at > from)
                text(node.sliced(from, at - from));
            mark(n);
            from = end;
        }
        if (from < node.size())
            text(node.sliced(from));
    }

    // Where `mark` stands in `bytes` from `from` on, -1 when nowhere: by its first byte, which
    // stands in the text of no book.
    static qsizetype find(QByteArrayView bytes, QByteArrayView mark, qsizetype from)
    {
        const char* const begin = bytes.data();
        const char* const end = begin + bytes.size();
        for (const char* p = begin + from; p < end; ++p) {
            p = static_cast<const char*>(std::memchr(p, mark[0], size_t(end - p)));
            if (!p)
                return -1;
            if (QByteArrayView(p, end - p).startsWith(mark))
                return p - begin;
        }
        return -1;
    }

    // U+E000 and U+E001, of the private use area, around the number: no book's text.
    static constexpr QByteArrayView markStart{"\xEE\x80\x80"};
    static constexpr QByteArrayView markEnd{"\xEE\x80\x81"};

    QByteArrayView m_source;
    QByteArray m_parsed;
    std::vector<Run> m_runs;
};
