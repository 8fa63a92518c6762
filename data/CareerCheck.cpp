/*
 * Loads a career folder's plist documents and preferences and lists what is wrong in them. read()
 * gathers the files and notes those it can't use; check() then passes each loaded document to its
 * own function, with the preferences last. Those functions write faults through a FileCheck into
 * one shared report, and look team names up in a shared Names record that has to be filled first.
 * Each fault carries the part of the career it belongs to, so damages() can answer for one part
 * alone. checkStatisticsKept() is a separate step that compares with earlier preferences.
 */
#include "data/CareerCheck.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>

#include "career/AllTimeStatistics.h"
#include "career/CareerShape.h"
#include "career/DocumentField.h"
#include "career/ResultFields.h"
#include "career/ScheduleFields.h"
#include "career/T20Career.h"
#include "career/TeamEntryFields.h"
#include "career/TeamNamesFields.h"
#include "career/WorldCupPreferenceFields.h"
#include "career/WorldCupRecordFields.h"
#include "career/WorldCupStage.h"
#include "data/GameDocuments.h"
#include "data/PreferenceKeys.h"
#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"

using engine::PlistArray;
using engine::PlistDict;
using engine::PlistValue;
using Type = PlistValue::Type;

namespace {

using CareerShape::kLeagueFixtures;
using CareerShape::kPoolTeams;
// Upper bound for each time in kDeliveryTimes; checkBowling() accepts 0 to 10 seconds, both ends
// included.
constexpr double kLongestDeliverySeconds = 10.0;

// Keys that each delivery has to carry. checkBowling() passes them to number() without asking
// first whether they exist, so an absent one is a fault, unlike an absent preference.
const char* const kDeliveryTimes[] = {
    "halfBallTime", "ballTimeFull", "catchTime1",  "catchTime2",    "catchHitTime", "noRunTime1",   "noRunTime2",
    "noRunHitTime", "preRunTime1",  "preRunTime2", "preRunHitTime", "sixTime1",     "sixTime2",     "sixHitTime",
    "fourTime1",    "fourTime2",    "fourHitTime", "threeTime1",    "threeTime2",   "threeHitTime", "twoTime1",
    "twoTime2",     "twoHitTime",   "oneTime1",    "oneTime2",      "oneHitTime"};

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Worded to follow "is" in a fault text. A null pointer and a value of type None both read as
// "missing", so callers can pass a failed lookup straight in.
std::string typeName(const PlistValue* v) {
    if (!v) return "missing";
    switch (v->type()) {
        case Type::String: return "a string";
        case Type::Integer: return "an integer";
        case Type::Real: return "a real";
        case Type::Boolean: return "a boolean";
        case Type::Dict: return "a dictionary";
        case Type::Array: return "an array";
        case Type::None: break;
    }
    return "missing";
}

// Whole values print without a fraction, so a limit of 10.0 shows as "10" while 0.25 stays "0.25".
// The 1e18 bound keeps the cast inside the 64-bit range; larger values, infinities and NaN go
// through the stream instead.
std::string numberText(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e18) return std::to_string(std::int64_t(v));
    std::ostringstream text;
    text << v;
    return text.str();
}
// Integers are printed from their 64-bit value, because a double can't hold each one above 2^53
// exactly and the fault would then show a wrong number.
std::string numberText(const PlistValue& v) {
    return v.type() == Type::Integer ? std::to_string(v.asInt64()) : numberText(v.asDouble());
}

// Checks of one file; every fault names the path of keys to the value that is wrong.
class FileCheck {
public:
    FileCheck(CareerCheck::Report& report, std::string file, CareerCheck::Part part)
        : report_(report), file_(std::move(file)), part_(part) {}

    // `where` is a path already in quotes, or empty for a fault of the whole file, which then gets
    // no leading space. `key` is set only for a value at the root of the file and stays empty for
    // nested ones. The part is the one in force at the moment of the call.
    void fail(const std::string& where, const std::string& what, const std::string& key = "") {
        report_.faults.push_back({file_, (where.empty() ? "" : where + " ") + what, part_, key});
    }
    // Applies to later faults only, so a function that moves between parts has to call this before
    // the checks it concerns.
    void setPart(CareerCheck::Part part) { part_ = part; }

