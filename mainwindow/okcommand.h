#pragma once

// The Ok command: factor lines for both field texts, then the GCD and LCM as the option says.

#include "classes.h"

#include <string>

// Option indices of the result choice.
enum TResultOption : int
{
    roNothing = 0,
    roNod = 1,
    roNok = 2,
    roNodAndNok = 3,
};

// Empties Lines, then appends "<text> = <p^e ...>" for each non-empty text and "NOD=" / "NOK="
// as ItemIndex says. A text that is not a whole number raises EConvertError where it is first
// converted; an empty text raises it after the other text's factor line. Lines appended before
// the error stay. GCD and LCM are of the magnitudes, exact in 64 bits.
void OkCommand(const std::string& Text1, const std::string& Text2, int ItemIndex, TStrings& Lines);
