// Pictures from a server that misbehaves, as the guest sees them on the Xvfb screen.
#include "logoserver.h"
#include "orderscreenprocess.h"
#include "screengrab.h"
#include "terminalclient.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace ScreenGrab;

namespace {

const QRect receiptPanel(844, 8, 428, 656);
const QColor logoColour(0xFF, 0x80, 0x00);

bool showsLogo(const QImage &grab) {
    return countNear(grab, receiptPanel, logoColour, 8) > 1000;
}

} // namespace

class TestE2ePictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_server.listen());
        QVERIFY(m_program.start());
        QVERIFY2(m_program.waitForTerminalPort(), m_program.standardError().constData());
    }
    void cleanupTestCase() { m_program.stop(); }

    // The first download of the logo stalls: it times out, and the logo is fetched again by
    // itself, without a new message.
    void logoOfAStalledDownloadAppears() {
        m_server.stallRequests(1);
        TerminalClient terminal;
        QVERIFY(terminal.open());
        terminal.sendBinary(
            QJsonDocument(
                QJsonObject{
                    {"path", "app_logo"},
                    {"content", QJsonObject{{"logo", m_server.url("/logo.png").toString()}}}})
                .toJson(QJsonDocument::Compact));
        QVERIFY(terminal.flush());
        QElapsedTimer elapsed;
        elapsed.start();
        QTRY_COMPARE_WITH_TIMEOUT(m_server.requestCount(), 1, 10000);
        QTest::qWait(2000);
        QVERIFY(!showsLogo(grab()));

        const QImage image = grabUntil(showsLogo, 40000);
        QVERIFY2(showsLogo(image), "the logo did not appear after its download stalled");
        qInfo("the logo appeared %lld ms after it was sent", elapsed.elapsed());
        QCOMPARE(m_server.requestCount(), 2);
        QVERIFY(terminal.isConnected());
    }

private:
    OrderScreenProcess m_program;
    LogoServer m_server{logoPng(logoColour)};
};

QTEST_MAIN(TestE2ePictures)

#include "tst_e2e_pictures.moc"
