/*
 * Turns case names into test names and drives the window through the steps that scenarios share.
 * Each step sends input, then waits until the window shows its effect, because a key sent too
 * early could reach the wrong control. A failed ASSERT leaves only the helper, so callers wrap
 * these steps in ASSERT_NO_FATAL_FAILURE.
 */
#include "scenario.h"

#include <cctype>

std::string RowName(std::string_view CaseName)
{
    std::string Name;
    for (const char Character : CaseName) {
        const auto Byte = static_cast<unsigned char>(Character);
        // Bytes of non-ASCII letters count as separators, and leading separators add nothing:
        // "НОК, above the circle" becomes "above_the_circle".
        if (Byte < 0x80 && std::isalnum(Byte))
            Name += Character;
        else if (!Name.empty() && Name.back() != '_')
            Name += '_';
    }
    while (!Name.empty() && Name.back() == '_')
        Name.pop_back();
    return Name;
}

std::string OptionName(int Option)
{
    return "option " + std::to_string(Option);
}

void TypeInto(TWindowDriver& W, std::string_view Field, std::string_view Text)
{
    W.ClickCentre(Field);
    ASSERT_TRUE(W.WaitUntil([&] { return W.FocusName() == Field; }))
        << Field << " clicked, the focus on " << W.FocusName();
    W.PressWithControl('A');
    W.Type(Text);
    ASSERT_TRUE(W.WaitUntil([&] { return W.Text(Field) == Text; })) << W.Text(Field);
}

void TabTo(TWindowDriver& W, std::string_view Control)
{
    // One full round of Tab is the limit; from "RG", "Button1" takes three presses, and a control
    // already focused takes none.
    for (std::size_t Step = 0; Step < WindowCases::TabOrder.size() && W.FocusName() != Control;
         ++Step) {
        const std::string Before = W.FocusName();
        W.Press(WindowCases::TKey::Tab);
        ASSERT_TRUE(W.WaitUntil([&] { return W.FocusName() != Before; }))
            << "Tab left the focus on " << Before;
    }
    ASSERT_EQ(W.FocusName(), Control);
}

void ClickOption(TWindowDriver& W, int Option)
{
    W.ClickCentre(OptionName(Option));
    ASSERT_TRUE(W.WaitUntil([&] { return W.SelectedOption() == Option; }))
        << OptionName(Option) << " clicked, option " << W.SelectedOption() << " selected";
}

int TextHeightOf(const TWindowDriver& W)
{
    return W.Place("L1 caption").Height;
}
