// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "ui/speech/HlasQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The real voice: Qt's speech-dispatcher plugin, and espeak-ng's Czech voice behind a
// speech-dispatcher of the test's own. Its configuration, socket and logs live in the
// test's folder and its sound goes to libao's null driver, so it needs neither a running
// system service nor a sound card.
class TestHlasQt : public QObject {
    Q_OBJECT

    QTemporaryDir m_slozka;
    QProcess m_dispecer;

    QString cesta(const QString& jmeno) const { return m_slozka.filePath(jmeno); }
    static void zapis(const QString& cesta, const QByteArray& obsah)
    {
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(obsah);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_slozka.isValid());
        for (const char* slozka : {"conf/modules", "log", "home", "run"})
            QVERIFY(QDir(m_slozka.path()).mkpath(QString::fromLatin1(slozka)));
        zapis(cesta(QStringLiteral("conf/speechd.conf")),
              "AudioOutputMethod \"libao\"\nDefaultModule espeak-ng\nDefaultLanguage \"cs\"\n"
              "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n");
        zapis(cesta(QStringLiteral("conf/modules/espeak-ng.conf")), "");
        zapis(cesta(QStringLiteral("home/.libao")), "default_driver=null\n");
        // espeak-ng's data with the Czech voice alone: the client lists every voice the
        // engine has, a thousand variants, which a sanitizer build takes minutes over.
        const QString data = QStringLiteral("/usr/lib/x86_64-linux-gnu/espeak-ng-data");
        QVERIFY(QDir(m_slozka.path()).mkpath(QStringLiteral("espeak/lang/zlw")));
        QVERIFY(QDir(m_slozka.path()).mkpath(QStringLiteral("espeak/voices")));
        for (const char* soubor : {"phondata", "phonindex", "phontab", "intonations", "cs_dict",
                                   "lang/zlw/cs"})
            QVERIFY(QFile::link(data + u'/' + QLatin1String(soubor),
                                cesta(QStringLiteral("espeak/") + QLatin1String(soubor))));

        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("HOME"), cesta(QStringLiteral("home")));
        prostredi.insert(QStringLiteral("XDG_RUNTIME_DIR"), cesta(QStringLiteral("run")));
        prostredi.insert(QStringLiteral("ESPEAK_DATA_PATH"), cesta(QStringLiteral("espeak")));
        m_dispecer.setProcessEnvironment(prostredi);
        m_dispecer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_dispecer.setStandardOutputFile(QProcess::nullDevice());
        const QString socket = cesta(QStringLiteral("speechd.sock"));
        m_dispecer.start(QStringLiteral("speech-dispatcher"),
                         {QStringLiteral("--run-single"), QStringLiteral("--timeout"),
                          QStringLiteral("0"), QStringLiteral("--log-level"), QStringLiteral("1"),
                          QStringLiteral("--config-dir"), cesta(QStringLiteral("conf")),
                          QStringLiteral("--log-dir"), cesta(QStringLiteral("log")),
                          QStringLiteral("--pid-file"), cesta(QStringLiteral("run/pid")),
                          QStringLiteral("--socket-path"), socket});
        QVERIFY2(m_dispecer.waitForStarted(), "speech-dispatcher is not installed");
        // It loads espeak-ng and lists its voices before it listens: seconds on a busy
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), cekani::NejdeleMs);
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(socket));
    }

    void cleanupTestCase()
    {
        m_dispecer.terminate();
        if (!m_dispecer.waitForFinished(10000))
            m_dispecer.kill();
    }

    void mluvi()
    {
        HlasQt hlas;
        QVERIFY(hlas.dostupny());
        hlas.rekni(QStringLiteral("chyba, má být velké Č, pravý malíček a Shift levým malíčkem"));
        QTRY_VERIFY_WITH_TIMEOUT(hlas.mluvi(), cekani::NejdeleMs);
        hlas.zastav();
        QTRY_VERIFY_WITH_TIMEOUT(!hlas.mluvi(), cekani::NejdeleMs);
    }
};

QTEST_MAIN(TestHlasQt)
#include "tst_hlasqt.moc"
