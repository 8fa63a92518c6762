// Whether a picture, font or sound file is whole, told from its structure without decoding it:
// a PNG ends with its end chunk, a JPEG with its end marker, every table a TrueType font lists
// lies inside the file, and an MP3's frames follow one another to its end. A file cut short or
// not of its kind is found at once, where a decoder would often take it (a JPEG cut short is
// shown grey at the foot, an MP3 cut short plays shorter) or fail only when it is first used.
#pragma once

#include <optional>
#include <string>

namespace engine {

// Nothing when the file is whole; otherwise why not, in words for a log line ("it is cut
// short", "it is not a PNG or JPEG picture", "it is not a regular file", ...).
std::optional<std::string> pictureDamage(const std::string& path);
std::optional<std::string> fontDamage(const std::string& path);
std::optional<std::string> mp3Damage(const std::string& path);

}  // namespace engine
