// Start-up with a career in the folder: a sound one is loaded as it is; the copies of the
// shipped data (the deliveries, the team names) are brought to the shipped ones when they
// differ, whatever is shipped, and the career stays as it is; a career document that is
// unreadable or not of the shape the game reads is kept aside (numbered) with one line naming
// it, and the career goes back whole to the previous saved set, or without one the World Cup
// starts again while the T20 career and the statistics are kept; lost preferences never bring
// the shipped documents back over a career; a career begun without a team counts as none.
#include "DataFixture.h"

#include <fstream>
#include <functional>
#include <map>
#include <tuple>

#include "data/CareerStart.h"
#include "data/PreferenceKeys.h"
#include "engine/storage/Saves.h"
#include "tests/support/ExpectedWarnings.h"

using engine::PlistArray;
using engine::PlistDict;
using engine::PlistValue;
namespace K = PreferenceKeys;
namespace fs = std::filesystem;

namespace {

// Used both as the team's key in Team.plist and as the T20 team preference, so the two halves of
// the saved T20 career name the same team.
const char* const kT20Team = "Lotus Kings";

// Reads raw bytes instead of a parsed document, so a comparison also catches a file rewritten with
// the same content in another layout. A file that cannot be opened gives an empty string.
std::string slurpFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Plays a player's folder between two runs of the game: saveCareer writes a sound set, edit or a
// plain stream damages it, restart runs the start-up on it. The result is then read from three
// sides, the files (onDisk), the registry the game plays from (registered) and the log of that one
// start (logged).
class CareerStartTest : public DataFixture {
protected:
    // A World Cup career of India under way with `points`, and a T20 league of Lotus Kings at
    // fixture 3, saved as one event.
    void saveCareer(int points, int totalRuns) {
        // Lives to the end of the function, so the documents and the preferences land in one saved
        // set. Tests that call saveCareer twice need this: the second call leaves the first one's
        // whole set as the previous one.
        engine::Saves::Batch event;
        engine::Files& files = engine::Files::instance();
        // Each document is built from the shipped copy, not from the folder, so damage done to it
        // in an earlier round does not carry over. Preferences that are not set below do keep
        // their earlier values.
        for (const auto& [file, key] : kGameDocuments) {
            PlistDict doc = shipped(file);
            if (std::string(file) == "Team.plist") {
                // The nested dictionaries are taken out as local copies, so each changed level has
                // to be put back into its parent, the innermost first. Without one of these steps
                // the points would be lost.
                PlistDict india = doc["India"].asDict();
                PlistDict worldCup = india["World Cup"].asDict();
                worldCup["Points"] = PlistValue(points);
                india["World Cup"] = PlistValue(worldCup);
                doc["India"] = PlistValue(india);
                PlistDict lotus = doc[kT20Team].asDict();
                lotus["NextMatch"] = PlistValue(3);
                doc[kT20Team] = PlistValue(lotus);
            }
            files.writeDictionary(doc, folder + file);
        }
        auto& prefs = engine::Preferences::instance();
        // The two "begun" flags run opposite ways: a World Cup under way is the number 1 and none
        // is 0, while a T20 league under way is false and none is true.
        prefs.setInt(K::kFirstPlay, 1);
        prefs.setString(K::kMyTeam, "India");
        prefs.setBool(K::kFirstPlayT20, false);
        prefs.setString(K::kMyTeamT20, kT20Team);
        prefs.setInt(K::kTotalRuns, totalRuns);
        prefs.setBool(K::kIsFirst, false);
    }
    // Takes away the set a repair would go back to, which forces the start to mend or restart the
    // career from what is left.
    void forgetPrevious() { fs::remove_all(folder + ".previous"); }
    // Writes past engine::Files, so the change looks like damage from outside and does not count
    // as a save. The file must still be readable, as it is parsed before the change. The temporary
    // stream closes at the end of its statement, so the bytes are on disk before the next start.
    void edit(const std::string& file, const std::function<void(PlistDict&)>& change) {
        PlistDict doc = onDisk(file);
        change(doc);
        std::ofstream(folder + file) << engine::serializePlist(PlistValue(doc));
    }
    // The next start of the game, as the launch runs it.
    void restart() {
        // The registry keeps the first document registered under a key, so one left from the last
        // run would hide what this start reads from the folder.
        ListManager::getInstance()->clearForTests();
        // Opened again so that the values come from the file. Tests edit or delete it behind the
        // shared instance, which would otherwise still hold the old ones.
        engine::Preferences::instance().open(folder + "preferences.plist");
        // Cleared after the preferences are opened, so tests that count lines see only what
        // follows the opening.
        logLines.clear();
        // Drains notices left by earlier rounds, so one read after the start belongs to it.
        while (engine::Saves::instance().takeNotice()) {
        }
        // Declared before the call so that it ends after it: the repairs made by prepare belong to
        // one event, like the writes in saveCareer.
        engine::Saves::Batch launch;
        CareerStart::prepare();
    }
    // Takes the notice away as it reads it, so a second call shows whether another one is waiting.
    // An empty string means none.
    static std::string notice() { return engine::Saves::instance().takeNotice().value_or(""); }
    static PlistDict registered(const char* key) { return ListManager::getInstance()->GetPlistData(key); }
    // Tells which set was loaded: the value given to saveCareer if the career stayed, that of the
    // earlier save if it went back, 0 if the World Cup started again.
    static int indiaPoints() { return at(registered(kTeamDocument.key), {"India", "World Cup", "Points"}).asInt(); }
    bool logged(const std::string& text) const {
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Hides the fixture's capture object of the same name; the lines are still reached through
    // logLines. Joined as one text, they explain a failed check.
    std::string log() const {
        std::string all;
        for (const std::string& line : logLines) all += line + "\n";
        return all;
    }
};

TEST_F(CareerStartTest, ASoundCareerIsLoadedAsItIsAndAFirstStartInstallsTheShippedDocuments) {
    // The folder is still empty here, since the fixture's SetUp installs nothing.
    restart();
    for (const auto& [file, key] : kGameDocuments) EXPECT_EQ(onDisk(file), shipped(file)) << file;
    EXPECT_FALSE(engine::Preferences::instance().getBool(K::kIsFirst, true));

    saveCareer(6, 50);
    // Claims a first start over a folder that holds a career. If the flag were believed, the
    // shipped documents would replace the career and the points below would read 0, not 6.
    engine::Preferences::instance().setBool(K::kIsFirst, true);  // not trusted alone
    restart();
    EXPECT_TRUE(logLines.empty()) << log();
    EXPECT_EQ(indiaPoints(), 6);
    EXPECT_EQ(engine::Preferences::instance().getString(K::kMyTeam), "India");
}

// Whatever else is wrong, no shipped document that is empty or cannot be read is put in the
// player's folder: the start-up check stops the program first, and the install refuses it too.
TEST_F(CareerStartTest, AnEmptyOrUnreadableShippedDocumentIsNeverInstalled) {
    crease_test::expectWarning("the shipped Team.plist is empty");
    crease_test::expectWarning("the shipped MatchList.plist cannot be read");
    crease_test::expectWarning("career: Team.plist: is missing");
    crease_test::expectWarning("career: MatchList.plist: is missing");
    crease_test::expectWarning("career: the World Cup starts again");
    crease_test::TempFolder resources;
    // Builds a resource root of links to the real resources, so two documents can be swapped while
    // the rest stay as shipped.
    for (const auto& entry : fs::directory_iterator(CREASE_RESOURCE_DIR))
        fs::create_symlink(entry.path(), resources.file(entry.path().filename().string()));
    // The link goes first: a file opened for writing through it would be the real resource.
    fs::remove(resources.file("Team.plist"));
    // Two different faults: Team.plist reads well but holds nothing, while MatchList.plist breaks
    // off after a key and does not parse.
    resources.write("Team.plist", engine::serializePlist(PlistValue(PlistDict{})));
    fs::remove(resources.file("MatchList.plist"));
    resources.write("MatchList.plist", "<plist><dict><key>Matches</key>");
    engine::Files::instance().setResourceRoot(resources.path());
    restart();
    // Files is one shared instance, so it is pointed back at the real resources as soon as the
    // start is done.
    engine::Files::instance().setResourceRoot(CREASE_RESOURCE_DIR);
    EXPECT_TRUE(logged("career: the shipped Team.plist is empty; it is not installed")) << log();
    EXPECT_TRUE(logged("career: the shipped MatchList.plist cannot be read (")) << log();
    // An absent file passes as well as one with content; an installed empty document fails.
    // Existence is asked first because onDisk fails the test on a file it cannot read.
    for (const char* file : {"Team.plist", "MatchList.plist"})
        EXPECT_FALSE(fs::exists(folder + file) && onDisk(file).empty()) << file;
    // A sound shipped document is still installed beside the two refused ones.
    EXPECT_EQ(onDisk("Schedule.plist"), shipped("Schedule.plist"));
}

// One way to damage a career document, with the words the log must use for it.
struct ShapeFault {
    const char* file;
    // Null means that the file is cut off in the middle of a key instead of being edited.
    std::function<void(PlistDict&)> change;
    const char* said;  // in the log line
    // False where the damage takes the T20 team's own entry with it, so that nothing of that
    // career can be carried over.
    bool t20Kept = true;
};

// CareerStartTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class CareerShapeTest : public CareerStartTest, public ::testing::WithParamInterface<ShapeFault> {};

TEST_P(CareerShapeTest, ADamagedDocumentIsKeptAsideAndTheWorldCupStartsAgainKeepingTheT20AndTheStatistics) {
    crease_test::expectWarning("; kept aside as ");
    crease_test::expectWarning("career: the World Cup starts again");
    crease_test::expectWarning("career: the T20 career starts again");
    saveCareer(6, 50);
    forgetPrevious();
    const ShapeFault& fault = GetParam();
    if (fault.change)
        edit(fault.file, fault.change);
    else
        std::ofstream(folder + fault.file) << "<?xml version=\"1.0\"?><plist><dict><key>Team";
    // Read before the restart, because the repair puts another document in its place. The copy
    // kept aside must match these bytes exactly.
    const std::string damaged = fs::exists(folder + fault.file) ? slurpFile(folder + fault.file) : "";
    restart();

    // Stops here when the fault went unnoticed, as the checks below would only fail for the same
    // reason.
    ASSERT_TRUE(logged(std::string("career: ") + fault.file + ": ")) << log();
    EXPECT_TRUE(logged(fault.said)) << log();
    EXPECT_TRUE(logged(std::string("kept aside as ") + fault.file + ".corrupt")) << log();
    EXPECT_EQ(slurpFile(folder + fault.file + ".corrupt"), damaged);

    auto& prefs = engine::Preferences::instance();
    EXPECT_EQ(prefs.getInt(K::kFirstPlay), 0);
    EXPECT_EQ(prefs.getString(K::kMyTeam), "");
    EXPECT_EQ(indiaPoints(), 0);
    EXPECT_EQ(prefs.getString(K::kMyTeamT20), fault.t20Kept ? kT20Team : "");
    // India's points and the T20 team's fixture live in the same Team.plist. Points at 0 beside
    // NextMatch at 3 therefore show a shipped document with the T20 entry carried into it, not
    // either document whole.
    EXPECT_EQ(at(registered(kTeamDocument.key), {kT20Team, "NextMatch"}).asInt(), fault.t20Kept ? 3 : 0);
    EXPECT_EQ(prefs.getInt(K::kTotalRuns), 50);
    // The repair has to reach both sides: a registry that differed from the folder would play one
    // career and keep another.
    for (const auto& [file, key] : kGameDocuments) EXPECT_EQ(onDisk(file), registered(key)) << file;
}

// Returns a reference into the document, so a write through it needs no putting back, unlike the
// copies in saveCareer. Each step of the path must exist and be a dictionary, as the pointer is
// followed without a check.
PlistDict& nested(PlistDict& doc, std::initializer_list<const char*> path) {
    PlistDict* d = &doc;
    for (const char* key : path) d = (*d)[key].dict();
    return *d;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CareerShapeTest,
    ::testing::Values(
        // Only the career's documents: the shipped data is refreshed instead (below).
        ShapeFault{"Team.plist", [](PlistDict& d) { nested(d, {"India"})["BattingPower"] = PlistValue("strong"); },
                   "\"India\" / \"BattingPower\" is a string, not a number"},
        ShapeFault{"Team.plist", [](PlistDict& d) { d.clear(); }, "holds no teams", false},
        ShapeFault{"Team.plist",
                   [](PlistDict& d) {
                       // The value has to be judged at its full width: the low 32 bits of 2 to the
                       // 40th are all zero, so cut to an int it would read 0 and pass as in range.
                       // The operand is 64-bit because an int cannot be shifted that far.
                       nested(d, {"India", "World Cup"})["Points"] = PlistValue(std::int64_t(1) << 40);
                   },
                   "is 1099511627776, not 0 to 126"},
        ShapeFault{"Team.plist",
                   [](PlistDict& d) {
                       // Covers the lower bound, and on a team the player does not lead: the whole
                       // document is checked, not just India's entry.
                       nested(d, {"Australia", "World Cup"})["Won"] = PlistValue(-3);
                   },
                   "is -3, not 0 to 42"},
        ShapeFault{"MatchList.plist", [](PlistDict& d) { nested(d, {"Matches"}).erase("17"); },
                   "\"Matches\" / \"17\" is missing"},
        ShapeFault{"MatchList.plist",
                   [](PlistDict& d) {
                       // Text is not taken for a truth value, even where it reads like one.
                       nested(d, {"Matches", "3"})["Played"] = PlistValue("yes");
                   },
                   "\"Played\" is a string, not a boolean"},
        ShapeFault{"Schedule.plist",
                   [](PlistDict& d) {
                       nested(d, {"Teams", "Pool", "A"}).erase("Ireland");
                   },
                   "holds 6 teams, not 7"},
        ShapeFault{"Schedule.plist",
                   [](PlistDict& d) {
                       // The path ends at India's dictionary and array() points into it, so the
                       // last of the six fixtures is dropped from the document itself.
                       nested(d, {"Teams", "Pool", "B", "India"})["Match"].array()->pop_back();
                   },
                   "holds 5 entries, not 6"},
        ShapeFault{"MatchList.plist", nullptr, "cannot be read"}));

// The deliveries a player who began before the current ones were shipped has in the folder.
const std::string kEarlierBowling = std::string(CREASE_TEST_DATA) + "/earlier-version/Bowling.plist";

TEST_F(CareerStartTest, TheShippedDataIsRefreshedWhereItDiffersAndTheCareerStays) {
    crease_test::expectWarning("; refreshed");
    struct Case {
        const char* name;
        const char* file;
        // Receives the full path of the working copy and may rewrite, replace or remove it.
        std::function<void(const std::string& path)> make;
        const char* said;
    };
    // Turns a change of the parsed document into a function of its path. The change is captured by
    // value because the returned function is called after this parameter is gone.
    const auto reshaped = [](std::function<void(PlistDict&)> change) {
        return [change](const std::string& path) {
            PlistDict doc = engine::readPlistFile(path).root.asDict();
            change(doc);
            std::ofstream(path) << engine::serializePlist(PlistValue(doc));
        };
    };
    // The log knows three reasons: a document that reads but is not equal to the shipped one,
    // whatever its shape, one that does not read, and one that is absent.
    const Case cases[] = {
        {"an earlier version's deliveries", "Bowling.plist",
         [](const std::string& path) { fs::copy_file(kEarlierBowling, path, fs::copy_options::overwrite_existing); },
         "differed from the shipped one"},
        {"deliveries of another shape", "Bowling.plist",
         reshaped([](PlistDict& d) { nested(d, {"Ball Types"})["Easy"].array()->resize(2); }),
         "differed from the shipped one"},
        {"unreadable deliveries", "Bowling.plist",
         [](const std::string& path) { std::ofstream(path) << "<?xml version=\"1.0\"?><plist><dict><key>Ball"; },
         "could not be read"},
        {"no deliveries", "Bowling.plist", [](const std::string& path) { fs::remove(path); }, "was missing"},
        {"team names cut short", "TeamNames.plist", reshaped([](PlistDict& d) { d["Names"].array()->resize(12); }),
         "differed from the shipped one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveCareer(6, 50);
        // With no previous set, a start that took this for a damaged career would have to begin
        // the World Cup again, and the points would be 0 instead of 6.
        forgetPrevious();
        c.make(folder + c.file);
        std::map<std::string, std::string> career;
        for (const char* file : {"Team.plist", "Schedule.plist", "MatchList.plist", "preferences.plist"})
            career[file] = slurpFile(folder + file);
        restart();

        EXPECT_TRUE(logged(std::string("career: ") + c.file + " " + c.said + "; refreshed")) << log();
        // One line in all: the refresh is told, and nothing is reported against the career.
        EXPECT_EQ(logLines.size(), 1u) << log();
        EXPECT_EQ(onDisk(c.file), shipped(c.file));
        for (const auto& [file, key] : kGameDocuments) EXPECT_EQ(registered(key), onDisk(file)) << file;
        for (const char* file : {"Team.plist", "Schedule.plist", "MatchList.plist"})
            EXPECT_EQ(slurpFile(folder + file), career[file]) << file << " is the career's, never touched";
        // Unlike a damaged career document, a replaced copy of the shipped data is not kept aside.
        EXPECT_FALSE(fs::exists(folder + c.file + ".corrupt"));
        EXPECT_EQ(indiaPoints(), 6);
        EXPECT_EQ(engine::Preferences::instance().getString(K::kMyTeam), "India");
        EXPECT_EQ(at(registered(kTeamDocument.key), {kT20Team, "NextMatch"}).asInt(), 3);

        // The refreshed copy now equals the shipped one, so a second start finds nothing to do.
        restart();
        EXPECT_TRUE(logLines.empty()) << "refreshed once: " << log();
    }
}

TEST_F(CareerStartTest, ACareerTakenBackToItsPreviousSaveGetsTheShippedDataToo) {
    crease_test::expectWarning("career: Bowling.plist differed from the shipped one; refreshed");
    crease_test::expectWarning("career: MatchList.plist: cannot be read");
    crease_test::expectWarning("career: went back to the career");
    saveCareer(3, 20);
    // Placed between the two saves, so the second one moves these deliveries into the previous set
    // and writes the shipped ones to the folder.
    fs::copy_file(kEarlierBowling, folder + "Bowling.plist", fs::copy_options::overwrite_existing);
    saveCareer(6, 50);  // the previous set keeps the earlier deliveries
    // Guards the set-up: if the previous set held the shipped deliveries, the checks below would
    // pass without any refresh.
    ASSERT_NE(onDisk(".previous/Bowling.plist"), shipped("Bowling.plist"));
    std::ofstream(folder + "MatchList.plist") << "not a property list";
    restart();
    EXPECT_TRUE(logged("went back")) << log();
    EXPECT_TRUE(logged("career: Bowling.plist differed from the shipped one; refreshed")) << log();
    EXPECT_EQ(indiaPoints(), 3);
    // Going back brings the earlier deliveries into the folder. A comparison made only before that
    // step would see the shipped copy from the second save and leave the old one in play.
    EXPECT_EQ(onDisk("Bowling.plist"), shipped("Bowling.plist"));
    EXPECT_EQ(registered(kBowlingDocument.key), shipped("Bowling.plist"));
}

TEST_F(CareerStartTest, ADamagedDocumentTakesTheWholeCareerBackToThePreviousSave) {
    crease_test::expectWarning("career: MatchList.plist: cannot be read");
    crease_test::expectWarning("career: went back to the career");
    saveCareer(3, 20);
    saveCareer(6, 50);
    // Only the match list is damaged, yet the points in Team.plist must go from 6 back to 3.
    // Mixing documents of two saves would give a career that never existed.
    std::ofstream(folder + "MatchList.plist") << "not a property list";
    restart();
    EXPECT_TRUE(logged("went back")) << log();
    EXPECT_EQ(indiaPoints(), 3);
    EXPECT_EQ(engine::Preferences::instance().getInt(K::kTotalRuns), 20) << "the preferences go back with it";
    EXPECT_EQ(engine::Preferences::instance().getString(K::kMyTeam), "India");
    EXPECT_TRUE(fs::exists(folder + "MatchList.plist.corrupt"));

    // A second round of damage: the career gone back to can be restored once more, and since the
    // first name is taken the new copy gets the number 2.
    std::ofstream(folder + "MatchList.plist") << "broken again";
    restart();
    EXPECT_TRUE(fs::exists(folder + "MatchList.plist.corrupt.2")) << "the earlier copy is kept";
    EXPECT_EQ(indiaPoints(), 3);
}

// Damage that still reads as a document: an all-time statistic gone (it would read as 0 while
// the last save holds it), a team with no name, flag or kit, a played match with no winner.
TEST_F(CareerStartTest, DamageThatStillReadsTakesTheCareerBackAndThePlayerIsToldOnce) {
    crease_test::expectWarning("career: MatchList.plist: \"Matches\"");
    crease_test::expectWarning("career: Team.plist: \"");
    crease_test::expectWarning("career: preferences.plist: \"");
    crease_test::expectWarning("career: went back to the career");
    struct Case {
        const char* file;
        std::function<void(PlistDict&)> change;
        const char* said;
    };
    // The numbers in brackets, 20 runs and 2 fours, come from the first of the two saves made
    // below. The second save's 50 and 5 went with the erased entry.
    const Case cases[] = {
        {"preferences.plist", [](PlistDict& d) { d.erase(K::kTotalRuns); },
         "\"TOTALRUNS\" is missing, which the last save holds (20)"},
        {"preferences.plist", [](PlistDict& d) { d.erase(K::kFours); },
         "\"FOURS\" is missing, which the last save holds (2)"},
        {"Team.plist", [](PlistDict& d) { nested(d, {"India"})["Name"] = PlistValue(""); },
         "\"India\" / \"Name\" is empty"},
        {"Team.plist", [](PlistDict& d) { nested(d, {"Australia"})["Flag"] = PlistValue(""); },
         "\"Australia\" / \"Flag\" is empty"},
        {"Team.plist", [](PlistDict& d) { nested(d, {kT20Team})["Dress"] = PlistValue(""); },
         "\"Lotus Kings\" / \"Dress\" is empty"},
        {"MatchList.plist",
         [](PlistDict& d) {
             // Both entries are set because the empty winner is refused on account of the match
             // counting as played.
             nested(d, {"Matches", "4"})["Played"] = PlistValue(true);
             nested(d, {"Matches", "4"})["Winner"] = PlistValue("");
         },
         "\"Matches\" / \"4\" / \"Winner\" is empty for a match that was played"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (const auto& [points, runs, fours] : {std::tuple{3, 20, 2}, std::tuple{6, 50, 5}}) {
            // Widens saveCareer's own batch to take in the fours. They must land in the same set
            // as the career, or the previous set would not hold 3 points, 20 runs and 2 fours
            // together.
            engine::Saves::Batch event;
            saveCareer(points, runs);
            engine::Preferences::instance().setInt(K::kFours, fours);
        }
        edit(c.file, c.change);
        restart();
        EXPECT_TRUE(logged(std::string("career: ") + c.file + ": " + c.said)) << log();
        EXPECT_EQ(indiaPoints(), 3);
        EXPECT_EQ(engine::Preferences::instance().getInt(K::kTotalRuns), 20);
        EXPECT_EQ(engine::Preferences::instance().getInt(K::kFours), 2);
        EXPECT_EQ(notice(), std::string("Your career was restored from the last good save:\n") + c.file +
                                " was damaged and kept as " + c.file + ".corrupt");
        EXPECT_EQ(notice(), "") << "told once";
        // Removes the copies kept aside, so the next round's copy is again named .corrupt without
        // a number, as the notice text expects.
        for (const std::string& name : temporary.names())
            if (name.find(".corrupt") != std::string::npos) fs::remove(folder + name);
    }

    // With no good save to go back to, a lost statistic is taken from the last one still.
    saveCareer(3, 20);
    saveCareer(6, 50);
    // One broken document rules the previous set out as a career, though its preferences still
    // read. The lost runs alone are taken from there, giving 20 and not 50, while the points stay
    // at 6.
    std::ofstream(folder + ".previous/Team.plist") << "broken";
    edit("preferences.plist", [](PlistDict& d) { d.erase(K::kTotalRuns); });
    restart();
    EXPECT_EQ(engine::Preferences::instance().getInt(K::kTotalRuns), 20);
    EXPECT_EQ(indiaPoints(), 6);
    EXPECT_EQ(notice(),
              "Your career could not be restored from a good save:\npreferences.plist was damaged and kept as "
              "preferences.plist.corrupt\nso the damaged statistics were mended");
}

TEST_F(CareerStartTest, LostOrBrokenPreferencesNeverBringTheShippedDocumentsBack) {
    crease_test::expectWarning("career: preferences.plist: is missing");
    crease_test::expectWarning("career: went back to the career");
    crease_test::expectWarning("preferences.plist: not a property list (no root element); kept aside as");
    // Each round covers a lost or garbled file twice over, first with a previous set to go back
    // to, then with none.
    for (const bool broken : {false, true}) {
        saveCareer(3, 20);
        saveCareer(6, 50);
        if (broken)
            std::ofstream(folder + "preferences.plist") << "garbage";
        else
            fs::remove(folder + "preferences.plist");
        restart();
        EXPECT_EQ(indiaPoints(), 3) << "back to the previous save, preferences and all";
        EXPECT_EQ(engine::Preferences::instance().getString(K::kMyTeam), "India");

        saveCareer(6, 50);
        forgetPrevious();
        // The first-start flag is lost with the file, so the folder looks new by its preferences
        // alone. The documents must decide: installing the shipped ones would turn the 6 points
        // into 0.
        fs::remove(folder + "preferences.plist");
        restart();
        EXPECT_EQ(indiaPoints(), 6) << "with nothing to go back to, the documents stay";
        EXPECT_EQ(onDisk("MatchList.plist"), registered(kMatchListDocument.key));
    }
}

TEST_F(CareerStartTest, ACareerBegunWithoutItsTeamCountsAsNone) {
    crease_test::expectWarning("was begun but its team never chosen; it counts as no career");
    saveCareer(0, 0);
    auto& prefs = engine::Preferences::instance();
    // saveCareer marked both careers as begun, so emptying both names leaves each one begun
    // without a team.
    prefs.setString(K::kMyTeam, "");
    prefs.setString(K::kMyTeamT20, "");
    restart();
    EXPECT_TRUE(logged("a World Cup was begun but its team never chosen")) << log();
    EXPECT_TRUE(logged("a T20 league was begun but its team never chosen")) << log();
    EXPECT_EQ(logLines.size(), 2u) << log();
    EXPECT_EQ(prefs.getInt(K::kFirstPlay), 0);
    // The default passed is the opposite of the expected value, so the check holds only if the
    // flag is really stored.
    EXPECT_TRUE(prefs.getBool(K::kFirstPlayT20, false));
}

TEST_F(CareerStartTest, AStageTheDocumentsNeverDrewIsDamage) {
    crease_test::expectWarning("career: preferences.plist: \"IsSemiFinal\" is set without \"IsQuaterFinal\"");
    crease_test::expectWarning("career: the World Cup starts again");
    saveCareer(6, 50);
    // saveCareer sets no knockout stage, so this flag alone makes the contradiction. The documents
    // themselves are sound; the fault lies between two preferences.
    engine::Preferences::instance().setBool(K::kIsSemiFinal, true);
    forgetPrevious();
    restart();
    EXPECT_TRUE(logged("career: preferences.plist: \"IsSemiFinal\" is set without \"IsQuaterFinal\"")) << log();
    EXPECT_EQ(engine::Preferences::instance().getInt(K::kFirstPlay), 0);
    EXPECT_FALSE(engine::Preferences::instance().getBool(K::kIsSemiFinal));
    EXPECT_EQ(engine::Preferences::instance().getInt(K::kTotalRuns), 50);
}

TEST_F(CareerStartTest, ADamagedTimingHelpSettingGoesBackToWhatANewPlayerHas) {
    crease_test::expectWarning("career: preferences.plist: \"TIMINGHELP\" is a string, not a boolean");
    saveCareer(6, 50);
    engine::Preferences::instance().setString(K::kTimingHelp, "yes");
    // A second setting of the wrong type, a number for a boolean. The log names the first fault
    // and counts this one as "1 more".
    engine::Preferences::instance().setInt(K::kTimingHelpChosen, 2);
    forgetPrevious();
    restart();
    EXPECT_TRUE(logged("\"TIMINGHELP\" is a string, not a boolean (and 1 more)")) << log();
    // Both defaults are the opposite of what is expected, so the values for a new player, help on
    // and not yet chosen, must have been written.
    EXPECT_TRUE(engine::Preferences::instance().getBool(K::kTimingHelp, false));
    EXPECT_FALSE(engine::Preferences::instance().getBool(K::kTimingHelpChosen, true));
    EXPECT_EQ(indiaPoints(), 6) << "a setting costs no career";
}

}  // namespace
