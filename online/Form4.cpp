#include "online/Form4.h"

#include "app/Form1.h"
#include "app/Texts.h"
#include "online/UpdateRules.h"
#include "platform/Platform.h"
#include "ui/ClickLabel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTimer>

namespace {
const char* const designFace = "MS Sans Serif";

template <typename T> T* make(QWidget* parent, const char* name, const QString& caption)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    QFont font(QString::fromLatin1(designFace));
    font.setPointSizeF(9.75);
    w->setFont(font);
    if constexpr (std::is_same_v<T, ClickLabel>)
        w->setCaption(caption);
    else if constexpr (std::is_same_v<T, QGroupBox>)
        w->setTitle(caption);
    else
        w->setText(caption);
    return w;
}
} // namespace

Form4::Form4(Form1& owner) : QWidget(nullptr), f(owner), st(owner.st)
{
    // Not a child of the main window, which is disabled while this one is open.
    setObjectName("Form4");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Texts::menuUpdateCheck.in(false));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    setMouseTracking(true);

    Label2 = make<ClickLabel>(this, "Label2", Texts::checksAllowed.in(false));
    Frame1 = make<QGroupBox>(this, "Frame1", Texts::timeToCheck.in(false));
    Check1 = make<QCheckBox>(Frame1, "Check1", Texts::checkAtStart.in(false));
    Check2 = make<QCheckBox>(Frame1, "Check2", Texts::checkAtExit.in(false));
    Frame2 = make<QGroupBox>(this, "Frame2", Texts::dayToCheck.in(false));
    Check3 = make<QCheckBox>(Frame2, "Check3", Texts::weekdays[0].in(false));
    Check4 = make<QCheckBox>(Frame2, "Check4", Texts::weekdays[1].in(false));
    Check5 = make<QCheckBox>(Frame2, "Check5", Texts::weekdays[2].in(false));
    Check6 = make<QCheckBox>(Frame2, "Check6", Texts::weekdays[3].in(false));
    Check7 = make<QCheckBox>(Frame2, "Check7", Texts::weekdays[4].in(false));
    Check8 = make<QCheckBox>(Frame2, "Check8", Texts::weekdays[5].in(false));
    Check9 = make<QCheckBox>(Frame2, "Check9", Texts::weekdays[6].in(false));
    Label1 = make<ClickLabel>(this, "Label1", Texts::checkNow.in(false));

    const std::array<QCheckBox*, 9> all = boxes();
    for (int k = 0; k < int(all.size()); ++k)
        connect(all[k], &QCheckBox::clicked, this,
                [this, k](bool ticked) { st.updateChecks[k] = ticked; });
    connect(Label2, &ClickLabel::clicked, this, [this] { Label2Click(); });
    connect(Label1, &ClickLabel::clicked, this, [this] { f.updates.CheckNow(); });
    connect(Label1, &ClickLabel::mouseMoved, this,
            [this] { labelMouseMove(Label1, label1Underlined); });
    connect(Label2, &ClickLabel::mouseMoved, this,
            [this] { labelMouseMove(Label2, label2Underlined); });
    // The frames and boxes only clear the underline.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame1, Frame2, Check1, Check2, Check3, Check4, Check5,
                                         Check6, Check7, Check8, Check9}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

Form4::~Form4() = default;

std::array<QCheckBox*, 9> Form4::boxes() const
{
    return {Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8, Check9};
}

void Form4::FormLoad()
{
    f.layout.ResizeForm4();
    setCursor(f.cursor());
    setWindowIcon(f.windowIcon());
    LabelName();
    const std::array<QCheckBox*, 9> all = boxes();
    for (int k = 0; k < int(all.size()); ++k)
        if (st.updateChecks[k])
            all[k]->setChecked(true);
    centre();
}

void Form4::englishCaptions()
{
    LabelName();
    setWindowTitle(Texts::menuUpdateCheck.in(true));
    Label1->setCaption(Texts::checkNow.in(true));
    Frame1->setTitle(Texts::timeToCheck.in(true));
    Check1->setText(Texts::checkAtStart.in(true));
    Check2->setText(Texts::checkAtExit.in(true));
    Frame2->setTitle(Texts::dayToCheck.in(true));
    const std::array<QCheckBox*, 9> all = boxes();
    for (int d = 0; d < 7; ++d)
        all[UpdateRules::dayBox(d + 1)]->setText(Texts::weekdays[d].in(true));
}

void Form4::LabelName()
{
    const bool restricted = !UpdateRules::allowed(st.l2c);
    Frame1->setEnabled(!restricted);
    Frame2->setEnabled(!restricted);
    Label2->setCaption((restricted ? Texts::checksRestricted : Texts::checksAllowed).in(st.eng));
}

void Form4::Label2Click()
{
    st.l2c += 1;
    LabelName();
    // The caption's width changed; it stays centred.
    f.layout.ResizeForm4();
}

void Form4::LabelUnderlineFalse()
{
    for (auto [label, flag] :
         {std::pair{Label1, &label1Underlined}, std::pair{Label2, &label2Underlined}}) {
        QFont font = label->font();
        font.setUnderline(false);
        label->setFont(font);
        *flag = false;
    }
}

void Form4::labelMouseMove(ClickLabel* label, bool& underlined)
{
    if (underlined)
        return; // moving within the caption does not redraw it
    LabelUnderlineFalse();
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    underlined = true;
}

void Form4::centre()
{
    const QSize screen = f.platform.screenPixels();
    const QSize outer = frameGeometry().size();
    const QPoint place((screen.width() - outer.width()) / 2,
                       (screen.height() - outer.height()) / 2);
    if (frameGeometry().topLeft() != place)
        move(place);
}

void Form4::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the window, as it does any dialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Form4::closeEvent(QCloseEvent* e)
{
    f.windows.UnloadForms();
    // Days without a time mean at exit, a time without days every day.
    UpdateRules::completeOnClose(st.updateChecks, st.l2c);
    e->accept();
    Q_EMIT unloaded();
}

void Form4::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // The window cannot be moved: a window manager that lets it go puts it back.
    if (e->spontaneous() && isVisible())
        QTimer::singleShot(0, this, [this] { centre(); });
}

void Form4::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    LabelUnderlineFalse();
}

bool Form4::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        LabelUnderlineFalse();
    return QWidget::eventFilter(watched, e);
}
