#pragma once

#include "ui/EventPass.h"

class Form1;
struct AppState;
class QWidget;

// The six collapsible panels: their stepped animation, the snapshot of open panels taken
// around a reading, and hiding or showing every element at once.
class Panels {
public:
    explicit Panels(Form1& form);

    void ShowFrame1() { showFrame(0); }
    void ShowFrame2() { showFrame(1); }
    void ShowFrame3() { showFrame(2); }
    void ShowFrame4() { showFrame(3); }
    void ShowFrame5() { showFrame(4); }
    void ShowFrame6() { showFrame(5); }
    void HideFrame1() { hideFrame(0); }
    void HideFrame2() { hideFrame(1); }
    void HideFrame3() { hideFrame(2); }
    void HideFrame4() { hideFrame(3); }
    void HideFrame5() { hideFrame(4); }
    void HideFrame6() { hideFrame(5); }

    void ClickFrame1() { captionClick(0); }
    void ClickFrame2() { captionClick(1); }
    void ClickFrame3() { captionClick(2); }
    void ClickFrame4() { captionClick(3); }
    void ClickFrame5() { captionClick(4); }
    void ClickFrame6() { captionClick(5); }

    void ShownHiddenFrames();
    void HideFrames();
    void ShowFrames();
    void ShowReadElements();
    void HideReadElements();
    void ShowReadAlreadyElements();
    void HideReadAlreadyElements();
    void ShowInterface();
    void HideInterface();
    void File1Label14VisibleTrue();
    void HideAllElements();
    void ShowAllElements();
    void ElementClick();

    void showFrame(int k);
    void hideFrame(int k);
    void captionClick(int k);

private:
    void showControls(int k);
    void hideControls(int k);
    QWidget* snapshotControl(int k) const;
    void animate(int k, bool opening);

    Form1& f;
    AppState& st;
    EventPass m_pass;
};