    // The base of the dict, array, string and boolean checks: it returns the value only when it
    // has the right type, and otherwise reports one fault and returns null. Callers skip whatever
    // depends on a null result, so one bad value does not set off a string of faults about its
    // contents.
    const PlistValue* typed(const PlistDict& in, const std::string& key, const std::string& where, Type type,
                            const char* expected) {
        auto it = in.find(key);
        const PlistValue* v = it == in.end() ? nullptr : &it->second;
        if (v && v->type() == type) return v;
        fail(path(where, key), "is " + typeName(v) + ", not " + expected, where.empty() ? key : "");
        return nullptr;
    }
    const PlistDict* dict(const PlistDict& in, const std::string& key, const std::string& where) {
        const PlistValue* v = typed(in, key, where, Type::Dict, "a dictionary");
        return v ? v->dict() : nullptr;
    }
    // A non-null result has at least `least` entries, which is what lets callers index that far
    // without a check of their own. A list of the wrong size is reported and comes back as null,
    // like one of the wrong type.
    const PlistArray* array(const PlistDict& in, const std::string& key, const std::string& where, std::size_t least,
                            std::size_t most = SIZE_MAX) {
        const PlistValue* v = typed(in, key, where, Type::Array, "an array");
        if (!v) return nullptr;
        const std::size_t n = v->array()->size();
        if (n < least || n > most) {
            fail(path(where, key), "holds " + std::to_string(n) + " entries, not " +
                                       (least == most ? std::to_string(least) : "at least " + std::to_string(least)));
            return nullptr;
        }
        return v->array();
    }
    std::optional<std::string> string(const PlistDict& in, const std::string& key, const std::string& where) {
        const PlistValue* v = typed(in, key, where, Type::String, "a string");
        return v ? std::optional<std::string>(v->asString()) : std::nullopt;
    }
    void boolean(const PlistDict& in, const std::string& key, const std::string& where) {
        typed(in, key, where, Type::Boolean, "a boolean");
    }
    // An integer, or with `real` any number, from `least` to `most`.
    bool number(const PlistDict& in, const std::string& key, const std::string& where, double least, double most,
                bool real = false) {
        // Looks the key up itself instead of calling typed(), since with `real` two types are
        // acceptable: an integer 1 passes where a real is allowed, but a real 1.0 fails where an
        // integer is asked for.
        auto it = in.find(key);
        const PlistValue* v = it == in.end() ? nullptr : &it->second;
        const bool ok = v && (v->type() == Type::Integer || (real && v->type() == Type::Real));
        if (!ok) {
            fail(path(where, key), "is " + typeName(v) + ", not " + (real ? "a number" : "an integer"),
                 where.empty() ? key : "");
            return false;
        }
        const double value = v->type() == Type::Integer ? double(v->asInt64()) : v->asDouble();
        // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
        // reported as well.
        if (!(value >= least && value <= most)) {
            fail(path(where, key), "is " + numberText(*v) + ", not " + numberText(least) + " to " + numberText(most),
                 where.empty() ? key : "");
            return false;
        }
        return true;
    }
    // The same checks of a value the readers read through its field.
    bool number(const PlistDict& in, const NumberField& field, const std::string& where) {
        return number(in, field.key, where, field.least, field.most, field.real);
    }
    std::optional<std::string> string(const PlistDict& in, const TextField& field, const std::string& where) {
        return string(in, field.key, where);
    }
    void boolean(const PlistDict& in, const FlagField& field, const std::string& where) {
        boolean(in, field.key, where);
    }
    const PlistArray* array(const PlistDict& in, const ListField& field, const std::string& where) {
        return array(in, field.key, where, field.least, field.most);
    }
    const PlistDict* dict(const PlistDict& in, const DictField& field, const std::string& where) {
        return dict(in, field.key, where);
    }
    // Null means that the key is absent. The value is handed over whatever its type is, so callers
    // use this to decide whether to run a typed check on a key that may be left out.
    const PlistValue* optional(const PlistDict& in, const NumberField& field) { return optional(in, field.key); }
    const PlistValue* optional(const PlistDict& in, const TextField& field) { return optional(in, field.key); }
    const PlistValue* optional(const PlistDict& in, const FlagField& field) { return optional(in, field.key); }
    // The key is absent (the game reads its default) or holds the type it is read with.
    const PlistValue* optional(const PlistDict& in, const std::string& key) {
        auto it = in.find(key);
        return it == in.end() ? nullptr : &it->second;
    }

