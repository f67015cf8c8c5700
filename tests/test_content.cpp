// The built-in content that the windows refer to is all there: every window opens without a
// missing picture or memo text, every option and check-list line has its reading, and every
// option that shows a picture finds it in the store.
#include "TestKit.h"

#include "app/MainWindow.h"
#include "charts/AnnualChart.h"
#include "charts/PalaceChart.h"
#include "charts/PeopleGuide.h"
#include "content/Illustrations.h"
#include "content/ReadingText.h"
#include "dialogs/OptionDialog.h"
#include "dialogs/face/FacialLineDialog.h"
#include "dialogs/face/MoleDialog.h"
#include "forms/CheckList.h"
#include "readings/FeatureTable.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// Collects the warnings about missing built-in content while it lives.
class MissingContent {
public:
    // Installs handle for as long as the object lives; the destructor puts the earlier handler
    // back, so warnings are captured only inside the scope that holds a MissingContent.
    MissingContent() { previous_ = qInstallMessageHandler(&MissingContent::handle); }
    ~MissingContent() { qInstallMessageHandler(previous_); }
    // The list is a function-local static because handle is a static function with no object to
    // write into; it outlives every MissingContent, so a test must clear it before it starts
    // watching.
    static QStringList &seen()
    {
        static QStringList all;
        return all;
    }

private:
    // Runs for every message while installed.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Only warnings whose text contains "missing" are kept; every other type and text is
        // ignored.
        if (type == QtWarningMsg && message.contains(QStringLiteral("missing")))
            seen() << message;
    }
    // The handler that was installed before this one, restored by the destructor.
    QtMessageHandler previous_ = nullptr;
};

}  // namespace

// Each slot builds the windows and dialogs itself; the first checks the warnings raised while they
// are built, the second checks each choice's reading and picture.
class ContentTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowFindsItsContent()
    {
        // Cleared first, because the static list would otherwise still hold warnings from an
        // earlier run of this slot.
        MissingContent::seen().clear();
        MissingContent watch;
        // Each returned dialog is a discarded temporary, so it is built and torn down within its
        // own statement; only what construction reports is checked.
        for (const auto *rows : {&faceFeatures(), &palmFeatures()})
            for (const FeatureRow &row : *rows)
                row.open();
        {
            // Each window lives only inside its own braces, so it is built and destroyed before
            // the next one starts.
            PalaceChart chart;
        }
        {
            AnnualChart chart;
        }
        {
            PeopleGuide guide;
        }
        {
            QTemporaryDir dir;
            // AppDir is set before the main window is built, and points at an empty folder, so no
            // page or settings file is found there.
            AppDir = dir.path() + QLatin1Char('/');
            MainWindow window;
        }
        // On failure the message lists every captured warning, one per line.
        QVERIFY2(MissingContent::seen().isEmpty(), qPrintable(MissingContent::seen().join('\n')));
    }

    void everyChoiceHasItsReadingAndPicture()
    {
        // Names in the store are compared in upper case, as are the picture names below.
        const QStringList store = storedIllustrations();
        for (const auto *rows : {&faceFeatures(), &palmFeatures()})
            for (const FeatureRow &row : *rows) {
                const auto dialog = row.open();
                const QString name = dialog->objectName();
                if (auto *options = qobject_cast<OptionDialog *>(dialog.get())) {
                    auto *group = child<forms::RadioGroup>(options, "Rdo");
                    auto *ok = child<QPushButton>(options, "BitBtn1");
                    // The count includes option 0, the leading item that stands for no match.
                    const int count = int(group->items().size());
                    // The reading of option k is what OK takes in guided mode.
                    options->setGuidedMode(true);
                    group->button(0)->click();
                    ok->click();
                    // Option 0 must give neither a reading nor a picture.
                    QVERIFY2(options->resultText().empty() && options->pictureName(0).empty(), qPrintable(name));
                    // Options 1 to count-1 each need a reading; a picture is optional, but any
                    // picture an option names must be in the store.
                    for (int k = 1; k < count; ++k) {
                        const QString where = QStringLiteral("%1 option %2").arg(name).arg(k);
                        group->button(k)->click();
                        ok->click();
                        QVERIFY2(!options->resultText().empty(), qPrintable(where));
                        const text::GbText picture = options->pictureName(k);
                        if (!picture.empty())
                            QVERIFY2(store.contains(picture.toUnicode().toUpper()), qPrintable(where));
                    }
                } else {
                    // Dialogs that are not option dialogs are the two check-list kinds, with their
                    // lines in the Chk1 list.
                    auto *list = dialog->findChild<forms::CheckList *>(QStringLiteral("Chk1"));
                    QVERIFY(list);
                    // Line i reads the entry at the dialog class's kFirstReading plus i, so for
                    // example the fifth line (i = 4) reads kFirstReading + 4.
                    const int first =
                        qobject_cast<MoleDialog *>(dialog.get()) ? MoleDialog::kFirstReading : FacialLineDialog::kFirstReading;
                    for (int i = 0; i < list->count(); ++i)
                        QVERIFY2(!content::ReadingText(first + i).empty(),
                                 qPrintable(QStringLiteral("%1 line %2").arg(name).arg(i)));
                    // The facial line pictures are numbered from 1, so a list of 16 lines needs
                    // FO_1 to FO_16.
                    if (qobject_cast<FacialLineDialog *>(dialog.get()))
                        for (int i = 1; i <= list->count(); ++i)
                            QVERIFY2(store.contains(QStringLiteral("FO_%1").arg(i)), qPrintable(name));
                }
            }
        // The palace chart's twelve readings are the entries kReadingBase + 1 to kReadingBase +
        // 12.
        for (int n = 1; n <= 12; ++n)
            QVERIFY(!content::ReadingText(PalaceChart::kReadingBase + n).empty());
    }
};

QOVARI_TEST_MAIN(ContentTest)
#include "test_content.moc"
