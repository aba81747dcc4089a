#pragma once

// What the fuzz targets share: stopping the run on a broken invariant and the message text.

#include <string>

// Prints What and aborts, which libFuzzer records as a crash with the input, when Holds fails.
void FuzzCheck(bool Holds, const char* What);

// The message of a conversion error for Text.
std::string NotAnIntegerMessage(const std::string& Text);
