#include "PeopleGuide.h"

#include "forms/ScopedWindow.h"
#include "forms/WindowKeys.h"

#include "content/FormText.h"

PeopleGuide *Frmo_yong = nullptr;

PeopleGuide::PeopleGuide(QWidget *owner) : forms::Form(owner)
{
    setObjectName(QStringLiteral("TFrmo_yong"));
    setCaption(QStringLiteral("知人善用"));
    setBorder(Border::Dialog);
    setClientSize(536, 348);
    setCloseOnEscape(true);
    forms::addCloseKey(this);  // and Ctrl+W

    Memo1 = forms::place(new forms::Memo(this), "Memo1", 0, 0, 536, 348);
    Memo1->setFlatBorder(false);
    Memo1->setScrollBars(forms::Memo::ScrollBars::Vertical);
    Memo1->setLines(content::FormText(QStringLiteral("TFrmo_yong"), QStringLiteral("Memo1")));
    Memo1->setAccessibleName(windowTitle() + QStringLiteral(" 说明"));
    setTabOrderList({Memo1});
}

void openPeopleGuide()
{
    forms::showScoped(Frmo_yong);
}
