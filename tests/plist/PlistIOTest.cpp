/*
 * Checks the property list reader and writer against each other and against fixed texts. Documents
 * are serialized and parsed back for equality, the writer's layout is compared byte for byte, and
 * tables of accepted and refused inputs pin down what the reader allows. A refusal must come with
 * no partial value and a short message on one line. The limits on depth, string length and total
 * size are tested on both sides, because the writer must not produce a file that the reader would
 * then reject.
 */
#include "engine/plist/PlistIO.h"

#include <gtest/gtest.h>

#include "tests/plist/Samples.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// Builds arrays one inside the other with the innermost empty, so a depth of 2 gives two opening
// tags followed by two closing ones.
std::string nestedArrays(int depth) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<array>";
    for (int i = 0; i < depth; ++i) xml += "</array>";
    return wrap(xml);
}

TEST(PlistIO, EveryValueTypeRoundTrips) {
    PlistValue doc = crease_test::sampleDocument();
    PlistReadResult read = parsePlist(serializePlist(doc));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.root, doc);
    // Reals keep their exact value (nan compares equal to nan in PlistValue).
    const PlistArray& reals = *read.root.dict()->at("reals").array();
    // The positions are tied to the sample document, so a change to its list of reals must be
    // matched here. Equality is exact on purpose: one third needs 17 significant digits to survive
    // as text, and 5e-324 is the smallest positive double, which careless parsing would turn into
    // zero.
    EXPECT_EQ(reals[3].asDouble(), 1.0 / 3.0);
    EXPECT_EQ(reals[6].asDouble(), 5e-324);
    EXPECT_EQ(reals[4].type(), PlistValue::Type::Real) << "an integral real stays a real";
}

TEST(PlistIO, TextThatXmlWouldAlterRoundTrips) {
    // Carriage returns would be folded into newlines and control characters are not XML text.
    for (std::string text : {"windows\r\nline", "lone\rreturn", "bell\x07 and \x1f unit", "\x01"}) {
        // The text serves as both key and value, so both places have to preserve it.
        PlistValue doc(PlistDict{{text, PlistValue(text)}});
        PlistReadResult read = parsePlist(serializePlist(doc));
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.root, doc) << text;
    }
}

TEST(PlistIO, WriterLayout) {
    // Given out of order to show the sorting by byte value, which puts "B" ahead of "a". The entry
    // without a value is left out along with its key, since the format has no element for it.
    PlistDict dict{{"b", PlistValue(PlistArray{PlistValue(1), PlistValue(0.5)})},
                   {"B", PlistValue("x & <y>")},
                   {"a", PlistValue(PlistDict{})},
                   {"c", PlistValue(false)},
                   {"unset", PlistValue()}};
    // The root value is not indented, and each level below it adds one tab. Empty containers
    // collapse to a single tag.
    EXPECT_EQ(serializePlist(PlistValue(dict)),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
              "<plist version=\"1.0\">\n"
              "<dict>\n"
              "\t<key>B</key>\n"
              "\t<string>x &amp; &lt;y&gt;</string>\n"
              "\t<key>a</key>\n"
              "\t<dict/>\n"
              "\t<key>b</key>\n"
              "\t<array>\n"
              "\t\t<integer>1</integer>\n"
              "\t\t<real>0.5</real>\n"
              "\t</array>\n"
              "\t<key>c</key>\n"
              "\t<false/>\n"
              "</dict>\n"
              "</plist>\n");
}

