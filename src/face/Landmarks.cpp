#include "Landmarks.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// dlib's settings first, then without BLAS and LAPACK: its own code serves the small
// products and the 2x2 decomposition that a fit needs, so that the program does not load
// LAPACK and the Fortran runtime behind it at every start. (The settings file has no include
// guard; these two headers hold the only includes of it, and are guarded.)
#include <dlib/assert.h>
#include <dlib/test_for_odr_violations.h>
#undef DLIB_USE_BLAS
#undef DLIB_USE_LAPACK

#include <dlib/array2d.h>
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/image_processing/shape_predictor.h>
#include <dlib/image_transforms.h>
#include <dlib/revision.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <unistd.h>

namespace face {

// dlib's shape model as flat arrays: per cascade, the pixels it samples (each an anchor point
// of the shape and an offset from it), and its trees, each a full binary tree of splits
// (two sampled pixels and a threshold) over leaves that each hold a shift of all 68 points.
// The leaves are most of the model; in the cache they are mapped, not read, and a fit
// touches one leaf of each tree.
class ShapeModel {
public:
    int parts = 0, cascades = 0, trees = 0, splits = 0, pixels = 0;
    dlib::matrix<float, 0, 1> initial;
    std::vector<std::vector<unsigned long>> anchors;           // [cascade][pixel]
    std::vector<std::vector<dlib::vector<float, 2>>> offsets;  // [cascade][pixel]
    const quint16 *splitPixels = nullptr;                      // [cascade][tree][split][2]
    const float *thresholds = nullptr;                         // [cascade][tree][split]
    const float *leaves = nullptr;                             // [cascade][tree][leaf][2 * parts]

