// Reading the face on a photo (`qovari --measure`) against its floor: dlib's own pipeline
// (read dlib's model file, load the photo, detect upsampled once, fit the 68 points), run by
// this program as a child of its own. Three kinds of run take turns (floor, cold, warm, floor,
// ...) so that a change in the machine's load falls on all alike:
//   cold: `qovari --measure` with an empty cache folder (it reads dlib's file and writes the
//         compact cache);
//   warm: `qovari --measure` with the cache in place.
// Each time is wall time from the fork to the child's end; the figures are medians.
//   build/bench/bench_photo [runs] [photo]
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <dlib/image_io.h>
#include <dlib/image_processing.h>
#include <dlib/image_processing/frontal_face_detector.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char *kModel = "/usr/share/dlib/shape_predictor_68_face_landmarks.dat";

// The floor itself, in this process.
int floorRun(const char *photo)
{
    dlib::shape_predictor sp;
    dlib::deserialize(kModel) >> sp;
    dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    dlib::array2d<unsigned char> img;
    dlib::load_image(img, photo);
    dlib::pyramid_up(img);
    const std::vector<dlib::rectangle> faces = detector(img);
    if (faces.empty())
        return 1;
    const dlib::full_object_detection shape = sp(img, faces[0]);
    return shape.num_parts() == 68 ? 0 : 1;
}

double nowMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// Runs the program with the arguments and the cache folder; returns the wall time in ms, or
// -1 when it failed.
double timed(const std::vector<std::string> &args, const std::string &cacheHome)
{
    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        std::vector<char *> argv;
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = nowMs() - start;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--floor")
        return floorRun(argv[2]);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString photo =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(QOVARI_SOURCE_DIR "/tests/data/photos/astronaut.png");
    const std::string self = QCoreApplication::applicationFilePath().toStdString();
    const std::string qovari = QDir(QCoreApplication::applicationDirPath() + "/..").absoluteFilePath("qovari").toStdString();
    const std::string file = QFileInfo(photo).absoluteFilePath().toStdString();
    QTemporaryDir warmCache, coldCaches;
    if (!warmCache.isValid() || !coldCaches.isValid() || !QFileInfo::exists(QString::fromStdString(qovari)))
        return 2;
    // The warm cache is made once, by a first run.
    if (timed({qovari, "--measure", file}, warmCache.path().toStdString()) < 0) {
        std::fprintf(stderr, "qovari --measure failed on %s\n", file.c_str());
        return 2;
    }
    std::vector<double> floor, cold, warm;
    for (int i = 0; i < runs; ++i) {
        floor.push_back(timed({self, "--floor", file}, warmCache.path().toStdString()));
        const std::string empty = (coldCaches.path() + QStringLiteral("/%1").arg(i)).toStdString();
        cold.push_back(timed({qovari, "--measure", file}, empty));
        warm.push_back(timed({qovari, "--measure", file}, warmCache.path().toStdString()));
        std::printf("run %d: floor %.0f ms, cold %.0f ms, warm %.0f ms\n", i + 1, floor.back(), cold.back(), warm.back());
        std::fflush(stdout);
    }
    const double f = median(floor), c = median(cold), w = median(warm);
    std::printf("median of %d: floor %.0f ms; cold %.0f ms (%.2f x floor); warm %.0f ms (%.2f x floor)\n", runs, f, c, c / f, w,
                w / f);
    return 0;
}
