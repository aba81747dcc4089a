#pragma once

// The calculator's one window: the option group, the two number fields, the Ok button and
// the result list with its caption.

#include "button.h"
#include "form.h"
#include "label.h"
#include "labelededit.h"
#include "memo.h"
#include "radiogroup.h"

class TForm1 : public TForm
{
    Q_OBJECT

public:
    TForm1();

    TRadioGroup* RG;
    TLabeledEdit* L1;
    TLabeledEdit* L2;
    TButton* Button1;
    TMemo* Memo1;
    TLabel* Label1;
    // Fills the result list from the fields and the option; see OkCommand.
    void Button1Click(TObject* Sender);
};

extern TForm1* Form1;
