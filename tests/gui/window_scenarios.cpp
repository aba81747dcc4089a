// The window's behaviour scenarios on the real Qt window. Besides GoogleTest's options:
//   --font-substitute=FAMILY:SUBSTITUTE  another font stands in for the window's
//   --text-height=N                      the window must come out at this text height

#include "guithread.h"
#include "windowfixture.h"

#include <QFont>

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

namespace {

// Applies the runner's own options; false on one it does not know.
bool TakeOptions(int argc, char* argv[], int& TextHeight)
{
    constexpr std::string_view Substitute = "--font-substitute=";
    constexpr std::string_view Height = "--text-height=";
    for (int K = 1; K < argc; ++K) {
        const std::string_view Option = argv[K];
        if (Option.starts_with(Substitute)) {
            const QStringList Fonts = QtText(Option.substr(Substitute.size())).split(':');
            if (Fonts.size() != 2)
                return false;
            QFont::insertSubstitution(Fonts[0], Fonts[1]);
        } else if (Option.starts_with(Height)) {
            TextHeight = QtText(Option.substr(Height.size())).toInt();
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[K]);
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    TApplication Program(argc, argv);
    Application->Initialize();
    testing::InitGoogleTest(&argc, argv);
    int TextHeight = 0;
    if (!TakeOptions(argc, argv, TextHeight))
        return 2;
    if (TextHeight > 0) {
        const int Made = ShowFreshWindow()->TextHeight();
        if (Made != TextHeight) {
            std::fprintf(stderr, "the window's text height is %d, not %d: is the font there?\n",
                         Made, TextHeight);
            return 1;
        }
    }
    return RunTestsBesideTheEventLoop();
}
