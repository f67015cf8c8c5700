// Speed of the foundation: decoding the largest illustration through the store against a
// bare libjpeg-turbo decode of the same bytes, and opening the forehead dialog up to its
// first paint. Run: build/bench/bench_foundation (QtTest benchmark options apply).
#include "content/Illustrations.h"
#include "content/Pictures.h"
#include "dialogs/face/ForeheadDialog.h"
#include "forms/Application.h"
#include "text/GbText.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <jpeglib.h>

#include <vector>

using namespace dialogs;

namespace {

QString largestIllustration()
{
    QString best;
    qint64 bestSize = -1;
    for (const QFileInfo &f : QDir(QStringLiteral(":/illustrations")).entryInfoList(QDir::Files))
        if (f.size() > bestSize) {
            bestSize = f.size();
            best = f.fileName();
        }
    return best;
}

// libjpeg-turbo with nothing around it: default error handling, RGB out, into one buffer.
void bareDecode(const QByteArray &bytes, std::vector<unsigned char> &out)
{
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_RGBX;
    jpeg_start_decompress(&cinfo);
    const size_t stride = size_t(cinfo.output_width) * 4;
    out.resize(stride * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.data() + stride * cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
}

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

}  // namespace

class FoundationBench : public QObject {
    Q_OBJECT
private slots:
    void loadIllustration()
    {
        const QString file = largestIllustration();
        QVERIFY(!file.isEmpty());
        const text::GbText name = text::GbText::fromUnicode(file.chopped(4).toLower());
        static bool told = false;
        if (!told && (told = true))
            qInfo() << "largest illustration:" << file;
        QBENCHMARK
        {
            QImage bitmap;
            content::LoadIllustration(bitmap, name);
        }
    }

    void bareLibjpegDecode()
    {
        QFile f(QStringLiteral(":/illustrations/") + largestIllustration());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        std::vector<unsigned char> out;
        QBENCHMARK
        {
            bareDecode(bytes, out);
        }
    }

    // The main window's face diagram as its first paint shows it: the 2x drawing decoded to
    // four bytes a pixel, and to the three that its picture box keeps.
    void faceDiagramDecode_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("RGB32") << int(QImage::Format_RGB32);
        QTest::newRow("RGB888") << int(QImage::Format_RGB888);
    }
    void faceDiagramDecode()
    {
        QFETCH(int, format);
        const QString name = QStringLiteral("TFrmMain.Image1");
        QBENCHMARK
        {
            const QImage image = content::LoadPicture2x(name, QImage::Format(format));
            QVERIFY(!image.isNull());
        }
    }

    void openForeheadDialogToFirstPaint()
    {
        QBENCHMARK
        {
            auto *dialog = new ForeheadDialog;
            PaintWatch watch;
            dialog->installEventFilter(&watch);
            dialog->show();
            while (!watch.painted)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            delete dialog;
        }
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    forms::Application app(argc, argv);
    FoundationBench bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_foundation.moc"