    // Joins quoted keys from the root down: a `where` of "A" and the key B give "A" / "B". `where`
    // has to be quoted already, because only the key gets quotes here.
    static std::string path(const std::string& where, const std::string& key) {
        return where.empty() ? quoted(key) : where + " / " + quoted(key);
    }

private:
    // Held by reference, so the report has to outlive the checker. Several checkers, one for each
    // file, add to the same report in turn.
    CareerCheck::Report& report_;
    std::string file_;
    CareerCheck::Part part_;
};

// The names that other documents are measured against. check() fills `t20` and checkAbout() fills
// the World Cup members, and both have to happen before a function that looks names up.
struct Names {
    std::vector<std::string> worldCup;  // "Names" of the about document, in order
    std::set<std::string> worldCupSet;
    std::set<std::string> t20;  // the shipped franchise list
};

void checkAbout(const PlistDict& about, const PlistDict* team, FileCheck& c, Names& names) {
    const PlistArray* list = c.array(about, TeamNamesFields::kNames, "");
    // Fetched before the early return below, so a fault in the flag list is reported even when the
    // name list is unusable.
    const PlistArray* flags = c.array(about, TeamNamesFields::kFlags, "");
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const PlistValue& name = (*list)[i];
        // Entries are counted from 1 in the fault texts, so index 0 is "entry 1".
        const std::string where = quoted(TeamNamesFields::kNames.key) + " entry " + std::to_string(i + 1);
        if (name.type() != Type::String || name.asString().empty()) {
            c.fail(where, "is not a team name");
            // An unusable name never reaches the set, so an empty string can't count as a known
            // team later.
            continue;
        }
        const std::string text = name.asString();
        // insert() gives false in `second` for a name that is already there, which is how a repeat
        // shows up.
        if (!names.worldCupSet.insert(text).second) c.fail(where, quoted(text) + " is listed twice");
        // `team` is null when the team document could not be loaded; the cross-check is then
        // skipped, so that the one missing file does not make each name a fault.
        if (team && !team->count(text)) c.fail(where, quoted(text) + " is not a team of Team.plist");
        names.worldCup.push_back(text);
    }
    // The two lists have to be equally long, one flag for each name. The count is of all entries
    // in the name list, including those rejected above.
    if (flags && flags->size() != list->size())
        c.fail(quoted(TeamNamesFields::kFlags.key),
               "holds " + std::to_string(flags->size()) + " entries for " + std::to_string(list->size()) + " teams");
    if (flags)
        for (std::size_t i = 0; i < flags->size(); ++i)
            if ((*flags)[i].type() != Type::String)
                c.fail(quoted(TeamNamesFields::kFlags.key) + " entry " + std::to_string(i + 1), "is not a string");
}

