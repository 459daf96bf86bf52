// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QPushButton;

// Keys the learner is still typing when a result dialog opens must press nothing, while
// Enter presses OK at once. The trap sits on the OK button, which holds the focus from
// the start, so a screen reader lands on OK (and the verdict it describes), not on a
// hidden box. Until the learner moves on with Tab, every other key is swallowed and kept
// nowhere; Escape still reaches the dialog.
class PastNaKlavesy : public QObject {
    Q_OBJECT

public:
    explicit PastNaKlavesy(QPushButton& ok);

    bool jeNastrazena() const { return m_nastrazena; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    bool m_nastrazena = true;
};
