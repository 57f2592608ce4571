#include "online/Form4.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "app/Texts.h"
#include "online/UpdateRules.h"
#include "platform/Platform.h"
#include "ui/ClickLabel.h"
#include "ui/DesignFont.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QTimer>

namespace {
template <typename T> T* make(QWidget* parent, const char* name, const QString& caption)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    QFont font(QString::fromLatin1(DesignFont::face));
    font.setPointSizeF(DesignFont::secondarySize);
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

Form4::Form4(Form1& owner)
    : SecondaryWindow(owner, "Form4", Texts::menuUpdateCheck.in(false)), st(owner.st)
{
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
    takeOwnersLook();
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

void Form4::closeEvent(QCloseEvent* e)
{
    f.windows.UnloadForms();
    // Days without a time mean at exit, a time without days every day.
    UpdateRules::completeOnClose(st.updateChecks, st.l2c);
    e->accept();
    Q_EMIT unloaded();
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
