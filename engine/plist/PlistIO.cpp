/*
 * Turns XML property-list text into a PlistValue tree and back. On the way in, pugixml builds a
 * node tree and a Reader walks it recursively from the single root value, with the first failure
 * ending the walk and its message becoming the result's error. On the way out, a mirror-image
 * recursion appends tabs, tags and escaped text to one string. The file-level functions wrap these
 * two directions: reading looks at staged bytes before the disk, and writing first checks the tree
 * against the reader's own limits. Those limits are shared by both directions, so a change to one
 * side has to be matched on the other.
 */
#include "engine/plist/PlistIO.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <pugixml.hpp>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/RegularFile.h"
#include "engine/storage/Saves.h"

namespace engine {
namespace {

// A failed read carries its message up through the recursion; the half-built value is dropped.
struct Reader {
    std::string_view xml;
    std::string error;

    int lineOf(const pugi::xml_node& node) const {
        std::ptrdiff_t offset = node.offset_debug();
        if (offset < 0) return 0;
        std::size_t end = std::min(xml.size(), static_cast<std::size_t>(offset));
        return 1 + static_cast<int>(std::count(xml.begin(), xml.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    }

    // Returns false in every case, so a caller can record the message and leave in one statement:
    // return fail(...).
    bool fail(const pugi::xml_node& node, const std::string& what) {
        error = "line " + std::to_string(lineOf(node)) + ": " + what;
        return false;
    }

    // Input text quoted in a message: short, and with no line breaks or other control
    // characters, so the message stays one line.
    static std::string shown(std::string_view text) {
        std::string out(text.substr(0, 40));
        for (char& c : out) {
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative,
            // compare below 0x20 and be replaced by '?'.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        }
        if (text.size() > 40) out += "...";
        return out;
    }

    static std::string tagName(const pugi::xml_node& node) {
        // Appended piece by piece: GCC 12 at -O3 flags "<" + std::string with a false -Wrestrict.
        std::string out(1, '<');
        out.append(shown(node.name())).push_back('>');
        return out;
    }

    static bool isBlank(const char* s) {
        for (; *s; ++s) {
            if (*s != ' ' && *s != '\t' && *s != '\n' && *s != '\r') return false;
        }
        return true;
    }

    // The character data of a leaf element (string, key, integer, real).
    bool textOf(const pugi::xml_node& node, std::string& out) {
        // readDict passes the same key string again after moving from it, so whatever it still
        // holds must go first.
        out.clear();
        // Text may arrive as several nodes, for example when a CDATA section sits between two runs
        // of plain text, so the pieces are joined in document order.
        for (pugi::xml_node child : node.children()) {
            pugi::xml_node_type type = child.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata) {
                out += child.value();
                // Tested after each piece is added: exactly 1048576 bytes pass, one more is
                // refused. The size is that of the decoded text, so an entity such as &amp; counts
                // as one byte.
                if (out.size() > kMaxPlistStringBytes) {
                    return fail(node,
                                tagName(node) + " longer than " + std::to_string(kMaxPlistStringBytes) + " bytes");
                }
            } else if (type == pugi::node_element) {
                return fail(child, tagName(child) + " inside " + tagName(node));
            }
        }
        return true;
    }

    // The result points into s, so the caller's string must outlive it; readInteger and readReal
    // keep theirs in a local for that reason.
    static std::string_view trimmed(const std::string& s) {
        std::string_view v(s);
        auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        while (!v.empty() && blank(v.front())) v.remove_prefix(1);
        while (!v.empty() && blank(v.back())) v.remove_suffix(1);
        return v;
    }

    bool readInteger(const pugi::xml_node& node, PlistValue& out) {
        std::string text;
        if (!textOf(node, text)) return false;
        std::string_view v = trimmed(text);
        // std::from_chars takes a leading '-' but no '+', so one plus is dropped here: "+5" reads
        // as 5. In "+-5" the plus is left in place, which makes the parse fail instead of yielding
        // -5.
        if (!v.empty() && v.front() == '+' && (v.size() < 2 || v[1] != '-')) v.remove_prefix(1);
        std::int64_t value = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
        // Digits that are well formed but do not fit, such as 9223372036854775808, get their own
        // message; this test comes before the general one, which would also catch them.
        if (ec == std::errc::result_out_of_range) return fail(node, "integer out of range: " + shown(v));
        // from_chars stops at the first character it cannot use and still reports success, so
        // "12abc" would read as 12 without the comparison of end with the end of the text.
        if (v.empty() || ec != std::errc() || end != v.data() + v.size()) {
            return fail(node, "bad integer: \"" + shown(v) + "\"");
        }
        out = PlistValue(value);
        return true;
    }

    bool readReal(const pugi::xml_node& node, PlistValue& out) {
        std::string text;
        if (!textOf(node, text)) return false;
        std::string_view v = trimmed(text);
        if (!v.empty() && v.front() == '+' && (v.size() < 2 || v[1] != '-')) v.remove_prefix(1);
        double value = 0.0;
        // The general format takes both 1.5 and 1.5e3 as well as inf and nan, but not hexadecimal:
        // "0x10" stops at the x and is refused below. Parsing does not depend on the locale, so
        // the decimal separator is the point everywhere.
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value, std::chars_format::general);
        if (ec == std::errc::result_out_of_range) return fail(node, "real out of range: " + shown(v));
        if (v.empty() || ec != std::errc() || end != v.data() + v.size()) {
            return fail(node, "bad real: \"" + shown(v) + "\"");
        }
        // The element decides the type, not the digits: <real>3</real> becomes a Real holding 3.0,
        // not an Integer.
        out = PlistValue(value);
        return true;
    }

    bool readBoolean(const pugi::xml_node& node, bool value, PlistValue& out) {
        for (pugi::xml_node child : node.children()) {
            // Blank text is tolerated, so <true> </true> is accepted while <true>1</true> is
            // refused.
            if (child.type() == pugi::node_element || !isBlank(child.value())) {
                return fail(node, tagName(node) + " must be empty");
            }
        }
        out = PlistValue(value);
        return true;
    }

    // Whitespace between the elements of a container is layout; anything else is an error.
    bool isLayout(const pugi::xml_node& child) {
        pugi::xml_node_type type = child.type();
        // The parse options keep a whitespace-only text node when it is its parent's sole child,
        // so <dict> </dict> does reach this test and reads as an empty dictionary.
        return (type == pugi::node_pcdata || type == pugi::node_cdata) && isBlank(child.value());
    }

    bool readDict(const pugi::xml_node& node, int depth, PlistValue& out) {
        PlistDict dict;
        // Doubles as the loop's state: a null node means a key is expected next, a set one means
        // its value is. Testing the node and not the key text lets an empty key, <key></key>,
        // count as a key. It also gives the line number if the value turns out to be missing.
        pugi::xml_node pendingKey;
        std::string key;
        for (pugi::xml_node child : node.children()) {
            if (isLayout(child)) continue;
            if (child.type() != pugi::node_element) return fail(child, "text inside <dict>");
            if (!pendingKey) {
                if (std::string_view(child.name()) != "key")
                    return fail(child, tagName(child) + " where <dict> expects <key>");
                if (!textOf(child, key)) return false;
                // Checked as soon as the key is read, because the emplace below would silently
                // keep the first value and drop the second.
                if (dict.count(key)) return fail(child, "key \"" + shown(key) + "\" appears twice");
                pendingKey = child;
                continue;
            }
            PlistValue value;
            // The value is a local of this pass, so a failure deep inside leaves out untouched all
            // the way up.
            if (!readValue(child, depth + 1, value)) return false;
            dict.emplace(std::move(key), std::move(value));
            pendingKey = pugi::xml_node();
        }
        // Reached with a key still waiting when the children run out, as in
        // <dict><key>a</key></dict>.
        if (pendingKey) return fail(pendingKey, "key \"" + shown(key) + "\" has no value");
        out = PlistValue(std::move(dict));
        return true;
    }

    bool readArray(const pugi::xml_node& node, int depth, PlistValue& out) {
        PlistArray array;
        for (pugi::xml_node child : node.children()) {
            if (isLayout(child)) continue;
            if (child.type() != pugi::node_element) return fail(child, "text inside <array>");
            PlistValue value;
            if (!readValue(child, depth + 1, value)) return false;
            array.push_back(std::move(value));
        }
        out = PlistValue(std::move(array));
        return true;
    }

    // The dispatcher that readDict and readArray call back into for their items. The depth is that
    // of this node, with the value directly under <plist> at 1.
    bool readValue(const pugi::xml_node& node, int depth, PlistValue& out) {
        std::string_view name = node.name();
        if (name == "dict" || name == "array") {
            // Bounds the recursion: 256 nested containers pass and the 257th is refused. Only
            // containers are tested, so a string inside the 256th is still fine.
            if (depth > kMaxPlistDepth)
                return fail(node, "nested deeper than " + std::to_string(kMaxPlistDepth) + " levels");
            return name == "dict" ? readDict(node, depth, out) : readArray(node, depth, out);
        }
        if (name == "string") {
            // Unlike the numbers, a string is not trimmed; its leading and trailing spaces are
            // part of the value.
            std::string text;
            if (!textOf(node, text)) return false;
            out = PlistValue(std::move(text));
            return true;
        }
        if (name == "integer") return readInteger(node, out);
        if (name == "real") return readReal(node, out);
        if (name == "true") return readBoolean(node, true, out);
        if (name == "false") return readBoolean(node, false, out);
        if (name == "date" || name == "data") return fail(node, tagName(node) + " values are not supported");
        if (name == "key") return fail(node, "<key> outside a <dict>");
        return fail(node, "unknown element " + tagName(node));
    }

    bool readDocument(const pugi::xml_document& doc, PlistValue& out) {
        pugi::xml_node plist = doc.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
        if (!plist) {
            error = "not a property list (no root element)";
            return false;
        }
        // A fragment parse allows several top-level nodes, so the one-root rule has to be enforced
        // here.
        for (pugi::xml_node child : doc.children()) {
            if (child.type() == pugi::node_element && child != plist) return fail(child, "more than one root element");
            if (child.type() != pugi::node_element && !isLayout(child) && child.type() != pugi::node_declaration &&
                child.type() != pugi::node_doctype) {
                return fail(child, "text outside the root element");
            }
        }
        if (std::string_view(plist.name()) != "plist")
            return fail(plist, "root element is " + tagName(plist) + ", not <plist>");
        // The node is just remembered in the loop and read after it, so a second value or stray
        // text is reported before any of the content is converted.
        pugi::xml_node value;
        for (pugi::xml_node child : plist.children()) {
            if (isLayout(child)) continue;
            if (child.type() != pugi::node_element) return fail(child, "text inside <plist>");
            if (value) return fail(child, "<plist> holds more than one value");
            value = child;
        }
        if (!value) return fail(plist, "<plist> holds no value");
        return readValue(value, 1, out);
    }
};

// Text is escaped so that any byte string except one holding NUL reads back unchanged: the
// markup characters as entities, carriage returns and control characters as character
// references (an XML reader would otherwise fold "\r\n" into "\n").
void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        // Needed for the control-character test: as a signed char, the bytes of a multi-byte UTF-8
        // character would be negative and be written as references.
        unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\t':
            case '\n': out += c; break;
            default:
                if (u < 0x20) {
                    // The longest reference made here is "&#31;", five characters and the
                    // terminator, so eight bytes are enough. A carriage return becomes "&#13;".
                    char ref[8];
                    std::snprintf(ref, sizeof ref, "&#%u;", static_cast<unsigned>(u));
                    out += ref;
                } else {
                    out += c;
                }
        }
    }
}

