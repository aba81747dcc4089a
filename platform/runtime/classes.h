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
