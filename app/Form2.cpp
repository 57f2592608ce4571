#include "app/Form2.h"

#include "app/Form1.h"
#include "app/HelpText.h"
#include "app/Texts.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>

namespace {
QPlainTextEdit* helpBox(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setPlainText(text);
    box->setReadOnly(true);
    // Read-only, but the reader can still move through the text and copy from it.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setLineWrapMode(QPlainTextEdit::NoWrap); // the text brings its own line breaks
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette p = box->palette();
    p.setColor(QPalette::Text, Qt::black);
    box->setPalette(p);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    box->setFont(font);
    box->setVisible(false);
    return box;
}
} // namespace

Form2::Form2(Form1& owner) : QWidget(nullptr), f(owner)
{
    // Not a child of the main window, which is disabled while this one is open.
    setObjectName("Form2");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::helpCaption.in(false));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    Text1 = helpBox(this, "Text1", HelpText::russian());
    Text2 = helpBox(this, "Text2", HelpText::english());
}

Form2::~Form2() = default;

void Form2::FormLoad()
{
    f.layout.ResizeForm2();
    setCursor(f.cursor());
    setWindowIcon(f.windowIcon());
    centre();
}

void Form2::centre()
{
    const QSize screen = f.platform.screenPixels();
    const QSize outer = frameGeometry().size();
    const QPoint place((screen.width() - outer.width()) / 2,
                       (screen.height() - outer.height()) / 2);
    if (frameGeometry().topLeft() != place)
        move(place);
}

void Form2::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the window, as it does any dialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Form2::closeEvent(QCloseEvent* e)
{
    f.windows.UnloadForms();
    e->accept();
    Q_EMIT unloaded();
}

void Form2::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // The window cannot be moved: a window manager that lets it go puts it back.
    if (e->spontaneous() && isVisible())
        QTimer::singleShot(0, this, [this] { centre(); });
}