    // The storage behind the pointers: the mapped cache file, or arrays of its own.
    std::unique_ptr<QFile> mapped;
    std::vector<quint16> ownSplitPixels;
    std::vector<float> ownThresholds, ownLeaves;
};

namespace {

// The cache file: a header, then the arrays, each starting on a 64-byte boundary.
struct CacheHeader {
    char magic[8];
    qint64 sourceSize;
    qint64 sourceTime;  // ms since the epoch
    qint32 parts, cascades, trees, splits, pixels, reserved;
};
constexpr char kMagic[8] = {'Q', 'O', 'V', 'F', 'A', 'C', 'E', '1'};

qint64 aligned(qint64 n)
{
    return (n + 63) & ~qint64(63);
}

struct Layout {
    qint64 initial, anchors, offsets, splitPixels, thresholds, leaves, end;
};

Layout layoutOf(const CacheHeader &h)
{
    Layout l{};
    const qint64 cp = qint64(h.cascades) * h.pixels, ct = qint64(h.cascades) * h.trees;
    l.initial = aligned(sizeof(CacheHeader));
    l.anchors = aligned(l.initial + qint64(sizeof(float)) * 2 * h.parts);
    l.offsets = aligned(l.anchors + qint64(sizeof(quint16)) * cp);
    l.splitPixels = aligned(l.offsets + qint64(sizeof(float)) * 2 * cp);
    l.thresholds = aligned(l.splitPixels + qint64(sizeof(quint16)) * 2 * ct * h.splits);
    l.leaves = aligned(l.thresholds + qint64(sizeof(float)) * ct * h.splits);
    l.end = l.leaves + qint64(sizeof(float)) * ct * (h.splits + 1) * 2 * h.parts;
    return l;
}

bool plausible(const CacheHeader &h)
{
    return h.parts > 0 && h.parts <= 1000 && h.cascades > 0 && h.cascades <= 100 && h.trees > 0 && h.trees <= 10000 &&
           h.splits > 0 && h.splits <= 1023 && ((h.splits + 1) & h.splits) == 0 && h.pixels > 0 && h.pixels <= 65535;
}

// The model from a cache that matches the source; null when there is none or it does not.
std::shared_ptr<ShapeModel> readCache(const QString &cachePath, const QFileInfo &source)
{
    auto file = std::make_unique<QFile>(cachePath);
    if (cachePath.isEmpty() || !file->open(QIODevice::ReadOnly) || file->size() < qint64(sizeof(CacheHeader)))
        return nullptr;
    const uchar *base = file->map(0, file->size());
    if (!base)
        return nullptr;
    CacheHeader h;
    std::memcpy(&h, base, sizeof h);
    if (std::memcmp(h.magic, kMagic, 8) != 0 || h.sourceSize != source.size() ||
        h.sourceTime != source.lastModified().toMSecsSinceEpoch() || !plausible(h))
        return nullptr;
    const Layout l = layoutOf(h);
    if (l.end != file->size())
        return nullptr;
    auto m = std::make_shared<ShapeModel>();
    m->parts = h.parts;
    m->cascades = h.cascades;
    m->trees = h.trees;
    m->splits = h.splits;
    m->pixels = h.pixels;
    const auto *initial = reinterpret_cast<const float *>(base + l.initial);
    m->initial.set_size(2 * h.parts);
    for (int i = 0; i < 2 * h.parts; ++i)
        m->initial(i) = initial[i];
    const auto *anchors = reinterpret_cast<const quint16 *>(base + l.anchors);
    const auto *offsets = reinterpret_cast<const float *>(base + l.offsets);
    m->anchors.resize(size_t(h.cascades));
    m->offsets.resize(size_t(h.cascades));
    for (int c = 0; c < h.cascades; ++c)
        for (int p = 0; p < h.pixels; ++p) {
            const qint64 i = qint64(c) * h.pixels + p;
            if (anchors[i] >= h.parts)
                return nullptr;
            m->anchors[size_t(c)].push_back(anchors[i]);
            m->offsets[size_t(c)].emplace_back(offsets[2 * i], offsets[2 * i + 1]);
        }
    m->splitPixels = reinterpret_cast<const quint16 *>(base + l.splitPixels);
    const qint64 splitCount = qint64(h.cascades) * h.trees * h.splits;
    for (qint64 i = 0; i < 2 * splitCount; ++i)
        if (m->splitPixels[i] >= h.pixels)
            return nullptr;
    m->thresholds = reinterpret_cast<const float *>(base + l.thresholds);
    m->leaves = reinterpret_cast<const float *>(base + l.leaves);
    m->mapped = std::move(file);
    return m;
}

// The model from dlib's own file, in the order dlib writes a shape_predictor.
std::shared_ptr<ShapeModel> readSource(const QString &path)
{
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!in)
        throw ModelError(QStringLiteral("无法读取面部特征点模型：%1").arg(path));
    int version = 0;
    dlib::matrix<float, 0, 1> initial;
    std::vector<std::vector<dlib::impl::regression_tree>> forests;
    std::vector<std::vector<unsigned long>> anchors;
    std::vector<std::vector<dlib::vector<float, 2>>> offsets;
    try {
        dlib::deserialize(version, in);
        if (version != 1)
            throw dlib::serialization_error("version");
        dlib::deserialize(initial, in);
        dlib::deserialize(forests, in);
        dlib::deserialize(anchors, in);
        dlib::deserialize(offsets, in);
    } catch (const std::exception &) {
        throw ModelError(QStringLiteral("面部特征点模型文件已损坏：%1").arg(path));
    }
    auto m = std::make_shared<ShapeModel>();
    m->parts = int(initial.size() / 2);
    m->cascades = int(forests.size());
    m->trees = forests.empty() ? 0 : int(forests[0].size());
    m->splits = m->trees ? int(forests[0][0].splits.size()) : 0;
    m->pixels = anchors.empty() ? 0 : int(anchors[0].size());
    CacheHeader h{};
    h.parts = m->parts;
    h.cascades = m->cascades;
    h.trees = m->trees;
    h.splits = m->splits;
    h.pixels = m->pixels;
    bool ok = plausible(h) && anchors.size() == forests.size() && offsets.size() == forests.size();
    for (size_t c = 0; ok && c < forests.size(); ++c) {
        ok = forests[c].size() == size_t(m->trees) && anchors[c].size() == size_t(m->pixels) &&
             offsets[c].size() == size_t(m->pixels);
        for (unsigned long a : anchors[c])
            ok = ok && a < unsigned(m->parts);
        for (const auto &tree : forests[c]) {
            ok = ok && tree.splits.size() == size_t(m->splits) && tree.leaf_values.size() == size_t(m->splits + 1);
            for (const auto &s : tree.splits)
                ok = ok && s.idx1 < unsigned(m->pixels) && s.idx2 < unsigned(m->pixels);
            for (const auto &leaf : tree.leaf_values)
                ok = ok && leaf.size() == 2 * m->parts;
        }
    }
    if (!ok)
        throw ModelError(QStringLiteral("面部特征点模型的结构不符：%1").arg(path));
    m->initial = initial;
    m->anchors = std::move(anchors);
    m->offsets = std::move(offsets);
    const size_t ct = size_t(m->cascades) * size_t(m->trees);
    m->ownSplitPixels.reserve(ct * size_t(m->splits) * 2);
    m->ownThresholds.reserve(ct * size_t(m->splits));
    m->ownLeaves.reserve(ct * size_t(m->splits + 1) * size_t(2 * m->parts));
    for (const auto &forest : forests)
        for (const auto &tree : forest) {
            for (const auto &s : tree.splits) {
                m->ownSplitPixels.push_back(quint16(s.idx1));
                m->ownSplitPixels.push_back(quint16(s.idx2));
                m->ownThresholds.push_back(s.thresh);
            }
            for (const auto &leaf : tree.leaf_values)
                m->ownLeaves.insert(m->ownLeaves.end(), leaf.begin(), leaf.end());
        }
    m->splitPixels = m->ownSplitPixels.data();
    m->thresholds = m->ownThresholds.data();
    m->leaves = m->ownLeaves.data();
    return m;
}

// Writes the cache beside a temporary name and renames it into place, so that a run that
// reads it meanwhile finds the old file or the new one whole. A cache that cannot be
// written is no error: the next run reads the source again.
void writeCache(const ShapeModel &m, const QString &cachePath, const QFileInfo &source)
{
    if (cachePath.isEmpty() || !QDir().mkpath(QFileInfo(cachePath).absolutePath()))
        return;
    CacheHeader h{};
    std::memcpy(h.magic, kMagic, 8);
    h.sourceSize = source.size();
    h.sourceTime = source.lastModified().toMSecsSinceEpoch();
    h.parts = m.parts;
    h.cascades = m.cascades;
    h.trees = m.trees;
    h.splits = m.splits;
    h.pixels = m.pixels;
    const Layout l = layoutOf(h);
    const QString temporary = cachePath + QStringLiteral(".%1.tmp").arg(::getpid());
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    bool ok = true;
    auto put = [&](qint64 at, const void *data, qint64 bytes) {
        ok = ok && out.seek(at) && out.write(static_cast<const char *>(data), bytes) == bytes;
    };
    put(0, &h, sizeof h);
    std::vector<float> initial(m.initial.begin(), m.initial.end());
    put(l.initial, initial.data(), qint64(initial.size() * sizeof(float)));
    std::vector<quint16> anchors;
    std::vector<float> offsets;
    for (int c = 0; c < m.cascades; ++c)
        for (int p = 0; p < m.pixels; ++p) {
            anchors.push_back(quint16(m.anchors[size_t(c)][size_t(p)]));
            offsets.push_back(m.offsets[size_t(c)][size_t(p)].x());
            offsets.push_back(m.offsets[size_t(c)][size_t(p)].y());
        }
    put(l.anchors, anchors.data(), qint64(anchors.size() * sizeof(quint16)));
    put(l.offsets, offsets.data(), qint64(offsets.size() * sizeof(float)));
    const qint64 ct = qint64(m.cascades) * m.trees;
    put(l.splitPixels, m.splitPixels, ct * m.splits * 2 * qint64(sizeof(quint16)));
    put(l.thresholds, m.thresholds, ct * m.splits * qint64(sizeof(float)));
    put(l.leaves, m.leaves, ct * (m.splits + 1) * 2 * m.parts * qint64(sizeof(float)));
    out.close();
    ok = ok && out.error() == QFileDevice::NoError;
    if (!ok || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(cachePath).constData()) != 0)
        QFile::remove(temporary);
}