void checkTeams(const PlistDict& team, FileCheck& c, const Names& names, const std::string& t20Team) {
    if (team.empty()) c.fail("", "holds no teams");
    for (const std::string& name : names.t20)
        if (!team.count(name)) {
            // The franchise the player has chosen belongs to the T20 part; any other team's fault
            // counts against the World Cup. With no franchise chosen, `t20Team` is empty and a
            // named franchise falls under the World Cup.
            c.setPart(name == t20Team ? CareerCheck::Part::T20 : CareerCheck::Part::WorldCup);
            c.fail("", "has no entry for the franchise " + quoted(name));
        }
    for (const auto& [name, value] : team) {
        const std::string where = quoted(name);
        // Chosen again for each entry, because the checker keeps the part of the entry before it.
        c.setPart(name == t20Team ? CareerCheck::Part::T20 : CareerCheck::Part::WorldCup);
        const PlistDict* entry = value.dict();
        if (!entry) {
            c.fail(where, "is " + typeName(&value) + ", not a team entry");
            continue;
        }
        // A team with no name, flag or kit shows as nothing wherever it plays.
        for (const TextField& field : {TeamEntryFields::kName, TeamEntryFields::kFlag, TeamEntryFields::kDress})
            if (std::optional<std::string> text = c.string(*entry, field, where); text && text->empty())
                c.fail(FileCheck::path(where, field.key), "is empty");
        for (const NumberField& field :
             {TeamEntryFields::kBattingPower, TeamEntryFields::kBowlingPower, TeamEntryFields::kWinningPercentage})
            c.number(*entry, field, where);
        c.number(*entry, TeamEntryFields::kNextMatch, where);
        namespace R = WorldCupRecordFields;
        if (const PlistDict* worldCup = c.dict(*entry, R::kRecord, where)) {
            const std::string inner = FileCheck::path(where, R::kRecord.key);
            for (const NumberField& field : {R::kMatches, R::kWon, R::kLost, R::kTie, R::kPoints})
                c.number(*worldCup, field, inner);
        }
    }
    // Puts back the part that the checker was given when it was handed over, as the loop may end
    // on the T20 franchise.
    c.setPart(CareerCheck::Part::WorldCup);
}

// An absent `name` means that string() has already reported the value, so nothing is added.
// `mayBeEmpty` is for knockout sides, where an empty name is accepted; pool teams, league
// opponents and league results have to name a team.
void checkKnownTeam(FileCheck& c, const Names& names, const std::optional<std::string>& name, const std::string& where,
                    bool mayBeEmpty) {
    if (!name || (mayBeEmpty && name->empty())) return;
    if (!names.worldCupSet.count(*name)) c.fail(where, "names " + quoted(*name) + ", which is not a World Cup team");
}

void checkSchedule(const PlistDict& schedule, FileCheck& c, const Names& names) {
    namespace S = ScheduleFields;
    const std::string teamsAt = quoted(S::kTeams.key);
    const std::string poolAt = FileCheck::path(teamsAt, S::kPool.key);
    const PlistDict* teams = c.dict(schedule, S::kTeams, "");
    // Each level is looked up only when the one above it was found. A missing "teams" dictionary
    // therefore gives a single fault, and the loop over the pools passes without adding more.
    const PlistDict* pool = teams ? c.dict(*teams, S::kPool, teamsAt) : nullptr;
    std::set<std::string> seen;
    for (const DictField& side : S::kPools) {
        const std::string where = FileCheck::path(poolAt, side.key);
        const PlistDict* teamsOfPool = pool ? c.dict(*pool, side, poolAt) : nullptr;
        if (!teamsOfPool) continue;
        if (teamsOfPool->size() != kPoolTeams)
            c.fail(where, "holds " + std::to_string(teamsOfPool->size()) + " teams, not " + std::to_string(kPoolTeams));
        for (const auto& [name, value] : *teamsOfPool) {
            const std::string at = where + " / " + quoted(name);
            checkKnownTeam(c, names, name, at, false);
            // The set spans both pools. A dictionary holds a key once, so a name met for the
            // second time can only have come from the other pool.
            if (!seen.insert(name).second) c.fail(at, "is in both pools");
            const PlistDict* entry = value.dict();
            if (!entry) {
                c.fail(at, "is not a schedule entry");
                continue;
            }
            if (const PlistArray* fixtures = c.array(*entry, S::kLeagueFixtures, at)) {
                for (std::size_t i = 0; i < fixtures->size(); ++i) {
                    const std::string f =
                        FileCheck::path(at, S::kLeagueFixtures.key) + " entry " + std::to_string(i + 1);
                    const PlistDict* fixture = (*fixtures)[i].dict();
                    if (!fixture) {
                        c.fail(f, "is not a fixture");
                        continue;
                    }
                    // The fields of a fixture are checked independently, so one pass lists all the
                    // faults of an entry. When the opponent is missing, string() reports it and
                    // checkKnownTeam() stays quiet.
                    checkKnownTeam(c, names, c.string(*fixture, S::kOpponent, f), FileCheck::path(f, S::kOpponent.key),
                                   false);
                    c.string(*fixture, S::kDate, f);
                    c.string(*fixture, S::kVenue, f);
                    c.number(*fixture, S::kTime, f);
                    c.number(*fixture, S::kFixtureNumber, f);
                }
            }
            // A team's index into a knockout round's list is checked only where it is present; a
            // team without one is accepted.
            for (const KnockoutRound& round : KnockoutRounds::kRounds)
                if (c.optional(*entry, round.scheduleList)) c.number(*entry, S::roundIndex(round), at);
        }
    }
    for (const KnockoutRound& round : KnockoutRounds::kRounds) {
        const PlistArray* list = c.array(schedule, S::roundList(round), "");
        // Indexing up to matches() relies on the round's list field asking for at least that many
        // entries, since array() returns null for a shorter list. Lowering that minimum would let
        // the index run past the end.
        for (std::size_t i = 0; i < round.matches(); ++i) {
            const PlistDict* fixture = list ? (*list)[i].dict() : nullptr;
            const std::string f = quoted(round.scheduleList) + " entry " + std::to_string(i + 1);
            if (!list) continue;
            if (!fixture) {
                c.fail(f, "is not a fixture");
                continue;
            }
            for (const TextField& side : {S::kTeamA, S::kTeamB})
                checkKnownTeam(c, names, c.string(*fixture, side, f), FileCheck::path(f, side.key), true);
            c.number(*fixture, S::kTime, f);
            c.string(*fixture, S::kVenue, f);
            // Position matters: entry i of the round has to carry the round's result key i, so two
            // swapped entries give two faults even though both keys exist.
            const std::string expected = round.resultKeys[i];
            std::optional<std::string> match = c.string(*fixture, S::kResultKey, f);
            if (match && *match != expected)
                c.fail(FileCheck::path(f, S::kResultKey.key), "is " + quoted(*match) + ", not " + quoted(expected));
        }
    }
}

