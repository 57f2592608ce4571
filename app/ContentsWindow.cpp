// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ContentsWindow.h"

#include "core/Texts.h"
#include "platform/Platform.h"
#include "reading/ContentsProgress.h"
#include "ui/DesignFont.h"
#include "widgets/EnterKey.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Shows the contents of a text as a tree, with the share read and the minutes left, and lets the
// reader pick an entry to go on from. The constructor only builds the controls; FormLoad() has to
// follow, as it fills the tree, finds the entry being read and sets the captions through
// retranslate(). Each item keeps its index in m_contents under entryRole, which entryOf() reads
// back. ReadFromClick() turns the current item into an offset, emits it once and closes the
// window, and closeEvent() then reports the end.
constexpr int entryRole = Qt::UserRole;

} // namespace

// The contents and the reading place are kept as constant members, so the figures are those of the
// moment the window was made and do not follow later reading.
ContentsWindow::ContentsWindow(QWidget& ownerRef, Platform& platformRef,
                               BookText::Contents contents, Reading reading)
    : SecondaryWindow(ownerRef, platformRef, "FormContents", Texts::menuContents.translated()),
      m_contents(std::move(contents)), m_reading(reading)
{
    QFont font(QString::fromLatin1(DesignFont::face));
    font.setPointSizeF(DesignFont::secondarySize);
    setFont(font);
    followDarkDesktop();
    Tree1 = new QTreeWidget(this);
    Tree1->setObjectName("Tree1");
    Tree1->setColumnCount(3);
    Tree1->setUniformRowHeights(true);
    Tree1->setAllColumnsShowFocus(true);
    Tree1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without this the last column would take spare width too, which is meant for the titles
    // alone.
    Tree1->header()->setStretchLastSection(false);
    Tree1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    Tree1->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    Tree1->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    connect(Tree1, &QTreeWidget::itemActivated, this, [this] { ReadFromClick(); });
    // Depending on the desktop's style a double click may also activate the item, so both signals
    // can come for one choice; m_chosen lets only the first through.
    connect(Tree1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // ReadFromClick() takes the tree's current item, not an argument, so the item clicked has
        // to be current first.
        Tree1->setCurrentItem(item);
        ReadFromClick();
    });
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Command1 = new QPushButton(this);
    Command1->setObjectName("Command1");
    connect(Command1, &QPushButton::clicked, this, [this] { ReadFromClick(); });
    Command2 = new QPushButton(this);
    Command2->setObjectName("Command2");
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1, 1);
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tree1, 1);
    layout->addLayout(bottom);
    setTabOrder(Tree1, Command1);
    setTabOrder(Command1, Command2);
}

// Rounded up, so a started minute counts whole: 1001 characters at 500 a minute are 2.002 and show
// as 3. With no speed set a dash stands for the number, which also avoids dividing by zero.
QString ContentsWindow::minutes(qint64 chars) const
{
    if (m_reading.charsPerMinute <= 0)
        return QStringLiteral("—");
    return QString::number(
        static_cast<qint64>(std::ceil(static_cast<double>(chars) / m_reading.charsPerMinute)));
}