dlib::array2d<unsigned char> toDlib(const QImage &grey)
{
    dlib::array2d<unsigned char> out(grey.height(), grey.width());
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(&out[y][0], grey.constScanLine(y), size_t(grey.width()));
    return out;
}

// dlib builds its face detector by unpacking a compressed text in its library, which takes
// longer than a scan; the unpacked detector is kept in dlib's own binary form beside the
// model's cache, named for dlib's version.
dlib::frontal_face_detector makeDetector()
{
    const QString cache =
        QFileInfo(modelCachePath()).absolutePath() +
        QStringLiteral("/face-detector-%1.%2.%3.dat").arg(DLIB_MAJOR_VERSION).arg(DLIB_MINOR_VERSION).arg(DLIB_PATCH_VERSION);
    const std::string file = QFile::encodeName(cache).toStdString();
    dlib::frontal_face_detector detector;
    if (QFileInfo::exists(cache)) {
        try {
            dlib::deserialize(file) >> detector;
            if (detector.num_detectors() > 0)
                return detector;
        } catch (const std::exception &) {}
    }
    detector = dlib::get_frontal_face_detector();
    if (QDir().mkpath(QFileInfo(cache).absolutePath())) {
        const std::string temporary = file + "." + std::to_string(::getpid()) + ".tmp";
        try {
            dlib::serialize(temporary) << detector;
            if (std::rename(temporary.c_str(), file.c_str()) != 0)
                std::remove(temporary.c_str());
        } catch (const std::exception &) {
            std::remove(temporary.c_str());
        }
    }
    return detector;
}

