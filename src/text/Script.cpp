#include "Script.h"

#include <QHash>

#include <opencc/SimpleConverter.hpp>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace text {

namespace {

Script g_script = Script::Simplified;

// The program's terms whose traditional form OpenCC's phrase tables get wrong, or which must
// come out the same in Taiwan and Hong Kong (the pictures are drawn once for both), and the
// place names of the face that must never take a regional phrasing. Longest first where one
// begins another.
const QList<Override> kOverrides = {
    {"面相", "面相"},  // not 麵
    {"面皮", "面皮"},  // the face's skin, not dough
    {"部位", "部位"},  // 部位图 is not a bitmap (點陣圖)
    {"天中", "天中"},
    {"司空", "司空"},
    {"印堂", "印堂"},
    {"人中", "人中"},
    {"地阁", "地閣"},
    {"兰台", "蘭台"},
    {"卧蚕", "臥蠶"},
    {"痣", "痣"},
    {"痦", "痦"},
    {"法令", "法令"},
    // One form for Taiwan and Hong Kong where the pictures letter them (drawn once for both).
    {"温", "溫"},
    {"麻痹", "麻痺"},
    // Computing words of Taiwan's phrasing that the readings use in their plain sense.
    {"在线", "在線"},  // on the line, not online
    {"查看", "查看"},
    {"运行", "運行"},  // fortune runs, no program is executed
    {"全局", "全局"},
    {"调度", "調度"},
    {"权限", "權限"},
};

struct OverrideIndex {
    // First character → the keys that begin with it, longest first.
    QHash<QChar, QList<std::pair<QString, QString>>> byFirst;
    OverrideIndex()
    {
        for (const Override &o : kOverrides) {
            const QString key = QString::fromUtf8(o.simplified);
            auto &list = byFirst[key.front()];
            list.append({key, QString::fromUtf8(o.traditional)});
            std::stable_sort(list.begin(), list.end(),
                             [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
        }
    }
};

const OverrideIndex &overrideIndex()
{
    static const OverrideIndex index;
    return index;
}

std::mutex g_openccMutex;
// s2twp, s2hk, and back: tw2sp, hk2s.
std::unique_ptr<opencc::SimpleConverter> g_converters[4];
bool g_openccLoaded = false;

enum class Way { ToTraditional, ToSimplified };

const char *profile(Script s, Way way)
{
    if (way == Way::ToSimplified)
        return s == Script::HongKong ? "hk2s.json" : "tw2sp.json";
    return s == Script::HongKong ? "s2hk.json" : "s2twp.json";
}

// The converter of a script and direction, opened the first time; null when OpenCC or its
// data cannot be opened. Called with g_openccMutex held.
opencc::SimpleConverter *converterOf(Script s, Way way)
{
    const char *config = profile(s, way);
    auto &converter = g_converters[(s == Script::HongKong ? 1 : 0) + (way == Way::ToSimplified ? 2 : 0)];
    if (!converter) {
        try {
            converter = std::make_unique<opencc::SimpleConverter>(config);
            g_openccLoaded = true;
        } catch (const std::exception &e) {
            qWarning("Qovari: OpenCC cannot open %s: %s", config, e.what());
        }
    }
    return converter.get();
}

// Converts with OpenCC. A machine without OpenCC's data shows the text as it is.
QString runOpencc(const QString &simplified, Script s, Way way = Way::ToTraditional)
{
    if (simplified.isEmpty())
        return simplified;
    std::lock_guard lock(g_openccMutex);
    opencc::SimpleConverter *converter = converterOf(s, way);
    if (!converter)
        return simplified;
    const QByteArray utf8 = simplified.toUtf8();
    try {
        return QString::fromStdString(converter->Convert(utf8.constData(), size_t(utf8.size())));
    } catch (const std::exception &) {
        return simplified;
    }
}

// Threads that open converters ahead of use, joined before the converters go at exit.
struct Preparers {
    std::vector<std::thread> threads;
    ~Preparers()
    {
        for (std::thread &t : threads)
            if (t.joinable())
                t.join();
    }
};

// Whether a character can need converting: OpenCC leaves ASCII and the Latin range alone.
bool isPlain(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x2E80)
            return false;
    return true;
}

QString convertUncached(const QString &simplified, Script s)
{
    // The text between the override terms goes through OpenCC in runs, so its phrases keep
    // their context; the terms themselves come from the table.
    const auto &index = overrideIndex().byFirst;
    QString out;
    out.reserve(simplified.size());
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < simplified.size()) {
        const auto found = index.constFind(simplified.at(i));
        const std::pair<QString, QString> *match = nullptr;
        if (found != index.constEnd())
            for (const auto &entry : *found)
                if (QStringView(simplified).mid(i).startsWith(entry.first)) {
                    match = &entry;
                    break;
                }
        if (!match) {
            ++i;
            continue;
        }
        if (i > runStart)
            out += runOpencc(simplified.mid(runStart, i - runStart), s);
        out += match->second;
        i += match->first.size();
        runStart = i;
    }
    if (runStart < simplified.size())
        out += runOpencc(simplified.mid(runStart), s);
    return out;
}

}  // namespace

