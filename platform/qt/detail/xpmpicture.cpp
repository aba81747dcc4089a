#include "xpmpicture.h"

#include <QByteArray>
#include <QResource>

#include <charconv>
#include <cstring>
#include <vector>

namespace {

// The C strings of an XPM file, in order, each ended by a NUL in place of its closing quotation
// mark in Text.
std::vector<const char*> XpmStrings(QByteArray& Text)
{
    std::vector<const char*> Strings;
    for (qsizetype Start = Text.indexOf('"'); Start >= 0;) {
        const qsizetype End = Text.indexOf('"', Start + 1);
        if (End < 0)
            break;
        Text[End] = '\0';
        Strings.push_back(Text.constData() + Start + 1);
        Start = Text.indexOf('"', End + 1);
    }
    return Strings;
}

// Reads a whole number after blanks; false where there is none.
bool ReadNumber(const char*& At, const char* End, long long& Value)
{
    while (At != End && *At == ' ')
        ++At;
    const auto [Past, Error] = std::from_chars(At, End, Value);
    At = Past;
    return Error == std::errc() && Value >= 0;
}

// Whether the strings hold the whole picture their first one announces: "width height colours
// characters-per-pixel", then a string per colour and one per row. Qt's reader of the strings
// reads as many as announced, wherever they end.
bool IsWhole(const std::vector<const char*>& Strings)
{
    if (Strings.empty())
        return false;
    const char* At = Strings.front();
    const char* End = At + std::strlen(At);
    long long Width = 0;
    long long Height = 0;
    long long Colours = 0;
    return ReadNumber(At, End, Width) && ReadNumber(At, End, Height) &&
           ReadNumber(At, End, Colours) &&
           static_cast<long long>(Strings.size()) - 1 >= Height + Colours;
}

} // namespace

QPixmap XpmPicture(const QString& Path)
{
    const QResource File(Path);
    if (!File.isValid())
        return {};
    QByteArray Text = File.uncompressedData();
    Text.detach(); // its own copy, which the strings end in
    const std::vector<const char*> Strings = XpmStrings(Text);
    if (!IsWhole(Strings))
        return {};
    return QPixmap(Strings.data());
}
