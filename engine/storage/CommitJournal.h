// How a set of whole files is saved into one folder all or nothing, and how start-up finishes
// or drops a save that was cut short. A commit:
//   1. writes each new file to ".NAME.new" beside it;
//   2. unless told to keep it, builds ".previous.new/": every file of the generation as it is
//      now (the set the game is about to replace), linked where that keeps it apart from the
//      live file and copied where not;
//   3. writes the journal ".commit-journal" (a fingerprint of every file it puts in place and
//      of every file it keeps, then "end") and syncs it, the files of steps 1 and 2, and both
//      folders, all at once: from here on the save has happened, whatever comes next;
//   4. ".previous.new" becomes ".previous", each ".NAME.new" is renamed over NAME, the folder
//      is synced and the journal deleted.
// Because the syncs of step 3 run together, the journal may reach the disk before one of the
// files it names: start-up counts a journal only when every file it names is there with its
// fingerprint (as the temporary, or already renamed into place), and drops it otherwise.
// Recovery rolls a whole journal forward (step 4 again: every part of it can be repeated), and
// then removes what no journal names: temporaries, half-built previous generations, and the
// ".NAME.tmp-XXXXXX" files of single-file writes. So after a crash at any instant the folder
// holds the whole set from before the commit or the whole set after it, and ".previous" holds
// the whole set from before the last commit.
// A journal names only files of the save set, by their plain names: one naming anything else
// (a path, a hidden name, a file of no set) was not written by a commit and is void as a whole,
// whatever fingerprints it carries; nothing it names is moved.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class CommitJournal {
public:
    static constexpr const char* kPreviousFolder = ".previous";

    struct Plan {
        std::map<std::string, std::string> files;  // name in the folder -> its new bytes
        // Every name the previous generation keeps a copy of (with the names in `files`).
        std::vector<std::string> generation;
        // Putting the previous generation back keeps it as it is.
        bool keepPrevious = false;
    };
    struct Failure {
        int error = 0;     // errno of the step that failed
        std::string what;  // which step, for the log
    };
    // Where a commit has got to, for tests that stop the program there.
    enum class Stage { Prepared, Journaled, Renaming, Done };
    using StageHook = std::function<void(Stage)>;

    // `folder` ends with a separator. False (with `failure` set) when the files could not be
    // saved; the folder then holds what it held before, apart from a journal left for start-up
    // when the failure came after step 3.
    static bool commit(const std::string& folder, const Plan& plan, Failure& failure, const StageHook& hook = {});

    struct Recovery {
        bool rolledForward = false;
        bool droppedIncompleteJournal = false;
        std::string foreignName;  // the name that made a journal void, as it was written
        int straysRemoved = 0;
        std::string unfinished;  // why a whole journal could not be rolled forward
    };
    // `set`: the names of the files saved together (a plan's generation and files).
    static Recovery recover(const std::string& folder, const std::vector<std::string>& set);

    static bool isTemporaryName(const std::string& name);
};

}  // namespace engine
