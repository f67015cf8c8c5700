// The settings file reader on any file: the placement keys are read (never failing), then
// each key is written and read back, by the same object and by a fresh one, and last all of
// them in one write. Every key keeps the value last written; a write is refused only for a
// file that is not read or would grow too large to be read, and then leaves it as it was.
#include "FuzzKit.h"

#include "base/Error.h"
#include "forms/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <climits>
#include <cstdint>

namespace {

constexpr std::array<const char *, 5> kKeys = {"left", "top", "width", "height", "state"};
constexpr std::array<int, 5> kDefaults = {10, 10, 400, 400, 0};

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every key reads as expected, by `ini` and by a fresh object on the same file.
void expectValues(const forms::IniFile &ini, const std::array<int, 5> &values)
{
    const forms::IniFile fresh(ini.path());
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        FUZZ_CHECK(ini.readInteger(QStringLiteral("winpos"), QString::fromLatin1(kKeys[k]), kDefaults[k]) == values[k]);
        FUZZ_CHECK(fresh.readInteger(QStringLiteral("WinPos"), QString::fromLatin1(kKeys[k]).toUpper(), kDefaults[k]) ==
                   values[k]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;  // in TMPDIR: a RAM disk makes the writes' syncs cheap
    FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("set.ini"));
    const QByteArray original(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile::remove(path);
        QFile f(path);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly) && f.write(original) == original.size());
    }

    forms::IniFile ini(path);
    std::array<int, 5> values{};
    for (std::size_t k = 0; k < kKeys.size(); ++k)
        values[k] = ini.readInteger(QStringLiteral("winpos"), QString::fromLatin1(kKeys[k]), kDefaults[k]);
    const bool readable = original.size() <= forms::IniFile::MaxFileSize;
    if (!readable)
        FUZZ_CHECK(values == kDefaults);

    // Each key on its own, to a value that differs from what it had.
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        const QByteArray before = contentOf(path);
        const int value = values[k] == INT_MIN ? 0 : -values[k] - 1;
        try {
            ini.writeIntegers(QStringLiteral("winpos"), {{QString::fromLatin1(kKeys[k]), value}});
        } catch (const base::Error &) {
            // Only a file that is not read, or one that would grow past the limit.
            FUZZ_CHECK(!readable || before.size() + 32 > forms::IniFile::MaxFileSize);
            FUZZ_CHECK(contentOf(path) == before);
            FUZZ_CHECK(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1);
            return 0;
        }
        FUZZ_CHECK(readable);
        values[k] = value;
        expectValues(ini, values);
    }

    // All keys in one write.
    const std::array<int, 5> all = {-1280, 20, 800, 600, 2};
    QList<std::pair<QString, int>> pairs;
    for (std::size_t k = 0; k < kKeys.size(); ++k)
        pairs.append({QString::fromLatin1(kKeys[k]), all[k]});
    const QByteArray before = contentOf(path);
    try {
        ini.writeIntegers(QStringLiteral("winpos"), pairs);
    } catch (const base::Error &) {
        FUZZ_CHECK(before.size() + 128 > forms::IniFile::MaxFileSize);
        FUZZ_CHECK(contentOf(path) == before);
        return 0;
    }
    expectValues(ini, all);
    return 0;
}
