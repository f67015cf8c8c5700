#include "AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <unistd.h>

namespace base {

namespace {

// Why a file cannot be created at `path`.
QString whyNotCreated(const QString &path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return QStringLiteral("文件夹不存在");
    if (!folder.isDir())
        return QStringLiteral("路径中的“%1”不是文件夹").arg(folder.fileName());
    if (file.isDir())
        return QStringLiteral("已有同名的文件夹");
    return QStringLiteral("没有写入权限");
}

WriteResult failed(QSaveFile &file, const QString &why)
{
    file.cancelWriting();
    return {false, why};
}

}  // namespace

WriteResult WriteFileAtomically(const QString &path, const QByteArray &data)
{
    if (QFileInfo(path).isDir())
        return {false, QStringLiteral("已有同名的文件夹")};
    QSaveFile file(path);
    // Never write into the old file itself: a failure would leave it torn.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return {false, whyNotCreated(path)};

    const QString full = QStringLiteral("写入失败，磁盘可能已满");
    if (file.write(data) != data.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return failed(file, full);
    // Some file systems report a full disk only when the data is synced.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return failed(file, full);
    // Nothing is left to flush: commit() closes the file and renames it over the old one,
    // and on failure removes it.
    if (!file.commit())
        return {false, QStringLiteral("写入失败，磁盘可能已满或没有写入权限")};
    return {true, {}};
}

}  // namespace base
