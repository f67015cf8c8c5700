// Renders the registered pieces into the resource folders, and draws contact sheets.
//
//   artwork OUTDIR                 redraw every piece into OUTDIR:
//                                    illustrations/, pictures/      at their own size
//                                    illustrations@2x/, pictures@2x/ the same at twice the size
//                                    pictures@3x/                   the small icons at three times
//                                    icons/hicolor/NxN/apps/        the program's icon, 16 to 256 px
//                                    forms/TFrmLiuNian.spots.txt    the annual chart's spot of each age
//   artwork OUTDIR NAME...         redraw only the named pieces (all their sizes)
//   artwork --sheet FILE.png PREFIX...
//                                  one PNG with every piece whose name starts with a prefix,
//                                  each labelled with its name (for looking at them)
#include "artwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace artwork {

namespace {
std::vector<Piece> &registry()
{
    static std::vector<Piece> all;
    return all;
}
}  // namespace

void add(Piece piece)
{
    registry().push_back(std::move(piece));
}

const std::vector<Piece> &pieces()
{
    return registry();
}

namespace {
text::Script g_script = text::Script::Simplified;
}

text::Script script()
{
    return g_script;
}

void setScript(text::Script s)
{
    g_script = s;
}

QString lettering(const QString &simplified)
{
    return text::convert(simplified, g_script);
}

qreal pixelScale(const QPainter &p)
{
    return p.transform().m11();
}

QFont songFont(qreal pixelSize, bool bold)
{
    QFont f("AR PL UMing CN");
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont sansFont(qreal pixelSize, bool bold)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(qRound(pixelSize));
    f.setBold(bold);
    return f;
}

}  // namespace artwork

namespace {

using artwork::Piece;

// The piece drawn into an image `scale` times its size.
QImage render(const Piece &piece, int scale = 1)
{
    const bool alpha = piece.format == "png" && piece.background.alpha() < 255;
    const QSize shown = piece.shownAt.isEmpty() ? piece.size : piece.shownAt;
    QImage img(shown * scale, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    img.fill(piece.background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (scale != 1 || shown != piece.size)
        p.scale(scale * qreal(shown.width()) / piece.size.width(), scale * qreal(shown.height()) / piece.size.height());
    piece.draw(p);
    p.end();
    return img;
}

// Baseline JFIF, three 8-bit components, as the program's store expects.
void writeJpeg(const QImage &image, const QString &path)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    FILE *out = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!out)
        throw std::runtime_error("cannot write " + path.toStdString());
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = rgb.width();
    cinfo.image_height = rgb.height();
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 88, TRUE);
    // Full-resolution chroma keeps thin coloured lines and small lettering clean.
    for (int c = 0; c < 3; ++c)
        cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(out);
}

