#include "windowrules.h"

#include "sysutils.h"

#include <algorithm>

namespace WindowRules {

std::string WithFullStop(const std::string& Message)
{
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
    std::string Name = Path.substr(NameStart, Path.find('.', NameStart) - NameStart);
    for (std::size_t K = 1; K < Name.size(); ++K) {
        if (Name[K] >= 'A' && Name[K] <= 'Z')
            Name[K] = static_cast<char>(Name[K] - 'A' + 'a');
    }
    return Name;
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
    return (Pixels * TextHeight + DesignTextHeight / 2) / DesignTextHeight;
}

int CentredStart(int AreaStart, int AreaLength, int FrameLength, int Least)
{
    return std::max(Least, AreaStart + (AreaLength - FrameLength) / 2);
}

TRect OptionCell(int Index, int Count, int Columns, int GroupWidth, int GroupHeight, int TextHeight)
{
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
