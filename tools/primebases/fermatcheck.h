#pragma once

// The check of the strong-test base table through Fermat's condition, in seconds rather than
// minutes: see fermatcheck.cpp.

// Checks every slot's base against every composite of the slot that could pass it; prints what
// it finds and returns 0 when the table is right, 1 when not.
int CheckByFermatCondition(unsigned Threads);
