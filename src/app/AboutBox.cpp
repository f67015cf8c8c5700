/*
 * Builds the about box's text and shows it. aboutText joins fixed lines with values read at run
 * time: the application version, Qt's version, libpng's version, the face library's version and
 * the settings and help paths from DataPaths. It also uses libjpeg-turbo's version, which is fixed
 * at compile time. showAbout puts that text in a modal message box with the program's icon and
 * blocks until the box is closed.
 */
#include "app/AboutBox.h"

#include "app/DataPaths.h"
#include "base/Constants.h"
#include "content/Pictures.h"
#include "face/Landmarks.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include <cstdio>  // jpeglib.h needs FILE
#include <jpeglib.h>
#include <png.h>

namespace app {

QString aboutText(const QString &appDir)
{
    // Each empty QString becomes a blank line after the join. A packed libjpeg-turbo number such
    // as 2001004 splits into 2, 1 and 4, giving "2.1.4".
    const QStringList lines = {
        base::appTitle(),
        QStringLiteral("版本 %1").arg(QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0")
                                                                                       : QCoreApplication::applicationVersion()),
        QStringLiteral("中国传统面相与手相的参考工具。"),
        QString(),
        QStringLiteral("许可证：尚未选定，详见随程序发布的 copyright 文件。"),
        QString(),
        QStringLiteral("使用的软件包："),
        QStringLiteral("　Qt %1（界面、打印）").arg(QString::fromLatin1(qVersion())),
        QStringLiteral("　libjpeg-turbo %1.%2.%3（图解的 JPEG 解码）")
            .arg(LIBJPEG_TURBO_VERSION_NUMBER / 1000000)
            .arg(LIBJPEG_TURBO_VERSION_NUMBER / 1000 % 1000)
            .arg(LIBJPEG_TURBO_VERSION_NUMBER % 1000),
        QStringLiteral("　libpng %1（图标与图片）").arg(QString::fromLatin1(png_get_libpng_ver(nullptr))),
        QStringLiteral("　dlib %1（照片中的人脸与 68 个特征点，编入程序）").arg(face::dlibVersion()),
        QStringLiteral("　OpenCC（繁体中文的显示）"),
        QStringLiteral("　文鼎 PL 细上海宋（AR PL UMing，宋体字形）"),
        QString(),
        QStringLiteral("窗口位置保存在：%1").arg(QDir::toNativeSeparators(settingsFile(appDir))),
        QStringLiteral("帮助页：%1").arg(QDir::toNativeSeparators(helpPage(appDir))),
    };
    // Joined with plain newlines, which the plain-text box shows as separate lines.
    return lines.join(QLatin1Char('\n'));
}

void showAbout(QWidget *owner, const QString &appDir)
{
    QMessageBox box(owner);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setWindowTitle(QStringLiteral("关于 Qovari"));
    // Plain text, so a path holding "<" or "&" shows as it is and is not read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(aboutText(appDir));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setIconPixmap(content::LoadIcon(QStringLiteral("app_icon")).pixmap(64, 64));
    box.setStandardButtons(QMessageBox::Ok);
    // The Ok button exists only because setStandardButtons created it just above, so these two
    // steps must stay in this order.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

}  // namespace app
