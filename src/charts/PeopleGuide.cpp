#include "PeopleGuide.h"

#include "forms/ScopedWindow.h"
#include "forms/WindowKeys.h"

#include "content/FormText.h"

namespace charts {

PeopleGuide *Frmo_yong = nullptr;

PeopleGuide::PeopleGuide(QWidget *owner) : forms::Dialog(owner)
{
    setObjectName(QStringLiteral("TFrmo_yong"));
    setWindowTitle(QStringLiteral("知人善用"));
    setBorder(Border::Dialog);
    setClientSize(536, 348);
    forms::addCloseKey(this);  // Ctrl+W, beside Esc

    auto *guide = forms::place(new forms::Memo(this), "Memo1", 0, 0, 536, 348);
    guide->setFlatBorder(false);
    guide->setScrollBars(forms::Memo::ScrollBars::Vertical);
    guide->setLines(content::FormText(QStringLiteral("TFrmo_yong"), QStringLiteral("Memo1")));
    guide->setAccessibleName(windowTitle() + QStringLiteral(" 说明"));
    setTabOrderList({guide});
}

void openPeopleGuide()
{
    forms::execScoped(Frmo_yong);
}

}  // namespace charts