// The picture reduced to at most 256 colours by median cut: the colours are split, box by
// box, at the weighted median of the box's widest channel until there are 256 boxes; each
// pixel takes the nearest box average. No dithering: a flat drawing's few colours and their
// anti-aliased edges keep clean. The colours are sorted first, so that the same picture
// always gives the same file.
QImage toPalette(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, qint64> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    struct Entry {
        int c[3];
        qint64 n;
    };
    std::vector<Entry> colours;
    for (const auto &[rgbValue, n] : counts)
        colours.push_back({{qRed(rgbValue), qGreen(rgbValue), qBlue(rgbValue)}, n});

    // A box is a range [begin, end) of `colours`.
    struct Box {
        size_t begin, end;
    };
    const auto widest = [&](const Box &b, int *channel) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, colours[i].c[ch]);
                hi = std::max(hi, colours[i].c[ch]);
            }
            if (hi - lo > best) {
                best = hi - lo;
                *channel = ch;
            }
        }
        return best;
    };
    std::vector<Box> boxes{{0, colours.size()}};
    while (boxes.size() < 256) {
        // The box to split: the one whose widest channel spans most, weighted by its pixels.
        size_t pick = boxes.size();
        double pickScore = 0;
        int pickChannel = 0;
        for (size_t k = 0; k < boxes.size(); ++k) {
            if (boxes[k].end - boxes[k].begin < 2)
                continue;
            int channel = 0;
            const int span = widest(boxes[k], &channel);
            qint64 pixels = 0;
            for (size_t i = boxes[k].begin; i < boxes[k].end; ++i)
                pixels += colours[i].n;
            const double score = double(span) * std::sqrt(double(pixels));
            if (span > 0 && score > pickScore) {
                pick = k;
                pickScore = score;
                pickChannel = channel;
            }
        }
        if (pick == boxes.size())
            break;  // every colour has a box of its own
        Box &b = boxes[pick];
        std::stable_sort(colours.begin() + qsizetype(b.begin), colours.begin() + qsizetype(b.end),
                         [pickChannel](const Entry &l, const Entry &r) { return l.c[pickChannel] < r.c[pickChannel]; });
        qint64 total = 0;
        for (size_t i = b.begin; i < b.end; ++i)
            total += colours[i].n;
        size_t cut = b.begin + 1;
        for (qint64 seen = colours[b.begin].n; cut < b.end - 1 && seen * 2 < total; ++cut)
            seen += colours[cut].n;
        const Box upper{cut, b.end};
        b.end = cut;
        boxes.push_back(upper);
    }

    QList<QRgb> table;
    for (const Box &b : boxes) {
        double sum[3] = {0, 0, 0};
        qint64 n = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += double(colours[i].c[ch]) * double(colours[i].n);
            n += colours[i].n;
        }
        table << qRgb(int(std::lround(sum[0] / double(n))), int(std::lround(sum[1] / double(n))), int(std::lround(sum[2] / double(n))));
    }
    std::map<QRgb, uchar> nearest;
    for (const auto &entry : counts) {
        const QRgb c = entry.first;
        int best = 0;
        long bestDistance = -1;
        for (int k = 0; k < table.size(); ++k) {
            const long dr = qRed(c) - qRed(table[k]), dg = qGreen(c) - qGreen(table[k]), db = qBlue(c) - qBlue(table[k]);
            const long distance = dr * dr + dg * dg + db * db;
            if (bestDistance < 0 || distance < bestDistance) {
                best = k;
                bestDistance = distance;
            }
        }
        nearest[c] = uchar(best);
    }
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *to = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            to[x] = nearest[line[x] | 0xff000000u];
    }
    return out;
}

// The file name's extension for a piece's format.
QString extension(const artwork::Piece &piece)
{
    return piece.format == "png8" ? QStringLiteral("png") : piece.format;
}

QString folderName(artwork::Folder folder)
{
    switch (folder) {
    case artwork::Folder::Illustrations: return "illustrations";
    case artwork::Folder::Pictures: return "pictures";
    case artwork::Folder::Icons: return "icons";
    }
    return {};
}

