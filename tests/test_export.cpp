// The report exported with its pictures, from real guided readings through the panes' menus:
// PDF (its text, pictures, font, margins and pages as poppler reads them), ODT (as LibreOffice
// reads it), stand-alone HTML; the save rules; and no report lost to a new reading.
#include "DialogKit.h"

#include "app/MainWindow.h"
#include "content/ReportPictures.h"
#include "forms/CheckList.h"
#include "forms/Choosers.h"
#include "panes/ReportDetailsForm.h"
#include "panes/ReportExport.h"
#include "panes/ResultPane.h"
#include "readings/FeatureTable.h"

#include <QPushButton>
#include "text/RtfWriter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace {

// Chooses the `nth` option (from 0) of those that have a picture, then OK.
Action pictured(int nth)
{
    return [nth](FeatureDialog *d) {
        auto *dialog = qobject_cast<OptionDialog *>(d);
        QVERIFY(dialog);
        const int count = int(child<forms::RadioGroup>(dialog, "Rdo")->items().size());
        int k = 1, seen = -1;
        for (; k < count; ++k)
            if (!dialog->pictureName(k).empty() && ++seen == nth)
                break;
        QVERIFY(k < count);
        pick(dialog, k);
        ok(d);
    };
}

Action tick(std::vector<int> lines)
{
    return [lines](FeatureDialog *d) {
        auto *list = d->findChild<forms::CheckList *>(QStringLiteral("Chk1"));
        QVERIFY(list);
        for (int line : lines)
            QTest::mouseClick(list, Qt::LeftButton, {}, list->boxRect(line).center());
        ok(d);
    };
}

void runGuided(MainWindow *w, bool face, const std::vector<Action> &actions)
{
    ModalDriver driver;
    for (const Action &action : actions)
        driver.then<FeatureDialog>(action);
    clickButton(child<QPushButton>(w, face ? "BtnStart" : "BtnhStart"));
    QVERIFY2(driver.done(), driver.report());
}

// A face reading with a picture in every entry: eleven forms, two marks, two lines.
std::vector<Action> fullFace(int nth = 0)
{
    std::vector<Action> actions(11, pictured(nth));
    actions.push_back(tick({2, 17}));
    actions.push_back(tick({3, 6}));
    return actions;
}

struct Main {
    QTemporaryDir tmp;
    std::unique_ptr<MainWindow> w;
    Main()
    {
        FrmMain = new MainWindow;
        w.reset(FrmMain);
        AppDir = tmp.path() + QLatin1Char('/');
    }
    ~Main() { FrmMain = nullptr; }
};

panes::ResultPane *face(const Main &m)
{
    return child<panes::ResultPane>(m.w.get(), "RedtMian");
}

panes::ResultPane *palm(const Main &m)
{
    return child<panes::ResultPane>(m.w.get(), "RedtPalm");
}

// The pop-up menu's item of that name (the items belong to the pane, which takes their keys).
QAction *menuItem(panes::ResultPane *pane, const char *name)
{
    for (QAction *item : pane->popupMenu()->actions())
        if (item->objectName() == QLatin1String(name))
            return item;
    qFatal("the pane's menu has no item %s", name);
}

