// What the help window reads: pictures and pages only inside the help page's folder, each
// through the bounded reader, so that a picture on a FIFO, a device or a huge file shows as
// missing and never holds the window; and where its links go: anchors and pages of the
// folder in the window, web and mail addresses to the desktop, anything else nowhere.
#include "FileKit.h"
#include "TestKit.h"

#include "app/HelpWindow.h"

#include <QDesktopServices>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <memory>

namespace {

QByteArray page(const QString &picture, const QString &link)
{
    return QStringLiteral("<html><head><title>测试页</title></head><body>"
                          "<h1>帮助</h1><p><img src=\"%1\"> 图片之后的文字</p>"
                          "<p><a href=\"%2\">这个链接</a></p><p>页尾</p>"
                          "%3<h2><a name=\"far\">远处</a></h2><p>最后</p>"
                          "</body></html>")
        .arg(picture.toHtmlEscaped(), link.toHtmlEscaped(), QStringLiteral("<p>……</p>").repeated(100))
        .toUtf8();
}

QByteArray smallPng()
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The middle of the link with the given address in the document.
QTextCursor linkIn(QTextDocument *doc, const QString &href)
{
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isAnchor() && f.charFormat().anchorHref() == href && f.length() > 1) {
                QTextCursor c(doc);
                c.setPosition(f.position() + f.length() / 2);
                return c;
            }
        }
    return {};
}

