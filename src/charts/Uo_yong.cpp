/*
 * Builds a fixed-size dialog holding one vertically scrolling memo, filled with the text stored
 * for "TFrmo_yong"/"Memo1". OpenUo_yong keeps it in the global Frmo_yong while it runs modally,
 * then deletes it and resets the global.
 */
#include "Uo_yong.h"

#include "content/FormText.h"

TFrmo_yong *Frmo_yong = nullptr;

TFrmo_yong::TFrmo_yong(QWidget *owner) : forms::Form(owner)
{
    setObjectName(QStringLiteral("TFrmo_yong"));
    setCaption(QStringLiteral("知人善用"));
    setBorder(Border::Dialog);
    setClientSize(536, 348);
    setCloseOnEscape(true);

    Memo1 = forms::place(new forms::Memo(this), "Memo1", 0, 0, 536, 348);
    Memo1->setFlatBorder(false);
    Memo1->setScrollBars(forms::Memo::ScrollBars::Vertical);
    Memo1->setLines(content::FormText(QStringLiteral("TFrmo_yong"), QStringLiteral("Memo1")));
    setTabOrderList({Memo1});
}

void OpenUo_yong()
{
    Frmo_yong = new TFrmo_yong(nullptr);
    Frmo_yong->showModal();
    delete Frmo_yong;  // deleting a null pointer does nothing
    Frmo_yong = nullptr;
}