// Exports through the pane's menu, filling in the details form; returns the saved message.
QString exportThroughMenu(panes::ResultPane *pane, const QString &path, int filter, const panes::ReportDetails &details = {})
{
    forms::SaveChooser::setNextFileName(path, filter);
    ModalDriver driver;
    QString message;
    driver.then<panes::ReportDetailsForm>([details](panes::ReportDetailsForm *form) {
        // The form opens empty.
        QCOMPARE(form->details().name, QString());
        QCOMPARE(form->details().note, QString());
        form->findChild<QLineEdit *>(QStringLiteral("EdtName"))->setText(details.name);
        form->findChild<QComboBox *>(QStringLiteral("CboSex"))->setCurrentText(details.sex);
        form->findChild<QLineEdit *>(QStringLiteral("EdtAge"))->setText(details.age);
        form->findChild<QPlainTextEdit *>(QStringLiteral("MemoNote"))->setPlainText(details.note);
        clickButton(form->findChild<QAbstractButton *>(QStringLiteral("BtnOk")));
    });
    driver.acceptMessage(&message);
    menuItem(pane, pane->objectName() == QLatin1String("RedtMian") ? "MenuItem11" : "psend_export")->trigger();
    if (!driver.done())
        return QStringLiteral("(the export did not run its windows)");
    // QOVARI_KEEP_EXPORTS=folder keeps a copy of every exported file, for looking at them.
    if (const QString keep = qEnvironmentVariable("QOVARI_KEEP_EXPORTS"); !keep.isEmpty()) {
        const QString ext = QStringList{".pdf", ".odt", ".html"}.value(filter - 1);
        const QString written = path.endsWith(ext) ? path : path + ext;
        QFile::copy(written, QDir(keep).filePath(QFileInfo(written).fileName()));
    }
    return message;
}

// Answers a question box with its button of that role (是 or 否).
void answer(QMessageBox *box, QMessageBox::ButtonRole role)
{
    for (QAbstractButton *b : box->buttons())
        if (box->buttonRole(b) == role) {
            b->click();
            return;
        }
    QFAIL(qPrintable(QStringLiteral("the box has no button of that role: ") + box->text()));
}

struct Run {
    int exitCode = -1;
    QByteArray out;
};

Run run(const QString &program, const QStringList &args, int timeoutMs = 300000)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitCode(), p.readAllStandardOutput()};
}

