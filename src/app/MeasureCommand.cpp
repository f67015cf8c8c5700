/*
 * Runs the measure command. It scans argv for the flag before any Qt object exists, then reads the
 * photo path and an optional --sex 男 or 女 from QCoreApplication's arguments. The face model loads
 * on a second thread while the photo is loaded and its faces are found; face 0 is then read with
 * that model and printed as JSON on stdout, with messages on stderr. Each outcome returns one of
 * the kMeasure exit codes.
 */
#include "app/MeasureCommand.h"

#include "face/PhotoReading.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstring>
#include <future>

namespace app {

namespace {

void say(const QString &text)
{
    // Messages go to stderr in the local 8-bit encoding, one per line, so stdout holds only the
    // JSON.
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
}

}  // namespace

std::optional<int> runMeasureCommand(int argc, char **argv)
{
    bool asked = false;
    // Plain argv is checked first, so a normal start creates no QCoreApplication here.
    for (int i = 1; i < argc; ++i)
        asked = asked || std::strcmp(argv[i], "--measure") == 0;
    if (!asked)
        return std::nullopt;

    QCoreApplication core(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QString path;
    content::Sex sex = content::Sex::Man;
    bool ok = true;
    for (int i = 1; i < args.size(); ++i) {
        // Only the first --measure takes a path. A second one, a flag without its value or any
        // other argument makes the command line wrong.
        if (args[i] == QLatin1String("--measure") && i + 1 < args.size() && path.isEmpty()) {
            path = args[++i];
        } else if (args[i] == QLatin1String("--sex") && i + 1 < args.size()) {
            const QString s = args[++i];
            if (s == QStringLiteral("男"))
                sex = content::Sex::Man;
            else if (s == QStringLiteral("女"))
                sex = content::Sex::Woman;
            else
                ok = false;
        } else {
            ok = false;
        }
    }
    if (!ok || path.isEmpty()) {
        say(QStringLiteral("用法：qovari --measure 照片文件 [--sex 男|女]"));
        return kMeasureUnreadable;
    }

    // The model loads while the photo is read and its faces are found.
    auto model = std::async(std::launch::async, [] { return face::sharedModel(); });
    face::Photo photo;
    std::vector<QRect> faces;
    try {
        photo = face::loadPhoto(path);
        faces = face::detectFaces(photo.grey);
    } catch (const face::PhotoError &e) {
        say(e.message());
        // The model's thread is waited for before the exit code is returned.
        model.wait();
        return kMeasureUnreadable;
    }
    face::PhotoReading reading;
    reading.photo = std::move(photo);
    reading.faces = std::move(faces);
    if (reading.faces.empty()) {
        model.wait();
        // Even with no face the JSON is printed, before the message.
        std::fwrite(face::measureJson(reading, sex).constData(), 1, size_t(face::measureJson(reading, sex).size()), stdout);
        say(QStringLiteral("照片上没有找到人脸：%1").arg(path));
        return kMeasureNoFace;
    }
    try {
        // get() rethrows an error from loading the model here, so a ModelError from either the
        // loading or the reading gives exit code 3.
        face::chooseFace(reading, 0, *model.get());
    } catch (const face::ModelError &e) {
        say(e.message());
        return kMeasureNoModel;
    }
    const QByteArray json = face::measureJson(reading, sex);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return kMeasureRead;
}

}  // namespace app