void appendNumber(std::string& out, std::int64_t value) {
    char buffer[32];
    // The longest 64-bit value takes 20 characters including its sign, so the conversion cannot
    // run out of room and the error code is not looked at.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendNumber(std::string& out, double value) {
    char buffer[64];
    // Without a precision, to_chars gives the shortest digits that read back to the same double:
    // 0.1 is "0.1" and 3.0 is "3", which stays a Real through its <real> tag.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendValue(std::string& out, const PlistValue& value, int indent) {
    // Written before the type is known, so a None passed in would leave stray tabs and no line
    // end. The callers filter None out first.
    out.append(static_cast<std::size_t>(indent), '\t');
    switch (value.type()) {
        case PlistValue::Type::None: break;
        case PlistValue::Type::String:
            out += "<string>";
            appendEscaped(out, value.asString());
            out += "</string>\n";
            break;
        case PlistValue::Type::Integer:
            out += "<integer>";
            appendNumber(out, value.asInt64());
            out += "</integer>\n";
            break;
        case PlistValue::Type::Real:
            out += "<real>";
            appendNumber(out, value.asDouble());
            out += "</real>\n";
            break;
        case PlistValue::Type::Boolean: out += value.asBool() ? "<true/>\n" : "<false/>\n"; break;
        case PlistValue::Type::Dict: {
            const PlistDict& dict = *value.dict();
            // True for a dictionary with no entries and also for one whose entries are all None,
            // since neither would put anything between the tags.
            bool empty = std::all_of(dict.begin(), dict.end(), [](const auto& entry) { return entry.second.isNone(); });
            if (empty) {
                out += "<dict/>\n";
                break;
            }
            out += "<dict>\n";
            for (const auto& [key, item] : dict) {
                // The key has to go along with its value: a lone <key> would make readDict refuse
                // the whole document.
                if (item.isNone()) continue;
                out.append(static_cast<std::size_t>(indent + 1), '\t');
                out += "<key>";
                appendEscaped(out, key);
                out += "</key>\n";
                appendValue(out, item, indent + 1);
            }
            out.append(static_cast<std::size_t>(indent), '\t');
            out += "</dict>\n";
            break;
        }
        case PlistValue::Type::Array: {
            const PlistArray& array = *value.array();
            bool empty = std::all_of(array.begin(), array.end(), [](const PlistValue& item) { return item.isNone(); });
            if (empty) {
                out += "<array/>\n";
                break;
            }
            out += "<array>\n";
            for (const PlistValue& item : array) {
                // Leaving an item out moves the later ones forward: 1, None, 2 is written as two
                // items, and 2 reads back at index 1 instead of 2.
                if (!item.isNone()) appendValue(out, item, indent + 1);
            }
            out.append(static_cast<std::size_t>(indent), '\t');
            out += "</array>\n";
            break;
        }
    }
}