TEST(PlistIO, ReaderAcceptsOrdinaryVariations) {
    struct Case {
        const char* xml;
        PlistValue expected;
    };
    // Neither the XML declaration nor the version attribute is required. Numbers may have white
    // space around them and a leading plus, a CDATA section joins the text that follows it, and
    // &#x41; and &#66; are A and B by code. The smallest 64-bit integer is here because its
    // magnitude has no positive counterpart, so reading the digits first and negating afterwards
    // would overflow.
    const Case cases[] = {
        {"<plist><integer> +17 </integer></plist>", PlistValue(17)},
        {"<plist><integer>-9223372036854775808</integer></plist>",
         PlistValue(std::numeric_limits<std::int64_t>::min())},
        {"<plist><real>1e3</real></plist>", PlistValue(1000.0)},
        {"<plist><real>\n  -0.25\n</real></plist>", PlistValue(-0.25)},
        {"<plist><real>+inf</real></plist>", PlistValue(std::numeric_limits<double>::infinity())},
        {"<plist><string><![CDATA[<raw> & ]]>tail</string></plist>", PlistValue("<raw> & tail")},
        {"<plist><string>&#x41;&#66;&quot;&apos;</string></plist>", PlistValue("AB\"'")},
        {"<plist><string/></plist>", PlistValue("")},
        {"<!-- saved by hand --><plist>\n <!-- note -->\n <dict>\n  <key>k</key> <true/>\n </dict>\n</plist>",
         PlistValue(PlistDict{{"k", PlistValue(true)}})},
        {"<plist><array><false></false><dict></dict></array></plist>",
         PlistValue(PlistArray{PlistValue(false), PlistValue(PlistDict{})})},
    };
    for (const Case& c : cases) {
        PlistReadResult read = parsePlist(c.xml);
        ASSERT_TRUE(read.ok) << c.xml << ": " << read.error;
        EXPECT_EQ(read.root, c.expected) << c.xml;
    }
}

TEST(PlistIO, MalformedInputIsRefusedWithOneLine) {
    // A valid document to cut: without its last four bytes it ends in "</pli", so even damage
    // confined to the closing tag must be noticed.
    std::string good = serializePlist(crease_test::sampleDocument());
    struct Case {
        std::string xml;
        const char* error;  // a part of the message
    };
    // The integer bounds are missed by exactly one on each side: 9223372036854775808 is 2^63. In
    // the "1?2" row XML first folds the CR LF into one newline, which the message shows as a
    // single question mark to stay on one line. The last string breaks both the string limit and
    // the document limit, and the document limit is the one reported.
    const Case cases[] = {
        {"", "no root element"},
        {"not xml at all", "no root element"},
        {good.substr(0, good.size() / 2), "malformed XML"},
        {good.substr(0, good.size() - 4), "malformed XML"},
        {"<dict><key>a</key><true/></dict>", "root element is <dict>"},
        {"<plist/><plist/>", "more than one root element"},
        {wrap(""), "holds no value"},
        {wrap("<true/><false/>"), "more than one value"},
        {wrap("stray"), "text inside <plist>"},
        {wrap("<dict/>") + "trailing", "text outside the root element"},
        {wrap("<float>1</float>"), "unknown element <float>"},
        {wrap("<dict><key>a</key><integer>1</integer><key>b</key></dict>"), "key \"b\" has no value"},
        {wrap("<dict><string>x</string></dict>"), "expects <key>"},
        {wrap("<dict><key>a</key><true/><key>a</key><false/></dict>"), "appears twice"},
        {wrap("<dict>words<key>a</key><true/></dict>"), "text inside <dict>"},
        {wrap("<array>words</array>"), "text inside <array>"},
        {wrap("<key>a</key>"), "outside a <dict>"},
        {wrap("<string>a<b/>c</string>"), "<b> inside <string>"},
        {wrap("<true>yes</true>"), "must be empty"},
        {wrap("<integer>12a</integer>"), "bad integer"},
        {wrap("<integer></integer>"), "bad integer"},
        {wrap("<integer>1.5</integer>"), "bad integer"},
        {wrap("<integer>+-3</integer>"), "bad integer"},
        {wrap("<integer>1\r\n2</integer>"), "bad integer: \"1?2\""},
        {wrap("<dict><key>two\nlines</key></dict>"), "key \"two?lines\" has no value"},
        {wrap("<integer>9223372036854775808</integer>"), "integer out of range"},
        {wrap("<integer>-9223372036854775809</integer>"), "integer out of range"},
        {wrap("<real>1,5</real>"), "bad real"},
        {wrap("<real>0x1p3</real>"), "bad real"},
        {wrap("<real>1e999</real>"), "real out of range"},
        {wrap("<date>2024-01-01T00:00:00Z</date>"), "<date> values are not supported"},
        {wrap("<data>AAEC</data>"), "<data> values are not supported"},
        {nestedArrays(kMaxPlistDepth + 1), "nested deeper than"},
        {wrap("<string>" + std::string(kMaxPlistStringBytes + 1, 'x') + "</string>"), "longer than"},
        {wrap("<string>" + std::string(10u << 20, 'x') + "</string>"), "larger than"},
    };
    for (const Case& c : cases) {
        // Some inputs run to megabytes, so only their first 80 bytes go into a failure message.
        std::string shown = c.xml.substr(0, 80);
        PlistReadResult read = parsePlist(c.xml);
        EXPECT_FALSE(read.ok) << shown;
        EXPECT_TRUE(read.root.isNone()) << "half a document came back for " << shown;
        EXPECT_NE(read.error.find(c.error), std::string::npos) << shown << " gave: " << read.error;
        // Messages quote parts of the input, so the newline and length checks make sure that
        // neither a line break nor a long text from the document spills into the log.
        EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
        EXPECT_LT(read.error.size(), 200u) << shown;
    }
}

