#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

// As many links in a row as the kernel follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

SaveTarget refused(const QString &why)
{
    return {SaveTarget::Kind::Refused, QString(), why};
}

QString nameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The kernel's rule for protected symbolic links: in a sticky folder that everyone may write
// to, a link is followed only when it belongs to the one who follows it or to the folder's
// owner. Anyone else may have planted it there to lead a write to the victim's own files.
bool plantedByAnother(const struct stat &link, const QString &folder)
{
    struct stat dir;
    if (::stat(encoded(folder).constData(), &dir) != 0)
        return true;
    const bool shared = (dir.st_mode & S_ISVTX) && (dir.st_mode & S_IWOTH);
    return shared && link.st_uid != ::geteuid() && link.st_uid != dir.st_uid;
}

// Why a file cannot be made: `error` is the errno of the failed creation.
QString whyNotCreated(const QString &path, int error)
{
    switch (error) {
    case ENAMETOOLONG:
        return QStringLiteral("文件名太长");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘已满");
    case EROFS:
        return QStringLiteral("文件系统是只读的");
    case ENOENT:
    case ENOTDIR: {
        const QFileInfo folder(folderOf(path));
        if (!folder.exists())
            return QStringLiteral("文件夹不存在");
        if (!folder.isDir())
            return QStringLiteral("路径中的“%1”不是文件夹").arg(folder.fileName());
        break;
    }
    default:
        break;
    }
    return QStringLiteral("没有写入权限");
}

// Writes the whole buffer, going on after an interrupted or partial write.
bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Syncs a folder's entries, so that a rename in it outlives a power cut.
void syncFolder(const QString &folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The new file is in place whatever this says; some file systems cannot sync a folder.
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

SaveTarget InspectSaveTarget(const QString &path)
{
    QString current = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat st;
        if (::lstat(encoded(current).constData(), &st) != 0) {
            if (errno == ENAMETOOLONG)
                return refused(QStringLiteral("文件名太长"));
            // Nothing there (or a folder on the way missing, which the write then tells).
            if (hops == 0)
                return {SaveTarget::Kind::Absent, current, {}};
            return {SaveTarget::Kind::Link, current, {}};
        }
        if (S_ISLNK(st.st_mode)) {
            const QString folder = folderOf(current);
            if (plantedByAnother(st, folder))
                return refused(QStringLiteral("“%1”是其他用户放在公共文件夹中的链接，不能经由它保存").arg(nameOf(current)));
            const QString target = QFile::symLinkTarget(current);
            if (target.isEmpty())
                return refused(QStringLiteral("无法读取链接“%1”").arg(nameOf(current)));
            current = QDir::cleanPath(QDir(folder).absoluteFilePath(target));
            continue;
        }
        if (S_ISDIR(st.st_mode))
            return refused(QStringLiteral("已有同名的文件夹"));
        if (!S_ISREG(st.st_mode))
            return refused(QStringLiteral("“%1”不是普通文件（设备、管道或套接字），不能替换").arg(nameOf(current)));
        return {hops == 0 ? SaveTarget::Kind::File : SaveTarget::Kind::Link, current, {}};
    }
    return refused(QStringLiteral("“%1”的链接层数过多").arg(nameOf(path)));
}

WriteResult WriteFileAtomically(const QString &path, const QByteArray &data, Links links)
{
    const SaveTarget target = InspectSaveTarget(path);
    if (target.kind == SaveTarget::Kind::Refused)
        return {false, target.error};
    if (target.kind == SaveTarget::Kind::Link && links == Links::Refuse)
        return {false, QStringLiteral("“%1”是一个链接，不经由它写入").arg(nameOf(path))};
    const QString finalPath = target.written;
    const QString folder = folderOf(finalPath);

    // The new file, under a short name of its own beside the old one (a name as long as the
    // folder allows still has room); made with O_EXCL, so that it is never anything planted.
    int fd = -1;
    QByteArray temp;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = encoded(folder) + "/.qovari-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST)
            return {false, whyNotCreated(finalPath, errno)};
    }
    if (fd < 0)
        return {false, whyNotCreated(finalPath, EEXIST)};

    const auto fail = [&](const QString &why) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.constData());
        return WriteResult{false, why};
    };
    const QString full = QStringLiteral("写入失败，磁盘可能已满");

    // A replaced file keeps its permissions.
    struct stat old;
    if (target.kind != SaveTarget::Kind::Absent && ::stat(encoded(finalPath).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd, old.st_mode & 07777);

    if (!writeAll(fd, data))
        return fail(full);
    // Some file systems report a full disk only when the data is synced.
    if (::fsync(fd) != 0 && errno != EINVAL)
        return fail(full);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(full);
    // rename() replaces whatever is at the final path now and never follows a link there.
    if (::rename(temp.constData(), encoded(finalPath).constData()) != 0) {
        const int error = errno;
        return fail(error == ENAMETOOLONG ? QStringLiteral("文件名太长")
                                          : QStringLiteral("写入失败，磁盘可能已满或没有写入权限"));
    }
    syncFolder(folder);
    return {true, {}};
}

}  // namespace base