std::mutex sharedMutex;
std::shared_ptr<const ShapeModel> shared;

}  // namespace

QString modelPath()
{
    const QString set = qEnvironmentVariable("QOVARI_FACE_MODEL");
    return set.isEmpty() ? QStringLiteral("/usr/share/dlib/shape_predictor_68_face_landmarks.dat") : set;
}

QString dlibVersion()
{
    return QStringLiteral("%1.%2.%3").arg(DLIB_MAJOR_VERSION).arg(DLIB_MINOR_VERSION).arg(DLIB_PATCH_VERSION);
}

QString modelCachePath()
{
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/qovari/face-points.model");
}

std::shared_ptr<const ShapeModel> loadModel(const QString &path, const QString &cachePath, ModelSource *source)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw ModelError(
            QStringLiteral("找不到面部特征点模型（请安装软件包 %1）：%2").arg(QString::fromLatin1(kModelPackage), path));
    if (auto cached = readCache(cachePath, info)) {
        if (source)
            *source = ModelSource::Cache;
        return cached;
    }
    auto model = readSource(path);
    writeCache(*model, cachePath, info);
    if (source)
        *source = ModelSource::File;
    return model;
}

std::shared_ptr<const ShapeModel> sharedModel()
{
    std::lock_guard lock(sharedMutex);
    if (!shared)
        shared = loadModel(modelPath(), modelCachePath());
    return shared;
}

bool sharedModelReady()
{
    std::lock_guard lock(sharedMutex);
    return bool(shared);
}

std::vector<QRect> detectFaces(const QImage &grey)
{
    // The detector is built once; its scans share nothing, but one at a time keeps the
    // program's two threads (window and loader) from doubling the memory of a scan.
    static std::mutex mutex;
    static dlib::frontal_face_detector detector = makeDetector();
    std::lock_guard lock(mutex);
    const QImage half = grey.scaled(std::max(1, grey.width() / 2), std::max(1, grey.height() / 2), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    dlib::array2d<unsigned char> img = toDlib(half);
    dlib::pyramid_up(img);
    const double sx = double(grey.width()) / img.nc(), sy = double(grey.height()) / img.nr();
    std::vector<QRect> faces;
    for (const dlib::rectangle &r : detector(img))
        faces.push_back(QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy).toRect());
    std::stable_sort(faces.begin(), faces.end(), [](const QRect &a, const QRect &b) {
        return qint64(a.width()) * a.height() > qint64(b.width()) * b.height();
    });
    return faces;
}

Points fitPoints(const ShapeModel &m, const QImage &grey, const QRect &box)
{
    // dlib's fit: start from the mean shape in the box, and let each cascade sample its
    // pixels relative to the current shape and add the leaves its trees lead to.
    const dlib::array2d<unsigned char> img = toDlib(grey.convertToFormat(QImage::Format_Grayscale8));
    const dlib::rectangle rect(box.left(), box.top(), box.right(), box.bottom());
    dlib::matrix<float, 0, 1> shape = m.initial;
    std::vector<float> values;
    const int dims = 2 * m.parts;
    for (int c = 0; c < m.cascades; ++c) {
        dlib::impl::extract_feature_pixel_values(img, rect, shape, m.initial, m.anchors[size_t(c)], m.offsets[size_t(c)], values);
        for (int t = 0; t < m.trees; ++t) {
            const qint64 tree = qint64(c) * m.trees + t;
            const quint16 *pix = m.splitPixels + tree * m.splits * 2;
            const float *thresh = m.thresholds + tree * m.splits;
            int i = 0;
            while (i < m.splits)
                i = values[pix[2 * i]] - values[pix[2 * i + 1]] > thresh[i] ? 2 * i + 1 : 2 * i + 2;
            const float *leaf = m.leaves + (tree * (m.splits + 1) + (i - m.splits)) * dims;
            for (int d = 0; d < dims; ++d)
                shape(d) += leaf[d];
        }
    }
    const dlib::point_transform_affine toImage = dlib::impl::unnormalizing_tform(rect);
    Points points;
    for (int i = 0; i < std::min(m.parts, int(points.size())); ++i) {
        const dlib::point p = toImage(dlib::impl::location(shape, unsigned(i)));
        points[size_t(i)] = QPointF(p.x(), p.y());
    }
    return points;
}

}  // namespace face
