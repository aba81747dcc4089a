// The title's lower case against Qt's own tables, an independent reading of Unicode's simple
// mapping: every code point that both know, after a first character.

#include "windowrules.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// "A" and Code in UTF-8: a name whose first character is kept.
std::string AfterA(char32_t Code)
{
    return QString::fromUcs4(&Code, 1).prepend(u'A').toStdString();
}

// The latest Unicode version whose characters both Qt and the rules' table (Unicode 15.0) know.
QChar::UnicodeVersion SharedVersion()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QChar::Unicode_15_0;
#else
    return QChar::currentUnicodeVersion(); // 14.0 in Qt 6.4
#endif
}

TEST(TitleLowerCaseTest, EveryCodePointAsQtLowersIt)
{
    std::ostringstream Mismatches;
    int Count = 0;
    for (char32_t Code = 1; Code <= 0x10FFFF; ++Code) {
        const QChar::UnicodeVersion Since = QChar::unicodeVersion(Code);
        // Left out: what is not a character of both; the path's separators and full stop, which
        // end the name; İ, whose lower case Qt gives only as a string of two characters (i and
        // a combining dot, QString::toLower), leaving it as it is in QChar::toLower, where the
        // simple mapping is i alone (a row of the window rules' own test).
        if (Since == QChar::Unicode_Unassigned || Since > SharedVersion() ||
            (Code >= 0xD800 && Code <= 0xDFFF) || Code == '/' || Code == '\\' || Code == '.' ||
            Code == 0x130)
            continue;
        const std::string Title = WindowRules::TitleFromProgramFile(AfterA(Code));
        if (Title != AfterA(QChar::toLower(Code)) && Count++ < 20)
            Mismatches << " U+" << std::hex << static_cast<unsigned>(Code) << " as \"" << Title
                       << "\", Qt: U+" << static_cast<unsigned>(QChar::toLower(Code));
    }
    EXPECT_EQ(Count, 0) << "the first lowered otherwise than by Qt:" << Mismatches.str();
}

} // namespace
