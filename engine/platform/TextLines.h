// TextLines: a text as the lines Backend::renderText draws it in (split at '\n'; an empty text
// is one empty line, a text ending in '\n' ends with an empty line).
#pragma once

#include <string>
#include <vector>

namespace engine {

inline std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

}  // namespace engine
