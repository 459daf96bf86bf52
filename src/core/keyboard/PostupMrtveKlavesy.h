#pragma once

#include <QStringView>

// Whether the learner has pressed a dead key (´ ˇ °) that still waits for its letter.
//
// Where an input method composes (the usual case), the dead key's press never reaches
// the window: only its release does, and the composed letter comes as a commit. Where
// none composes, the press comes as a Qt::Key_Dead_* key. Some input methods show the
// waiting mark as preedit text instead. Every path is fed in here.
//
// A quick typist may release the dead key only after the letter: the composition then
// arrives first, and the release that follows belongs to it.
namespace klavesnice {

class PostupMrtveKlavesy {
public:
    // The dead-key mark of a Qt key (Qt::Key_Dead_Caron → ˇ), 0 for any other key.
    static char16_t mrtvaKlavesa(int klavesaQt);

    void stisk(int klavesaQt);
    void uvolneni(int klavesaQt);
    // The preedit text of an input-method event; a lone dead-key mark waits.
    void predpis(QStringView text);
    // A character typed or committed (a Windows-1250 byte, or anything else for one
    // the code page lacks); it ends any wait.
    void znak(int znak);

    // The mark that waits, or 0.
    char16_t cekajici() const { return m_cekajici; }

private:
    char16_t m_cekajici = 0;
    char16_t m_stisknuta = 0;         // its press came as a key: ignore its release
    char16_t m_uvolneniPoZnaku = 0;   // composed before its release came
};

} // namespace klavesnice
