/*
 * Checks how command-line words become a CommandLine and how bad ones are refused. Parsing yields
 * either a filled record, in which options not given stay unset, or nothing and a one-line
 * message. The tests go from defaults and stored values through the edges of the ranges to a table
 * of refusals.
 */
#include "desktop/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Lets a test leave out the error text when it only cares about the result. When asked for, the
// text is copied out whether or not parsing succeeded.
std::optional<CommandLine> parse(std::vector<std::string> args, std::string* error = nullptr) {
    std::string e;
    auto line = CommandLine::parse(args, e);
    if (error) *error = e;
    return line;
}

TEST(CommandLine, NoOptionsIsAWindowedGameWithDefaults) {
    auto line = parse({});
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->headless);
    EXPECT_FALSE(line->dataDir || line->resourceDir || line->seed || line->scriptFile || line->autoplay ||
                 line->screenshotFile || line->screenshotAt || line->recordFile);
}

TEST(CommandLine, EveryOptionIsStored) {
    // Mixes the two spellings, a value as the next word and a value after an equals sign. The seed
    // is the largest 64-bit unsigned number, which would be lost if it passed through a signed or
    // floating type.
    auto line = parse({"--data-dir", "/tmp/d", "--resources=/r", "--seed", "18446744073709551615", "--script", "s.txt",
                       "--autoplay", "practice", "--skill", "0.25", "--balls=12", "--screenshot", "out.png", "--at",
                       "2.5", "--record", "r.txt"});
    ASSERT_TRUE(line);
    EXPECT_EQ(*line->dataDir, "/tmp/d");
    EXPECT_EQ(*line->resourceDir, "/r");
    EXPECT_EQ(*line->seed, 18446744073709551615ull);
    // Parsed on its own because the line above asks for a screenshot, which is refused together
    // with --headless.
    EXPECT_TRUE(parse({"--headless", "--script", "s.txt"})->headless);
    EXPECT_EQ(*line->scriptFile, "s.txt");
    EXPECT_EQ(*line->autoplay, "practice");
    EXPECT_FLOAT_EQ(*line->skill, 0.25f);
    EXPECT_EQ(*line->balls, 12);
    EXPECT_EQ(*line->screenshotFile, "out.png");
    EXPECT_DOUBLE_EQ(*line->screenshotAt, 2.5);
    EXPECT_EQ(*line->recordFile, "r.txt");
}

TEST(CommandLine, AcceptsEveryAutoplayModeAndTheEdgesOfTheRanges) {
    for (const char* mode : {"quick", "worldcup", "t20", "practice"}) {
        EXPECT_TRUE(parse({"--autoplay", mode})) << mode;
    }
    // Both ends of a range are allowed: 0 and 1 for the skill, 0 and 86400 for the time. The
    // refusals further down try values just outside, such as 1.5 and 86400.5.
    EXPECT_TRUE(parse({"--autoplay", "quick", "--skill", "0"}));
    EXPECT_TRUE(parse({"--autoplay", "quick", "--skill", "1"}));
    EXPECT_TRUE(parse({"--seed", "0"}));
    EXPECT_TRUE(parse({"--screenshot", "a.png", "--at", "0"}));
    EXPECT_TRUE(parse({"--screenshot", "a.png", "--at", "86400"}));
    EXPECT_TRUE(parse({"--headless", "--autoplay", "quick"}));
    // A rate may be fractional, and the word "jittered" is accepted in place of a number.
    for (const char* rate : {"15", "144", "1000", "59.94", "jittered"}) {
        EXPECT_TRUE(parse({"--frame-rate", rate})) << rate;
    }
}

TEST(CommandLine, HelpAndVersionWinOverMissingCompanions) {
    // --headless alone is refused for want of --script or --autoplay, so this passes only if help
    // is honoured before that check.
    auto help = parse({"--help", "--headless"});
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->help);
    auto version = parse({"--version"});
    ASSERT_TRUE(version);
    EXPECT_TRUE(version->version);
    EXPECT_NE(CommandLine::usage().find("--screenshot FILE"), std::string::npos);
    // The desktop's keys are told too.
    for (const char* key : {"Space or Enter", "P or Escape", "arrow keys", "F11"})
        EXPECT_NE(CommandLine::usage().find(key), std::string::npos) << key;
}

TEST(CommandLine, BadCommandLinesAreRefusedWithOneClearLine) {
    // The message need only be the beginning of the real one, so a long ending such as a range can
    // be spelled out in one case and left off in the others.
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A following word with two dashes is not taken as a value, so "--data-dir --headless" lacks
    // its folder. A single dash does not stop it: "--seed -1" reaches the number check and is
    // refused there.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (try --help)"},
        {{"-h"}, "unexpected argument '-h' (try --help)"},
        {{"game.plist"}, "unexpected argument 'game.plist' (try --help)"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--data-dir", "--headless"}, "--data-dir needs a folder"},
        {{"--script"}, "--script needs a file name"},
        {{"--record"}, "--record needs a file name"},
        {{"--seed", "abc"}, "--seed: 'abc' is not a whole number from 0 to 18446744073709551615"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616' is not a whole number"},
        {{"--seed", "12x"}, "--seed: '12x' is not a whole number"},
        {{"--screenshot", "a.png", "--at", "-1"}, "--at: '-1' is not a time in seconds"},
        {{"--screenshot", "a.png", "--at", "nan"}, "--at: 'nan' is not a time in seconds"},
        {{"--screenshot", "a.png", "--at", "1s"}, "--at: '1s' is not a time in seconds"},
        {{"--screenshot", "a.png", "--at", "86400.5"},
         "--at: '86400.5' is not a time in seconds from 0 to 86400 (one day)"},
        {{"--at", "1"}, "--at needs --screenshot"},
        {{"--autoplay", "cup"}, "--autoplay: 'cup' is not a mode (quick, worldcup, t20 or practice)"},
        {{"--autoplay", "quick", "--skill", "1.5"}, "--skill: '1.5' is not a level from 0 to 1"},
        {{"--autoplay", "quick", "--skill", "-0.1"}, "--skill: '-0.1' is not a level"},
        {{"--autoplay", "practice", "--balls", "0"}, "--balls: '0' is not a number of balls"},
        {{"--autoplay", "practice", "--balls", "2.5"}, "--balls: '2.5' is not a number of balls"},
        {{"--skill", "1"}, "--skill needs --autoplay"},
        {{"--balls", "3"}, "--balls needs --autoplay"},
        {{"--frame-rate", "14"}, "--frame-rate: '14' is not a rate from 15 to 1000 frames a second, or jittered"},
        {{"--frame-rate", "1001"}, "--frame-rate: '1001' is not a rate"},
        {{"--frame-rate", "jitter"}, "--frame-rate: 'jitter' is not a rate"},
        {{"--headless"}, "--headless needs --script or --autoplay"},
        // With no window nothing is drawn: no blank picture passes for a screenshot.
        {{"--headless", "--autoplay", "quick", "--screenshot", "a.png"},
         "--screenshot needs a window: --headless draws nothing (SDL_VIDEODRIVER=offscreen draws without a display)"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given more than once"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, &error)) << c.message;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix. An empty error fails it too.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << "got: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
