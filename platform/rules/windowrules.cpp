/*
 * Pure calculations on text and integers, with no window or toolkit state, so each result depends
 * on the arguments alone. The text functions prepare titles and messages; the integer ones turn
 * design sizes and areas into pixel positions.
 */
#include "windowrules.h"

#include "detail/lowercase.h"
#include "sysutils.h"

#include <algorithm>

namespace WindowRules {

TLegacyText LegacyText(std::u32string_view Title)
{
    enum TSet
    {
        Latin1,
        Cyrillic,
        Utf8,
    };
    static constexpr std::string_view Designation[] = {"\x1b-A", "\x1b-L", "\x1b%G"};
    static constexpr std::string_view Utf8End = "\x1b%@";
    TLegacyText Text;
    // Right outlives a UTF-8 segment: after the closing sequence the earlier set applies again, so
    // it is designated anew only when it differs.
    TSet Right = Latin1; // the set of the bytes from 0xA0 on, Latin-1 at the start
    bool InUtf8 = false;
    for (const char32_t Code : Title) {
        const bool Ascii = (Code >= 0x20 && Code < 0x7f) || Code == '\t' || Code == '\n';
        const bool InLatin1 = Code >= 0xa0 && Code <= 0xff;
        const bool InCyrillic =
            Code >= 0x401 && Code <= 0x45f && Code != 0x40d && Code != 0x450 && Code != 0x45d;
        // Control characters other than tab and newline, and 0x7f to 0x9f, belong to neither
        // single-byte set and go out as UTF-8.
        const TSet Set = Ascii || InLatin1 ? Latin1 : InCyrillic ? Cyrillic : Utf8;
        // The UTF-8 segment must be closed before any single-byte character, even an ASCII one.
        if (InUtf8 && Set != Utf8) {
            Text.Bytes += Utf8End;
            InUtf8 = false;
        }
        if (Set == Utf8) {
            if (!InUtf8)
                Text.Bytes += Designation[Utf8];
            InUtf8 = true;
            WindowRulesDetail::AppendUtf8(Text.Bytes, Code);
        } else if (Ascii) {
            Text.Bytes += static_cast<char>(Code);
        } else {
            if (Right != Set)
                Text.Bytes += Designation[Set];
            Right = Set;
            // ISO 8859-5 keeps these letters in Unicode order, 0x360 lower: U+0410 becomes 0xB0,
            // and U+0401 becomes 0xA1.
            Text.Bytes += static_cast<char>(Set == Latin1 ? Code : Code - 0x360);
        }
        Text.Compound = Text.Compound || Set != Latin1;
    }
    if (InUtf8)
        Text.Bytes += Utf8End;
    return Text;
}

std::string WithFullStop(const std::string& Message)
{
    // The cast matters where char is signed: the last byte of a non-ASCII character would
    // otherwise be negative and get no full stop.
    if (!Message.empty() && static_cast<unsigned char>(Message.back()) > '.')
        return Message + '.';
    return Message;
}

std::string MessageOf(const std::exception& E)
{
    if (const auto* WithMessage = dynamic_cast<const Exception*>(&E))
        return WithMessage->Message();
    return E.what();
}

std::string TitleFromProgramFile(const std::string& Path)
{
    const std::size_t NameStart = Path.find_last_of("/\\") + 1; // npos + 1 is 0
    // With no full stop in the name, find returns npos and the huge count is cut to the rest of
    // the path. "/opt/FOO.exe" gives "Foo".
    return WindowRulesDetail::LowerCaseAfterFirst(
        std::string_view(Path).substr(NameStart, Path.find('.', NameStart) - NameStart));
}

std::string MessageBoxClipboardText(const std::string& Caption, const std::string& Text,
                                    const std::string& Button, const std::string& LineEnd)
{
    const std::string Rule(27, '-');
    std::string Clipboard;
    for (const std::string& Line : {Rule, Caption, Rule, Text, Rule, Button + "   ", Rule})
        Clipboard += Line + LineEnd;
    return Clipboard;
}

int ScaleByTextHeight(int Pixels, int TextHeight, int DesignTextHeight)
{
    // Adding half the divisor rounds the division: 100 pixels at text height 16, designed for 13,
    // give 1606 / 13 = 123.
    return (Pixels * TextHeight + DesignTextHeight / 2) / DesignTextHeight;
}

int CentredStart(int AreaStart, int AreaLength, int FrameLength, int Least)
{
    // A frame longer than the area gives a negative offset: 301 in 200 from 0 starts at -49, which
    // Least 0 raises to 0.
    return std::max(Least, AreaStart + (AreaLength - FrameLength) / 2);
}

TRect OptionCell(int Index, int Count, int Columns, int GroupWidth, int GroupHeight, int TextHeight)
{
    // Rounded up, so the last column may be short: 5 options in 2 columns make 3 rows. In a group
    // of 210 × 100 with text height 15, cells are 100 × 26, and option 4 (second column, second
    // row) lands at Left 108, Top 26 + 16 + 1 = 43.
    const int PerColumn = (Count + Columns - 1) / Columns;
    const int Width = (GroupWidth - 10) / Columns;
    const int Inner = GroupHeight - TextHeight - 5;
    const int Height = Inner / PerColumn;
    return {.Left = (Index / PerColumn) * Width + 8,
            .Top = (Index % PerColumn) * Height + TextHeight + 1 + (Inner % PerColumn) / 2,
            .Width = Width,
            .Height = Height};
}

} // namespace WindowRules