Script script()
{
    return g_script;
}

void setScript(Script s)
{
    g_script = s;
}

QString toDisplay(const QString &simplified)
{
    return convert(simplified, g_script);
}

namespace {
// The same captions and texts are shown again and again: each is converted once.
QHash<QString, QString> &cacheOf(Script s)
{
    static QHash<QString, QString> cache[3];
    return cache[int(s)];
}
}  // namespace

void seedConversion(Script s, const QString &simplified, const QString &converted)
{
    if (s != Script::Simplified)
        cacheOf(s).insert(simplified, converted);
}

QHash<QString, QString> knownConversions(Script s)
{
    return cacheOf(s);
}

QString convert(const QString &simplified, Script s)
{
    if (s == Script::Simplified || isPlain(simplified))
        return simplified;
    auto &known = cacheOf(s);
    const auto hit = known.constFind(simplified);
    if (hit != known.constEnd())
        return *hit;
    QString converted = convertUncached(simplified, s);
    if (known.size() > 20000)
        known.clear();
    known.insert(simplified, converted);
    return converted;
}

QString openccConvert(const QString &simplified, Script s)
{
    return s == Script::Simplified ? simplified : runOpencc(simplified, s);
}

QString toSimplified(const QString &traditional, Script from)
{
    if (from == Script::Simplified || isPlain(traditional))
        return traditional;
    // The table's terms back first, so that they come back as the program writes them.
    QString text = traditional;
    for (const Override &o : kOverrides)
        text.replace(QString::fromUtf8(o.traditional), QString::fromUtf8(o.simplified));
    return runOpencc(text, from, Way::ToSimplified);
}

QString foldTraditional(QStringView text)
{
    static std::mutex mutex;
    static QHash<char16_t, char16_t> simplified;  // one OpenCC call a character, then remembered
    QString out = text.toString();
    std::lock_guard lock(mutex);
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u < 0x2E80 || c.isSurrogate())
            continue;
        auto it = simplified.constFind(u);
        if (it == simplified.constEnd()) {
            const QString one = toSimplified(QString(c), Script::Taiwan);
            it = simplified.insert(u, one.size() == 1 ? one.at(0).unicode() : u);
        }
        c = QChar(*it);
    }
    return out;
}

void prepare(const QList<Script> &scripts)
{
    static Preparers preparers;
    QList<Script> wanted;
    {
        std::lock_guard lock(g_openccMutex);
        for (Script s : scripts)
            if (s != Script::Simplified && !g_converters[s == Script::HongKong ? 1 : 0])
                wanted << s;
    }
    if (wanted.isEmpty())
        return;
    preparers.threads.emplace_back([wanted] {
        for (Script s : wanted) {
            std::lock_guard lock(g_openccMutex);
            converterOf(s, Way::ToTraditional);
        }
    });
}

bool openccLoaded()
{
    std::lock_guard lock(g_openccMutex);
    return g_openccLoaded;
}

const QList<Override> &overrides()
{
    return kOverrides;
}

Script scriptForLocale(const QString &localeName)
{
    QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = name.split(QLatin1Char('_'));
    if (parts.isEmpty() || parts.front().compare(QLatin1String("zh"), Qt::CaseInsensitive) != 0)
        return Script::Simplified;
    const QString region = parts.back().toUpper();
    if (region == QLatin1String("TW"))
        return Script::Taiwan;
    if (region == QLatin1String("HK") || region == QLatin1String("MO"))
        return Script::HongKong;
    return Script::Simplified;
}

QString scriptKey(Script s)
{
    switch (s) {
    case Script::Taiwan:
        return QStringLiteral("zh_TW");
    case Script::HongKong:
        return QStringLiteral("zh_HK");
    case Script::Simplified:
        break;
    }
    return QStringLiteral("zh_CN");
}

Script scriptFromKey(const QString &key, Script fallback)
{
    for (Script s : {Script::Simplified, Script::Taiwan, Script::HongKong})
        if (key.trimmed().compare(scriptKey(s), Qt::CaseInsensitive) == 0)
            return s;
    return fallback;
}

QString scriptLabel(Script s)
{
    switch (s) {
    case Script::Taiwan:
        return QStringLiteral("繁體中文（台灣）");
    case Script::HongKong:
        return QStringLiteral("繁體中文（香港）");
    case Script::Simplified:
        break;
    }
    return QStringLiteral("简体中文");
}

int codePage(Script s)
{
    return s == Script::Simplified ? 936 : 950;
}

int rtfLanguage(Script s)
{
    switch (s) {
    case Script::Taiwan:
        return 1028;
    case Script::HongKong:
        return 3076;
    case Script::Simplified:
        break;
    }
    return 2052;
}

}  // namespace text
