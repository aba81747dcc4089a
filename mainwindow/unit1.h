#pragma once

// The calculator's one window: the option group, the two number fields, the Ok button and
// the result list with its caption.

#include "controls.h"

class TForm1 : public TForm
{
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

// The program's one main window, as start-up creates it (Application->CreateForm(Form1)).
extern TForm1* Form1;
