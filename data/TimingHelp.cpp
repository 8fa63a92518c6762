/*
 * Keeps two stored switches, the help's state and whether the player set it, so a win can tell a
 * default from a choice.
 */
#include "data/TimingHelp.h"

#include "data/PreferenceKeys.h"
#include "engine/platform/Preferences.h"

using engine::Preferences;

bool TimingHelp::isOn() { return Preferences::instance().getBool(PreferenceKeys::kTimingHelp, true); }

void TimingHelp::choose(bool on) {
    Preferences& prefs = Preferences::instance();
    prefs.setBool(PreferenceKeys::kTimingHelp, on);
    prefs.setBool(PreferenceKeys::kTimingHelpChosen, true);
}

void TimingHelp::matchWon() {
    Preferences& prefs = Preferences::instance();
    // Later wins find the help already off and write nothing.
    if (!prefs.getBool(PreferenceKeys::kTimingHelpChosen, false) && isOn())
        prefs.setBool(PreferenceKeys::kTimingHelp, false);
}