void checkResults(const PlistDict& matchList, FileCheck& c, const Names& names) {
    namespace R = ResultFields;
    const PlistDict* matches = c.dict(matchList, R::kMatches, "");
    if (!matches) return;
    // One routine for both kinds of entry. A league entry has to have both teams, named and known,
    // and its tie flag. A knockout entry may leave these out, and its teams may be empty, but
    // whatever it does hold is checked in the same way.
    auto checkEntry = [&](const std::string& key, bool league) {
        const std::string where = FileCheck::path(quoted(R::kMatches.key), key);
        auto it = matches->find(key);
        const PlistDict* entry = it == matches->end() ? nullptr : it->second.dict();
        if (!entry) {
            c.fail(where, it == matches->end() ? "is missing" : "is not a result entry");
            return;
        }
        c.boolean(*entry, R::kPlayed, where);
        // A played match always names its winner (or says there was none).
        const std::optional<std::string> winner = c.string(*entry, R::kWinner, where);
        // The type is tested before the value is read, because the boolean check above only
        // reports a wrong type and does not stop this function. An entry that was not played may
        // keep an empty winner.
        const PlistValue* played = c.optional(*entry, R::kPlayed);
        if (winner && winner->empty() && played && played->type() == Type::Boolean && played->asBool())
            c.fail(FileCheck::path(where, R::kWinner.key), "is empty for a match that was played");
        for (const TextField& side : {R::kTeamA, R::kTeamB})
            if (league || c.optional(*entry, side))
                checkKnownTeam(c, names, c.string(*entry, side, where), FileCheck::path(where, side.key), !league);
        if (league || c.optional(*entry, R::kTie)) c.boolean(*entry, R::kTie, where);
        if (c.optional(*entry, R::kStatus)) c.boolean(*entry, R::kStatus, where);
    };
    // League keys are numbered from 1, so the last fixture is included in the loop. A key that is
    // absent is a fault for league and knockout entries alike.
    for (int n = 1; n <= kLeagueFixtures; ++n) checkEntry(R::leagueKey(n), true);
    for (const char* key : KnockoutRounds::kResultKeys) checkEntry(key, false);
}