void writeImage(const Piece &piece, const QString &path, int scale)
{
    QDir().mkpath(QFileInfo(path).path());
    const QImage img = render(piece, scale);
    if (piece.format == "jpg")
        writeJpeg(img, path);
    else if (!(piece.format == "png8" ? toPalette(img) : img).save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contents) != contents.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Writes the piece's drawing in the current script at its own size and, for pictures and
// illustrations, at twice it (and three times for the small icons); returns the number of
// files written.
int writeDrawings(const Piece &piece, const QString &outDir)
{
    const QString folder = outDir + "/" + folderName(piece.folder);
    const QString file = "/" + piece.name + "." + extension(piece);
    writeImage(piece, folder + file, 1);
    int files = 1;
    if (piece.folder != artwork::Folder::Icons) {
        writeImage(piece, folder + "@2x" + file, 2);
        ++files;
        if (piece.triple) {
            writeImage(piece, folder + "@3x" + file, 3);
            ++files;
        }
    }
    return files;
}

// Whether the piece has lettering that reads differently in traditional characters.
bool letteredDifferently(const Piece &piece, text::Script traditional)
{
    if (piece.folder == artwork::Folder::Icons)
        return false;
    artwork::setScript(text::Script::Simplified);
    const QImage simplified = render(piece);
    artwork::setScript(traditional);
    const QImage other = render(piece);
    artwork::setScript(text::Script::Simplified);
    return other != simplified;
}

// Writes the piece: its drawing, and where its lettering differs in traditional characters
// the traditional drawing too, into hant/ (hant/pictures, hant/illustrations@2x, ...).
int writePiece(const Piece &piece, const QString &outDir)
{
    artwork::setScript(text::Script::Simplified);
    int files = writeDrawings(piece, outDir);
    if (letteredDifferently(piece, text::Script::Taiwan)) {
        artwork::setScript(text::Script::Taiwan);
        files += writeDrawings(piece, outDir + "/hant");
        // The Hong Kong display shows the same drawing: its lettering must read the same.
        const QImage taiwan = render(piece);
        artwork::setScript(text::Script::HongKong);
        if (render(piece) != taiwan)
            std::fprintf(stderr, "artwork: %s reads differently in Hong Kong's script\n", qPrintable(piece.name));
        artwork::setScript(text::Script::Simplified);
    }
    if (piece.sidecar) {
        writeFile(outDir + "/" + piece.sidecarPath, piece.sidecar());
        ++files;
    }
    for (const auto &[path, contents] : piece.moreSidecars) {
        writeFile(outDir + "/" + path, contents());
        ++files;
    }
    return files;
}

int writeAll(const QString &outDir, const QStringList &only)
{
    int written = 0, files = 0;
    for (const Piece &piece : artwork::pieces()) {
        if (!only.isEmpty() && !only.contains(piece.name, Qt::CaseInsensitive))
            continue;
        files += writePiece(piece, outDir);
        ++written;
    }
    std::printf("%d pieces written (%d files)\n", written, files);
    return written > 0 ? 0 : 1;
}

int writeSheet(const QString &file, const QStringList &prefixes)
{
    std::vector<const Piece *> chosen;
    for (const Piece &piece : artwork::pieces())
        for (const QString &pre : prefixes)
            if (piece.name.startsWith(pre, Qt::CaseInsensitive)) {
                chosen.push_back(&piece);
                break;
            }
    if (chosen.empty())
        return 1;
    const int cols = 5, cell = 300, label = 18;
    int rows = int((chosen.size() + cols - 1) / cols);
    // Row height follows the tallest piece of the row, scaled to the cell width.
    std::vector<int> rowHeights(rows, 0);
    for (size_t i = 0; i < chosen.size(); ++i) {
        QSize s = chosen[i]->size;
        if (s.width() > cell)
            s = s.scaled(cell, 10000, Qt::KeepAspectRatio);
        rowHeights[i / cols] = std::max(rowHeights[i / cols], s.height() + label + 8);
    }
    int total = 0;
    for (int h : rowHeights)
        total += h;
    QImage sheet(cols * (cell + 8), total, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    int y = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            size_t i = size_t(r * cols + c);
            if (i >= chosen.size())
                break;
            QImage img = render(*chosen[i]);
            if (img.width() > cell)
                img = img.scaledToWidth(cell, Qt::SmoothTransformation);
            const int x = c * (cell + 8) + 4;
            p.setPen(Qt::black);
            p.setFont(artwork::sansFont(12, true));
            p.drawText(x, y + 14, QString("%1  %2x%3").arg(chosen[i]->name).arg(chosen[i]->size.width()).arg(chosen[i]->size.height()));
            p.drawImage(x, y + label, img);
        }
        y += rowHeights[r];
    }
    p.end();
    return sheet.save(file, "PNG") ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: artwork OUTDIR [NAME...] | artwork --sheet FILE.png PREFIX...\n"
                             "  redraws the pieces into OUTDIR (1x, @2x, @3x, the icon theme and the\n"
                             "  annual chart's spots), or draws a contact sheet of the named families\n");
        return 2;
    }
    try {
        if (args[0] == "--sheet" && args.size() >= 3)
            return writeSheet(args[1], args.mid(2));
        return writeAll(args[0], args.mid(1));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "artwork: %s\n", e.what());
        return 1;
    }
}