bool haveTool(const char *name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// Text without any blank, for comparing what a reader extracts with what was written.
QString squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

// The lines of the pane, each squeezed, leaving out blank ones.
QStringList paneLines(const panes::ResultPane *pane)
{
    QStringList out;
    for (const QString &line : pane->toPlainText().split(QLatin1Char('\n')))
        if (!squeezed(line).isEmpty())
            out << squeezed(line);
    return out;
}

// Each of `lines` in `text` in order.
void checkInOrder(const QString &text, const QStringList &lines)
{
    qsizetype from = 0;
    for (const QString &line : lines) {
        const qsizetype at = text.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing in order: ") + line));
        from = at + line.size();
    }
}

// The pictures' captions of the pane's last reading, in order.
QStringList captions(const panes::ResultPane *pane)
{
    QStringList out;
    for (const content::ChosenForm &c : pane->readingChoices())
        if (!c.empty())
            out << content::reportPicture(c).caption;
    return out;
}

// `pdfimages -list`: one line per picture after two lines of header; the page of each.
QList<int> pdfImagePages(const QString &pdf)
{
    const Run r = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QList<int> pages;
    const QList<QByteArray> lines = r.out.split('\n');
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            pages << lines[i].simplified().split(' ').value(0).toInt();
    return pages;
}

panes::ReportSource sourceOf(panes::ResultPane *pane)
{
    panes::ReportSource s;
    s.title = pane->reportTitle();
    s.date = QDate(2026, 3, 8);
    s.text = pane->document();
    s.chosen = pane->readingChoices();
    return s;
}

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!haveTool("pdftotext") || !haveTool("pdfimages") || !haveTool("pdffonts"))
            QFAIL("poppler-utils (pdftotext, pdfimages, pdffonts) are needed; scripts/setup.sh installs them");
    }

    // A reading records each dialog's choice under its heading; Cancel and "没有符合的" leave none.
    void readingRecordsChoices()
    {
        Main m;
        std::vector<Action> actions = fullFace();
        actions[3] = cancel;                 // eyebrows
        actions[4] = [](FeatureDialog *d) {  // eyes: 没有符合的
            pick(qobject_cast<OptionDialog *>(d), 0);
            ok(d);
        };
        actions[2] = pictured(1);  // ears: the second pictured form
        runGuided(m.w.get(), true, actions);
        const auto &chosen = face(m)->readingChoices();
        QCOMPARE(int(chosen.size()), 13);
        QCOMPARE(chosen[2].heading, QStringLiteral("耳朵"));
        QCOMPARE(chosen[2].illustration, QStringLiteral("F_1_E2"));
        QVERIFY(!chosen[2].caption.isEmpty());
        QCOMPARE(chosen[3].heading, QStringLiteral("眉毛"));
        QVERIFY(chosen[3].empty());
        QVERIFY(chosen[4].empty());
        QCOMPARE(chosen[11].chart, content::ChoiceChart::Moles);
        QCOMPARE(chosen[11].ticked, (std::vector<int>{2, 17}));
        QCOMPARE(chosen[12].chart, content::ChoiceChart::Lines);
        QCOMPARE(chosen[12].ticked, (std::vector<int>{3, 6}));
        QCOMPARE(content::reportPicture(chosen[12]).caption, QStringLiteral("面上纹线：川字纹、悬针纹"));
    }

    // The check lists' charts: ticked places ringed in red, the others not.
    void chartsMarkTickedPlaces()
    {
        content::ChosenForm moles;
        moles.chart = content::ChoiceChart::Moles;
        moles.ticked = {2};
        moles.listLines = QStringList(24, QStringLiteral("x"));
        const content::ReportPicture chart = content::reportPicture(moles);
        QVERIFY(!chart.image.isNull());
        const qreal scale = chart.image.width() / 200.0;
        const std::vector<QPointF> &spots = content::moleSpots();
        QCOMPARE(int(spots.size()), 24);
        auto redAt = [&](int place) {
            const QPointF ring = spots[size_t(place)] * scale + QPointF(6.5 * scale, 0);
            const QColor c = chart.image.pixelColor(ring.toPoint());
            return c.red() > 150 && c.green() < 110 && c.blue() < 110;
        };
        QVERIFY(redAt(2));
        for (int other : {0, 5, 17, 23})
            QVERIFY2(!redAt(other), qPrintable(QString::number(other)));

        content::ChosenForm lines;
        lines.chart = content::ChoiceChart::Lines;
        lines.ticked = {5};
        lines.listLines = QStringList(16, QStringLiteral("x"));
        const QImage sheet = content::reportPicture(lines).image;
        QVERIFY(sheet.width() > sheet.height());
        // Tile 5 (second row, second column) is framed; tile 0 is not.
        const int tileW = (sheet.width() - 3 * 16) / 4;
        const int tileH = (sheet.height() - 3 * 16) / 4;
        auto framed = [&](int i) {
            const QPoint edge((i % 4) * (tileW + 16) + 2, (i / 4) * (tileH + 16) + tileH / 2);
            const QColor c = sheet.pixelColor(edge);
            return c.red() > 150 && c.green() < 110;
        };
        QVERIFY(framed(5));
        QVERIFY(!framed(0));

        // Nothing ticked, or no option: no picture.
        lines.ticked.clear();
        QVERIFY(content::reportPicture(lines).image.isNull());
        QVERIFY(content::reportPicture(content::ChosenForm{}).image.isNull());
    }

    // A full face reading to PDF through the menu: the text, thirteen pictures, the Song
    // face embedded, the margins, page numbers.
    void faceToPdf()
    {
        Main m;
        runGuided(m.w.get(), true, fullFace());
        panes::ResultPane *pane = face(m);
        // An edit of the user's own is in the export too.
        QTextCursor c(pane->document());
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral("用户补充的一行"));
        const QString path = m.tmp.filePath(QStringLiteral("面相报告"));
        QCOMPARE(
            exportThroughMenu(pane, path, 1,
                              {QStringLiteral("张三"), QStringLiteral("男"), QStringLiteral("35"), QStringLiteral("友人来访")}),
            QStringLiteral("已保存！"));
        const QString pdf = path + QStringLiteral(".pdf");
        QVERIFY(QFile::exists(pdf));
        QVERIFY(QFile(pdf).open(QIODevice::ReadOnly));

        const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out);
        const QString flat = squeezed(text);
        checkInOrder(flat, QStringList{QStringLiteral("面相鉴别报告"), QStringLiteral("姓名：张三"), QStringLiteral("性别：男"),
                                       QStringLiteral("虚岁：35"), QStringLiteral("备注：友人来访")} +
                               paneLines(pane));
        QVERIFY(flat.contains(QStringLiteral("日期：") + QDate::currentDate().toString(QStringLiteral("yyyy年M月d日"))));
        for (const QString &caption : captions(pane))
            QVERIFY2(flat.contains(squeezed(caption)), qPrintable(caption));
        QVERIFY(flat.contains(QStringLiteral("第1页，共")));

        QCOMPARE(pdfImagePages(pdf).size(), 13);

        const QString fonts = QString::fromUtf8(run(QStringLiteral("pdffonts"), {pdf}).out);
        bool embeddedSong = false;
        for (const QString &line : fonts.split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("UMing"), Qt::CaseInsensitive) &&
                line.simplified().split(QLatin1Char(' ')).contains(QStringLiteral("yes")))
                embeddedSong = true;
        QVERIFY2(embeddedSong, qPrintable(fonts));

        // Every word keeps at least 15 mm from the page's edges (A4: 595 x 842 points).
        const QString boxes =
            QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).out);
        const QRegularExpression word(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
        const qreal edge = 15 / 25.4 * 72;
        int words = 0;
        for (auto it = word.globalMatch(boxes); it.hasNext(); ++words) {
            const QRegularExpressionMatch w = it.next();
            QVERIFY(w.captured(1).toDouble() >= edge && w.captured(3).toDouble() <= 595 - edge);
            QVERIFY(w.captured(2).toDouble() >= edge && w.captured(4).toDouble() <= 842 - edge);
        }
        QVERIFY(words > 20);
    }

    // On the pages of a PDF, no picture is cut by a page break, and each stands on the page
    // of its caption; the body text is the Song face at 12 points.
    void picturesStayWhole()
    {
        Main m;
        runGuided(m.w.get(), true, fullFace(1));
        std::unique_ptr<QTextDocument> doc = panes::composeReport(sourceOf(face(m)));
        // A short page makes breaks fall among the pictures.
        const qreal dotsPerMm = 96 / 25.4;
        const QSizeF body(170 * dotsPerMm, 140 * dotsPerMm);
        panes::paginateReport(*doc, body);
        QVERIFY(doc->pageCount() > 3);
        int pictures = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            const bool hasPicture = b.text().contains(QChar::ObjectReplacementCharacter);
            if (!hasPicture) {
                for (auto it = b.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().fontPointSize() == 12)
                        QCOMPARE(it.fragment().charFormat().fontFamilies().toStringList().value(0), QStringLiteral("宋体"));
                continue;
            }
            ++pictures;
            const QTextLayout *l = b.layout();
            const qreal top = l->position().y() + l->lineAt(0).rect().top();
            const qreal bottom = l->position().y() + l->lineAt(0).rect().bottom();
            const QTextLayout *cl = b.next().layout();
            const qreal captionBottom = cl->position().y() + cl->lineAt(cl->lineCount() - 1).rect().bottom();
            const int page = int((top + 0.5) / body.height());
            QCOMPARE(int((bottom - 0.5) / body.height()), page);
            QCOMPARE(int((captionBottom - 0.5) / body.height()), page);
        }
        QCOMPARE(pictures, 13);
    }

    // The same reading as ODT, read by LibreOffice: the same text as the report.
    void faceToOdt()
    {
        if (!haveTool("soffice"))
            QFAIL("LibreOffice Writer is needed; scripts/setup.sh installs it");
        Main m;
        runGuided(m.w.get(), true, fullFace());
        panes::ResultPane *pane = face(m);
        const QString path = m.tmp.filePath(QStringLiteral("report.odt"));
        QCOMPARE(exportThroughMenu(pane, path, 2, {QStringLiteral("李四"), {}, {}, {}}), QStringLiteral("已保存！"));
        QVERIFY(QFile::exists(path));

        QTemporaryDir profile, out;
        const Run r = run(QStringLiteral("soffice"),
                          {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text"),
                           QStringLiteral("--outdir"), out.path(), path});
        QCOMPARE(r.exitCode, 0);
        QFile txt(out.filePath(QStringLiteral("report.txt")));
        QVERIFY2(txt.open(QIODevice::ReadOnly), qPrintable(QString::fromUtf8(r.out)));
        const QString converted = QString::fromUtf8(txt.readAll());

        // What was written, line by line, as the report's own document holds it.
        panes::ReportSource source = sourceOf(pane);
        source.details.name = QStringLiteral("李四");
        std::unique_ptr<QTextDocument> doc = panes::composeReport(source);
        QStringList expected;
        for (const QString &line : doc->toPlainText().split(QLatin1Char('\n')))
            if (!squeezed(line).isEmpty() && !line.startsWith(QStringLiteral("日期：")))
                expected << squeezed(line);
        QStringList got;
        for (const QString &line : converted.split(QLatin1Char('\n')))
            if (!squeezed(line).isEmpty() && !squeezed(line).startsWith(QStringLiteral("日期：")))
                got << squeezed(line);
        QCOMPARE(got, expected);
        QVERIFY(converted.contains(QStringLiteral("姓名：李四")));
    }

    // HTML stands alone: one <img> per picture, each a data URI with its caption as alt.
    void faceToHtml()
    {
        Main m;
        runGuided(m.w.get(), true, fullFace());
        panes::ResultPane *pane = face(m);
        const QString path = m.tmp.filePath(QStringLiteral("report"));
        QCOMPARE(exportThroughMenu(pane, path, 3), QStringLiteral("已保存！"));
        QFile file(path + QStringLiteral(".html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(file.readAll());
        const QRegularExpression img(QStringLiteral("<img\\b[^>]*>"));
        const QRegularExpression src(QStringLiteral("src=\"data:image/jpeg;base64,([A-Za-z0-9+/=]+)\""));
        const QRegularExpression alt(QStringLiteral("alt=\"([^\"]+)\""));
        QStringList alts;
        for (auto it = img.globalMatch(page); it.hasNext();) {
            const QString tag = it.next().captured();
            const QRegularExpressionMatch s = src.match(tag);
            QVERIFY2(s.hasMatch(), qPrintable(tag.left(200)));
            QVERIFY(!QImage::fromData(QByteArray::fromBase64(s.captured(1).toLatin1())).isNull());
            const QRegularExpressionMatch a = alt.match(tag);
            QVERIFY2(a.hasMatch(), qPrintable(tag.left(200)));
            alts << a.captured(1);
        }
        QCOMPARE(alts.size(), 13);
        QCOMPARE(alts, captions(pane));
        // No name or details line when the form was left empty.
        QVERIFY(!page.contains(QStringLiteral("姓名：")));
        QVERIFY(page.contains(QStringLiteral("面相鉴别报告")));
    }

    // A heading the user deleted gets no picture; the palm pane's report has the palm title.
    void deletedHeadingHasNoPicture()
    {
        Main m;
        runGuided(m.w.get(), true, fullFace());
        QTextDocument *doc = face(m)->document();
        QTextBlock brows = doc->findBlockByNumber(4);
        QVERIFY(brows.text().startsWith(QStringLiteral("★眉毛：")));
        QTextCursor c(brows);
        c.select(QTextCursor::BlockUnderCursor);
        c.removeSelectedText();
        const QString html = QString::fromUtf8(panes::exportReport(sourceOf(face(m)), panes::ExportFormat::Html));
        QCOMPARE(html.count(QStringLiteral("<img")), 12);
        QVERIFY(!html.contains(captions(face(m)).at(3)));

        runGuided(m.w.get(), false, std::vector<Action>(8, pictured(0)));
        const QString palmPdf = m.tmp.filePath(QStringLiteral("palm.pdf"));
        QCOMPARE(exportThroughMenu(palm(m), palmPdf, 1), QStringLiteral("已保存！"));
        QCOMPARE(pdfImagePages(palmPdf).size(), 8);
        QVERIFY(squeezed(QString::fromUtf8(run(QStringLiteral("pdftotext"), {palmPdf, QStringLiteral("-")}).out))
                    .startsWith(QStringLiteral("手相鉴别报告")));
    }

    // The photo a reading started from comes first, with the proposals beside it.
    void photoSheetOnFirstPage()
    {
        Main m;
        runGuided(m.w.get(), true, fullFace());
        QImage photo(300, 400, QImage::Format_RGB32);
        photo.fill(QColor(230, 200, 180));
        {
            QPainter p(&photo);
            p.setBrush(QColor(240, 215, 195));
            p.drawEllipse(QRect(60, 60, 180, 260));
        }
        panes::PhotoSheet sheet;
        sheet.photo = photo;
        sheet.thirdsLines = {QLineF(40, 110, 260, 110), QLineF(40, 190, 260, 190), QLineF(40, 260, 260, 260)};
        sheet.annualSpots = {{QPointF(150, 100), QStringLiteral("28")}, {QPointF(150, 200), QStringLiteral("41")}};
        sheet.proposals = {QStringLiteral("面型：国字面"), QStringLiteral("额头：额高而宽")};
        face(m)->setPhotoSheet(sheet);
        const QString pdf = m.tmp.filePath(QStringLiteral("photo.pdf"));
        QCOMPARE(exportThroughMenu(face(m), pdf, 1), QStringLiteral("已保存！"));
        const QList<int> pages = pdfImagePages(pdf);
        QCOMPARE(pages.size(), 14);
        QCOMPARE(pages.first(), 1);
        const QString first = squeezed(QString::fromUtf8(
            run(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")}).out));
        checkInOrder(first, {QStringLiteral("面相鉴别报告"), QStringLiteral("测量建议："), QStringLiteral("面型：国字面"),
                             QStringLiteral("额头：额高而宽")});
        QVERIFY(first.contains(QStringLiteral("三停线与流年部位")));
        // A new reading forgets the photo.
        runGuided(m.w.get(), true, fullFace());
        const QString html = QString::fromUtf8(panes::exportReport(sourceOf(face(m)), panes::ExportFormat::Html));
        QVERIFY(!html.contains(QStringLiteral("测量建议")));
    }

    // The same save rules as 另存为: no overwrite without asking, a clear message on failure.
    void saveRules()
    {
        Main m;
        runGuided(m.w.get(), true, fullFace());
        panes::ResultPane *pane = face(m);
        const QString path = m.tmp.filePath(QStringLiteral("old.pdf"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        // No, then Cancel in the chooser: the old file stays. (A driver in scope answers every
        // message box it has no step for, so each part has its own.)
        {
            forms::SaveChooser::setNextFileName(path, 1);
            ModalDriver driver;
            QString question;
            driver.then<panes::ReportDetailsForm>(
                [](panes::ReportDetailsForm *f) { clickButton(f->findChild<QAbstractButton *>(QStringLiteral("BtnOk"))); });
            driver.then<QMessageBox>([&question](QMessageBox *box) {
                question = box->text();
                forms::SaveChooser::setNextFileName(QString());
                answer(box, QMessageBox::NoRole);
            });
            menuItem(pane, "MenuItem11")->trigger();
            QVERIFY2(driver.done(), driver.report());
            QVERIFY(driver.unexpectedMessages().isEmpty());
            QVERIFY2(question.contains(QStringLiteral("old.pdf")), qPrintable(question));
        }
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        old.close();

        // Yes replaces it.
        {
            forms::SaveChooser::setNextFileName(path, 1);
            ModalDriver yes;
            QString saved;
            yes.then<panes::ReportDetailsForm>(
                [](panes::ReportDetailsForm *f) { clickButton(f->findChild<QAbstractButton *>(QStringLiteral("BtnOk"))); });
            yes.then<QMessageBox>([](QMessageBox *box) { answer(box, QMessageBox::YesRole); });
            yes.acceptMessage(&saved);
            menuItem(pane, "MenuItem11")->trigger();
            QVERIFY2(yes.done(), yes.report());
            QCOMPARE(saved, QStringLiteral("已保存！"));
            QVERIFY(old.open(QIODevice::ReadOnly));
            QVERIFY(old.readAll().startsWith("%PDF"));
        }

        // A folder that does not exist: the message names the file, and nothing says saved.
        const QString missing = m.tmp.filePath(QStringLiteral("missing/report"));
        const QString message = exportThroughMenu(pane, missing, 3);
        QVERIFY2(message.contains(QStringLiteral("report.html")) && message.contains(QStringLiteral("文件夹不存在")),
                 qPrintable(message));

        // Cancel in the form: no chooser, nothing written.
        forms::SaveChooser::setNextFileName(m.tmp.filePath(QStringLiteral("never")), 1);
        ModalDriver cancelled;
        cancelled.then<panes::ReportDetailsForm>(
            [](panes::ReportDetailsForm *f) { clickButton(f->findChild<QAbstractButton *>(QStringLiteral("BtnCancel"))); });
        menuItem(pane, "MenuItem11")->trigger();
        QVERIFY2(cancelled.done(), cancelled.report());
        QVERIFY(cancelled.unexpectedMessages().isEmpty());
        forms::SaveChooser::setNextFileName(QString());  // the answer left unused
        QVERIFY(!QFile::exists(m.tmp.filePath(QStringLiteral("never.pdf"))));
    }

    // A second reading replaces the report as one step: Ctrl+Z (face) or 撤销 (palm) brings
    // back the first report with the user's edits, byte for byte; after the reading the
    // first lines and the caret are as a reading leaves them.
    void undoBringsBackTheReport_data()
    {
        QTest::addColumn<bool>("face");
        QTest::newRow("face, Ctrl+Z") << true;
        QTest::newRow("palm, 撤销") << false;
    }
    void undoBringsBackTheReport()
    {
        QFETCH(bool, face);
        Main m;
        panes::ResultPane *pane = face ? ::face(m) : ::palm(m);
        const std::size_t n = face ? 13 : 8;
        std::vector<Action> first = face ? fullFace() : std::vector<Action>(n, pictured(0));
        runGuided(m.w.get(), face, first);
        // The user's edits: a line typed at the end, a word made bold and red.
        pane->setFocus();
        QTextCursor c(pane->document());
        c.movePosition(QTextCursor::End);
        pane->setTextCursor(c);
        typeText(pane, QStringLiteral("我的批注"));
        QTextCursor word(pane->document());
        word.setPosition(2);
        word.setPosition(4, QTextCursor::KeepAnchor);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        red.setFontWeight(QFont::Bold);
        word.mergeCharFormat(red);
        const QString html = pane->toHtml();
        const QByteArray rtf = text::WriteRtf(*pane->document());
        QVERIFY(pane->toPlainText().endsWith(QStringLiteral("我的批注")));

        runGuided(m.w.get(), face, std::vector<Action>(n, cancel));
        const QStringList lines = pane->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), face ? QStringLiteral("面相综合分析：") : QStringLiteral("手相综合分析："));
        QCOMPARE(lines.size(), face ? 14 : 9);
        if (face)
            QCOMPARE(pane->textCursor().position(), 0);
        QVERIFY(!pane->textCursor().hasSelection());

        if (face)
            QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
        else
            menuItem(pane, "psendundo")->trigger();
        QCOMPARE(pane->toHtml(), html);
        QCOMPARE(text::WriteRtf(*pane->document()), rtf);
    }
};

QOVARI_TEST_MAIN(ExportTest)
#include "test_export.moc"
