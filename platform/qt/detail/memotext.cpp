/*
 * Gathers lines in one string, cutting long ones and noting each cut, then inserts it in a single
 * edit and turns the cuts into block user states. LinesText reads those states to leave out breaks
 * the added lines never had.
 */
#include "memotext.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// The user state of a block that its line continues in the next block; other blocks have none.
constexpr int ContinuedInNextBlock = 1;
constexpr int NoState = -1;

} // namespace

void TMemoText::Add(QStringView Line)
{
    qsizetype Start = 0;
    for (; Line.size() - Start > LongestBlock; Start += LongestBlock) {
        FText += Line.mid(Start, LongestBlock);
        // Taken before the break is appended, so a joint is the break's own index: 1000 and 2001
        // for a first line of 2500 characters.
        FJoints.push_back(FText.size());
        FText += QLatin1Char('\n');
    }
    FText += Line.mid(Start);
    FText += QLatin1Char('\n');
}

void TMemoText::Clear()
{
    FText.clear();
    FJoints.clear();
}

void TMemoText::InsertAt(QTextCursor& At) const
{
    // Read first, since the insertion moves the cursor.
    const int From = At.selectionStart();
    At.insertText(FText);
    auto Joint = FJoints.begin();
    bool Continues = false;
    for (QTextBlock Block = At.document()->findBlock(From); Block.isValid(); Block = Block.next()) {
        const bool Continued = Continues;
        // Block length counts the separator, hence the 1; less From, this is an index into FText,
        // comparable with a joint.
        const qsizetype Break = Block.position() + Block.length() - 1 - From;
        Continues = Joint != FJoints.end() && *Joint == Break;
        if (Continues)
            ++Joint;
        Block.setUserState(Continues ? ContinuedInNextBlock : NoState);
        Block.layout()->setCacheEnabled(!Continues && !Continued);
    }
}

QString LinesText(const QTextDocument& Document, int Start, int End)
{
    QString Text;
    for (QTextBlock Block = Document.findBlock(Start); Block.isValid() && Block.position() <= End;
         Block = Block.next()) {
        const int Break = Block.position() + Block.length() - 1;
        const int From = std::max(Start, Block.position());
        Text += QStringView(Block.text()).mid(From - Block.position(), std::min(End, Break) - From);
        // A range that ends exactly at Break excludes the line break.
        if (End > Break && Block.userState() != ContinuedInNextBlock)
            Text += QLatin1Char('\n');
    }
    return Text;
}
