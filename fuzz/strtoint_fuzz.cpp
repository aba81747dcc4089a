// Differential fuzzing of StrToInt: any bytes as the text, compared with the reference reading
// for the value, or for the failure and its exact message.

#include "fuzzcheck.h"
#include "referenceinteger.h"
#include "sysutils.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    const auto Expected = ReferenceInteger(Text);
    try {
        const Integer Value = StrToInt(Text);
        FuzzCheck(Expected.has_value(), "StrToInt accepted a text the reference rejects");
        FuzzCheck(Value == *Expected, "StrToInt gave another value than the reference");
    } catch (const EConvertError& E) {
        FuzzCheck(!Expected, "StrToInt rejected a text the reference accepts");
        FuzzCheck(E.Message() == NotAnIntegerMessage(Text), "StrToInt's message is wrong");
    } catch (...) {
        FuzzCheck(false, "StrToInt raised something other than EConvertError");
    }
    return 0;
}
