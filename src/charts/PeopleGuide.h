// The people-judging guide (知人善用): one editable text on choosing people for the posts
// of a firm by their faces. Every opening shows the text anew.
#pragma once

#include "forms/Controls.h"
#include "forms/Dialog.h"

namespace charts {

class PeopleGuide : public forms::Dialog {
    Q_OBJECT
public:
    explicit PeopleGuide(QWidget *owner = nullptr);
};

extern PeopleGuide *Frmo_yong;

// Opens a fresh guide modally and destroys it when it has closed (the link "知人善用").
void openPeopleGuide();

}  // namespace charts
