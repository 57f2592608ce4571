#include "ui/HoverFeedback.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/ProgramImages.h"
#include "widgets/ReadingField.h"

#include <QEvent>
#include <QListWidget>
#include <QMenuBar>

HoverFeedback::HoverFeedback(Form1& form) : f(form), st(form.st) {}

std::array<HoverFeedback::HoverLabel, 12> HoverFeedback::labels() const
{
    return {{{f.Label7, &AppState::label7Underlined},
             {f.Label9, &AppState::label9Underlined},
             {f.Label14, &AppState::label14Underlined},
             {f.Label6, &AppState::label6Underlined},
             {f.Label2, &AppState::label2Underlined},
             {f.Label3, &AppState::label3Underlined},
             {f.Label8, &AppState::label8Underlined},
             {f.Label11, &AppState::label11Underlined},
             {f.Label20, &AppState::label20Underlined},
             {f.Label10, &AppState::label10Underlined},
             {f.Label12, &AppState::label12Underlined},
             {f.Label13, &AppState::label13Underlined}}};
}

void HoverFeedback::setUp()
{
    const QCursor own = ProgramImages::pointer();
    f.setCursor(own);
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.Drive1, f.Dir1, f.File1, f.List1, f.List2, f.Label3,
                                         f.Label8, f.Label16, f.Label17, f.Label18, f.Text1}) {
        w->setCursor(own);
        // A scrolled control shows the pointer of its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            area->viewport()->setCursor(own);
    }
    // The rest keep the desktop's pointer rather than take the window's.
    f.menuBar()->setCursor(Qt::ArrowCursor);
    for (Panel* p : f.frames())
        p->setCursor(Qt::ArrowCursor);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label12, f.Label13, f.Label7, f.Label9})
        w->setCursor(Qt::ArrowCursor);

    for (QListWidget* list : std::initializer_list<QListWidget*>{f.File1, f.List1, f.List2}) {
        list->viewport()->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
    }
}

bool HoverFeedback::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        ClearingMouseMove();
    return QObject::eventFilter(watched, e);
}

void HoverFeedback::setUnderline(ClickLabel* label, bool on)
{
    QFont font = label->font();
    if (font.underline() == on)
        return;
    font.setUnderline(on);
    label->setFont(font);
}

void HoverFeedback::LabelUnderlineFalse()
{
    for (const HoverLabel& h : labels()) {
        setUnderline(h.label, false);
        st.*h.underlined = false;
    }
}

void HoverFeedback::LabelMouseMove(ClickLabel* label)
{
    // In the total view the amount read is no command.
    if ((label == f.Label3 || label == f.Label8) && st.timeViewCount % 2 != 0)
        return;
    for (const HoverLabel& h : labels()) {
        if (h.label != label)
            continue;
        if (st.*h.underlined)
            return; // moving within the label does not redraw it
        LabelUnderlineFalse();
        setUnderline(label, true);
        st.*h.underlined = true;
        return;
    }
}

void HoverFeedback::ClearingMouseMove()
{
    LabelUnderlineFalse();
}
