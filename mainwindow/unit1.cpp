#include "unit1.h"

#include "okcommand.h"

TForm1* Form1 = nullptr;

// The window as designed at a text height of 13; TForm scales it to the run-time font. The
// controls are created in their tab order.
TForm1::TForm1()
    : TForm({.Caption = "НОД и НОК",
             .ClientWidth = 406,
             .ClientHeight = 239,
             .FontName = "MS Sans Serif",
             .FontPixelHeight = 11,
             .DesignTextHeight = 13}),
      RG(new TRadioGroup(*this, {.Left = 8, .Top = 24, .Width = 185, .Height = 65}, "Опция", 2,
                         {"Ничего", "НОД", "НОК", "НОД + НОК"}, 0)),
      L1(new TLabeledEdit(*this, {.Left = 200, .Top = 32, .Width = 73, .Height = 21}, "L1")),
      L2(new TLabeledEdit(*this, {.Left = 280, .Top = 32, .Width = 73, .Height = 21}, "L2")),
      Button1(new TButton(*this, {.Left = 200, .Top = 64, .Width = 75, .Height = 25}, "Ok")),
      Memo1(new TMemo(*this, {.Left = 8, .Top = 120, .Width = 185, .Height = 105})),
      Label1(new TLabel(*this, 8, 104, "Результат:"))
{
    L1->SetAccessibleDescription("Первое целое число");
    L2->SetAccessibleDescription("Второе целое число");
    Label1->SetFocusControl(*Memo1);
    Button1->SetOnClick([this](TObject* Sender) { Button1Click(Sender); });
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    OkCommand(L1->Text(), L2->Text(), RG->ItemIndex(), Memo1->Lines());
}
