/*
 * Walks the text once, copying plain ASCII and checked UTF-8 sequences and writing each remaining
 * byte as a hex escape.
 */
#include "desktop/Printable.h"

namespace {

// The length of the well-formed UTF-8 sequence starting at i (at least two bytes), or 0.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned long codePoint = 0;
    // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 starts with 0x03 and becomes 0xE9.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates, beyond Unicode, and the C1 controls (U+0080..U+009F).
    const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length: E0 80 80 decodes to 0, below the 0x800 that three bytes
    // need, so it is refused.
    if (codePoint < smallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF ||
        codePoint <= 0x9F)
        return 0;
    return length;
}

}  // namespace

std::string printable(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b < 0x7F) {
            out += char(b);
            ++i;
        } else if (std::size_t length = b >= 0x80 ? sequenceLength(text, i) : 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Just one byte is consumed, so a valid sequence right after a broken one still
            // prints.
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
            ++i;
        }
    }
    return out;
}
