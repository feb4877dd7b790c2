/*
 * Reads text as a number in one pass from left to right: blanks, then a sign or "$" that settles
 * the base and the limit, then digits, where the first unfit character or overrun ends the parse
 * without a value.
 */
#include "NumberText.h"

namespace {

int DigitValue(char c, int base)
{
    // 36 is above both bases, so a character that is neither digit nor letter fails the final test
    // just as 'A' (10) does in base 10.
    int value = 36;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'z')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'Z')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

} // namespace

std::optional<int64_t> ParseInteger(std::string_view text)
{
    size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;

    int base = 10;
    bool negative = false;
    if (pos < text.size() && text[pos] == '$') {
        base = 16;
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == text.size())
        return std::nullopt;

    // Decimal numbers span the signed 32-bit range; hexadecimal ones all 32 bits.
    const int64_t limit = base == 16 ? 0xFFFFFFFFll : (negative ? 0x80000000ll : 0x7FFFFFFFll);
    int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = DigitValue(text[pos], base);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // Tested after each digit, so value never grows past limit * 16 + 15 and the 64-bit sum
        // cannot overflow, however long the text.
        if (value > limit)
            return std::nullopt;
    }
    return negative ? -value : value;
}
