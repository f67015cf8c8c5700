// A small RTF reader for tests: enough of RTF to read back what the program writes (and
// what simple writers produce): groups, the font and colour tables, \uN with its \ucN
// fallback skipped, \'hh bytes in code page 936, \par, \line, \tab, and the character
// attributes font, size, colour, bold, italic, underline and strike-out.
#pragma once

#include "text/GbText.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace rtftest {

// The character attributes of a run, compared as a whole by the defaulted operator== so that
// text() can merge neighbouring text into one run when nothing changed; halfPoints 24 is 12 pt,
// the RTF default size.
struct Format {
    QString font;
    int halfPoints = 24;
    std::optional<QColor> color;  // none: automatic
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    friend bool operator==(const Format &, const Format &) = default;
};

struct Run {
    QString text;
    Format format;
};

// Holds at least one paragraph, because the Reader's constructor appends an empty one before
// parsing; fonts is indexed by the \fN number of each font table entry, and colors by the \cfN
// number.
struct Document {
    QList<QList<Run>> paragraphs;
    QStringList fonts;
    QList<std::optional<QColor>> colors;

    // The text, one line per paragraph, joined with "\n".
    QString text() const
    {
        QStringList lines;
        for (const auto &p : paragraphs) {
            QString line;
            for (const Run &r : p)
                line += r.text;
            lines << line;
        }
        return lines.join(QLatin1Char('\n'));
    }
};

class Reader {
public:
    // Throws std::runtime_error on input that is not well-formed RTF.
    static Document read(const QByteArray &rtf)
    {
        // The whole input is parsed in one pass, and the Document built up by the parse is
        // returned.
        Reader r(rtf);
        r.parse();
        return r.doc_;
    }

private:
    enum class Dest { Body, FontTable, FontEntry, ColorTable, Skip };
    struct State {
        Dest dest = Dest::Body;
        int uc = 1;
        int font = 0;
        Format format;
    };

    explicit Reader(const QByteArray &rtf) : in_(rtf) { doc_.paragraphs.append(QList<Run>()); }

    [[noreturn]] void fail(const char *what) const
    {
        throw std::runtime_error(std::string("RTF: ") + what + " at " + std::to_string(pos_));
    }