void checkBowling(const PlistDict& bowling, FileCheck& c) {
    const PlistDict* types = c.dict(bowling, "Ball Types", "");
    if (!types) return;
    for (const char* level : {"Easy", "Medium", "Difficult"}) {
        const std::string where = "\"Ball Types\" / " + quoted(level);
        // Each level needs three deliveries or more. A level that falls short is reported and
        // skipped, and the other levels are still checked.
        const PlistArray* deliveries = c.array(*types, level, "\"Ball Types\"", 3);
        if (!deliveries) continue;
        for (std::size_t i = 0; i < deliveries->size(); ++i) {
            const std::string d = where + " entry " + std::to_string(i + 1);
            const PlistDict* delivery = (*deliveries)[i].dict();
            if (!delivery) {
                c.fail(d, "is not a delivery");
                continue;
            }
            // At least two points are required, which keeps the loop below in range. Entries after
            // the second are not looked at.
            if (const PlistArray* points = c.array(*delivery, "Position", d, 2))
                for (std::size_t p = 0; p < 2; ++p) {
                    const std::string at = d + " / \"Position\" entry " + std::to_string(p + 1);
                    const PlistDict* point = (*points)[p].dict();
                    if (!point) {
                        c.fail(at, "is not a point");
                        continue;
                    }
                    // Both coordinates are fractions from 0 to 1. Reals are allowed, so 0.5
                    // passes, and so does an integer 0 or 1.
                    c.number(*point, "x", at, 0, 1, true);
                    c.number(*point, "y", at, 0, 1, true);
                }
            for (const char* key : kDeliveryTimes) c.number(*delivery, key, d, 0, kLongestDeliverySeconds, true);
        }
    }
}

