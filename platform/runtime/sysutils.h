#pragma once

// Text <-> Integer conversion and the exception classes it raises.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

using Integer = std::int32_t;

// Base of every error the run-time raises; carries the text the user is shown.
class Exception : public std::exception
{
public:
    explicit Exception(std::string Message) : FMessage(std::move(Message)) {}
    const std::string& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// Raised when a text is not a whole number.
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// Accepts leading blanks (code 32 only), one optional sign, then either decimal digits within
// [-2147483648, 2147483647] or a hexadecimal prefix ("$", "x", "X", "0x", "0X") with at most
// 8 significant digits, read as a 32-bit pattern and negated with wrap-around after "-".
// Nothing may follow the number. Otherwise raises EConvertError naming the whole text.
Integer StrToInt(const std::string& S);

// The longest decimal text of a 64-bit integer, "-9223372036854775808".
constexpr std::size_t MaxDecimalLength = 20;

// Writes the decimal digits of Value, with a leading "-" when negative, at Out, which has room
// for MaxDecimalLength characters, and returns their end. Digits go in words of eight, so the
// characters after that end, within the room, may be overwritten too. Allocates nothing.
char* WriteDecimal(char* Out, std::int64_t Value);
