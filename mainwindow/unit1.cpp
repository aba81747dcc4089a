#include "unit1.h"

#include "okcommand.h"

TForm1* Form1 = nullptr;

// The window as designed at a text height of 13; TForm scales it to the run-time font.
TForm1::TForm1()
    : TForm({.Caption = QStringLiteral("НОД и НОК"),
             .ClientWidth = 406,
             .ClientHeight = 239,
             .FontName = QStringLiteral("MS Sans Serif"),
             .FontPixelHeight = 11,
             .DesignTextHeight = 13}),
      RG(new TRadioGroup(this, {.Left = 8, .Top = 24, .Width = 185, .Height = 65},
                         QStringLiteral("Опция"), 2,
                         {QStringLiteral("Ничего"), QStringLiteral("НОД"), QStringLiteral("НОК"),
                          QStringLiteral("НОД + НОК")},
                         0)),
      L1(new TLabeledEdit(this, {.Left = 200, .Top = 32, .Width = 73, .Height = 21},
                          QStringLiteral("L1"))),
      L2(new TLabeledEdit(this, {.Left = 280, .Top = 32, .Width = 73, .Height = 21},
                          QStringLiteral("L2"))),
      Button1(new TButton(this, {.Left = 200, .Top = 64, .Width = 75, .Height = 25},
                          QStringLiteral("Ok"))),
      Memo1(new TMemo(this, {.Left = 8, .Top = 120, .Width = 185, .Height = 105})),
      Label1(new TLabel(this, 8, 104, QStringLiteral("Результат:")))
{
    L1->setAccessibleDescription(QStringLiteral("Первое целое число"));
    L2->setAccessibleDescription(QStringLiteral("Второе целое число"));
    Memo1->setAccessibleName(Label1->text());
    Label1->setBuddy(Memo1);
    setTabOrder(RG, L1);
    setTabOrder(L1, L2);
    setTabOrder(L2, Button1);
    setTabOrder(Button1, Memo1);
    Button1->SetOnClick([this](TObject* Sender) { Button1Click(Sender); });
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    OkCommand(L1->text().toStdString(), L2->text().toStdString(), RG->ItemIndex(), Memo1->Lines());
}