void ContentsWindow::FormLoad()
{
    // Read by the same index as m_contents in the loop below.
    const QList<ContentsProgress::Entry> progress =
        ContentsProgress::entries(m_contents, m_reading.length, m_reading.place);
    // If no index in the loop equals this one, m_current stays null and nothing is marked.
    const int current = ContentsProgress::current(m_contents, m_reading.place);
    // Each entry under the last one of a level above it; a level skipped is no gap in the tree.
    QList<QTreeWidgetItem*> parents;
    // Together with parents this is one stack in two lists, so both must grow and shrink at the
    // same time. Its levels rise strictly from first to last.
    QList<int> levels;
    for (qsizetype i = 0; i < m_contents.size(); ++i) {
        const BookText::ContentsEntry& e = m_contents[i];
        // Drops what cannot be a parent of this entry. With levels 0, 2, 1 the second goes under
        // the first; at the third the 2 is dropped and the entry goes under the first as well.
        while (!levels.isEmpty() && levels.last() >= e.level) {
            levels.removeLast();
            parents.removeLast();
        }
        auto* item =
            parents.isEmpty() ? new QTreeWidgetItem(Tree1) : new QTreeWidgetItem(parents.last());
        item->setText(0, e.title);
        item->setToolTip(0, e.title);
        item->setData(0, entryRole, int(i));
        // Rounded down, so 99.9 % shows as 99 and 100 appears only when the entry is read to its
        // end.
        item->setText(1,
                      QString::number(static_cast<int>(std::floor(progress[i].read * 100))) + u'%');
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(2, minutes(progress[i].charsLeft));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        if (i == current)
            m_current = item;
        parents.append(item);
        levels.append(e.level);
    }
    Tree1->expandAll();
    // A list of one level needs no room for branches.
    Tree1->setRootIsDecorated(
        std::any_of(m_contents.cbegin(), m_contents.cend(),
                    [](const BookText::ContentsEntry& e) { return e.level > 0; }));
    if (m_current) {
        QFont bold = Tree1->font();
        bold.setBold(true);
        for (int c = 0; c < 3; ++c)
            m_current->setFont(c, bold);
    }
    // Before the first entry the top of the tree is chosen instead. With empty contents there is
    // no item at all, and ReadFromClick() then does nothing.
    QTreeWidgetItem* first = m_current ? m_current : Tree1->topLevelItem(0);
    if (first) {
        Tree1->setCurrentItem(first);
        Tree1->scrollToItem(first, QAbstractItemView::PositionAtCenter);
    }
    // Comes after the loop, since it adds the mark of the entry being read to m_current.
    retranslate();
    const QSize screen = platform.screenPixels();
    // Half the screen but at least 640 wide, and never wider than the screen: 1920 gives 960, 1024
    // gives 640, 600 gives 600.
    resize(std::min(screen.width(), std::max(screen.width() / 2, 640)), screen.height() * 2 / 3);
    takeOwnersLook();
    centre();
    Tree1->setFocus();
}

void ContentsWindow::retranslate()
{
    Tree1->setHeaderLabels({Texts::contentsTitleColumn.translated(),
                            Texts::readCaption.translated(),
                            Texts::contentsLeftColumn.translated()});
    Tree1->setAccessibleName(Texts::menuContents.translated());
    if (m_current) {
        const QString being = Texts::contentsBeingRead.translated();
        // Built from the item's title and not from its old tooltip, so a repeated call does not
        // add the words twice.
        m_current->setToolTip(0, m_current->text(0) + QStringLiteral(" (") + being + u')');
        m_current->setData(0, Qt::AccessibleDescriptionRole, being);
    }
    // A place past the end of the text counts as nothing left, not as negative time.
    const qint64 left = std::max<qint64>(m_reading.length - m_reading.place, 0);
    // The speed is rounded only for show; the minutes are worked out from the exact one.
    Label1->setText(Texts::contentsBookLeft.translated().arg(
        minutes(left), QString::number(std::llround(m_reading.charsPerMinute))));
    Label1->setAccessibleName(Label1->text());
    Command1->setText(Texts::contentsReadFrom.translated());
    Command1->setAccessibleName(Command1->text());
    Command2->setText(Texts::contentsClose.translated());
    Command2->setAccessibleName(Command2->text());
}

int ContentsWindow::entryOf(const QTreeWidgetItem* item) const
{
    // An index of -1 stands for no item and is turned away by ReadFromClick().
    return item ? item->data(0, entryRole).toInt() : -1;
}

void ContentsWindow::ReadFromClick()
{
    const int entry = entryOf(Tree1->currentItem());
    // The tree's activation and the key it passes on are one choice.
    if (m_chosen || entry < 0 || entry >= m_contents.size())
        return;
    // Set before the signal goes out, so that a second call made while it is handled returns
    // early. It is never reset: one window gives one choice.
    m_chosen = true;
    // Emitted before close(), so the receiver learns of the place before unloaded() arrives.
    Q_EMIT chosen(m_contents[entry].offset);
    close();
}

void ContentsWindow::keyPressEvent(QKeyEvent* e)
{
    // Enter reads from the entry chosen wherever the focus is but on the close command.
    if (isEnter(e)) {
        // With the focus on the close command Enter leaves without choosing, so chosen() is not
        // emitted.
        if (Command2->hasFocus())
            close();
        else
            ReadFromClick();
        return;
    }
    SecondaryWindow::keyPressEvent(e);
}

void ContentsWindow::closeEvent(QCloseEvent* e)
{
    e->accept();
    // Sent whether or not an entry was chosen; only an earlier chosen() tells the two apart.
    Q_EMIT unloaded();
}
