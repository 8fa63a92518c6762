// Saves: every whole-file write into the writable folder (the game's documents and its
// preferences) goes through here. While a batch is open (the director opens one around each
// frame, so one game event is one batch) the writes are only kept in memory, and reads of those
// files see them; closing the outermost batch commits them together through CommitJournal.
// A write with no batch open is committed at once.
//
// Commits are made by a SaveWriter: in the calling thread, or, once writeInBackground() is
// called (the desktop program), on a thread of its own, one after another in the order they
// were made, so that the frame that saves never waits for the disk. Until a commit is known to
// be on disk its files stay readable here (staged), so a read always sees the last write.
//
// A commit that fails (a full or read-only folder) damages nothing on disk: its files stay
// staged and go again, with anything newer, in the next commit, so the disk only ever holds a
// state the game was in at the end of some frame. The first failure of a session is logged
// with its reason and leaves a notice for the player ("Progress cannot be saved: ...").
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/CommitJournal.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

class Saves {
public:
    static Saves& instance();

    // The folder (ending with a separator) whose files are saved here. Anything staged for
    // another folder is dropped.
    void setFolder(const std::string& folder);
    const std::string& folder() const { return folder_; }
    // The names that make up one generation of saved state (kept whole as the previous one).
    void setGeneration(std::vector<std::string> names) { generation_ = std::move(names); }
    const std::vector<std::string>& generation() const { return generation_; }

    // Finishes or drops a save that was cut short and removes stray temporaries; one log line
    // when there was anything to do. Run once at start-up, before anything is read, with the
    // generation set: a journal naming any other file is dropped unread.
    CommitJournal::Recovery recover();

    bool holds(const std::string& path) const;  // inside the folder
    // Stages (or, outside a batch, commits) the whole file. False only when a commit made now
    // failed.
    bool write(const std::string& path, std::string bytes);
    // The bytes staged for a path and not yet known to be on disk.
    const std::string* staged(const std::string& path) const;
    bool hasStaged() const { return !staged_.empty() || !unsaved_.empty(); }

    // From now on commits are made on the writer's thread: closing a batch hands its files over
    // and returns at once. A failure is told (logged, and the notice) once its commit is over.
    void writeInBackground() { writer_.startThread(); }
    // Waits for every commit handed over, tries once more what failed, and ends the writer's
    // thread; commits are made in the calling thread again. Run before the program ends.
    void finishWriting();

    // Opens a batch for its lifetime; the outermost one commits when it closes.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    // Commits what is staged now, with what failed before; a file that holds those bytes
    // already is left alone. True when nothing is left staged (in the background: handed over).
    bool commit();
    // Puts the previous generation's files back as the current ones (the previous generation is
    // kept as it is) and drops anything staged, after every commit handed over is made. False
    // when there is no whole previous generation or it cannot be written.
    bool restorePrevious();
    std::string previousFolder() const { return folder_ + CommitJournal::kPreviousFolder + "/"; }

    // A commit that was made here but could not be carried to where the platform keeps the
    // folder (the browser copies it into its IndexedDB after each commit): told as a failed
    // commit is, so the player hears of it once a session.
    void reportCarryFailure(const std::string& what, const std::string& reason);

    // Something about the saved game the player must hear of once, shown over the screen in
    // turn with the others (a career put back together at start-up).
    void tellPlayer(std::string notice) { notices_.push_back(std::move(notice)); }
    // The next message for the player (after the first failed save of the session, or one told
    // as above), each handed out once.
    std::optional<std::string> takeNotice();
    // Why the last commit failed; empty when it did not.
    const std::string& lastFailure() const { return lastFailure_; }
    // Commits made since the program started (the kill tests count them).
    int commitCount() const { return writer_.commitCount(); }

    // Tests and the kill test: called at each stage of every commit, with its number from 1.
    using StageHook = std::function<void(int commit, CommitJournal::Stage)>;
    void setStageHookForTesting(StageHook hook) { writer_.setStageHook(std::move(hook)); }
    // Forgets failures and notices, as a new session would.
    void resetForTesting();

private:
    Saves() = default;
    // Takes in what became of the commits made on the writer's thread.
    void collect();
    void settle();
    void record(const SaveWriter::Outcome& outcome);
    bool hasWork() const { return !staged_.empty() || retry_; }
    void fail(const std::string& what, const std::string& reason);
    std::string nameOf(const std::string& path) const { return path.substr(folder_.size()); }

    std::string folder_;
    std::vector<std::string> generation_;
    std::map<std::string, std::string> staged_;  // name in the folder -> bytes
    struct Unsaved {
        std::string bytes;
        std::uint64_t serial;  // the commit that carries them
    };
    std::map<std::string, Unsaved> unsaved_;  // handed to the writer, not known to be on disk
    std::uint64_t handedOver_ = 0;            // serial of the last commit handed over
    bool retry_ = false;                      // the last commit failed: its files go again
    int batchDepth_ = 0;
    std::string lastFailure_;
    bool failedThisSession_ = false;
    std::deque<std::string> notices_;
    // Last: its thread ends before the rest goes.
    SaveWriter writer_;
};

}  // namespace engine
