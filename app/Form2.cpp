// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Form2.h"

#include "app/HelpText.h"
#include "core/Texts.h"
#include "platform/Platform.h"
#include "ui/DesignFont.h"
#include "ui/Layout.h"
#include "widgets/AccessibleParts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {
// Builds the help window around two read-only boxes, one per language, filled and hidden at
// construction. FormLoad then lays out, styles and centres the window, and closing it emits
// unloaded.
QPlainTextEdit* helpBox(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setPlainText(text);
    box->setAccessibleName(Texts::helpCaption.translated());
    AccessibleParts::nameAfter(box);
    box->setReadOnly(true);
    // Read-only, but the reader can still move through the text and copy from it.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setLineWrapMode(QPlainTextEdit::NoWrap); // the text brings its own line breaks
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = box->palette();
    // Both colours are set together, so a dark desktop theme cannot leave light text on white.
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
    QFont font(QString::fromLatin1(DesignFont::face));
    font.setPointSizeF(DesignFont::secondarySize);
    box->setFont(font);
    // An explicitly hidden child stays hidden when its parent is shown.
    box->setVisible(false);
    return box;
}
} // namespace

Form2::Form2(QWidget& ownerRef, Platform& platformRef, Peers peerRefs)
    : SecondaryWindow(ownerRef, platformRef, "Form2", Texts::helpCaption.translated()),
      peers(peerRefs)
{
    // The language codes are fixed here, while each box's accessible name follows the translator
    // installed at construction.
    Text1 = helpBox(this, "Text1", HelpText::inLanguage(QStringLiteral("ru")));
    Text2 = helpBox(this, "Text2", HelpText::inLanguage(QStringLiteral("en")));
}

// The boxes are children of the window, so Qt deletes them with it.
Form2::~Form2() = default;

void Form2::FormLoad()
{
    peers.layout.ResizeForm2();
    takeOwnersLook();
    // Centring comes last because it depends on the laid-out size.
    centre();
}

void Form2::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Directly connected slots run inside this handler, so one that disposes of the window needs
    // deleteLater.
    Q_EMIT unloaded();
}