// Records what the desktop is asked to open, for every scheme a test link uses.
class DesktopRecorder {
public:
    DesktopRecorder()
    {
        for (const QString &scheme : schemes_)
            QDesktopServices::setUrlHandler(scheme, &recorder_, "open");
    }
    ~DesktopRecorder()
    {
        for (const QString &scheme : schemes_)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    const QList<QUrl> &opened() const { return recorder_.opened; }

private:
    const QStringList schemes_{QStringLiteral("http"), QStringLiteral("https"),      QStringLiteral("mailto"),
                               QStringLiteral("file"), QStringLiteral("javascript"), QStringLiteral("ftp")};
    OpenRecorder recorder_;
};

template <typename T>
T *control(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

}  // namespace

using app::HelpWindow;

class HelpFilesTest : public QObject {
    Q_OBJECT
private slots:
    // A picture that cannot be read shows as missing while the rest of the page shows, at
    // once: a FIFO (whose open would wait for a writer), a device, a file of 100 MB, and
    // pictures outside the page's folder, named or reached through a link. A picture beside
    // the page shows.
    void pictures_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("src");
        QTest::addColumn<bool>("shown");
        QTest::newRow("beside the page") << "png"
                                         << "bild.png" << true;
        QTest::newRow("in a folder beside the page") << "png in folder"
                                                     << "pics/bild.png" << true;
        QTest::newRow("FIFO") << "fifo"
                              << "pipe.png" << false;
        QTest::newRow("/dev/zero") << ""
                                   << "/dev/zero" << false;
        QTest::newRow("file:///dev/zero") << ""
                                          << "file:///dev/zero" << false;
        QTest::newRow("100 MB file") << "huge"
                                     << "huge.png" << false;
        QTest::newRow("outside the folder") << "png outside"
                                            << "../outside/bild.png" << false;
        QTest::newRow("link to outside") << "link outside"
                                         << "link.png" << false;
    }
    void pictures()
    {
        QFETCH(QString, make);
        QFETCH(QString, src);
        QFETCH(bool, shown);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("help/pics")));
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("outside")));
        const QString folder = root.filePath(QStringLiteral("help"));
        const QString outside = root.filePath(QStringLiteral("outside/bild.png"));
        writeFile(outside, smallPng());
        if (make == QLatin1String("png"))
            writeFile(folder + QStringLiteral("/bild.png"), smallPng());
        else if (make == QLatin1String("png in folder"))
            writeFile(folder + QStringLiteral("/pics/bild.png"), smallPng());
        else if (make == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.png")).constData(), 0600), 0);
        else if (make == QLatin1String("huge")) {
            QFile huge(folder + QStringLiteral("/huge.png"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            QVERIFY(huge.write(smallPng()) > 0);
            QVERIFY(huge.resize(100 * 1024 * 1024));  // a PNG with 100 MB of trailing bytes, sparse
        } else if (make == QLatin1String("link outside"))
            QVERIFY(QFile::link(outside, folder + QStringLiteral("/link.png")));
        const QString pagePath = folder + QStringLiteral("/page.html");
        writeFile(pagePath, page(src, QStringLiteral("#far")));

        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<HelpWindow> help;
        {
            // Frees the window if it did wait on the FIFO, so that the test fails instead
            // of hanging.
            FifoWatchdog watchdog(folder + QStringLiteral("/pipe.png"));
            help = std::make_unique<HelpWindow>(pagePath);
            help->show();
            QVERIFY(QTest::qWaitForWindowExposed(help.get()));
            control<QTextBrowser>(help.get(), "Browser")->viewport()->repaint();
            QVERIFY2(!watchdog.fired, "the help window waited on the FIFO");
        }
        // About a millisecond on an idle machine; the limit is far off for a busy one.
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        QTextBrowser *browser = control<QTextBrowser>(help.get(), "Browser");
        QVERIFY(browser);
        const QString text = browser->toPlainText();
        QVERIFY(text.contains(QStringLiteral("图片之后的文字")));
        QVERIFY(text.contains(QStringLiteral("页尾")));
        // The picture, or the mark of a missing one.
        const QImage picture = browser->loadResource(QTextDocument::ImageResource, QUrl(src)).value<QImage>();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size() == QSize(4, 3), shown);
        // A page is read the same way: one outside the folder reads as empty.
        QVERIFY(browser->loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(outside)).toByteArray().isEmpty());
    }

    // A clicked link: an anchor scrolls the page and another page of the folder shows in the
    // window; http, https and mailto go to the desktop once the status line shows the
    // address; any other scheme and a file outside the folder are refused there with a
    // short message, and the page stays.
    void links_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("outcome");  // "here", "desktop", "refused"
        QTest::newRow("anchor") << "#far"
                                << "here";
        QTest::newRow("page beside") << "other.html"
                                     << "here";
        QTest::newRow("https") << "https://example.org/帮助?a=1"
                               << "desktop";
        QTest::newRow("http") << "http://example.org/"
                              << "desktop";
        QTest::newRow("mailto") << "mailto:help@example.org"
                                << "desktop";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "refused";
        QTest::newRow("ftp") << "ftp://example.org/x"
                             << "refused";
        QTest::newRow("file outside") << "file:///etc/passwd"
                                      << "refused";
        QTest::newRow("page outside") << "../outside.html"
                                      << "refused";
    }
    void links()
    {
        QFETCH(QString, href);
        QFETCH(QString, outcome);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("help")));
        const QString folder = root.filePath(QStringLiteral("help"));
        const QString pagePath = folder + QStringLiteral("/page.html");
        writeFile(pagePath, page(QStringLiteral("none.png"), href));
        writeFile(folder + QStringLiteral("/other.html"), "<html><body><p>另一页</p></body></html>");
        writeFile(root.filePath(QStringLiteral("outside.html")), "<html><body><p>外面的页</p></body></html>");

        DesktopRecorder desktop;
        HelpWindow help(pagePath);
        help.resize(600, 400);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QTextBrowser *browser = control<QTextBrowser>(&help, "Browser");
        QLabel *linkStatus = control<QLabel>(&help, "LinkStatus");
        QVERIFY(browser && linkStatus);
        const QUrl start = browser->source();
        const QTextCursor link = linkIn(browser->document(), href);
        QVERIFY(!link.isNull());
        const QPoint at = browser->cursorRect(link).center();
        // The address shows while the mouse is over the link (each row's window starts with
        // the mouse elsewhere).
        QTest::mouseMove(browser->viewport(), QPoint(1, 1));
        QTest::mouseMove(browser->viewport(), at);
        QTRY_COMPARE(linkStatus->text(), start.resolved(QUrl(href)).toDisplayString());
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);

        const QString status = linkStatus->text();
        if (outcome == QLatin1String("desktop")) {
            QCOMPARE(desktop.opened(), QList<QUrl>{QUrl(href)});
            QVERIFY2(status.contains(QUrl(href).toDisplayString()), qPrintable(status));
            QCOMPARE(browser->source(), start);
            return;
        }
        QVERIFY(desktop.opened().isEmpty());
        if (outcome == QLatin1String("refused")) {
            QCOMPARE(status, QStringLiteral("不能打开此链接：%1").arg(start.resolved(QUrl(href)).toDisplayString()));
            QCOMPARE(browser->source(), start);
            QVERIFY(!browser->toPlainText().contains(QStringLiteral("外面的页")));
            return;
        }
        if (href.startsWith(QLatin1Char('#'))) {
            QCOMPARE(browser->source().fragment(), href.mid(1));
            QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
        } else {
            QCOMPARE(browser->source(), QUrl::fromLocalFile(folder + QStringLiteral("/other.html")));
            QVERIFY(browser->toPlainText().contains(QStringLiteral("另一页")));
        }
        QVERIFY(control<QToolButton>(&help, "BtnBack")->isEnabled());
    }
};

QOVARI_TEST_MAIN(HelpFilesTest)
#include "test_help_files.moc"
