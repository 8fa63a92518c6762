// The T20 franchise league as the player's career holds it: whether a league is under way,
// the player's franchise and its next-match number and every team's strength, read in one go
// from the preference store and the registered "team" document; and, once withFranchises() has
// read the shipped list ("TeamName.plist") for the screens that show them, the franchises in
// its order, with the kit and badge their "team" entries name, and the fixtures that order
// makes. Read it again after anything changes them (a match's end, a restart); the screens hand
// on the one they were given, changed as they change it. Each change goes back through the same
// keys and documents, and the "team" document to Team.plist through the save path every
// document takes.
#pragma once

#include <string>
#include <vector>

#include "career/DocumentField.h"
#include "career/TeamStrength.h"
#include "data/PreferenceKeys.h"
#include "engine/plist/PlistValue.h"

class T20Career {
public:
    // The shipped list of franchises, in the order the carousel and the fixtures follow.
    static constexpr const char* kFranchiseList = "TeamName.plist";
    // True, or absent, while no league is under way.
    static constexpr FlagField kFirstPlayT20{PreferenceKeys::kFirstPlayT20};
    // The player's franchise, a key of the "team" document; "" when none is chosen.
    static constexpr TextField kMyTeamT20{PreferenceKeys::kMyTeamT20};

    struct Franchise {
        std::string name;
        std::string kit;    // the stem of its team picture ("Dress")
        std::string badge;  // the stem of its badge ("Flag")
    };
    struct Fixture {
        Franchise opponent;
        int listPlace = 0;  // the opponent's place in the franchise list, from 0
    };

    // The player's league: the franchise the preferences name.
    static T20Career read();
    // The league as `franchise` plays it (the side A of a league match).
    static T20Career readFor(const std::string& franchise);
    // Every name of the shipped list, in its order.
    static std::vector<std::string> listedNames();
    // This league with the shipped list read: as the team and fixture pickers show it.
    T20Career withFranchises() const;

    // Every listed franchise, in list order (none before withFranchises()); a name the team
    // document lacks has no kit or badge.
    const std::vector<Franchise>& franchises() const { return franchises_; }
    // A team's strength in the team document as read; none for a team it lacks.
    TeamStrength strength(const std::string& team) const { return TeamStrength::read(teams_, team); }

    bool underWay() const { return underWay_; }
    const std::string& franchise() const { return franchise_; }
    // The team document has an entry for the franchise.
    bool franchiseKnown() const { return !franchise_.empty() && teams_.count(franchise_); }
    // The league fixtures the franchise has counted; 0 when it has no entry.
    int nextMatch() const { return nextMatch_; }
    // Every listed franchise but this league's, in list order: the league's fixtures are the
    // first CareerShape::kT20Fixtures of them.
    std::vector<Fixture> fixtures() const;

    // The player begins a league with `franchise`: under way, and the franchise stored; this
    // league is now that franchise's.
    void begin(const std::string& franchise);
    // Stores this league's franchise as the player's, whose fixtures are on show.
    void storeFranchise() const;
    // The franchise's next-match number, here and in the registered team document (no file
    // written).
    void setNextMatch(int n);
    // Writes the registered team document to Team.plist.
    static void saveTeams();
    // No league under way and no franchise stored.
    static void close();
    // Puts the franchise's entry, whole as this reading found it, back into the registered team
    // document and saves it: the World Cup reset carries the league over the shipped documents.
    void putBack() const;

private:
    // The league becomes `franchise`'s, as the team document read holds it.
    void choose(const std::string& franchise);

    bool underWay_ = false;
    std::string franchise_;
    int nextMatch_ = 0;
    engine::PlistDict teams_;  // the team document as read
    std::vector<Franchise> franchises_;
};
