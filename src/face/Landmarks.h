// Finding faces on a photo and the 68 points of one (dlib's HOG face detector and its
// regression-tree shape model). The model is dlib's 100 MB file from the package
// libdlib-data; read once, it is kept as flat arrays in a compact cache file that later
// runs map in one step, checked against the source file's size and time.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace face {

// The 68 points in dlib's order: jaw 0-16, brows 17-26, nose 27-35, eyes 36-47, lips 48-67.
using Points = std::array<QPointF, 68>;

// The Debian package that holds the model.
inline constexpr char kModelPackage[] = "libdlib-data";

// The model file: $QOVARI_FACE_MODEL when set (the tests' seam), else the package's file.
QString modelPath();
// The compact cache: $XDG_CACHE_HOME/qovari/ (or ~/.cache/qovari/).
QString modelCachePath();
// The version of dlib built into the program ("19.24.0"): it is linked statically.
QString dlibVersion();

class ModelError : public std::runtime_error {
public:
    explicit ModelError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

class ShapeModel;

// How a model was loaded.
enum class ModelSource { Cache, File };

// Loads the model at `path`: from the compact cache at `cachePath` when it matches the
// source's size and time, else from the source, writing the cache afterwards (an empty
// `cachePath` neither reads nor writes one). Throws ModelError when the source is missing or
// not a model.
std::shared_ptr<const ShapeModel> loadModel(const QString &path, const QString &cachePath, ModelSource *source = nullptr);

// The program's one model, loaded by the first call (which may take seconds: call it away
// from the window's thread) and shared afterwards. Throws ModelError as loadModel does; a
// failed load is tried again by the next call.
std::shared_ptr<const ShapeModel> sharedModel();
// Whether sharedModel() has a model ready, without loading it.
bool sharedModelReady();

// The faces on a grey photo, largest first, in its pixels. The detector runs on a copy of
// half the size, upsampled once, as dlib's own examples do with small photos.
std::vector<QRect> detectFaces(const QImage &grey);

// The 68 points of the face in `box` on the grey photo, in its pixels.
Points fitPoints(const ShapeModel &model, const QImage &grey, const QRect &box);

}  // namespace face