// A document the reader would refuse is not written: the old file stays readable instead.
std::string unreadableBecause(const PlistValue& value, int depth) {
    // An empty result means the tree is acceptable; otherwise the first reason found is handed up
    // unchanged through the recursion.
    switch (value.type()) {
        case PlistValue::Type::String:
            // Compares the unescaped length, which is what textOf measures after decoding, so
            // markup characters do not count extra here.
            if (value.asString().size() > kMaxPlistStringBytes) return "a string is longer than the reader accepts";
            return {};
        case PlistValue::Type::Dict:
        case PlistValue::Type::Array: {
            // Must stay the same test as in readValue, with the root at depth 1 in both.
            if (depth > kMaxPlistDepth) return "nested deeper than the reader accepts";
            if (const PlistDict* dict = value.dict()) {
                for (const auto& [key, item] : *dict) {
                    if (key.size() > kMaxPlistStringBytes) return "a key is longer than the reader accepts";
                    std::string why = unreadableBecause(item, depth + 1);
                    if (!why.empty()) return why;
                }
            } else {
                for (const PlistValue& item : *value.array()) {
                    std::string why = unreadableBecause(item, depth + 1);
                    if (!why.empty()) return why;
                }
            }
            return {};
        }
        default: return {};
    }
}

}  // namespace

