#include "windowcases.h"
#include "windowlayout.h"
#include "windowrules.h"

#include "sysutils.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

// How a failed row shows a rectangle.
std::ostream& operator<<(std::ostream& Out, const TRect& R);
// Kept outside the unnamed namespace below: gtest looks for a printer by the namespace of the
// argument's type, and without one it would show the rectangle as raw bytes.
std::ostream& operator<<(std::ostream& Out, const TRect& R)
{
    return Out << '(' << R.Left << ", " << R.Top << ", " << R.Width << " x " << R.Height << ')';
}

namespace {

using namespace WindowRules;

// Holds std::string rather than character pointers so that a row can carry a NUL byte, as one row
// of the full-stop table does.
struct TTextCase
{
    std::string Given;
    std::string Expected;
};

TEST(WindowRulesTest, AFullStopIsAddedAfterCharactersAboveIt)
{
    // The last byte decides: above 46, the code of the full stop, one is added. "a-" ends in 45
    // and stays; "a~" ends in 126 and gains one. The Cyrillic row ends in a UTF-8 byte of 128 or
    // more, which a comparison of signed chars would take for negative and leave bare.
    const TTextCase Cases[] = {
        {"", ""},           {"value", "value."},
        {"12", "12."},      {"a/", "a/."}, // '/' is 47, one above the full stop
        {"done.", "done."}, {"a ", "a "},
        {"'a'", "'a'"},     {"a\"", "a\""},
        {"(a)", "(a)"},     {"a,", "a,"},
        {"a-", "a-"},       {"ошибка", "ошибка."},
        {"a\t", "a\t"},     {std::string("a\0", 2), std::string("a\0", 2)},
        {"a~", "a~."},
    };
    for (const auto& [Message, Shown] : Cases)
        EXPECT_EQ(WithFullStop(Message), Shown) << '"' << Message << '"';
}

TEST(WindowRulesTest, TheMessageIsWholeWhereTheExceptionKeepsItAsAString)
{
    // An octal escape takes at most three digits, so \000 is the NUL and the 2 after it is text.
    // The explicit length of 12 carries the bytes beyond the NUL.
    const std::string WithNul("1\0002 is wrong", 12);
    EXPECT_EQ(MessageOf(EConvertError(WithNul)), WithNul);
    EXPECT_EQ(MessageOf(Exception("plain")), "plain");
    EXPECT_EQ(MessageOf(std::runtime_error("from the library")), "from the library");
    // what() gives a C string, which ends at the first NUL, so just the 1 before it is left.
    EXPECT_EQ(MessageOf(std::runtime_error(WithNul)), "1");
}

TEST(WindowRulesTest, TitleComesFromTheProgramFile)
{
    const TTextCase Cases[] = {
        {"/usr/bin/nodnok", "nodnok"},
        {"/opt/NodNok", "Nodnok"},
        {"/opt/bin/NODNOK.EXE", "Nodnok"},
        {"/x/my.prog.bin", "my"},
        {"build/app/nodnok", "nodnok"},
        {"/opt/.hidden", ""},
        {"nodnok", "nodnok"},
        {R"(C:\Program Files\nodnok\NODNOK.EXE)", "Nodnok"},
        {R"(C:\dir.d\Prog)", "Prog"},
        {"/opt/dir.d/NODNOK", "Nodnok"},
        {"/opt/ПРОГРАММА.exe", "Программа"},
        {"/opt/Калькулятор НОД", "Калькулятор нод"},
        {"/opt/AB-ÄB_1.bin", "Ab-äb_1"},
    };
    for (const auto& [Path, Title] : Cases)
        EXPECT_EQ(TitleFromProgramFile(Path), Title) << Path;
}

// Every letter after the first that has a lower case takes it, by Unicode's simple mapping
// (one character for one, whatever the locale); the first character stays as it is.
TEST(WindowRulesTest, TheTitleIsInLowerCaseAfterItsFirstCharacter)
{
    const TTextCase Cases[] = {
        // Cyrillic: the basic letters, Ё to Џ, the pairs of the extended block, palochka.
        {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "Абвгдежзийклмнопрстуфхцчшщъыьэюя"},
        {"XЀЁЂЃЄЅІЇЈЉЊЋЌЍЎЏ", "Xѐёђѓєѕіїјљњћќѝўџ"},
        {"XѠѢҊҌӀӁӐ", "Xѡѣҋҍӏӂӑ"},
        // Latin-1: À to Þ less ×, and the letters that have no upper case of their own there.
        {"XÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞ", "Xàáâãäåæçèéêëìíîïðñòóôõö×øùúûüýþ"},
        {"Xßÿµ", "Xßÿµ"},
        // Latin Extended: pairs, Ÿ outside its block, a title-case letter, a longer lower case.
        {"XĀĲŸǅǄȺ", "Xāĳÿǆǆⱥ"},
        // Greek: Σ as σ (the final form is not a simple mapping), tonos, the symbol ϴ.
        {"ΑΒΓΔΣΩ", "Αβγδσω"},
        {"XΆΈΏϴϷ", "Xάέώθϸ"},
        {"Xαβγς", "Xαβγς"},
        // Lower cases of another length in UTF-8: İ as i, the Kelvin and ohm signs, ẞ.
        {"Xİ\u212A\u2126ẞ", "Xikωß"},
        // Georgian, Deseret, the full-width Latin letters.
        {"XႠᲐ\U00010400Ａ", "Xⴀა\U00010428ａ"},
        // No lower case: digits, CJK, punctuation, symbols, lower-case letters.
        {"X0123456789中文 -_~€", "X0123456789中文 -_~€"},
        // The first character is kept, whatever it is.
        {"ÄB", "Äb"},
        {"ΣΣ", "Σσ"},
        {"\U00010400\U00010400", "\U00010400\U00010428"},
    };
    for (const auto& [Name, Title] : Cases)
        EXPECT_EQ(TitleFromProgramFile("/opt/" + Name + ".exe"), Title) << Name;
}

// A byte that starts no well-formed UTF-8 character is kept as it is, as one character: a lone
// continuation byte, an overlong form, a surrogate, a code beyond U+10FFFF, a cut sequence.
TEST(WindowRulesTest, BytesOfNoCharacterAreKeptInTheTitle)
{
    const TTextCase Cases[] = {
        {"A\xff"
         "B",
         "A\xff"
         "b"},
        {"A\x80"
         "B",
         "A\x80"
         "b"},
        {"A\xc0\x81"
         "B",
         "A\xc0\x81"
         "b"},
        {"A\xe0\x80\x81"
         "B",
         "A\xe0\x80\x81"
         "b"},
        {"A\xed\xa0\x80"
         "B",
         "A\xed\xa0\x80"
         "b"},
        {"A\xf4\x90\x80\x80"
         "B",
         "A\xf4\x90\x80\x80"
         "b"},
        {"A\xf8\x88\x80\x80\x80"
         "B",
         "A\xf8\x88\x80\x80\x80"
         "b"},
        {"AЖ\xd0", "Aж\xd0"},
        {"\xd0Ж", "\xd0ж"},
        {"\xd0\xd0\x96", "\xd0ж"},
    };
    for (const auto& [Name, Title] : Cases)
        EXPECT_EQ(TitleFromProgramFile("/opt/" + Name), Title) << Name;
}

TEST(WindowRulesTest, TheClipboardTextFramesCaptionTextAndButton)
{
    const std::string Rule(27, '-');
    EXPECT_EQ(MessageBoxClipboardText("Nodnok", "'x' is wrong.", "OK", "\n"),
              Rule + "\nNodnok\n" + Rule + "\n'x' is wrong.\n" + Rule + "\nOK   \n" + Rule + "\n");
    // An empty caption still takes its line, and the given line break goes between the parts
    // alone: the \n inside the message is not turned into \r\n.
    EXPECT_EQ(MessageBoxClipboardText("", "a\nb", "OK", "\r\n"),
              Rule + "\r\n\r\n" + Rule + "\r\na\nb\r\n" + Rule + "\r\nOK   \r\n" + Rule + "\r\n");
}

// Each character in the set a legacy reader decodes it with: ISO 8859-1 bytes alone make a
// STRING; Cyrillic goes as ISO 8859-5 and anything else as a UTF-8 segment of compound text,
// each set designated where it starts.
TEST(WindowRulesTest, TheLegacyNameReadsTheSameInEveryLocale)
{
    struct TCase
    {
        std::u32string_view Title;
        // The flag beside the bytes is false when they are a plain STRING and true when they are
        // compound text with escape sequences.
        TLegacyText Legacy;
    };
    // In the Cyrillic rows a letter's byte is its code point less 0x400, plus 0xA0: U+041D becomes
    // 0xBD. The space between words is the same in both sets, so no new designation follows it.
    const TCase Cases[] = {
        {U"", {"", false}},
        {U"nodnok\t2", {"nodnok\t2", false}},
        {U"Caf\u00e9 \u00a0\u00ff", {"Caf\xe9 \xa0\xff", false}},
        {U"\u041d\u041e\u0414 \u0438 \u041d\u041e\u041a",
         {"\x1b-L\xbd\xbe\xb4 \xd8 \xbd\xbe\xba", true}},
        // The ends of ISO 8859-5's letters, and the three code points it lacks among them.
        {U"\u0401\u045f\u040d\u0450\u045d",
         {"\x1b-L\xa1\xff\x1b%G\xd0\x8d\xd1\x90\xd1\x9d\x1b%@", true}},
        // Back to Latin-1 after Cyrillic: designated again; ASCII needs no designation.
        {U"\u0414 \u00e9\u0414", {"\x1b-L\xb4 \x1b-A\xe9\x1b-L\xb4", true}},
        // Two-, three- and four-byte UTF-8, and control characters, each run closed.
        {U"a\u20ac\u4e2d\U0001f600b",
         {"a\x1b%G\xe2\x82\xac\xe4\xb8\xad\xf0\x9f\x98\x80\x1b%@b", true}},
        {U"\x01\u0085", {"\x1b%G\x01\xc2\x85\x1b%@", true}},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(LegacyText(C.Title), C.Legacy) << C.Legacy.Bytes;
}

TEST(WindowRulesTest, ScalingRoundsToNearest)
{
    struct TScaleCase
    {
        int Pixels;
        int TextHeight;
        int DesignTextHeight;
        int Scaled;
    };
    // Pixels * TextHeight / DesignTextHeight, with halves rounded up: 6 * 15 / 13 is 6.92 and
    // gives 7, 406 * 15 / 13 is 468.46 and gives 468, and 3 * 1 / 2 is 1.5 and gives 2.
    const TScaleCase Cases[] = {
        {0, 15, 13, 0},     {1, 15, 13, 1}, {6, 15, 13, 7},    {406, 15, 13, 468},
        {239, 15, 13, 276}, {3, 1, 2, 2},   {1, 1, 2, 1},      {1, 1, 3, 0},
        {105, 26, 13, 210}, {7, 13, 13, 7}, {100, 10, 13, 77},
    };
    for (const auto& [Pixels, TextHeight, Design, Scaled] : Cases)
        EXPECT_EQ(ScaleByTextHeight(Pixels, TextHeight, Design), Scaled)
            << Pixels << " at " << TextHeight << "/" << Design;
}

TEST(WindowRulesTest, TheWindowsLayoutScalesFromItsDesign)
{
    const WindowCases::TLayout& Design = WindowCases::Layouts.front();
    for (const WindowCases::TLayout& Layout : WindowCases::Layouts) {
        SCOPED_TRACE(Layout.TextHeight);
        const auto Scale = [&Layout](int Pixels) {
            return ScaleByTextHeight(Pixels, Layout.TextHeight, WindowCases::DesignTextHeight);
        };
        // Width and height are scaled by themselves, not taken from scaled right and bottom edges,
        // which could round to a pixel more or less.
        const auto ScaleRect = [&Scale](const TRect& R) {
            return TRect{Scale(R.Left), Scale(R.Top), Scale(R.Width), Scale(R.Height)};
        };
        EXPECT_EQ(Scale(Design.ClientWidth), Layout.ClientWidth);
        EXPECT_EQ(Scale(Design.ClientHeight), Layout.ClientHeight);
        EXPECT_EQ(ScaleRect(Design.RG), Layout.RG);
        EXPECT_EQ(ScaleRect(Design.L1), Layout.L1);
        EXPECT_EQ(ScaleRect(Design.L2), Layout.L2);
        EXPECT_EQ(ScaleRect(Design.Button1), Layout.Button1);
        EXPECT_EQ(ScaleRect(Design.Memo1), Layout.Memo1);
        EXPECT_EQ(Scale(Design.Label1.Left), Layout.Label1.Left);
        EXPECT_EQ(Scale(Design.Label1.Top), Layout.Label1.Top);
    }
}

// At the tabled text heights the rules give the table's rows, whole: the window's tests take the
// rules' layout at a text height the table lacks.
TEST(WindowRulesTest, TheRulesGiveTheTabledRows)
{
    for (const WindowCases::TLayout& Row : WindowCases::Layouts) {
        const WindowCases::TLayout Rules = ByTheRules(Row.TextHeight);
        SCOPED_TRACE(Row.TextHeight);
        EXPECT_EQ((std::array{Rules.RG, Rules.L1, Rules.L2, Rules.Button1, Rules.Memo1}),
                  (std::array{Row.RG, Row.L1, Row.L2, Row.Button1, Row.Memo1}));
        EXPECT_EQ(Rules.Options, Row.Options);
        EXPECT_EQ((std::array{Rules.ClientWidth, Rules.ClientHeight, Rules.FieldCaptionTop}),
                  (std::array{Row.ClientWidth, Row.ClientHeight, Row.FieldCaptionTop}));
        EXPECT_EQ(Rules.Label1, Row.Label1);
    }
}

TEST(WindowRulesTest, OptionsFillTheirCellsColumnByColumn)
{
    for (const WindowCases::TLayout& Layout : WindowCases::Layouts) {
        // Four options in two columns make two rows, so options 0 and 1 share the first column and
        // 2 and 3 the second.
        for (int K = 0; K < 4; ++K)
            EXPECT_EQ(OptionCell(K, 4, 2, Layout.RG.Width, Layout.RG.Height, Layout.TextHeight),
                      Layout.Options[static_cast<std::size_t>(K)])
                << "option " << K << " at text height " << Layout.TextHeight;
    }
}

TEST(WindowRulesTest, OptionCellsOfOtherGroups)
{
    struct TCellCase
    {
        int Index, Count, Columns, GroupWidth, GroupHeight, TextHeight;
        TRect Cell;
    };
    // A cell is (GroupWidth - 10) / Columns wide and the first column starts at 8. Option 4 of
    // five in three columns is at the top of the third: (100 - 10) / 3 = 30 wide, so its left edge
    // is 8 + 2 * 30 = 68. In the last row the two unused columns still take their share: (90 - 10)
    // / 4 = 20.
    const TCellCase Cases[] = {
        // One column of three: rows of (60 - 13 - 5) / 3 = 14, nothing left over.
        {0, 3, 1, 110, 60, 13, {8, 14, 100, 14}},
        {2, 3, 1, 110, 60, 13, {8, 42, 100, 14}},
        // Three columns of five options: two to a column, the last column half full.
        {4, 5, 3, 100, 50, 13, {68, 14, 30, 16}},
        // Four rows of (58 - 10 - 5) / 4 = 10, a remainder of 3: 1 above the rows.
        {1, 4, 1, 50, 58, 10, {8, 22, 40, 10}},
        // More columns than options: one option to a column.
        {1, 2, 4, 90, 40, 13, {28, 14, 20, 22}},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(
            OptionCell(C.Index, C.Count, C.Columns, C.GroupWidth, C.GroupHeight, C.TextHeight),
            C.Cell)
            << "option " << C.Index << " of " << C.Count << " in " << C.Columns << " columns";
}

TEST(WindowRulesTest, TheFrameIsCentredOnTheDesktop)
{
    // Each case covers one axis, as a start and lengths, so the same rule can place a frame across
    // and down.
    for (const WindowCases::TCentringCase& C : WindowCases::CentringCases)
        EXPECT_EQ(CentredStart(C.AreaStart, C.AreaLength, C.FrameLength, C.Least), C.FrameStart)
            << C.Name;
}

} // namespace
