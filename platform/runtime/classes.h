#pragma once

// A list of text lines that can be emptied and appended to, and a plain in-memory one.

#include <string>
#include <vector>

class TStrings
{
public:
    virtual ~TStrings() = default;
    virtual void Clear() = 0;
    virtual void Add(const std::string& S) = 0;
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

class TStringList : public TStrings
{
public:
    void Clear() override { FLines.clear(); }
    void Add(const std::string& S) override { FLines.push_back(S); }
    const std::vector<std::string>& Lines() const { return FLines; }

private:
    std::vector<std::string> FLines;
};
