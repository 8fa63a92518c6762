// printable: text from the command line or a script made safe to echo in a message. Control
// bytes, C1 controls and bytes that are not UTF-8 come out as \xNN, so a stray escape sequence
// cannot rewrite the terminal and a binary file named as a script prints as one readable line.
// Well-formed UTF-8 (accents, other scripts) stays as it is.
#pragma once

#include <string>
#include <string_view>

std::string printable(std::string_view text);
