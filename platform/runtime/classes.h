#pragma once

// A list of text lines that can be emptied and appended to, and a plain in-memory one.

#include <string>
#include <utility>
#include <vector>

class TStrings
{
public:
    virtual ~TStrings() = default;
    virtual void Clear() = 0;
    virtual void Add(const std::string& S) = 0;
};

// Clear keeps the lines' buffers and Add copies into them in the same order, so a list
// refilled with lines of about the same lengths allocates nothing.
class TStringList : public TStrings
{
public:
    void Clear() override
    {
        // Last line first, so that the next Add reuses the first line's buffer.
        FSpare.reserve(FSpare.size() + FLines.size());
        while (!FLines.empty()) {
            FSpare.push_back(std::move(FLines.back()));
            FLines.pop_back();
        }
    }
    void Add(const std::string& S) override
    {
        if (FSpare.empty()) {
            FLines.push_back(S);
            return;
        }
        FLines.push_back(std::move(FSpare.back()));
        FSpare.pop_back();
        FLines.back().assign(S);
    }
    const std::vector<std::string>& Lines() const { return FLines; }

private:
    std::vector<std::string> FLines;
    std::vector<std::string> FSpare;
};