    void parse()
    {
        if (!in_.startsWith("{\\rtf1"))
            fail("no {\\rtf1 header");
        // Counts open groups; parsing ends when the outermost group closes.
        int depth = 0;
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                flushBytes();
                stack_.append(state_);
                ++pos_;
                ++depth;
                // "{\*\" opens an ignorable destination, so nothing inside the whole group reaches
                // the document.
                if (in_.mid(pos_, 3) == "\\*\\")
                    state_.dest = Dest::Skip;
                // Inside the font table each nested group is one font entry, with its own name and
                // index.
                if (state_.dest == Dest::FontTable)
                    state_.dest = Dest::FontEntry, fontName_.clear(), fontIndex_ = 0;
            } else if (c == '}') {
                flushBytes();
                // The entry's font is recorded before the pop, while state_ still says FontEntry.
                if (state_.dest == Dest::FontEntry && !stack_.isEmpty() && stack_.last().dest == Dest::FontTable)
                    endFont();
                if (stack_.isEmpty())
                    fail("unbalanced }");
                state_ = stack_.takeLast();
                ++pos_;
                if (--depth == 0) {
                    if (pos_ != in_.size() && !in_.mid(pos_).trimmed().isEmpty())
                        fail("text after the document");
                    return;
                }
            } else if (c == '\\') {
                controlWord();
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                if (uchar(c) >= 0x80)
                    fail("8-bit byte in the file");
                ++pos_;
                if (skip_ > 0) {
                    --skip_;
                    continue;
                }
                flushBytes();
                text(QString(QLatin1Char(c)));
            }
        }
        fail("document not closed");
    }

    void controlWord()
    {
        ++pos_;  // the backslash
        if (pos_ >= in_.size())
            fail("backslash at the end");
        const char c = in_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            if (c == '\'') {
                // Exactly two hex digits; toInt fails when fewer remain or either is not hex.
                const bool ok = pos_ + 2 <= in_.size();
                bool hexOk = false;
                const int byte = ok ? in_.mid(pos_, 2).toInt(&hexOk, 16) : 0;
                if (!hexOk)
                    fail("bad \\'hh");
                pos_ += 2;
                if (skip_ > 0) {
                    --skip_;
                    return;
                }
                // Collected rather than decoded now, because a code page 936 character can span
                // two \'hh escapes; flushBytes() decodes the pending bytes together.
                bytes_ += char(byte);
                return;
            }
            if (skip_ > 0) {
                --skip_;
                return;
            }
            flushBytes();
            if (c == '\\' || c == '{' || c == '}')
                text(QString(QLatin1Char(c)));
            else if (c == '~')
                text(QString(QChar(0xA0)));
            else if (c == '*')
                state_.dest = Dest::Skip;
            else if (c == '\r' || c == '\n')
                paragraph();
            // other control symbols (\-, \_ ...) are ignored
            return;
        }
        const qsizetype start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_]))
            ++pos_;
        const QByteArray word = in_.mid(start, pos_ - start);
        bool hasParam = false;
        int param = 0;
        const qsizetype numStart = pos_;
        // An optional '-' and digits; a lone '-' fails toInt and so fails the parse.
        if (pos_ < in_.size() && (in_[pos_] == '-' || isDigit(in_[pos_]))) {
            ++pos_;
            while (pos_ < in_.size() && isDigit(in_[pos_]))
                ++pos_;
            param = in_.mid(numStart, pos_ - numStart).toInt(&hasParam);
            if (!hasParam)
                fail("bad parameter");
        }
        // One space after a control word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;  // the delimiter
        apply(word, hasParam, param);
    }

    void apply(const QByteArray &word, bool hasParam, int param)
    {
        if (word == "u") {
            if (!hasParam)
                fail("\\u without a number");
            if (skip_ > 0)
                fail("\\u inside a fallback");
            flushBytes();
            text(QString(QChar(char16_t(param < 0 ? param + 65536 : param))));
            skip_ = state_.uc;
            return;
        }
        if (skip_ > 0) {  // a control word counts as one fallback character
            --skip_;
            return;
        }
        flushBytes();
        Format &f = state_.format;
        // A bare word or a nonzero parameter turns an attribute on: \b and \b1 set bold, \b0
        // clears it.
        const bool on = !hasParam || param != 0;
        if (word == "fonttbl")
            state_.dest = Dest::FontTable;
        else if (word == "colortbl")
            state_.dest = Dest::ColorTable, doc_.colors.append(std::nullopt), colorStarted_ = false;
        else if (word == "stylesheet" || word == "info" || word == "pict" || word == "header" || word == "footer")
            state_.dest = Dest::Skip;
        else if (word == "uc")
            state_.uc = param;
        else if (word == "par")
            paragraph();
        else if (word == "line")
            text(QString(QChar(QChar::LineSeparator)));
        else if (word == "tab")
            text(QStringLiteral("\t"));
        else if (word == "plain")
            f = Format{}, state_.font = deff_, f.font = fontName(deff_);
        else if (word == "deff")
            deff_ = param, state_.font = param;
        else if (word == "f") {
            // Inside a font table entry, \fN gives the entry's number instead of switching the
            // font.
            if (state_.dest == Dest::FontEntry)
                fontIndex_ = param;
            else
                state_.font = param, f.font = fontName(param);
        } else if (word == "fs")
            f.halfPoints = param;
        else if (word == "cf")
            f.color = param < doc_.colors.size() ? doc_.colors.at(param) : std::nullopt;
        else if (word == "b")
            f.bold = on;
        else if (word == "i")
            f.italic = on;
        else if (word == "ul")
            f.underline = on;
        else if (word == "ulnone")
            f.underline = false;
        else if (word == "strike")
            f.strikeOut = on;
        else if (state_.dest == Dest::ColorTable && (word == "red" || word == "green" || word == "blue")) {
            // The first component of an entry appends black, and later components set its
            // channels; the ';' handled in text() closes the entry. ";\red255\green0\blue0;" gives
            // colors [automatic, (255,0,0)].
            if (!colorStarted_)
                doc_.colors.append(QColor(0, 0, 0)), colorStarted_ = true;
            QColor &c = *doc_.colors.last();
            if (word == "red")
                c.setRed(param);
            if (word == "green")
                c.setGreen(param);
            if (word == "blue")
                c.setBlue(param);
        }
        // everything else (\pard, \ql, \fnil, \fcharset, \viewkind ...) changes no text
    }

    void text(const QString &s)
    {
        switch (state_.dest) {
        case Dest::Body: {
            auto &runs = doc_.paragraphs.last();
            // Resolved on every write, since \deff or \fN can come before the font table that
            // names the font.
            state_.format.font = fontName(state_.font);
            if (!runs.isEmpty() && runs.last().format == state_.format)
                runs.last().text += s;
            else
                runs.append({s, state_.format});
            break;
        }
        case Dest::FontEntry:
            fontName_ += s;
            break;
        case Dest::ColorTable:
            // Only ';' matters here: it ends the current colour entry.
            if (s == QLatin1String(";"))
                colorStarted_ = false;
            break;
        default:
            break;
        }
    }

    void paragraph()
    {
        // \par inside a table or skipped group starts no paragraph.
        if (state_.dest == Dest::Body)
            doc_.paragraphs.append(QList<Run>());
    }

    void endFont()
    {
        // "Arial;" gives "Arial".
        QString name = fontName_.trimmed();
        if (name.endsWith(QLatin1Char(';')))
            name.chop(1);
        // Pads with empty names so that the entry's number is a valid index; an entry for \f2
        // alone gives ["", "", name].
        while (doc_.fonts.size() <= fontIndex_)
            doc_.fonts.append(QString());
        doc_.fonts[fontIndex_] = name;
    }

    // A font number with no entry gives an empty name.
    QString fontName(int index) const { return index >= 0 && index < doc_.fonts.size() ? doc_.fonts.at(index) : QString(); }

    // \'hh bytes are text in code page 936 (GB2312 here).
    void flushBytes()
    {
        // Called before every other piece of text, group boundary and control word, so the bytes
        // are decoded in their place in the text.
        if (bytes_.isEmpty())
            return;
        const std::string b = bytes_.toStdString();
        bytes_.clear();
        text(text::GbText::fromBytes(b).toUnicode());
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    QByteArray in_;
    qsizetype pos_ = 0;
    State state_;
    QList<State> stack_;
    Document doc_;
    // \'hh bytes not yet decoded.
    QByteArray bytes_;
    QString fontName_;
    // The number of the font entry being read.
    int fontIndex_ = 0;
    int deff_ = 0;
    int skip_ = 0;
    // Whether the current colour entry has been appended to doc_.colors yet.
    bool colorStarted_ = false;
};

// The format a character of the pane should come back with from the RTF the program writes
// (its font size as the writer clamps it).
inline Format expectedFormat(const QTextCharFormat &f)
{
    Format e;
    // Only the first family counts; none gives an empty name.
    e.font = f.fontFamilies().toStringList().value(0);
    // Points times two, clamped to 1..32767 and rounded: 10.5 pt gives 21, and an unset size of 0
    // gives 1.
    e.halfPoints = int(std::lround(std::clamp(f.fontPointSize() * 2, 1.0, 32767.0)));
    // A foreground with no brush means no colour of its own, i.e. the automatic colour.
    if (f.foreground().style() != Qt::NoBrush)
        e.color = f.foreground().color();
    // Bold for any weight at or above QFont::Bold.
    e.bold = f.fontWeight() >= QFont::Bold;
    e.italic = f.fontItalic();
    e.underline = f.fontUnderline();
    e.strikeOut = f.fontStrikeOut();
    return e;
}

}  // namespace rtftest
