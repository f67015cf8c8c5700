// Keeping the stored window placement within reason: the limits on their own, then the main
// window started from settings files with extreme values. Runs on two screens: the primary
// at (0, 0) 1280 × 800 and a second one at (-1280, 0) 1280 × 1024.
#include "TestKit.h"

#include "app/Placement.h"
#include "app/MainWindow.h"
#include "forms/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>

#include <climits>
#include <memory>

namespace {

// Available geometries of the two screens the test expects; twoScreensPresent checks them against
// the real screens in this order, and their bounding rectangle, (-1280, 0) 2560 × 1024, is where
// the clamped sizes below come from.
const QRect kPrimary(0, 0, 1280, 800);
const QRect kLeft(-1280, 0, 1280, 1024);
const QSize kMinimum(200, 100);

// Limits matching those screens. Each test starts from these, and limits() or window() replace
// only the screens or the title bar height.
PlacementLimits twoScreens()
{
    PlacementLimits limits;
    limits.screens = {kPrimary, kLeft};
    limits.minimum = kMinimum;
    limits.titleBarHeight = 24;
    limits.grip = 48;
    return limits;
}

// Whether `r` keeps the limits: its size within [minimum, bounding rectangle of the screens]
// and `grip` pixels of its title bar's width, and all of its height, on one screen.
bool withinLimits(const QRect &r, const PlacementLimits &limits, QString *why)
{
    // The bounding rectangle of all screens; a window may be as large as this even though no
    // single screen holds it.
    QRect desktop;
    for (const QRect &s : limits.screens)
        desktop |= s;
    if (r.width() < limits.minimum.width() || r.height() < limits.minimum.height()) {
        *why = QStringLiteral("smaller than the minimum");
        return false;
    }
    // Being larger than the desktop counts only beyond the minimum, so a minimum-sized window
    // still passes when the screens are smaller than the minimum.
    if ((r.width() > desktop.width() && r.width() > limits.minimum.width()) ||
        (r.height() > desktop.height() && r.height() > limits.minimum.height())) {
        *why = QStringLiteral("larger than the desktop");
        return false;
    }
    // The title bar is taken as the top titleBarHeight rows of the frame.
    const QRect bar(r.left(), r.top(), r.width(), limits.titleBarHeight);
    for (const QRect &s : limits.screens) {
        const QRect on = bar & s;
        // The whole bar height and at least the smallest of grip, window width and screen width
        // must lie on one screen. For (1200, 700, 400, 300) on the primary, the part on screen is
        // 80 wide, and 80 ≥ min(48, 400, 1280), so it passes.
        if (on.height() == bar.height() && on.width() >= std::min({limits.grip, r.width(), s.width()}))
            return true;
    }
    *why = QStringLiteral("title bar on no screen");
    return false;
}

// Returns the folder with a trailing slash, because AppDir and setting() append "dat/set.ini" to
// it directly.
QString folderWithDat(QTemporaryDir &dir)
{
    QDir(dir.path()).mkpath(QStringLiteral("dat"));
    return dir.path() + QLatin1Char('/');
}

// Reads back one value the window stored under [winpos] after it closed.
int setting(const QString &appDir, const char *key)
{
    return forms::IniFile(appDir + QStringLiteral("dat/set.ini")).readInteger("winpos", key, -99999);
}

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT
private slots:
    void limits_data()
    {
        // The columns are 64-bit so that INT_MAX and INT_MIN reach limitPlacement exactly as a
        // settings file could hold them.
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("width");
        QTest::addColumn<qint64>("height");
        QTest::addColumn<QList<QRect>>("screens");  // empty: the two screens
        QTest::addColumn<QRect>("expected");
        const qint64 max = INT_MAX, min = INT_MIN;
        const QList<QRect> two;

        // Within the limits: unchanged.
        QTest::newRow("default") << 10LL << 10LL << 400LL << 400LL << two << QRect(10, 10, 400, 400);
        QTest::newRow("on the left screen") << -1280LL << 20LL << 800LL << 600LL << two << QRect(-1280, 20, 800, 600);
        // The bar has 200 pixels on the left screen, more than the grip, so the window stays
        // across both screens.
        QTest::newRow("across both screens") << -200LL << 100LL << 800LL << 600LL << two << QRect(-200, 100, 800, 600);
        // Kept: the title bar still has 395 pixels on the primary.
        QTest::newRow("left -5") << -5LL << 10LL << 400LL << 400LL << two << QRect(-5, 10, 400, 400);
        QTest::newRow("mostly off the right edge") << 1200LL << 700LL << 400LL << 300LL << two << QRect(1200, 700, 400, 300);
        QTest::newRow("low on the taller screen") << -500LL << 900LL << 400LL << 300LL << two << QRect(-500, 900, 400, 300);
        QTest::newRow("the smallest size") << 0LL << 0LL << 200LL << 100LL << two << QRect(0, 0, 200, 100);
        // Exactly the desktop's size is not larger than it, so it is kept.
        QTest::newRow("the whole desktop") << -1280LL << 0LL << 2560LL << 1024LL << two << QRect(-1280, 0, 2560, 1024);

        // Sizes out of the limits.
        QTest::newRow("INT_MAX size") << 10LL << 10LL << max << max << two << QRect(10, 10, 2560, 1024);
        QTest::newRow("INT_MIN size") << 10LL << 10LL << min << min << two << QRect(10, 10, 200, 100);
        QTest::newRow("100000 size") << 10LL << 10LL << 100000LL << 100000LL << two << QRect(10, 10, 2560, 1024);
        QTest::newRow("32767 size") << 10LL << 10LL << 32767LL << 32767LL << two << QRect(10, 10, 2560, 1024);
        QTest::newRow("-5 size") << 10LL << 10LL << -5LL << -5LL << two << QRect(10, 10, 200, 100);
        QTest::newRow("zero size") << 0LL << 0LL << 0LL << 0LL << two << QRect(0, 0, 200, 100);

        // Positions out of the limits: onto the nearest screen, as far inside as it fits.
        QTest::newRow("top -5") << 10LL << -5LL << 400LL << 400LL << two << QRect(10, 0, 400, 400);
        // Only 30 pixels of the bar are on the primary, fewer than the grip of 48, so the window
        // moves to x = 1280 − 400 = 880.
        QTest::newRow("too little of the title bar on a screen")
            << 1250LL << 10LL << 400LL << 300LL << two << QRect(880, 10, 400, 300);
        // The bar's rows 790–813 pass the primary's bottom at 800, so the window moves up to 800 −
        // 300 = 500.
        QTest::newRow("title bar below the primary's bottom")
            << 10LL << 790LL << 400LL << 300LL << two << QRect(10, 500, 400, 300);
        // x = 500 is on no part of the left screen, so the primary is nearest, and y becomes 800 −
        // 300.
        QTest::newRow("in the gap below the primary") << 500LL << 900LL << 400LL << 300LL << two << QRect(500, 500, 400, 300);
        // Pushed into the primary's bottom-right corner: 1280 − 400 and 800 − 400.
        QTest::newRow("off every screen, right") << 3000LL << 3000LL << 400LL << 400LL << two << QRect(880, 400, 400, 400);
        // The window fits the left screen at y = 500, since 500 + 400 ≤ 1024, so only x moves, to
        // that screen's left edge.
        QTest::newRow("off every screen, left") << -5000LL << 500LL << 400LL << 400LL << two << QRect(-1280, 500, 400, 400);
        QTest::newRow("INT_MAX position") << max << max << 400LL << 400LL << two << QRect(880, 400, 400, 400);
        QTest::newRow("INT_MIN position") << min << min << 400LL << 400LL << two << QRect(-1280, 0, 400, 400);
        // The size is clamped first to the desktop's 2560 × 1024, and the placement then starts at
        // the primary's origin.
        QTest::newRow("all INT_MAX") << max << max << max << max << two << QRect(0, 0, 2560, 1024);
        QTest::newRow("all INT_MIN") << min << min << min << min << two << QRect(-1280, 0, 200, 100);
        QTest::newRow("INT_MAX left, INT_MIN top") << max << min << 400LL << 400LL << two << QRect(880, 0, 400, 400);

        // Odd screens.
        QTest::newRow("no screen: a stand-in of 1024 x 768")
            << 5000LL << 5000LL << 400LL << 400LL << QList<QRect>{QRect()} << QRect(624, 368, 400, 400);
        // The minimum wins over the screen, so the window ends up larger than the only screen.
        QTest::newRow("a screen smaller than the minimum")
            << 0LL << 0LL << 400LL << 400LL << QList<QRect>{QRect(0, 0, 150, 80)} << QRect(0, 0, 200, 100);
    }
    void limits()
    {
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(qint64, width);
        QFETCH(qint64, height);
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, expected);
        PlacementLimits limits = twoScreens();
        if (!screens.isEmpty())
            limits.screens = screens;
        // withinLimits checks only the rows that use the two default screens; rows with their own
        // screens are checked only against the expected rectangle.
        const QRect placed = limitPlacement(left, top, width, height, limits);
        QCOMPARE(placed, expected);
        if (screens.isEmpty()) {
            QString why;
            QVERIFY2(withinLimits(placed, limits, &why), qPrintable(why));
        }
    }

    // The screens this test runs on, which the window rows below rely on.
    void twoScreensPresent()
    {
        QList<QRect> found;
        for (QScreen *s : QGuiApplication::screens())
            found << s->availableGeometry();
        QCOMPARE(found, (QList<QRect>{kPrimary, kLeft}));
    }

    // The main window started from a settings file: it comes up within the limits, at
    // exactly the expected bounds, closes normally, and stores what it showed.
    void window_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("INT_MAX size") << QByteArray("[winpos]\nleft=10\ntop=10\nwidth=2147483647\nheight=2147483647\n")
                                      << QRect(10, 10, 2560, 1024);
        QTest::newRow("INT_MIN size") << QByteArray("[winpos]\nleft=10\ntop=10\nwidth=-2147483648\nheight=-2147483648\n")
                                      << QRect(10, 10, 200, 100);
        // Rows that leave a key out show its default: left and top 10, width and height 400.
        QTest::newRow("100000 size") << QByteArray("[winpos]\nwidth=100000\nheight=100000\n") << QRect(10, 10, 2560, 1024);
        QTest::newRow("32767 size") << QByteArray("[winpos]\nwidth=32767\nheight=32767\n") << QRect(10, 10, 2560, 1024);
        // The hexadecimal value is read as INT_MAX and clamped to 2560; the missing height stays
        // 400.
        QTest::newRow("hexadecimal INT_MAX width") << QByteArray("[winpos]\nwidth=0x7FFFFFFF\n") << QRect(10, 10, 2560, 400);
        QTest::newRow("-5 size") << QByteArray("[winpos]\nwidth=-5\nheight=-5\n") << QRect(10, 10, 200, 100);
        QTest::newRow("-5 position") << QByteArray("[winpos]\nleft=-5\ntop=-5\n") << QRect(0, 0, 400, 400);
        QTest::newRow("INT_MAX position") << QByteArray("[winpos]\nleft=2147483647\ntop=2147483647\n")
                                          << QRect(880, 400, 400, 400);
        QTest::newRow("INT_MIN position") << QByteArray("[winpos]\nleft=-2147483648\ntop=-2147483648\n")
                                          << QRect(-1280, 0, 400, 400);
        QTest::newRow("all INT_MAX") << QByteArray(
                                            "[winpos]\nleft=2147483647\ntop=2147483647\nwidth=2147483647\nheight=2147483647\n")
                                     << QRect(0, 0, 2560, 1024);
        // Moved into the primary's bottom-right corner: 1280 − 500 and 800 − 300.
        QTest::newRow("off every screen") << QByteArray("[winpos]\nleft=3000\ntop=3000\nwidth=500\nheight=300\n")
                                          << QRect(780, 500, 500, 300);
        QTest::newRow("inside: on the left screen")
            << QByteArray("[winpos]\nleft=-1000\ntop=300\nwidth=640\nheight=700\n") << QRect(-1000, 300, 640, 700);
        QTest::newRow("inside: partly off the right edge")
            << QByteArray("[winpos]\nleft=1200\ntop=600\nwidth=400\nheight=300\n") << QRect(1200, 600, 400, 300);
        QTest::newRow("inside: left -5") << QByteArray("[winpos]\nleft=-5\ntop=7\nwidth=743\nheight=560\n")
                                         << QRect(-5, 7, 743, 560);
    }
    void window()
    {
        QFETCH(QByteArray, file);
        QFETCH(QRect, expected);
        QTemporaryDir tmp;
        const QString dir = folderWithDat(tmp);
        {
            QFile f(dir + QStringLiteral("dat/set.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        {
            // The window is also the global FrmMain, and AppDir points at the temporary folder
            // before show().
            FrmMain = new MainWindow;
            std::unique_ptr<MainWindow> w(FrmMain);
            AppDir = dir;
            w->show();
            // Checked at once: the offscreen platform itself later pushes a frame that starts
            // left of x = 0 back by the frame's width, which no real window system does.
            QCOMPARE(w->outerBounds(), expected);
            PlacementLimits limits = twoScreens();
            // The bar height is the real frame's top margin, but at least one row; with an empty
            // bar the height test in withinLimits could never pass.
            limits.titleBarHeight = std::max(1, w->windowHandle()->frameMargins().top());
            QString why;
            QVERIFY2(withinLimits(w->outerBounds(), limits, &why), qPrintable(why));
            QVERIFY(w->close());
            QVERIFY(!w->isVisible());
            QVERIFY(!w->placementFile());
            // The window is destroyed before FrmMain is cleared, so the global never points at a
            // deleted window while this test runs. The settings are read only after that.
            w.reset();
            FrmMain = nullptr;
        }
        // The stored values are the limited bounds, not the file's: for the INT_MAX row the width
        // is written as 2560.
        QCOMPARE(setting(dir, "left"), expected.left());
        QCOMPARE(setting(dir, "top"), expected.top());
        QCOMPARE(setting(dir, "width"), expected.width());
        QCOMPARE(setting(dir, "height"), expected.height());
        QCOMPARE(setting(dir, "state"), 0);
    }

    // Closed maximised with absurd normal bounds: it comes up maximised, on a screen, and
    // closes; the absurd bounds are not written again but are still limited at the next start.
    void maximisedWithAbsurdBounds()
    {
        QTemporaryDir tmp;
        const QString dir = folderWithDat(tmp);
        {
            QFile f(dir + QStringLiteral("dat/set.ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // State 2 is read as maximised. The normal bounds hold extreme values in each of the
            // four keys.
            f.write("[winpos]\nleft=-2147483648\ntop=2147483647\nwidth=100000\nheight=-5\nstate=2\n");
        }
        FrmMain = new MainWindow;
        std::unique_ptr<MainWindow> w(FrmMain);
        AppDir = dir;
        w->show();
        QCOMPARE(w->state(), forms::MainForm::State::Maximised);
        w->setState(forms::MainForm::State::Normal);
        // After restoring, the normal bounds are limited: INT_MIN left becomes −1280, width 100000
        // is clamped to 2560, height −5 to 100, and INT_MAX top to 1024 − 100 = 924 on the left
        // screen. QTRY waits until the restored position has been applied.
        QTRY_COMPARE(w->outerBounds().topLeft(), QPoint(-1280, 924));
        QVERIFY(w->close());
        w.reset();
        FrmMain = nullptr;
        QCOMPARE(setting(dir, "state"), 0);
        // −1280 rather than INT_MIN: the absurd left is not written back.
        QCOMPARE(setting(dir, "left"), -1280);
    }
};

QOVARI_TEST_MAIN(PlacementTest)
#include "test_placement.moc"
