#pragma once

// The result list's lines as its document holds them. Qt lays a block out in a time that grows
// with the square of a run of it that has no place to break (Qt 6.4: a run of digits) or of a run
// of blanks (Qt 6.8: a block with more than about 65,536 blanks in a row takes minutes), so a
// line longer than LongestBlock characters goes into the document as blocks of LongestBlock
// characters. Each block but the line's last is marked as continued in the next one, and the
// text copied out of the list joins them again: the lines copied are the lines added.

#include <QString>
#include <QStringView>

#include <vector>

class QTextCursor;
class QTextDocument;

inline constexpr qsizetype LongestBlock = 1000;

// Lines, each followed by a line break, gathered for one insertion into the document.
class TMemoText
{
public:
    void Add(QStringView Line);
    void Clear();
    bool IsEmpty() const { return FText.isEmpty(); }
    // Inserts the lines in place of At's selection (at its position where it has none) and
    // marks their blocks. The blocks of a whole line keep the glyphs shaped for their layout and
    // are drawn without shaping them again; those of a line cut into blocks are shaped where
    // they are drawn, rather than a huge line held shaped in memory whole.
    void InsertAt(QTextCursor& At) const;

private:
    QString FText;
    std::vector<qsizetype> FJoints; // where in FText a line's blocks meet, in ascending order
};

// The text of Document from Start to End as the lines hold it: a line cut into blocks is whole.
QString LinesText(const QTextDocument& Document, int Start, int End);