PlistReadResult parsePlist(std::string_view xml) {
    PlistReadResult result;
    // Refused before any parsing, so an oversized document costs no node tree.
    if (xml.size() > kMaxPlistBytes) {
        result.error = "document larger than " + std::to_string(kMaxPlistBytes) + " bytes";
        return result;
    }
    pugi::xml_document doc;
    // As a fragment, so text after the root element is kept and can be refused.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_auto);
    Reader reader{xml, {}};
    if (!parsed) {
        // There is no node to ask for a line when the XML itself is broken, so the parser's byte
        // offset is clamped into the text and its newlines are counted as in lineOf.
        std::size_t end = std::min(xml.size(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0)));
        int line = 1 + static_cast<int>(std::count(xml.begin(), xml.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        result.error = "line " + std::to_string(line) + ": malformed XML (" + parsed.description() + ")";
        return result;
    }
    // Filled separately and moved over after success, which keeps result.root None on failure.
    PlistValue root;
    if (!reader.readDocument(doc, root)) {
        result.error = reader.error;
        return result;
    }
    result.ok = true;
    result.root = std::move(root);
    return result;
}

PlistReadResult readPlistFile(const std::string& path) {
    PlistReadResult result;
    // Staged bytes take precedence over the disk, so a document written but not yet committed is
    // read in its new form. They go through the same parser and get the same path prefix on
    // errors.
    if (const std::string* staged = Saves::instance().staged(path)) {
        result = parsePlist(*staged);
        if (!result.ok) result.error = path + ": " + result.error;
        return result;
    }
    std::string error;
    std::optional<std::string> bytes = readRegularFile(path, error, kMaxPlistBytes);
    if (!bytes) {
        result.error = path + ": " + error;
        return result;
    }
    result = parsePlist(*bytes);
    if (!result.ok) result.error = path + ": " + result.error;
    return result;
}

std::string serializePlist(const PlistValue& root) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    // A None root gives a <plist> with no value, which parsePlist refuses; writePlistFile turns
    // such a root away before getting here.
    if (!root.isNone()) appendValue(out, root, 0);
    out += "</plist>\n";
    return out;
}

bool writePlistFile(const std::string& path, const PlistValue& root) {
    if (root.isNone()) {
        logLine("plist: not writing " + path + ": the document is empty (no root value)");
        return false;
    }
    std::string why = unreadableBecause(root, 1);
    // The check comes first so that appendValue recurses no deeper than the limit, and a tree
    // already refused is not serialized.
    std::string xml = why.empty() ? serializePlist(root) : std::string();
    // The total can be measured only on the finished text, since tags, tabs and escapes add to it:
    // a single '&' takes five bytes.
    if (why.empty() && xml.size() > kMaxPlistBytes) why = "the document is larger than the reader accepts";
    if (!why.empty()) {
        logLine("plist: not writing " + path + ": " + why + "; the old file is kept");
        return false;
    }
    return Files::instance().writeAtomic(path, xml);
}

}  // namespace engine
