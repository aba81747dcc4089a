#pragma once

// A list of text lines that can be emptied and appended to, and a plain in-memory one.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TStrings
{
public:
    virtual ~TStrings() = default;
    virtual void Clear() = 0;
    virtual void Add(const std::string& S) = 0;
    // Appends the characters of S as one line. A list that can take them without a std::string
    // in between overrides this; the command builds its lines in a buffer of its own.
    virtual void AddLine(std::string_view S) { Add(std::string(S)); }
    // Between BeginUpdate and EndUpdate (nested: the outermost pair counts) the lines change at
    // once, but a list on screen may hold back laying them out and showing them until EndUpdate,
    // to do it once for all the changes.
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
};

// BeginUpdate for the lifetime of the object: EndUpdate also when an exception leaves the scope,
// so that the lines added before it are shown.
class TStringsUpdate
{
public:
    explicit TStringsUpdate(TStrings& Lines) : FLines(Lines) { FLines.BeginUpdate(); }
    ~TStringsUpdate() { FLines.EndUpdate(); }
    TStringsUpdate(const TStringsUpdate&) = delete;
    TStringsUpdate& operator=(const TStringsUpdate&) = delete;

private:
    TStrings& FLines;
};

// Emptied, the list keeps its lines' buffers and refills them: a list cleared and filled again
// with lines no longer than before allocates nothing. (Clearing the strings away and copying
// each new line in cost a heap allocation and a release per line.)
class TStringList : public TStrings
{
public:
    void Clear() override
    {
        // The first line's buffer last, so that the next first line takes it back.
        for (auto Line = FLines.rbegin(); Line != FLines.rend(); ++Line)
            FSpare.push_back(std::move(*Line));
        FLines.clear();
    }
    void Add(const std::string& S) override { AddLine(S); }
    void AddLine(std::string_view S) override
    {
        if (FSpare.empty()) {
            FLines.emplace_back(S);
            return;
        }
        FLines.push_back(std::move(FSpare.back()));
        FSpare.pop_back();
        FLines.back().assign(S);
    }
    const std::vector<std::string>& Lines() const { return FLines; }

private:
    std::vector<std::string> FLines;
    std::vector<std::string> FSpare; // emptied lines whose buffers the next lines reuse
};
