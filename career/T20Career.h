// The T20 franchise league as the player's career holds it: whether a league is under way,
// the player's franchise and its next-match number, read in one go from the preference store
// and the registered "team" document; and the franchises in the order the shipped list
// ("TeamName.plist") gives them, with the kit and badge their "team" entries name, and the
// fixtures that order makes, read from the list when asked for. Each change goes back through
// the same keys and documents, and the "team" document to Team.plist through the save path
// every document takes.
#pragma once

#include <string>
#include <vector>

#include "career/DocumentField.h"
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
    // Every listed franchise, in list order; a name the team document lacks has no kit or badge.
    static std::vector<Franchise> readFranchises();

    bool underWay() const { return underWay_; }
    const std::string& franchise() const { return franchise_; }
    // The team document has an entry for the franchise.
    bool franchiseKnown() const { return known_; }
    // The league fixtures the franchise has counted; 0 when it has no entry.
    int nextMatch() const { return nextMatch_; }
    // Every listed franchise but this league's, in list order: the league's fixtures are the
    // first CareerShape::kT20Fixtures of them.
    std::vector<Fixture> readOpponents() const;

    // The player begins a league with `franchise`: under way, and the franchise stored.
    static void begin(const std::string& franchise);
    // Stores the franchise whose fixtures are on show.
    static void storeFranchise(const std::string& franchise);
    // The franchise's next-match number, in the registered team document (no file written).
    void setNextMatch(int n);
    // Writes the registered team document to Team.plist.
    static void saveTeams();
    // No league under way and no franchise stored.
    static void close();
    // Puts the franchise's entry, whole as this reading found it, back into the registered team
    // document and saves it: the World Cup reset carries the league over the shipped documents.
    void putBack() const;

private:
    bool underWay_ = false;
    bool known_ = false;
    std::string franchise_;
    int nextMatch_ = 0;
    engine::PlistDict entry_;  // the franchise's entry as read
};
