#pragma once

// The Ok command's steps written out one for one, to check the lean command against: both texts
// read where their factor lines are added and again before the LCM, the two factor tables
// concatenated, bubble-sorted by prime and shared primes paired as neighbours. Factors come
// from the reference trial division; nothing is shared with mainwindow/ but the conversion.

#include <optional>
#include <string>
#include <vector>

struct TLiteralOutcome
{
    std::vector<std::string> Lines;
    std::optional<std::string> Error; // the conversion error's message, if one was raised
};

TLiteralOutcome LiteralOkCommand(const std::string& Text1, const std::string& Text2, int ItemIndex);