TEST(PlistIO, NestingUpToTheLimitIsRead) {
    PlistReadResult read = parsePlist(nestedArrays(kMaxPlistDepth));
    ASSERT_TRUE(read.ok) << read.error;
    int depth = 0;
    // Steps into the first element until an empty array ends the walk. For two nested arrays it
    // counts the outer one, then the inner one, finds that empty and stops at 2.
    for (const PlistValue* v = &read.root; v && v->array(); v = v->array()->empty() ? nullptr : &v->array()->front()) {
        ++depth;
    }
    EXPECT_EQ(depth, kMaxPlistDepth);
}

TEST(PlistIO, ErrorsNameTheLine) {
    PlistReadResult read = parsePlist(wrap("<dict>\n<key>a</key>\n<integer>x</integer>\n</dict>"));
    EXPECT_EQ(read.error, "line 5: bad integer: \"x\"");
}

TEST(PlistIO, Files) {
    crease_test::TempFolder folder;
    PlistValue doc = crease_test::sampleDocument();
    ASSERT_TRUE(writePlistFile(folder.file("doc.plist"), doc));
    PlistReadResult read = readPlistFile(folder.file("doc.plist"));
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.root, doc);
    EXPECT_EQ(folder.names(), std::vector<std::string>{"doc.plist"}) << "no temporary file is left behind";

    read = readPlistFile(folder.file("missing.plist"));
    EXPECT_FALSE(read.ok);
    // Errors from a file carry its path in front, and a parse error keeps its line number after
    // that.
    EXPECT_EQ(read.error, folder.file("missing.plist") + ": cannot be opened (No such file or directory)");

    folder.write("bad.plist", wrap("<integer>x</integer>"));
    EXPECT_EQ(readPlistFile(folder.file("bad.plist")).error, folder.file("bad.plist") + ": line 3: bad integer: \"x\"");
}

TEST(PlistIO, DocumentsTheReaderWouldRefuseAreNotWritten) {
    crease_test::expectWarning("plist: not writing ");
    PlistValue deep{PlistArray{}};
    // Starts from one empty array and wraps it as many times as the limit allows levels, which
    // makes it exactly one level too deep.
    for (int i = 0; i < kMaxPlistDepth; ++i) deep = PlistValue(PlistArray{deep});
    std::string long_string(kMaxPlistStringBytes + 1, 'x');
    std::string near_limit(kMaxPlistStringBytes, 'x');
    // One document for each reason to refuse: no value, too deep, a value too long, a key too
    // long, and too large as a whole. The last is made of strings that are each within their
    // limit. With limits of 8 and 3, say, it would hold 8 / 3 + 1 = 3 strings, or 9 bytes of text,
    // just over the total.
    const PlistValue refused[] = {
        PlistValue(),
        deep,
        PlistValue(PlistArray{PlistValue(long_string)}),
        PlistValue(PlistDict{{long_string, PlistValue(1)}}),
        PlistValue(PlistArray(kMaxPlistBytes / kMaxPlistStringBytes + 1, PlistValue(near_limit))),
    };
    crease_test::TempFolder folder;
    folder.write("doc.plist", "old");
    for (const PlistValue& doc : refused) {
        crease_test::LogCapture log;
        EXPECT_FALSE(writePlistFile(folder.file("doc.plist"), doc));
        EXPECT_EQ(log.lines.size(), 1u);
    }
    // The refusals must come before the target is touched, so the earlier contents survive all of
    // them.
    EXPECT_EQ(folder.read("doc.plist"), "old");
    // A string of exactly the permitted length is accepted, so the limit is inclusive and the last
    // refusal above was due to the total size.
    EXPECT_TRUE(writePlistFile(folder.file("doc.plist"), PlistValue(PlistArray{PlistValue(near_limit)})));
}

}  // namespace