// Each key as the game reads it, then the career state the keys describe against the documents.
void checkPreferences(const CareerCheck::Career& career, CareerCheck::Report& report, const Names& names) {
    using Part = CareerCheck::Part;
    namespace K = PreferenceKeys;
    const PlistDict& prefs = career.preferences;
    // Starts with the Settings part and moves on to Statistics, T20 and WorldCup through
    // setPart(). A new check has to stand in the section whose part it should be counted against.
    FileCheck c(report, CareerCheck::kPreferencesFile, Part::Settings);

    // A preference that was never stored is no fault; only one that is present with the wrong type
    // or range is reported.
    for (const char* key : {K::kSound, K::kMusic})
        if (c.optional(prefs, key)) c.number(prefs, key, "", 0, 1, true);
    for (const char* key : {K::kVibrate, K::kFirstHelp, K::kIsFirst, K::kTimingHelp, K::kTimingHelpChosen})
        if (c.optional(prefs, key)) c.boolean(prefs, key, "");

    c.setPart(Part::Statistics);
    for (const NumberField& field : AllTimeStatistics::kFields)
        if (c.optional(prefs, field.key)) c.number(prefs, field, "");

    c.setPart(Part::T20);
    const FlagField& firstPlayT20 = T20Career::kFirstPlayT20;
    const TextField& myTeamT20 = T20Career::kMyTeamT20;
    bool t20Started = false;
    if (c.optional(prefs, firstPlayT20.key)) {
        c.boolean(prefs, firstPlayT20, "");
        // The league counts as started when the stored flag is false. With no flag stored,
        // `t20Started` stays false.
        t20Started = !c.optional(prefs, firstPlayT20.key)->asBool();
    }
    std::string t20Team;
    if (c.optional(prefs, myTeamT20.key))
        if (std::optional<std::string> name = c.string(prefs, myTeamT20, "")) t20Team = *name;
    if (!t20Team.empty() && !names.t20.count(t20Team))
        c.fail(quoted(myTeamT20.key), "names " + quoted(t20Team) + ", which is not a T20 franchise", myTeamT20.key);
    // Started but with no franchise named. This goes into a field of its own and not into the
    // faults, so damages() does not see it. An unknown franchise name is not empty, and so is a
    // fault but not a half start.
    report.t20HalfStarted = t20Started && t20Team.empty();

    c.setPart(Part::WorldCup);
    namespace W = WorldCupPreferenceFields;
    int firstPlay = 0;
    // The value is read only after number() has accepted it; a faulty one leaves `firstPlay` at 0,
    // which ends this function early below.
    if (c.optional(prefs, W::kUnderWay) && c.number(prefs, W::kUnderWay, ""))
        firstPlay = c.optional(prefs, W::kUnderWay)->asInt();
    std::string myTeam;
    if (c.optional(prefs, W::kMyTeam))
        if (std::optional<std::string> name = c.string(prefs, W::kMyTeam, "")) myTeam = *name;
    if (!myTeam.empty() && !names.worldCupSet.count(myTeam))
        c.fail(quoted(W::kMyTeam.key), "names " + quoted(myTeam) + ", which is not a World Cup team", W::kMyTeam.key);
    // The same state for the World Cup: the career is marked as under way, but no team is named.
    report.worldCupHalfStarted = firstPlay == 1 && myTeam.empty();

    constexpr std::size_t kRounds = std::size(KnockoutRounds::kRounds);
    bool reached[kRounds] = {};
    for (const FlagField& open : W::kOpen)
        if (c.optional(prefs, open)) c.boolean(prefs, open, "");
    for (std::size_t s = 0; s < kRounds; ++s)
        if (const PlistValue* v = c.optional(prefs, KnockoutRounds::kRounds[s].reached)) {
            c.boolean(prefs, KnockoutRounds::kRounds[s].reached, "");
            // Only a stored boolean true counts as reached. A wrong type is reported by the line
            // above and then treated as not reached.
            reached[s] = v->type() == Type::Boolean && v->asBool();
        }
    if (firstPlay != 1 || myTeam.empty()) return;  // no World Cup career: the stages mean nothing
    // The furthest stage reached must hold a drawn match of the player's team.
    auto it = career.documents.find(kMatchListDocument.file);
    const PlistDict* matches = nullptr;
    // Stays null when the match list was not loaded or has no usable "Matches" dictionary. Those
    // cases are reported elsewhere, by read() and checkResults(), so they add no fault here.
    if (it != career.documents.end() && it->second.count(ResultFields::kMatches.key))
        matches = it->second.at(ResultFields::kMatches.key).dict();
    // Counts down from the last round. The decrement sits in the condition because `s` is
    // unsigned, where a test for s >= 0 would never fail.
    for (std::size_t s = kRounds; s-- > 0;) {
        if (!reached[s]) continue;
        const char* key = KnockoutRounds::kRounds[s].reached.key;
        // Rounds have to be reached in order. If the third flag is set and the second is not, the
        // fault is placed on the third and names the second; each gap gets its own fault.
        for (std::size_t earlier = 0; earlier < s; ++earlier)
            if (!reached[earlier])
                c.fail(quoted(key),
                       std::string("is set without ") + quoted(KnockoutRounds::kRounds[earlier].reached.key), key);
        if (!matches) break;
        bool drawn = false;
        for (const char* resultKey : KnockoutRounds::kRounds[s].resultKeys) {
            auto m = matches->find(resultKey);
            const PlistDict* entry = m == matches->end() ? nullptr : m->second.dict();
            if (!entry) continue;
            // The player's team may be on either side of the match, so both are compared, and one
            // hit in any match of the round is enough.
            for (const TextField& side : {ResultFields::kTeamA, ResultFields::kTeamB})
                drawn = drawn || readText(*entry, side) == myTeam;
        }
        if (!drawn)
            c.fail(quoted(key), "is set but MatchList.plist has no match of " + quoted(myTeam) + " at that stage", key);
        // Only the furthest round reached is searched for the team. Earlier rounds are covered by
        // the flag test above.
        break;
    }
}

}  // namespace

bool CareerCheck::Report::damages(Part part) const {
    for (const Fault& fault : faults)
        if (fault.part == part) return true;
    return false;
}

