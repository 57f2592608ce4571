// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The dots that lead a line of contents or of an index to its page numbers: no words a reader
// reads, in any format whose lines come from the pages (PDF, DjVu).
namespace DotLeader {

// The line without its dot leader (". . . . ." or ".....") and the page numbers after it;
// other lines as they are.
QString without(const QString& line);

} // namespace DotLeader