// `folder` has to end with its separator, as file names are appended directly. No failure stops
// the reading: each unusable file is noted under its name with a reason, and the rest are still
// loaded.
CareerCheck::Career CareerCheck::read(const std::string& folder, bool preferencesRequired) {
    Career career;
    auto readOne = [&](const std::string& file, bool required) -> std::optional<PlistDict> {
        const std::string path = folder + file;
        if (!engine::Files::instance().exists(path)) {
            // A file that need not exist is passed over in silence. One that exists but can't be
            // read is noted below whether it was required or not.
            if (required) career.unreadable[file] = "is missing";
            return std::nullopt;
        }
        engine::PlistReadResult read = engine::readPlistFile(path);
        // A plist may parse well and still hold an array or a single value at its root. The checks
        // work on dictionaries, so such a file counts as unreadable.
        if (read.ok && read.root.dict()) return std::move(*read.root.dict());
        career.unreadable[file] = read.ok ? "has no dictionary at its root" : "cannot be read (" + read.error + ")";
        return std::nullopt;
    };
    for (const GameDocument& doc : kGameDocuments)
        if (std::optional<PlistDict> d = readOne(doc.file, true)) career.documents[doc.file] = std::move(*d);
    if (std::optional<PlistDict> p = readOne(kPreferencesFile, preferencesRequired)) career.preferences = std::move(*p);
    return career;
}

void CareerCheck::checkStatisticsKept(const Career& career, const PlistDict& before, Report& report) {
    for (const NumberField& field : AllTimeStatistics::kFields) {
        const char* key = field.key;
        auto was = before.find(key);
        // Only the loss of a key is reported. A key that is still present passes whatever its
        // value, and one that the earlier preferences lacked, or did not hold as an integer, gives
        // nothing to compare with. If they held 120 and the key is gone, the fault text ends in
        // "(120)".
        if (career.preferences.count(key) || was == before.end() || was->second.type() != Type::Integer) continue;
        report.faults.push_back(
            {kPreferencesFile,
             quoted(key) + " is missing, which the last save holds (" + std::to_string(was->second.asInt64()) + ")",
             Part::Statistics, key});
    }
}

CareerCheck::Report CareerCheck::check(const Career& career) {
    Report report;
    // These files are absent from `documents`, or leave the preferences empty, so the checks below
    // pass over them and this entry is their fault. The preferences count against Settings, any
    // other file against WorldCup.
    for (const auto& [file, why] : career.unreadable)
        report.faults.push_back({file, why, file == kPreferencesFile ? Part::Settings : Part::WorldCup, ""});

    Names names;
    for (const std::string& name : T20Career::listedNames()) names.t20.insert(name);
    auto document = [&](const char* file) -> const PlistDict* {
        auto it = career.documents.find(file);
        return it == career.documents.end() ? nullptr : &it->second;
    };
    const PlistDict* team = document(kTeamDocument.file);
    std::string t20Team;
    // Taken early because checkTeams() needs it to sort faults between the two parts. Its type and
    // name are checked later, in checkPreferences().
    if (auto it = career.preferences.find(T20Career::kMyTeamT20.key); it != career.preferences.end())
        t20Team = it->second.asString();

    // Has to run before the schedule, results and preferences, since it fills the set of World Cup
    // names. With that set empty, each team they name would be reported as unknown.
    if (const PlistDict* about = document(kAboutDocument.file)) {
        FileCheck c(report, kAboutDocument.file, Part::WorldCup);
        checkAbout(*about, team, c, names);
    }
    if (team) {
        FileCheck c(report, kTeamDocument.file, Part::WorldCup);
        checkTeams(*team, c, names, t20Team);
    }
    if (const PlistDict* schedule = document(kScheduleDocument.file)) {
        FileCheck c(report, kScheduleDocument.file, Part::WorldCup);
        checkSchedule(*schedule, c, names);
    }
    if (const PlistDict* matchList = document(kMatchListDocument.file)) {
        FileCheck c(report, kMatchListDocument.file, Part::WorldCup);
        checkResults(*matchList, c, names);
    }
    if (const PlistDict* bowling = document(kBowlingDocument.file)) {
        FileCheck c(report, kBowlingDocument.file, Part::WorldCup);
        checkBowling(*bowling, c);
    }
    // Runs even when documents are missing: the settings and statistics keys can be checked
    // without them, and the search for the player's drawn match is skipped when there is no match
    // list.
    checkPreferences(career, report, names);
    return report;
}
